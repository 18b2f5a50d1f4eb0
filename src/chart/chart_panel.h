#pragma once
// The chart panel: the ground every chart stands on. It owns the drawing
// state of one draw (the canvas all chart drawing goes to, the outer
// rectangle DrawBounds, the chart rectangle PlotRect and the 3D depth), the
// off-screen buffer of buffered display, the few drawing primitives the rest
// of the engine uses, and the ways a chart leaves the screen: printed on its
// own page or recorded as a picture.
//
// One paint serves every output: the paint handler, printing and recording
// all run PaintInto, which sets up the draw and runs the chart's paint step.
//
// The panel is not a widget: the hosting widget hands its canvas to Paint
// and turns OnRepaintRequest into an update of the window.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "chart/assign_changed.h"
#include "chart/colors.h"
#include "ui/canvas.h"
#include "ui/printer.h"

namespace ui {
class Bitmap;
class Picture;
class RecordingCanvas;
}  // namespace ui

namespace chart {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

// A rubber band of mouse zooming, or the anchor of panning.
struct TZoomPanningRecord {
  int X0 = 0;
  int Y0 = 0;
  int X1 = 0;
  int Y1 = 0;
  bool Active = false;

  // Both corners at (x, y), active.
  void Activate(int x, int y);
  // Orders the corners: X0 <= X1, Y0 <= Y1.
  void Check();
};

class TCustomChartPanel {
 public:
  TCustomChartPanel();
  TCustomChartPanel(const TCustomChartPanel&) = delete;
  TCustomChartPanel& operator=(const TCustomChartPanel&) = delete;
  virtual ~TCustomChartPanel();

