#pragma once
// ui::TextMask: the pixels Qt sets when it draws a shaped text without
// antialiasing, kept as horizontal spans relative to the text's baseline
// origin, so the direct image writer (raster_image.h) can draw the text
// again at any whole-pixel origin by copying the pen colour into them.
//
// Why the pixels move with the origin: glyph positions are whole 64ths of a
// pixel and an integer origin keeps their fractional parts, so Qt places
// every glyph (and underline or strike-out line) at the same subpixel
// offset wherever the text goes.
//
// A text is captured only when Qt's pixels are a plain copy of the pen
// colour: drawn once dark on light and once light on dark, every pixel must
// either take the pen colour both times or stay untouched both times. Gray
// edges, coloured glyphs of a fallback face, ink beyond the captured area,
// or glyphs so large that Qt fills their outlines leave the text to the
// painter (Drawable() is false).

#include <cstdint>
#include <vector>

#include "ui/canvas.h"
#include "ui/raster_spans.h"

namespace ui {

class RasterImage;
struct ShapedText;

class TextMask {
 public:
  // Lets Qt draw the text's glyph runs into scratch images and keeps the
  // pixels that took the pen colour. `ascent` and `descent` are the font's.
  static TextMask Capture(const ShapedText& shaped, int ascent, int descent);

  bool Drawable() const { return drawable_; }
  // The text's width as the font measures it (for alignment and the
  // opaque background, not the extent of the pixels).
  int Width() const { return width_; }
  size_t SpanCount() const { return spans_.size(); }

  // Copies the colour (0xAARRGGBB) into the text's pixels, with the
  // baseline origin at `origin`, within the image's clip. The origin must
  // lie within a few million pixels of the image (the canvas keeps texts
  // within about 2^20), so no coordinate overflows.
  void Draw(RasterImage& image, Point origin, uint32_t color) const;

 private:
  bool drawable_ = false;
  int width_ = 0;
  // Rows and columns relative to the baseline origin, in row order.
  std::vector<RowSpan> spans_;
  // Holds every span (right and bottom excluded).
  Rect bounds_;
};

}  // namespace ui
