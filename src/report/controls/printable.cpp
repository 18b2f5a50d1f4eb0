/*
 * Keeps a control's place and size in native units while offering them in design pixels, and
 * aligns the control on its band again whenever its bounds, alignment or parent change. Pixel
 * reads convert a native value and round half to even. Pixel writes convert back and store the
 * value under a brief switch to native units. The aligning_ flag mutes the re-alignment that
 * Size's owner-update callback would start, both in SetBoundsPixels and inside AlignToParent
 * itself. During a run, the store set by PrepareForRun maps native units to device pixels for the
 * frame.
 */
#include "report/controls/printable.h"

#include "base/rounding.h"
#include "report/bx_printer.h"

namespace report {
namespace {

constexpr int kDefaultSidePixels = 10;

// Left and width convert with the horizontal resolution, top and height with the vertical one.
bool IsHorizontal(TBXPrintableSize::Index index) {
  return index == TBXPrintableSize::kLeft || index == TBXPrintableSize::kWidth;
}

}  // namespace

TBXPrintable::TBXPrintable() {
  SetBoundsPixels(0, 0, kDefaultSidePixels, kDefaultSidePixels);
  // While aligning_ is set the callback does nothing, so a left written by AlignToParent cannot
  // start another alignment.
  Size.SetOwnerUpdate([this] {
    if (!aligning_) {
      BoundsChanged();
    }
  });
}

void TBXPrintable::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  AlignToParent();
}

void TBXPrintable::SetAlignToBand(bool align) {
  alignToBand_ = align;
  AlignToParent();
}

int TBXPrintable::Pixels(TBXPrintableSize::Index index) const {
  return base::RoundHalfEven<int>(Size.ConvertFromNative(TBXUnit::Pixels, IsHorizontal(index), Size.NativeValue(index)));
}

void TBXPrintable::SetPixel(TBXPrintableSize::Index index, int pixels) {
  const long double native = Size.ConvertToNative(TBXUnit::Pixels, IsHorizontal(index), pixels);
  // SetValue reads its argument in the current units, so the units switch to Native to store the
  // converted value as it is; RestoreUnits gives the caller's units back.
  Size.SaveAndSwitchUnits(TBXUnit::Native);
  Size.SetValue(index, native);
  Size.RestoreUnits();
}

void TBXPrintable::SetBoundsPixels(int left, int top, int width, int height) {
  // Only the last write runs with aligning_ cleared, so the callback can align the control once,
  // after all four values are in place, rather than after each one.
  aligning_ = true;
  SetPixel(TBXPrintableSize::kLeft, left);
  SetPixel(TBXPrintableSize::kTop, top);
  SetPixel(TBXPrintableSize::kWidth, width);
  aligning_ = false;
  SetPixel(TBXPrintableSize::kHeight, height);
}

void TBXPrintable::SetParent(TBXControlParent* parent) {
  parent_ = parent;
  if (TBXControlHost* host = Host()) {
    Size.SetParentReport(host);
    Size.SetZoom(host->ReportZoom());
  }
  BoundsChanged();
}

void TBXPrintable::BoundsChanged() { AlignToParent(); }

void TBXPrintable::AlignToParent() {
  // Also stops the recursion when the left written below calls back into BoundsChanged.
  if (!alignToBand_ || parent_ == nullptr || aligning_) {
    return;
  }
  // Aligned in design pixels, as the control sits on its band.
  const int bandWidth = base::RoundHalfEven<int>(
      Size.ConvertFromNative(TBXUnit::Pixels, true, parent_->ClientWidth()));
  const int width = WidthPixels();
  int left = 0;
  switch (alignment_) {
    case TAlignment::taLeftJustify:
      left = 0;
      break;
    case TAlignment::taRightJustify:
      // Band 200 px, control 50 px: right gives 150 and centre gives 75; a difference of 151
      // centres at 75 because integer division truncates, and a control wider than its band gets a
      // negative left.
      left = bandWidth - width;
      break;
    case TAlignment::taCenter:
      left = (bandWidth - width) / 2;
      break;
  }
  aligning_ = true;
  SetPixel(TBXPrintableSize::kLeft, left);
  aligning_ = false;
}

void TBXPrintable::PrepareForRun(TBXPrinter* store) { store_ = store; }

void TBXPrintable::EndOfRun() { store_ = nullptr; }

// Only meaningful during a run; DrawFrame checks store_ before calling this.
ui::Rect TBXPrintable::DeviceRect(long double offsetX, long double offsetY) const {
  const long double left = offsetX + NativeLeft();
  const long double top = offsetY + NativeTop();
  return {store_->DeviceX(left), store_->DeviceY(top), store_->DeviceX(left + NativeWidth()),
          store_->DeviceY(top + NativeHeight())};
}

void TBXPrintable::DrawFrame(long double offsetX, long double offsetY) {
  // Without a store, a canvas or a present frame nothing is drawn.
  ui::Canvas* canvas = store_ != nullptr ? store_->PageCanvas() : nullptr;
  if (canvas == nullptr || !Frame.Present()) {
    return;
  }
  Frame.Draw(*canvas, DeviceRect(offsetX, offsetY), store_->HorizontalFactor(), store_->VerticalFactor());
}

void TBXPrintable::RenderOnPage(long double offsetX, long double offsetY) {
  if (Enabled) {
    DrawFrame(offsetX, offsetY);
  }
}

}  // namespace report
