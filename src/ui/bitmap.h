#pragma once
// ui::Bitmap: an off-screen image with its own canvas (the chart's back
// buffer, test images). Colour or monochrome; copied to another canvas in
// one block with DrawOn.
//
// A bitmap for a high-density screen has a pixel ratio above 1: its size is
// given in logical pixels, its image has that many more pixels each way,
// and its canvas draws in logical pixels through a mapping onto the image,
// so lines and text come out at the image's resolution.

#include <memory>

#include "ui/canvas.h"
#include "ui/color.h"

class QImage;

namespace ui {

class PainterCanvas;

class Bitmap {
 public:
  struct Options {
    int width = 1;
    int height = 1;
    bool monochrome = false;
    // The colour the new image is filled with.
    TColor fill = clWhite;
    // Image pixels per logical pixel.
    double pixelRatio = 1.0;
  };

  explicit Bitmap(const Options& options);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // The image's size in its own pixels.
  int Width() const;
  int Height() const;
  // The size its canvas draws in.
  int LogicalWidth() const { return logicalWidth_; }
  int LogicalHeight() const { return logicalHeight_; }
  double PixelRatio() const { return pixelRatio_; }
  bool Monochrome() const { return monochrome_; }

  // The canvas drawing on the image in logical pixels (96 per inch).
  Canvas& GetCanvas();

  // New logical size: the content is lost and the image filled with `fill`.
  void Resize(int width, int height, TColor fill = clWhite);

  // The colour (0x00BBGGRR) of one pixel, for tests.
  TColor PixelAt(int x, int y) const;
  // A copy of the image (32-bit RGB, or 1-bit when monochrome).
  QImage ToImage() const;

  // Copies the whole image to the canvas into the logical size with its
  // top-left corner at p.
  void DrawOn(Canvas& canvas, Point p) const;
  // Copies the whole image stretched into `rect` (an image made at a
  // screen's pixel ratio, drawn at its logical size).
  void DrawStretched(Canvas& canvas, const Rect& rect) const;

 private:
  std::unique_ptr<QImage> image_;
  std::unique_ptr<PainterCanvas> canvas_;
  bool monochrome_;
  double pixelRatio_;
  int logicalWidth_ = 1;
  int logicalHeight_ = 1;
};

}  // namespace ui
