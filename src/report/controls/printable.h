#pragma once
// TBXPrintable: the ground of everything a band carries onto a page (labels,
// shapes, the chart container). A control has a place and size relative to
// its band (TBXPrintableSize, native units while a report runs), a frame,
// and one rendering step that the band engine calls with the band's place
// on the page; the control draws on the page store's current page canvas,
// turning native units into device pixels with the store's mapping.

#include <string>
#include <utility>

#include "report/controls/control_host.h"
#include "report/controls/frame.h"
#include "report/units.h"
#include "ui/canvas.h"
#include "ui/color.h"

namespace report {

class TBXPrinter;

enum class TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

class TBXPrintable {
 public:
  TBXPrintable();
  virtual ~TBXPrintable() = default;
  TBXPrintable(const TBXPrintable&) = delete;
  TBXPrintable& operator=(const TBXPrintable&) = delete;

  // ---- Properties ------------------------------------------------------------

  const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  TBXPrintableSize Size;
  TBXFrame Frame;
  // A disabled control prints nothing.
  bool Enabled = true;
  ui::TColor Color = ui::clWhite;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool AlignToBand() const { return alignToBand_; }
  void SetAlignToBand(bool align);

  // Place and size in design pixels at the control's zoom.
  void SetBoundsPixels(int left, int top, int width, int height);
  int LeftPixels() const { return Pixels(TBXPrintableSize::kLeft); }
  int TopPixels() const { return Pixels(TBXPrintableSize::kTop); }
  int WidthPixels() const { return Pixels(TBXPrintableSize::kWidth); }
  int HeightPixels() const { return Pixels(TBXPrintableSize::kHeight); }

  // The band (or report) that holds the control; it gives the control its
  // report, whose units and zoom the size then takes.
  void SetParent(TBXControlParent* parent);
  TBXControlParent* Parent() const { return parent_; }
  TBXControlHost* Host() const { return parent_ != nullptr ? parent_->Host() : nullptr; }

  // ---- Operations the band engine calls ------------------------------------------

  // Moves the control to the left, right or middle of its band when
  // AlignToBand is set.
  virtual void AlignToParent();
  // Remembers the page store for the run.
  virtual void PrepareForRun(TBXPrinter* store);
  // Draws the control with its band at (offsetX, offsetY), native units.
  // The base draws the frame.
  virtual void RenderOnPage(long double offsetX, long double offsetY);
  // The band's size changed.
  virtual void ParentResized() { AlignToParent(); }
  // The font of the band or report changed.
  virtual void ParentFontChanged() {}
  virtual void EndOfRun();

  bool Running() const { return store_ != nullptr; }

 protected:
  TBXPrinter* RunStore() const { return store_; }
  // The device rectangle of the control with its band at the offset.
  ui::Rect DeviceRect(long double offsetX, long double offsetY) const;
  void DrawFrame(long double offsetX, long double offsetY);
  // The control's bounds changed in pixels (auto size): written back into
  // Size in native units.
  void SetPixel(TBXPrintableSize::Index index, int pixels);
  int Pixels(TBXPrintableSize::Index index) const;
  // Native values whatever the size's units are.
  long double NativeLeft() const { return Size.NativeValue(TBXPrintableSize::kLeft); }
  long double NativeTop() const { return Size.NativeValue(TBXPrintableSize::kTop); }
  long double NativeWidth() const { return Size.NativeValue(TBXPrintableSize::kWidth); }
  long double NativeHeight() const { return Size.NativeValue(TBXPrintableSize::kHeight); }

  // A property that changed asks the parent to align the control again.
  virtual void BoundsChanged();

 private:
  std::string name_;
  TBXControlParent* parent_ = nullptr;
  TBXPrinter* store_ = nullptr;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool alignToBand_ = false;
  bool aligning_ = false;
};

}  // namespace report
