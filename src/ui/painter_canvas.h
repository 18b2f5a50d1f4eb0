#pragma once
// ui::PainterCanvas: the canvas over a Qt paint device (a widget in its
// paint event, an image, a printer or a PDF writer). It owns a QPainter for
// its lifetime and draws with classic integer-pixel rules, no antialiasing.
// Not-xor pens need a raster device (widget, image); on a printer or PDF
// they paint as copy pens.
//
// On a 32-bit image the common primitives (solid fills, polygons, one-pixel
// lines, unturned text) are drawn straight into the image's rows (see
// raster_image.h, raster_text.h); everything else goes through the painter,
// with the same pixels.
//
// Resolution: widgets and images count 96 pixels per inch (the screen);
// printers and PDF writers report their own resolution.

#include <memory>
#include <optional>
#include <vector>

#include "ui/canvas.h"

class QPaintDevice;
class QPainter;

namespace ui {

class QtFontEntry;
class RasterImage;
struct ShapedText;

class PainterCanvas : public Canvas {
 public:
  struct Options {
    // 0: as described above; otherwise the pixels per inch to use.
    int pixelsPerInch = 0;
    // Resolve every colour to black or white (a monochrome bitmap):
    // light colours (luma of 128 or more) become white, others black.
    bool monochrome = false;
    // Draw on a 32-bit image through the direct writer; false leaves every
    // pixel to the painter, the reference the direct writer must match.
    bool directWriter = true;
  };

  // Begins painting on the device; the device must outlive the canvas.
  explicit PainterCanvas(QPaintDevice& device);
  PainterCanvas(QPaintDevice& device, const Options& options);
  ~PainterCanvas() override;

  int PixelsPerInchX() const override { return ppiX_; }
  int PixelsPerInchY() const override { return ppiY_; }
  Size DeviceSize() const override;

  // The painter, for the printer layer's page changes; drawing goes through
  // the canvas.
  QPainter& Painter() { return *painter_; }

 protected:
  void DevicePolyline(std::span<const Point> points) override;
  void DevicePolygon(std::span<const Point> points, FillRule rule) override;
  void DeviceRectangle(const Rect& rect) override;
  void DeviceFillRect(const Rect& rect) override;
  void DeviceEllipse(const Rect& rect) override;
  void DeviceSetPixel(Point p, TColor color) override;
  void DeviceTextOut(Point p, std::string_view utf8, int angleDegrees) override;
  void DeviceDrawImage(const Rect& rect, const QImage& image) override;
  Size DeviceTextExtent(std::string_view utf8) override;

 private:
  class Applied;

  // The direct image writer with its clip brought up to date, or null when
  // the painter must draw (not a 32-bit image, or a transformed painter).
  RasterImage* Raster(const DeviceState& state);
  // Draws the lines with the one-pixel pen directly.
  void RasterLines(RasterImage& raster, const DeviceState& state, std::span<const Point> points,
                   bool closed);
  // Draws the filled and outlined polygon directly; false when the painter
  // must draw it.
  bool RasterPolygon(const DeviceState& state, std::span<const Point> points, FillRule rule);
  // The pixels of a two-pixel copy pen's line along an axis, which the
  // direct writer fills as a rectangle; nothing for other lines.
  static std::optional<Rect> TwoPixelAxisLine(const DeviceState& state, std::span<const Point> points);
  // Whether the direct writer can draw the pen and brush of a figure.
  static bool RasterFigure(const DeviceState& state);
  // A one-pixel copy pen that the mapping widened on an image (a back
  // buffer with more pixels than the chart it shows).
  // Only on images: a printer or PDF gets the pen's own wide stroke. The
  // device pen's width comes first: it is one on a canvas that does not
  // scale up, where this test runs for every line and figure.
  bool WidenedHairline(const DeviceState& state) const {
    return state.pen.width > 1 && raster_ != nullptr && GetPen().width <= 1 && state.pen.mode == PenMode::Copy &&
           state.pen.style != PenStyle::Clear && state.pen.style != PenStyle::InsideFrame;
  }
  // Draws such a pen's lines as one-pixel lines side by side, as many as
  // the pen is wide, across each segment's main direction towards the right
  // or the bottom: each pixel of the line at one pixel becomes a block of
  // the finer device's pixels.
  void DrawWidenedHairline(const DeviceState& state, std::span<const Point> points, bool closed);
  // The polygon filled with the brush, no outline.
  void FillPolygonOnly(const DeviceState& state, std::span<const Point> points, FillRule rule);
  // Draws an unturned text directly from its captured pixels; false when
  // the painter must draw it.
  bool RasterText(Point p, std::string_view utf8, const QtFontEntry& font);
  void DrawShapedText(Point at, const ShapedText& shaped, const QtFontEntry& font);

  QPaintDevice& device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Applied> applied_;
  std::unique_ptr<RasterImage> raster_;
  uint64_t rasterClipId_ = ~uint64_t{0};  // none applied yet
  // The shapes of the direct writer's clip and of its spare.
  std::vector<ClipShape> rasterClipShapes_;
  std::vector<ClipShape> spareClipShapes_;
  int ppiX_ = 96;
  int ppiY_ = 96;
};

}  // namespace ui
