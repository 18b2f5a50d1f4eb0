#pragma once
// ui::RasterImage: draws the canvas' common primitives (solid fills, filled
// polygons, one-pixel lines, solid or dashed) straight into the rows of a
// 32-bit image, within a clip of spans, by the rules of raster_spans.h.
// The painter canvas uses it for off-screen images, where Qt's general
// rasterizer costs many times more for the same pixels.
//
// The image's pixel buffer is taken once, while a painter is active on it:
// Qt deep-copies an image being painted on instead of sharing it, so the
// buffer stays the painter's own and both may write to it in turn.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "ui/raster_spans.h"

class QImage;

namespace ui {

class RasterImage {
 public:
  // Copy writes the colour; NotXor writes NOT(colour XOR pixel), alpha kept.
  enum class Op : uint8_t { Copy, NotXor };

  struct LineStyle {
    uint32_t color = 0;  // 0xAARRGGBB
    Op op = Op::Copy;
    std::span<const int> dashes = {};  // empty: solid
    // Gaps of a dashed line take this colour (copied) when set.
    bool paintGaps = false;
    uint32_t gapColor = 0;
  };

  // True for the formats this class writes: 32-bit RGB and ARGB (either
  // premultiplied or not; opaque colours look the same in both).
  static bool Supports(const QImage& image);

  // The image must be supported, have a painter active on it and outlive
  // this object.
  explicit RasterImage(QImage& image);

  // False once the image no longer holds the buffer taken at construction.
  bool Current() const;

  // The clip, in device pixels; the whole image after construction.
  ClipSpans& Clip() { return clip_; }
  void ClipToImage();
  // Exchanges the clip with a spare one (the whole image at first), so a
  // caller switching between two clips builds each only once.
  void SwapClip() { std::swap(clip_, spareClip_); }

  void FillSpans(std::span<const RowSpan> spans, uint32_t color, Op op);
  void FillRect(const Rect& rect, uint32_t color);
  // Copies the colour into the spans moved by `offset`; `bounds` holds
  // every span before the move.
  void CopySpansAt(std::span<const RowSpan> spans, Point offset, const Rect& bounds,
                   uint32_t color);
  void FillPolygon(std::span<const Point> points, FillRule rule, uint32_t color, Op op);
  // Lines through the points (see LineTracer); closed adds the line from
  // the last point back to the first. A dash pattern runs on from one line
  // to the next.
  void Lines(std::span<const Point> points, bool closed, const LineStyle& style);
  // Whether Lines draws the painter's pixels for these points: the painter
  // cuts lines at a pixel beyond the image first, which moves their pixels.
  bool LinesFit(std::span<const Point> points) const;
  // The open line from `from` to `to` drawn `copies` times, each copy moved
  // by `shift` from the one before, with the pixels of as many calls of
  // Lines: a wide line as one-pixel lines side by side, traced once.
  void LineCopies(Point from, Point to, Point shift, int copies, const LineStyle& style);

 private:
  void Span(int y, int left, int right, uint32_t color, Op op);
  // Pixels left..right-1 of the row, already clipped.
  void RowPart(uint32_t* row, int left, int right, uint32_t color, Op op);
  // A dash pattern: its lengths (on, off, ...; none for a solid line), and
  // as bits, position p (0..period-1) being on when bit p is set.
  struct DashMask {
    std::span<const int> lengths;
    uint32_t on = 1;
    int period = 1;
    bool Solid() const { return lengths.empty(); }
  };
  static DashMask MaskOf(std::span<const int> dashes);
  // The run's pixels, those whose dash position is on.
  void Run(const LineRun& run, uint32_t color, Op op, const DashMask& dashes);
  // Pixels k0..k1-1 of a run along an axis, all inside the clip.
  template <bool kNotXor, bool kDashed>
  void Straight(const LineRun& run, int k0, int k1, uint32_t color, const DashMask& dashes);
  // The run's pixels; kTestClip tests each against the clip.
  template <bool kNotXor, bool kTestClip, bool kDashed>
  void Pixels(const LineRun& run, uint32_t color, const DashMask& dashes);

  const QImage& image_;
  uint32_t* bits_;
  int stride_;  // in pixels
  int width_;
  int height_;
  ClipSpans clip_;
  ClipSpans spareClip_;
  std::vector<RowSpan> spans_;
  PolygonScanner scanner_;
  LineTracer tracer_;
  std::vector<LineRun> runs_;
  std::vector<uint32_t> filledRow_;
  uint32_t filledColor_ = 0;
};

}  // namespace ui
