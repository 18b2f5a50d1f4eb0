/*
 * Runs every chart output through one paint path: Paint copies a clean back buffer to the window
 * or calls PaintInto, and recording and printing call PaintInto through RecordingDraw with
 * buffering switched off. PaintInto points drawCanvas_ at the target canvas (or the back buffer's
 * canvas), sets DrawBounds and the first PlotRect from the margins, and runs the chart's
 * InternalDraw. BufferDirty is set by every repaint request and cleared only after a buffered
 * paint has copied its buffer out. Text sizes are cached per canvas, font and mapping, so any step
 * that replaces a canvas drops the cache's owner.
 */
#include "chart/chart_panel.h"

#include <algorithm>
#include <utility>

#include "base/rounding.h"
#include "base/scoped_change.h"
#include "ui/bitmap.h"
#include "ui/picture.h"
#include "ui/recording_canvas.h"

namespace chart {

void TZoomPanningRecord::Activate(int x, int y) {
  X0 = X1 = x;
  Y0 = Y1 = y;
  Active = true;
}

// A drag up and to the left gives X0 = 200, X1 = 50; after the swap X0 = 50 and X1 = 200, ready
// for a rectangle.
void TZoomPanningRecord::Check() {
  if (X0 > X1) std::swap(X0, X1);
  if (Y0 > Y1) std::swap(Y0, Y1);
}

TCustomChartPanel::TCustomChartPanel() = default;
TCustomChartPanel::~TCustomChartPanel() = default;

// Only the size is kept: the chart draws in its own coordinates, with the client rectangle at 0,
// 0.
void TCustomChartPanel::SetBounds(int /*left*/, int /*top*/, int width, int height) {
  BufferDirty = true;
  width_ = width;
  height_ = height;
  RequestRepaint();
}

void TCustomChartPanel::RequestRepaint() {
  BufferDirty = true;
  if (OnRepaintRequest) OnRepaintRequest();
}

// The request comes first, so the buffer is stale and a queued paint still follows when no
// immediate paint handler is set.
void TCustomChartPanel::RepaintNow() {
  RequestRepaint();
  if (OnRepaintNow) OnRepaintNow();
}

// An equal ratio leaves the buffer clean; a new one makes PaintInto rebuild the buffer at that
// ratio on the next paint.
void TCustomChartPanel::SetPixelRatio(double value) {
  if (value == pixelRatio_) return;
  pixelRatio_ = value;
  BufferDirty = true;
}

// Example: PlotRect {10, 20, 5, 18} inside bounds at 0, 0 gets right 11 and bottom 21; the x
// centre (10 + 11) / 2 truncates to 10.
void TCustomChartPanel::RecalcWidthHeight() {
  PlotRect.left = std::max(PlotRect.left, DrawBounds.left);
  PlotRect.top = std::max(PlotRect.top, DrawBounds.top);
  if (PlotRect.right < PlotRect.left) PlotRect.right = PlotRect.left + 1;
  if (PlotRect.bottom < PlotRect.top) PlotRect.bottom = PlotRect.top + 1;
  PlotWidth = PlotRect.Width();
  PlotHeight = PlotRect.Height();
  PlotXCenter = (PlotRect.left + PlotRect.right) / 2;
  PlotYCenter = (PlotRect.top + PlotRect.bottom) / 2;
}

// Falls back to the reference canvas, so text can be measured before any widget lends a canvas.
ui::Canvas& TCustomChartPanel::WindowCanvas() {
  if (windowCanvas_ != nullptr) return *windowCanvas_;
  return ReferenceCanvas();
}

// Created on first use and kept for the panel's lifetime.
ui::Canvas& TCustomChartPanel::ReferenceCanvas() {
  if (measuringCanvas_ == nullptr) {
    measuringCanvas_ = std::make_unique<ui::RecordingCanvas>(ui::RecordingCanvas::Options{});
  }
  return *measuringCanvas_;
}

ui::Canvas& TCustomChartPanel::MeasuringCanvas() {
  ui::Canvas& canvas = DrawCanvas();
  // The reference canvas is used only while drawing into a back buffer whose ratio is not 1; every
  // other draw measures on its own canvas.
  if (backBuffer_ == nullptr || &canvas != &backBuffer_->GetCanvas() || backBuffer_->PixelRatio() == 1.0) {
    return canvas;
  }
  ui::Canvas& reference = ReferenceCanvas();
  // The font is set only when it differs, so repeated calls leave the reference canvas as it is.
  if (!(reference.GetFont() == canvas.GetFont())) reference.SetFont(canvas.GetFont());
  return reference;
}

// ---- Drawing primitives -------------------------------------------------------

void TCustomChartPanel::UseFont(const ui::Font& font) {
  ui::Canvas& canvas = DrawCanvas();
  // A copy, so the caller's font keeps its own pixels per inch.
  ui::Font samePixels = font;
  samePixels.pixelsPerInch = canvas.GetFont().pixelsPerInch;
  canvas.SetFont(samePixels);
}

void TCustomChartPanel::TextOutAt(int x, int y, std::string_view text) { DrawCanvas().TextOut({x, y}, text); }

void TCustomChartPanel::SetWindowCanvas(ui::Canvas* canvas) {
  windowCanvas_ = canvas;
  // Dropping the cache's owner makes the next measurement start afresh, even if the new canvas
  // sits at the address of an earlier one.
  textSizes_.canvas = nullptr;
}

ui::Size TCustomChartPanel::TextSize(std::string_view text) {
  constexpr size_t kMaxRemembered = 512;
  ui::Canvas& canvas = MeasuringCanvas();
  // Any change of canvas, font or mapping empties the cache, and so does reaching 512 entries: a
  // 513th distinct label clears it and becomes its first entry.
  if (textSizes_.canvas != &canvas || !(textSizes_.font == canvas.GetFont()) ||
      !(textSizes_.mapping == canvas.GetMapping()) || textSizes_.sizes.size() >= kMaxRemembered) {
    textSizes_.canvas = &canvas;
    textSizes_.font = canvas.GetFont();
    textSizes_.mapping = canvas.GetMapping();
    textSizes_.sizes.clear();
  }
  // The transparent hash and equal_to<> let the lookup use the string_view without building a
  // string.
  const auto found = textSizes_.sizes.find(text);
  if (found != textSizes_.sizes.end()) return found->second;
  const ui::Size size = canvas.TextExtent(text);
  textSizes_.sizes.emplace(std::string(text), size);
  return size;
}

int TCustomChartPanel::TextWidthOf(std::string_view text) { return TextSize(text).width; }

int TCustomChartPanel::TextHeightOf(std::string_view text) { return TextSize(text).height; }

void TCustomChartPanel::DrawRect(const ui::Rect& rect) { DrawCanvas().Rectangle(rect); }

void TCustomChartPanel::FillPolygon(std::span<const ui::Point> points) { DrawCanvas().Polygon(points); }

void TCustomChartPanel::LineFromTo(int x0, int y0, int x1, int y1) {
  ui::Canvas& canvas = DrawCanvas();
  canvas.MoveTo({x0, y0});
  canvas.LineTo({x1, y1});
}

void TCustomChartPanel::RotatedTextOut(int x, int y, int angle, std::string_view text) {
  ui::Canvas& canvas = DrawCanvas();
  ui::Brush brush = canvas.GetBrush();
  // The clear brush and transparent background stay set on the canvas after the call.
  brush.style = ui::BrushStyle::Clear;
  canvas.SetBrush(brush);
  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  canvas.TextOut({x, y}, text, angle);
}

void TCustomChartPanel::PrepareBrush(TColor fill, TColor background, ui::BrushStyle style) {
  ui::Canvas& canvas = DrawCanvas();
  TColor color = fill;
  // Example: a hatched black fill on a black background gets a white brush; a solid fill keeps its
  // colour whatever the background.
  if (style != ui::BrushStyle::Solid && fill == background) color = background == clBlack ? clWhite : clBlack;
  canvas.SetBrush({color, style});
  if (style == ui::BrushStyle::Solid) {
    canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  } else {
    canvas.SetBackgroundMode(ui::BackgroundMode::Opaque);
    canvas.SetBackgroundColor(ui::ColorToRGB(background));
  }
}

void TCustomChartPanel::ClipToRect(const ui::Rect& rect) { DrawCanvas().ClipToRect(rect); }

void TCustomChartPanel::ClipToPolygon(std::span<const ui::Point> points) { DrawCanvas().ClipToPolygon(points); }

void TCustomChartPanel::ClipToDevice() { DrawCanvas().ClipToDevice(); }

void TCustomChartPanel::DrawZoomBoxOn(ui::Canvas& canvas) {
  // The pen's mode is not-xor and the brush is clear, so only the outline is drawn and a second
  // draw removes it.
  canvas.SetPen({color_ == clWhite ? clRed : color_, 1, ui::PenStyle::Solid, ui::PenMode::NotXor});
  canvas.SetBrush({clWhite, ui::BrushStyle::Clear});
  canvas.Rectangle({Zoom.X0, Zoom.Y0, Zoom.X1, Zoom.Y1});
}

void TCustomChartPanel::ToggleZoomBox() {
  // The band can be xored straight onto the buffer only when it is clean and on screen; otherwise
  // a full repaint draws it through InternalDraw.
  if (!Buffered || backBuffer_ == nullptr || BufferDirty) {
    RequestRepaint();
    return;
  }
  ui::Canvas& canvas = backBuffer_->GetCanvas();
  {
    // The saved state puts back the pen and brush that DrawZoomBoxOn changes.
    ui::Canvas::SavedState saved(canvas);
    DrawZoomBoxOn(canvas);
  }
  // OnRepaintRequest is called directly instead of RequestRepaint, so BufferDirty stays false and
  // Paint copies the buffer with the band.
  if (OnRepaintRequest) OnRepaintRequest();
}

// ---- Paint ---------------------------------------------------------------------

void TCustomChartPanel::InternalDraw(const ui::Rect& /*bounds*/) {}

void TCustomChartPanel::Paint(ui::Canvas& windowCanvas) {
  // While DrawOnPrinterCanvas runs, a window paint is skipped and leaves drawCanvas_ and PlotRect
  // to the printing draw.
  if (isPrinting_) return;
  if (!BufferDirty && backBuffer_ != nullptr) {
    backBuffer_->DrawOn(windowCanvas, {0, 0});
    return;
  }
  PaintInto(windowCanvas, ClientRect());
}

// Margins are percentages of the bounds, taken with MulDiv (halves away
// from zero: 3 % of 592 is 18).
void TCustomChartPanel::SetPlotRectFromBounds(const ui::Rect& bounds) {
  const int w = bounds.Width();
  const int h = bounds.Height();
  DrawBounds = bounds;
  // With the default 400 x 250 and 3 % margins: left 12, right 388, top 8 (7.5 rounded away from
  // zero), bottom 242.
  PlotRect = {bounds.left + base::MulDiv(marginLeft_, w, 100), bounds.top + base::MulDiv(marginTop_, h, 100),
              bounds.right - base::MulDiv(marginRight_, w, 100), bounds.bottom - base::MulDiv(marginBottom_, h, 100)};
  // The border width is taken off every side after the margins.
  PlotRect = PlotRect.Inflated(-borderWidth_, -borderWidth_);
  RecalcWidthHeight();
}

void TCustomChartPanel::PaintInto(ui::Canvas& canvas, const ui::Rect& rect) {
  if (!Buffered) {
    // The caller's canvas may be made for this draw where an earlier one
    // was: its text sizes are measured afresh. The buffer's canvas is the
    // chart's own and keeps them from paint to paint.
    textSizes_.canvas = nullptr;
    // The scoped value puts back the earlier draw canvas when the draw ends, also when it throws.
    const auto drawing = base::ScopedValue(drawCanvas_, &canvas);
    SetPlotRectFromBounds(rect);
    InternalDraw(rect);
    return;
  }
  // The buffer is at least 1 x 1, so an empty client rectangle still gets a bitmap.
  const int w = std::max(1, rect.Width());
  const int h = std::max(1, rect.Height());
  // A change of colour depth or pixel ratio needs a new bitmap, and so a new canvas; a change of
  // size only resizes the existing one.
  if (backBuffer_ == nullptr || backBuffer_->Monochrome() != Monochrome || backBuffer_->PixelRatio() != pixelRatio_) {
    backBuffer_ = std::make_unique<ui::Bitmap>(
        ui::Bitmap::Options{.width = w, .height = h, .monochrome = Monochrome, .pixelRatio = pixelRatio_});
    textSizes_.canvas = nullptr;
  } else if (backBuffer_->LogicalWidth() != w || backBuffer_->LogicalHeight() != h) {
    backBuffer_->Resize(w, h);
  }
  {
    const auto drawing = base::ScopedValue(drawCanvas_, &backBuffer_->GetCanvas());
    // The chart is drawn at the buffer's origin and copied to the rectangle's top-left corner
    // afterwards.
    const ui::Rect bounds{0, 0, rect.Width(), rect.Height()};
    SetPlotRectFromBounds(bounds);
    InternalDraw(bounds);
  }
  backBuffer_->DrawOn(canvas, {rect.left, rect.top});
  // Reached only after the copy; a draw that throws leaves the buffer stale.
  BufferDirty = false;
}

void TCustomChartPanel::RecordingDraw(ui::Canvas& canvas, const ui::Rect& rect) {
  // Both values go back to what they were when the call returns or throws.
  const auto recording = base::ScopedValue(isRecording_, true);
  const auto unbuffered = base::ScopedValue(Buffered, false);
  PaintInto(canvas, rect);
}

ui::Picture TCustomChartPanel::RecordToPicture(const ui::Rect& rect) {
  ui::RecordingCanvas::Options options;
  options.width = std::max(1, rect.Width());
  options.height = std::max(1, rect.Height());
  ui::RecordingCanvas recorder(options);
  RecordingDraw(recorder, rect);
  return recorder.Finish();
}

// ---- Printing ------------------------------------------------------------------

ui::Printer& TCustomChartPanel::ChartPrinter() const {
  return printer_ != nullptr ? *printer_ : ui::SharedPrinter();
}

void TCustomChartPanel::PrintWithOrientation(ui::Orientation orientation) {
  ui::Printer& printer = ChartPrinter();
  // The orientation is put back on both the normal and the failing path, and the exception is
  // passed on.
  const ui::Orientation remembered = printer.GetOrientation();
  printer.SetOrientation(orientation);
  try {
    PrintOnPage();
  } catch (...) {
    printer.SetOrientation(remembered);
    throw;
  }
  printer.SetOrientation(remembered);
}

void TCustomChartPanel::PrintOnPage() {
  const ui::Size page = ChartPrinter().PageSize();
  // Halves round to even: 15 % of 1030 is 154.5, which gives 154. The long double product avoids
  // int overflow.
  const auto part = [](int length, int percent) {
    return base::RoundHalfEven<int>(static_cast<long double>(length) * percent / 100);
  };
  PrintIntoRect({part(page.width, PrintMarginLeft), part(page.height, PrintMarginTop),
                 page.width - part(page.width, PrintMarginRight), page.height - part(page.height, PrintMarginBottom)});
}

void TCustomChartPanel::PrintIntoRect(const ui::Rect& rect) {
  ui::Printer& printer = ChartPrinter();
  printer.SetTitle(name_);
  printer.BeginDoc();
  try {
    DrawOnPrinterCanvas(rect);
  } catch (...) {
    // After an abort the document is ended only if the printer still reports printing; the error
    // is then passed on.
    printer.Abort();
    if (printer.Printing()) printer.EndDoc();
    throw;
  }
  printer.EndDoc();
}

void TCustomChartPanel::DrawOnPrinterCanvas(const ui::Rect& rect) {
  const ui::Rect device = rect.Normalized();
  const int deviceWidth = device.Width();
  const int deviceHeight = device.Height();
  // Example: a 400 x 250 chart with PrintShrink 10 is laid out at 360 x 225.
  const int clientWidth = width_ - base::MulDiv(width_, PrintShrink, 100);
  const int clientHeight = height_ - base::MulDiv(height_, PrintShrink, 100);
  // Nothing fits into an empty rectangle, and an empty chart has no scale.
  if (deviceWidth <= 0 || deviceHeight <= 0 || clientWidth <= 0 || clientHeight <= 0) return;
  // Example: client width 400 and a device rectangle from 150 to 850 (700 wide) give logical left
  // 86 and right 486, still 400 wide; the mapping then scales 400 to 700.
  const ui::Rect logical{base::MulDiv(device.left, clientWidth, deviceWidth),
                         base::MulDiv(device.top, clientHeight, deviceHeight),
                         base::MulDiv(device.right, clientWidth, deviceWidth),
                         base::MulDiv(device.bottom, clientHeight, deviceHeight)};
  ui::Canvas& canvas = ChartPrinter().PageCanvas();
  // The saved state puts back the page canvas's mapping after the draw.
  ui::Canvas::SavedState saved(canvas);
  canvas.SetMapping({.windowOrigin = {0, 0},
                     .windowExtent = {clientWidth, clientHeight},
                     .viewportOrigin = {0, 0},
                     .viewportExtent = {deviceWidth, deviceHeight}});
  // Set for the draw, so window paints are skipped until it ends.
  const auto printing = base::ScopedValue(isPrinting_, true);
  RecordingDraw(canvas, logical);
}

}  // namespace chart
