/*
 * Keeps an RGB32 image sized logical size times pixel ratio, and a PainterCanvas drawing on it;
 * when the two sizes differ the canvas gets a mapping from logical to image pixels. Resize
 * rebuilds both. DrawOn and DrawStretched hand the image to another canvas's DrawImage.
 */
#include "ui/bitmap.h"

#include <QImage>
#include <algorithm>

#include "base/rounding.h"
#include "ui/painter_canvas.h"

namespace ui {

namespace {

QImage NewImage(int width, int height, TColor fill, bool monochrome) {
  // Both sides are at least 1, since the rounded product of a small pixel ratio can be 0, e.g.
  // width 1 at ratio 0.4.
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(ToQColor(fill, monochrome));
  return image;
}

}  // namespace

Bitmap::Bitmap(const Options& options) : monochrome_(options.monochrome), pixelRatio_(options.pixelRatio) {
  Resize(options.width, options.height, options.fill);
}

// Defined here, where QImage and PainterCanvas are complete; canvas_ is declared after image_, so
// it is destroyed first.
Bitmap::~Bitmap() = default;

int Bitmap::Width() const { return image_->width(); }
int Bitmap::Height() const { return image_->height(); }

Canvas& Bitmap::GetCanvas() { return *canvas_; }

void Bitmap::Resize(int width, int height, TColor fill) {
  // The painter must end before its image goes.
  canvas_.reset();
  logicalWidth_ = std::max(1, width);
  logicalHeight_ = std::max(1, height);
  const int imageWidth = base::RoundHalfAway<int>(logicalWidth_ * pixelRatio_);
  const int imageHeight = base::RoundHalfAway<int>(logicalHeight_ * pixelRatio_);
  // A monochrome image holds only black and white, the fill included.
  image_ = std::make_unique<QImage>(NewImage(imageWidth, imageHeight, fill, monochrome_));
  PainterCanvas::Options options;
  options.monochrome = monochrome_;
  canvas_ = std::make_unique<PainterCanvas>(*image_, options);
  // E.g. 100×50 logical at ratio 1.5 gives a 150×75 image, so the canvas maps a 100×50 window onto
  // a 150×75 viewport; at ratio 1 no mapping is set.
  if (image_->width() != logicalWidth_ || image_->height() != logicalHeight_) {
    canvas_->SetMapping({.windowExtent = {logicalWidth_, logicalHeight_},
                         .viewportExtent = {image_->width(), image_->height()}});
  }
}

TColor Bitmap::PixelAt(int x, int y) const {
  const QRgb pixel = image_->pixel(x, y);
  return RGB(static_cast<uint8_t>(qRed(pixel)), static_cast<uint8_t>(qGreen(pixel)),
             static_cast<uint8_t>(qBlue(pixel)));
}

QImage Bitmap::ToImage() const {
  if (monochrome_) {
    // Each pixel becomes black or white by a plain threshold.
    return image_->convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  }
  return image_->copy();
}

void Bitmap::DrawOn(Canvas& canvas, Point p) const {
  // Uses the logical size, so an image made at a higher pixel ratio is scaled down to it on the
  // target.
  DrawStretched(canvas, {p.x, p.y, p.x + logicalWidth_, p.y + logicalHeight_});
}

void Bitmap::DrawStretched(Canvas& canvas, const Rect& rect) const { canvas.DrawImage(rect, *image_); }

}  // namespace ui
