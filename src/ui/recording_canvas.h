#pragma once
// ui::RecordingCanvas: a canvas that records every call into a ui::Picture
// instead of painting. Coordinates are recorded in the picture's pixels
// (after the canvas' own mapping). Text is measured as on the screen: on a
// reference device of 96 pixels per inch, so a recording lays text out as
// the screen does. Tests that need exact layout numbers can ask for fixed
// metrics instead.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/canvas.h"
#include "ui/picture.h"

namespace ui {

// Text metrics that do not depend on installed fonts: every character
// (UTF-8 code point) is |height| / 2 pixels wide (at least 1, integer
// division) and the cell is |height| high (11 for a height of 0).
struct FixedTextMetrics {};

class RecordingCanvas : public Canvas {
 public:
  struct Options {
    // Picture size in pixels, clamped to 1 .. kMaxPictureSide.
    int width = 1;
    int height = 1;
    std::optional<FixedTextMetrics> fixedMetrics{};
  };

  explicit RecordingCanvas(const Options& options);
  ~RecordingCanvas() override;

  int PixelsPerInchX() const override { return 96; }
  int PixelsPerInchY() const override { return 96; }
  Size DeviceSize() const override { return {width_, height_}; }

  // Ends the recording and hands out the picture; the canvas then starts a
  // new, empty recording of the same size.
  Picture Finish();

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
  class Encoder;

  void SyncPen();
  void SyncBrush();
  void SyncText();
  void SyncBackground();
  void SyncClip();

  int width_;
  int height_;
  std::unique_ptr<Encoder> encoder_;
  bool fixedMetrics_;
};

}  // namespace ui