  // --- The control ------------------------------------------------------------
  const std::string& Name() const { return name_; }  // component name, the print job's title
  void SetName(const std::string& value) { name_ = value; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Marks the buffer stale before the control moves or changes size.
  void SetBounds(int left, int top, int width, int height);
  virtual ui::Rect ClientRect() const { return {0, 0, width_, height_}; }
  ui::Size ClientSize() const { return {width_, height_}; }

  TColor Color() const { return color_; }
  void SetColor(TColor value) { Set(color_, value); }
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel value) { Set(bevelOuter_, value); }
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel value) { Set(bevelInner_, value); }
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value) { Set(bevelWidth_, value); }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int value) { Set(borderWidth_, value); }

  // Percent of the bounds' width (left, right) or height (top, bottom).
  int MarginLeft() const { return marginLeft_; }
  void SetMarginLeft(int value) { Set(marginLeft_, value); }
  int MarginTop() const { return marginTop_; }
  void SetMarginTop(int value) { Set(marginTop_, value); }
  int MarginRight() const { return marginRight_; }
  void SetMarginRight(int value) { Set(marginRight_, value); }
  int MarginBottom() const { return marginBottom_; }
  void SetMarginBottom(int value) { Set(marginBottom_, value); }

  // Draw through an off-screen buffer (the screen chart) or straight onto
  // the canvas (the report's chart; always while printing or recording).
  bool Buffered = false;
  // The off-screen buffer has two colours.
  bool Monochrome = false;
  // The control is being read from a stored form: setters skip their checks.
  bool Loading = false;

  // Percent of the page left free on each side of a printed chart.
  int PrintMarginLeft = 15;
  int PrintMarginTop = 15;
  int PrintMarginRight = 15;
  int PrintMarginBottom = 15;
  // Percent taken off the client size when it is stretched onto paper.
  int PrintShrink = 0;

  // --- Repaint requests ---------------------------------------------------------
  // Marks the buffer stale and asks the window for a paint (OnRepaintRequest);
  // nothing is drawn here.
  void RequestRepaint();
  std::function<void()> OnRepaintRequest;
  // Marks the buffer stale and paints at once (the steps of an animated
  // zoom); a queued repaint request when the window offers no immediate
  // paint.
  void RepaintNow();
  std::function<void()> OnRepaintNow;
  // The off-screen buffer no longer shows the chart.
  bool BufferDirty = true;

  // --- The current draw -----------------------------------------------------------
  ui::Rect DrawBounds;
  ui::Rect PlotRect;
  int PlotWidth = 0;
  int PlotHeight = 0;
  int PlotXCenter = 0;
  int PlotYCenter = 0;
  // Keeps PlotRect inside the bounds' top-left and at least one pixel wide
  // and high when it turned over, then derives width, height and centre.
  void RecalcWidthHeight();

  bool ApplyZLevels = true;
  int MaxZLevel = 0;
  int SeriesDepthX = 0;
  int SeriesDepthY = 0;
  int Depth3DX = 0;
  int Depth3DY = 0;

  bool IsPrinting() const { return isPrinting_; }
  bool IsRecording() const { return isRecording_; }
  TZoomPanningRecord Zoom;
  TZoomPanningRecord Pan;

  // --- Canvases -----------------------------------------------------------------
  // The window's canvas while the hosting widget lends one; otherwise a
  // canvas that measures text as the screen does.
  ui::Canvas& WindowCanvas();
  void SetWindowCanvas(ui::Canvas* canvas);
  // Where chart drawing goes: the window canvas outside a draw.
  ui::Canvas& DrawCanvas() { return drawCanvas_ != nullptr ? *drawCanvas_ : WindowCanvas(); }
  // Created by the first buffered draw.
  const ui::Bitmap* BackBuffer() const { return backBuffer_.get(); }
  // Device pixels per chart pixel on the screen the chart is shown on. The
  // back buffer has that many pixels per chart pixel: the chart lays out in
  // its own pixels, as at ratio 1, and its lines and text are drawn at the
  // screen's resolution. Set by the hosting widget before it paints; a
  // change only marks the buffer stale.
  double PixelRatio() const { return pixelRatio_; }
  void SetPixelRatio(double value);

  // --- Mouse cursor -----------------------------------------------------------------
  // The id of the cursor the control shows (see chart_mouse.h); the hosting
  // widget shows it.
  int Cursor() const { return cursor_; }
  void SetCursor(int value) { cursor_ = value; }
  // The control's cursor as it stood after loading.
  int LoadedCursor = 0;

  // --- Drawing primitives (on DrawCanvas, logical units) ------------------------
  // The font keeps its pixel height: no point-size conversion for the device.
  virtual void UseFont(const ui::Font& font);
  virtual void TextOutAt(int x, int y, std::string_view text);
  // Text sizes are remembered per canvas, font and mapping: a paint
  // measures the same few labels again and again.
  virtual int TextWidthOf(std::string_view text);
  virtual int TextHeightOf(std::string_view text);
  int CharHeight() { return TextHeightOf("W"); }
  void DrawRect(const ui::Rect& rect);
  void FillPolygon(std::span<const ui::Point> points);
  void LineFromTo(int x0, int y0, int x1, int y1);
  void HorizLine(int x0, int x1, int y) { LineFromTo(x0, y, x1, y); }
  void VertLine(int x, int y0, int y1) { LineFromTo(x, y0, x, y1); }
  // Turned counter-clockwise by whole degrees, clear background.
  void RotatedTextOut(int x, int y, int angle, std::string_view text);
  // A hatch drawn in the background's own colour would vanish: it turns
  // black (white on black). Hatch gaps show the background colour.
  void PrepareBrush(TColor fill, TColor background, ui::BrushStyle style);
  void ClipToRect(const ui::Rect& rect);
  void ClipToPolygon(std::span<const ui::Point> points);
  void ClipToDevice();
  // The rubber band in not-xor: drawing it twice restores the picture.
  void DrawZoomBox() { DrawZoomBoxOn(DrawCanvas()); }
  // Draws (or, the second time, removes) the rubber band over the picture
  // the window shows and lets the window show it again: over a clean back
  // buffer, without drawing the chart. Without one the chart repaints; its
  // paint draws the band while a zoom drag is active.
  void ToggleZoomBox();

  // --- Paint, record, print -----------------------------------------------------
  // The paint handler: ignored while printing; a clean buffer is copied,
  // otherwise the chart is drawn into the client rectangle.
  void Paint(ui::Canvas& windowCanvas);
  void PaintInto(ui::Canvas& canvas, const ui::Rect& rect);
  // An unbuffered draw for a printer or a picture.
  void RecordingDraw(ui::Canvas& canvas, const ui::Rect& rect);
  // The chart recorded into a picture the size of the rectangle (at least
  // 1 x 1).
  ui::Picture RecordToPicture(const ui::Rect& rect);

  // The printer charts print on: the program's shared printer unless a
  // test or a caller sets another.
  ui::Printer& ChartPrinter() const;
  void SetChartPrinter(ui::Printer* printer) { printer_ = printer; }
  void PrintOnLandscapePage() { PrintWithOrientation(ui::Orientation::Landscape); }
  // Prints with that orientation and puts the printer's own back, also when
  // the print fails.
  void PrintWithOrientation(ui::Orientation orientation);
  // The page less the print margins.
  void PrintOnPage();
  // One document with the chart in the rectangle (printer pixels).
  void PrintIntoRect(const ui::Rect& rect);
  // Into a document already begun: the chart drawn in screen-sized logical
  // units, stretched independently in x and y onto the rectangle.
  void DrawOnPrinterCanvas(const ui::Rect& rect);

 protected:
  // The chart paint, with DrawCanvas, DrawBounds and the first PlotRect set.
  virtual void InternalDraw(const ui::Rect& bounds);

  template <typename T>
  void Set(T& field, const T& value) {
    if (AssignChanged(field, value)) RequestRepaint();
  }

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct TextSizes {
    const ui::Canvas* canvas = nullptr;
    ui::Font font;
    ui::Mapping mapping;
    std::unordered_map<std::string, ui::Size, TextHash, std::equal_to<>> sizes;
  };

  void SetPlotRectFromBounds(const ui::Rect& bounds);
  ui::Size TextSize(std::string_view text);
  void DrawZoomBoxOn(ui::Canvas& canvas);
  // A canvas that measures text as the screen does at 96 pixels per inch.
  ui::Canvas& ReferenceCanvas();
  // Where text is measured: the drawing canvas, except on a back buffer
  // finer than the chart's pixels, where the reference canvas measures with
  // its font so the layout does not depend on the screen.
  ui::Canvas& MeasuringCanvas();

  std::string name_;
  int width_ = 400;
  int height_ = 250;
  TColor color_ = clBtnFace;
  TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
  TPanelBevel bevelInner_ = TPanelBevel::bvNone;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  int marginLeft_ = 3;
  int marginTop_ = 3;
  int marginRight_ = 3;
  int marginBottom_ = 3;
  double pixelRatio_ = 1.0;
  int cursor_ = 0;

  bool isPrinting_ = false;
  bool isRecording_ = false;
  ui::Canvas* windowCanvas_ = nullptr;
  ui::Canvas* drawCanvas_ = nullptr;
  std::unique_ptr<ui::RecordingCanvas> measuringCanvas_;
  std::unique_ptr<ui::Bitmap> backBuffer_;
  ui::Printer* printer_ = nullptr;
  TextSizes textSizes_;
};

}  // namespace chart
