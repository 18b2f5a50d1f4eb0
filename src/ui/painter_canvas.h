#pragma once
// ui::PainterCanvas: the canvas over a Qt paint device (a widget in its
// paint event, an image, a printer or a PDF writer). It owns a QPainter for
// its lifetime and draws with classic integer-pixel rules, no antialiasing.
// Not-xor pens need a raster device (widget, image); on a printer or PDF
// they paint as copy pens.
//
// Resolution: widgets and images count 96 pixels per inch (the screen);
// printers and PDF writers report their own resolution.

#include <memory>

#include "ui/canvas.h"

class QPaintDevice;
class QPainter;

namespace ui {

class PainterCanvas : public Canvas {
 public:
  struct Options {
    // 0: as described above; otherwise the pixels per inch to use.
    int pixelsPerInch = 0;
    // Resolve every colour to black or white (a monochrome bitmap):
    // light colours (luma of 128 or more) become white, others black.
    bool monochrome = false;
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

  QPaintDevice& device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Applied> applied_;
  int ppiX_ = 96;
  int ppiY_ = 96;
};

}  // namespace ui
