/*
 * Draws fills, filled polygons and one-pixel lines, solid or dashed, straight into a 32-bit
 * image's rows, with every write kept inside the clip held in clip_. Fills reach the rows through
 * Span, which cuts a span to the clip's rectangle or to its row spans and passes each piece to
 * RowPart. Polygons are first scanned into spans_ by scanner_. Lines are traced into runs_ by
 * tracer_, and each run goes to Run, which picks Straight or Pixels, with the clip test and
 * dashing fixed as template flags. filledRow_ and filledColor_ stay between calls as a cache of
 * the last colour copied in long spans.
 */
#include "ui/raster_image.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <span>

namespace ui {

namespace {

// Every pen's dash pattern fits the bits of a DashMask.
constexpr bool FitsMask(std::span<const int> dashes) {
  int period = 0;
  for (const int length : dashes) {
    period += length;
  }
  // The period must stay below 32 because MaskOf sets one bit of a uint32_t for each position
  // below the period; lengths {3, 2}, for example, give period 5.
  return period < 32;
}
static_assert(FitsMask(PenDashes(PenStyle::Dash)) && FitsMask(PenDashes(PenStyle::Dot)) &&
              FitsMask(PenDashes(PenStyle::DashDot)) && FitsMask(PenDashes(PenStyle::DashDotDot)));

// NotXor flips only these bits: pixel ^ (~colour & mask) equals NOT(colour XOR pixel) on red,
// green and blue, and leaves alpha unchanged.
constexpr uint32_t kRgbMask = 0x00FFFFFF;
// Spans at least this long are copied from a row of their colour.
constexpr int kCopiedRun = 24;

}  // namespace

// Coordinates are used as pixel indices with no scaling, so only a device pixel ratio of 1 is
// accepted.
bool RasterImage::Supports(const QImage& image) {
  const QImage::Format format = image.format();
  return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
          format == QImage::Format_ARGB32_Premultiplied) &&
         image.devicePixelRatio() == 1.0;
}

RasterImage::RasterImage(QImage& image)
    : image_(image),
      // Not a copy: a painter is active, so the image's buffer is its own.
      bits_(reinterpret_cast<uint32_t*>(image.bits())),
      stride_(static_cast<int>(image.bytesPerLine() / 4)),
      width_(image.width()),
      height_(image.height()) {
  ClipToImage();
  spareClip_.Reset(width_, height_);
}

// If the image has detached or been resized, bits_ and the sizes are stale, so the caller checks
// this before drawing.
bool RasterImage::Current() const {
  return image_.constBits() == reinterpret_cast<const uchar*>(bits_) && image_.width() == width_ &&
         image_.height() == height_;
}

void RasterImage::ClipToImage() { clip_.Reset(width_, height_); }

// Inlined: it runs for every row of every fill.
[[gnu::always_inline]] inline void RasterImage::Span(int y, int left, int right, uint32_t color, Op op) {
  // Rows outside the clip are dropped before the row pointer is formed, so it is only formed for
  // rows the clip holds.
  if (y < clip_.Top() || y >= clip_.Bottom()) {
    return;
  }
  uint32_t* row = bits_ + static_cast<ptrdiff_t>(y) * stride_;
  if (clip_.IsRect()) {
    RowPart(row, std::max(left, clip_.Left()), std::min(right, clip_.Right()), color, op);
    return;
  }
  // Each clip span of the row cuts the span on its own, and RowPart drops empty pieces; for
  // example, span 10..50 against clip spans 0..20 and 30..40 writes 10..20 and 30..40.
  for (const RowSpan& c : clip_.Row(y)) {
    RowPart(row, std::max(left, c.left), std::min(right, c.right), color, op);
  }
}

void RasterImage::RowPart(uint32_t* row, int left, int right, uint32_t color, Op op) {
  if (left >= right) {
    return;
  }
  if (op == Op::Copy && right - left >= kCopiedRun) {
    // A row of the colour copied in one block beats a loop of stores.
    // The row holds the colour only as far as spans of it have needed.
    const auto length = static_cast<size_t>(right - left);
    // A new colour empties the cache; the row then refills at the new colour as far as the span
    // needs.
    if (filledColor_ != color) {
      filledColor_ = color;
      filledRow_.clear();
    }
    // The row only grows: after spans of 30 and then 100 pixels it holds 100, and a later 40-pixel
    // span copies its first 40 entries.
    if (filledRow_.size() < length) {
      filledRow_.resize(length, color);
    }
    std::memcpy(row + left, filledRow_.data(), length * sizeof(uint32_t));
  } else if (op == Op::Copy) {
    std::fill(row + left, row + right, color);
  } else {
    const uint32_t flip = ~color & kRgbMask;
    for (int x = left; x < right; ++x) {
      row[x] ^= flip;
    }
  }
}

void RasterImage::FillSpans(std::span<const RowSpan> spans, uint32_t color, Op op) {
  for (const RowSpan& s : spans) {
    Span(s.y, s.left, s.right, color, op);
  }
}

void RasterImage::FillRect(const Rect& rect, uint32_t color) {
  // The rows are limited to the clip here, so rows above or below it are never visited.
  for (int y = std::max(rect.top, clip_.Top()); y < std::min(rect.bottom, clip_.Bottom()); ++y) {
    Span(y, rect.left, rect.right, color, Op::Copy);
  }
}

void RasterImage::CopySpansAt(std::span<const RowSpan> spans, Point offset, const Rect& bounds,
                              uint32_t color) {
  const Rect moved{bounds.left + offset.x, bounds.top + offset.y, bounds.right + offset.x,
                   bounds.bottom + offset.y};
  // Nothing is drawn when the moved bounds are empty or lie wholly above or below the clip.
  if (moved.IsEmpty() || moved.bottom <= clip_.Top() || moved.top >= clip_.Bottom()) {
    return;
  }
  if (!clip_.CoversRect(moved)) {
    for (const RowSpan& s : spans) {
      Span(s.y + offset.y, s.left + offset.x, s.right + offset.x, color, Op::Copy);
    }
    return;
  }
  // Wholly inside a rectangular clip: no test per span.
  for (const RowSpan& s : spans) {
    // The row pointer already includes offset.x, so s.left and s.right index from the moved
    // position. This relies on bounds holding every span.
    uint32_t* row = bits_ + static_cast<ptrdiff_t>(s.y + offset.y) * stride_ + offset.x;
    std::fill(row + s.left, row + s.right, color);
  }
}

void RasterImage::FillPolygon(std::span<const Point> points, FillRule rule, uint32_t color, Op op) {
  if (clip_.IsRect()) {
    // The scan keeps to a rectangular clip itself.
    scanner_.Scan(points, rule, clip_.Bounds(), spans_);
    for (const RowSpan& s : spans_) {
      RowPart(bits_ + static_cast<ptrdiff_t>(s.y) * stride_, s.left, s.right, color, op);
    }
    return;
  }
  // With a clip of spans, the scan covers only the clip's rows at full width, and FillSpans then
  // cuts each span against that row's clip spans.
  scanner_.Scan(points, rule, {0, clip_.Top(), width_, clip_.Bottom()}, spans_);
  FillSpans(spans_, color, op);
}

bool RasterImage::LinesFit(std::span<const Point> points) const {
  return std::all_of(points.begin(), points.end(), [this](const Point& p) {
    // One pixel beyond each edge is allowed; on a 100-pixel-wide image, x from -1 to 101 passes.
    return p.x >= -1 && p.x <= width_ + 1 && p.y >= -1 && p.y <= height_ + 1;
  });
}

void RasterImage::Lines(std::span<const Point> points, bool closed, const LineStyle& style) {
  const size_t n = points.size();
  if (n < 2) {
    return;
  }
  // A figure that ends where it starts is closed for the joins too.
  const bool endsAtStart = n > 2 && points.front() == points.back();
  if (closed || endsAtStart) {
    // BeginClosed is given the closing line, so the first line already joins it. When the last
    // point repeats the first, the closing line starts at the point before the repeat, n - 2.
    tracer_.BeginClosed(points[endsAtStart ? n - 2 : n - 1], points[0]);
  } else {
    tracer_.BeginOpen();
  }
  // The tracer appends to runs_, so runs from an earlier call are cleared first.
  runs_.clear();
  for (size_t i = 0; i + 1 < n; ++i) {
    tracer_.Line(points[i], points[i + 1], runs_);
  }
  if (closed) {
    tracer_.Line(points[n - 1], points[0], runs_);
  }
  // Over an opaque background the whole figure gets the gap colour first,
  // so a gap never covers a dash of the same figure.
  if (style.paintGaps) {
    for (const LineRun& run : runs_) {
      // A default DashMask is solid, so this pass covers every pixel of the figure before the dash
      // pass.
      Run(run, style.gapColor, Op::Copy, DashMask{});
    }
  }
  const DashMask dashes = MaskOf(style.dashes);
  for (const LineRun& run : runs_) {
    Run(run, style.color, style.op, dashes);
  }
}

void RasterImage::LineCopies(Point from, Point to, Point shift, int copies, const LineStyle& style) {
  // The line is traced once. Copy c is moved by shift * c, so shift (0, 1) with 3 copies draws at
  // offsets (0,0), (0,1) and (0,2).
  tracer_.BeginOpen();
  runs_.clear();
  tracer_.Line(from, to, runs_);
  const DashMask dashes = MaskOf(style.dashes);
  for (int c = 0; c < copies; ++c) {
    const Point offset{shift.x * c, shift.y * c};
    if (style.paintGaps) {
      for (const LineRun& run : runs_) {
        Run(run.Moved(offset), style.gapColor, Op::Copy, DashMask{});
      }
    }
    for (const LineRun& run : runs_) {
      Run(run.Moved(offset), style.color, style.op, dashes);
    }
  }
}

RasterImage::DashMask RasterImage::MaskOf(std::span<const int> dashes) {
  DashMask mask;
  // An empty pattern keeps the default mask: lengths empty, on = 1 and period 1, which Solid
  // reports as solid.
  if (dashes.empty()) {
    return mask;
  }
  mask.lengths = dashes;
  mask.period = 0;
  mask.on = 0;
  for (size_t i = 0; i < dashes.size(); ++i) {
    for (int k = 0; k < dashes[i]; ++k, ++mask.period) {
      // Even-indexed lengths are on. For {3, 2}, bits 0..2 are set, giving on = 0b00111 and period
      // 5.
      mask.on |= (i % 2 == 0 ? 1u : 0u) << mask.period;
    }
  }
  return mask;
}

void RasterImage::Run(const LineRun& run, uint32_t color, Op op, const DashMask& dashes) {
  const bool axisAligned = run.vStep == 0;
  // A horizontal solid run is one row span, so Span cuts it to the clip.
  if (!run.yMajor && axisAligned && dashes.Solid()) {
    Span(run.Pixel(0).y, run.u, run.u + run.count, color, op);
    return;
  }
  const bool notXor = op == Op::NotXor;
  if (axisAligned && clip_.IsRect()) {
    // A straight run meets a rectangle in one stretch of its pixels.
    const int minor = static_cast<int>(run.v >> 16);
    const bool minorInside = run.yMajor ? minor >= clip_.Left() && minor < clip_.Right()
                                        : minor >= clip_.Top() && minor < clip_.Bottom();
    const int low = run.yMajor ? clip_.Top() : clip_.Left();
    const int high = run.yMajor ? clip_.Bottom() : clip_.Right();
    // k0..k1 are the run's pixels inside the clip along the major axis, and both are 0 when the
    // minor coordinate is outside it. For example, u = 5, count 10 and clip 8..12 give k0 = 3 and
    // k1 = 7, which are pixels 8..11.
    const int k0 = minorInside ? std::clamp(low - run.u, 0, run.count) : 0;
    const int k1 = minorInside ? std::clamp(high - run.u, k0, run.count) : 0;
    if (dashes.Solid()) {
      notXor ? Straight<true, false>(run, k0, k1, color, dashes)
             : Straight<false, false>(run, k0, k1, color, dashes);
    } else {
      notXor ? Straight<true, true>(run, k0, k1, color, dashes)
             : Straight<false, true>(run, k0, k1, color, dashes);
    }
    return;
  }
  bool testClip = true;
  if (clip_.IsRect()) {
    // A run wholly inside a rectangular clip needs no test per pixel.
    const Point first = run.Pixel(0);
    const Point last = run.Pixel(run.count - 1);
    testClip = !clip_.CoversRect({std::min(first.x, last.x), std::min(first.y, last.y),
                                  std::max(first.x, last.x) + 1, std::max(first.y, last.y) + 1});
  }
  if (testClip) {
    if (dashes.Solid()) {
      notXor ? Pixels<true, true, false>(run, color, dashes) : Pixels<false, true, false>(run, color, dashes);
    } else {
      notXor ? Pixels<true, true, true>(run, color, dashes) : Pixels<false, true, true>(run, color, dashes);
    }
  } else {
    if (dashes.Solid()) {
      notXor ? Pixels<true, false, false>(run, color, dashes) : Pixels<false, false, false>(run, color, dashes);
    } else {
      notXor ? Pixels<true, false, true>(run, color, dashes) : Pixels<false, false, true>(run, color, dashes);
    }
  }
}

template <bool kNotXor, bool kDashed>
void RasterImage::Straight(const LineRun& run, int k0, int k1, uint32_t color, const DashMask& dashes) {
  if (k0 >= k1) {
    return;
  }
  const uint32_t flip = ~color & kRgbMask;
  const int minor = static_cast<int>(run.v >> 16);
  const ptrdiff_t majorStep = run.yMajor ? stride_ : 1;
  const ptrdiff_t minorStep = run.yMajor ? 1 : stride_;
  ptrdiff_t step = majorStep;
  // The start pointer combines the major index (u + k0) with the constant minor coordinate.
  uint32_t* pixel = bits_ + (run.u + k0) * majorStep + minor * minorStep;
  if constexpr (!kDashed) {
    for (int n = k1 - k0; n > 0; --n, pixel += step) {
      *pixel = kNotXor ? *pixel ^ flip : color;
    }
  } else {
    // A reversed run is walked from its far end, so that the dash position
    // grows along the walk either way; then dash by dash from the one
    // holding the first position.
    int64_t first = run.phase + k0;
    if (run.reversed) {
      pixel += (k1 - 1 - k0) * step;
      step = -step;
      first = run.phase - (k1 - 1);
    }
    // The remainder can be negative for a reversed run, so it is moved into 0..period-1; with
    // period 5, -2 becomes 3.
    int offset = static_cast<int>(first % dashes.period);
    offset += offset < 0 ? dashes.period : 0;
    size_t dash = 0;
    // This finds the dash holding the offset: with lengths {3, 2}, offset 4 lands in dash 1 at
    // offset 1.
    while (offset >= dashes.lengths[dash]) {
      offset -= dashes.lengths[dash++];
    }
    for (int n = k1 - k0; n > 0;) {
      // The stretch ends at the dash's end or at the last pixel, whichever comes first. Odd dashes
      // only advance the pointer.
      const int length = std::min(dashes.lengths[dash] - offset, n);
      if (dash % 2 == 0) {
        for (int j = 0; j < length; ++j, pixel += step) {
          *pixel = kNotXor ? *pixel ^ flip : color;
        }
      } else {
        pixel += length * step;
      }
      n -= length;
      offset = 0;
      dash = dash + 1 == dashes.lengths.size() ? 0 : dash + 1;
    }
  }
}

template <bool kNotXor, bool kTestClip, bool kDashed>
void RasterImage::Pixels(const LineRun& run, uint32_t color, const DashMask& dashes) {
  const uint32_t flip = ~color & kRgbMask;
  const ptrdiff_t majorStep = run.yMajor ? stride_ : 1;
  const ptrdiff_t minorStep = run.yMajor ? 1 : stride_;
  // The dash position of the first pixel, in 0..period-1.
  int position = 0;
  if constexpr (kDashed) {
    // phase is the dash position of pixel 0. A reversed run counts its positions down, which
    // matches the phase the tracer gives from the far end.
    position = static_cast<int>(run.phase % dashes.period);
    position += position < 0 ? dashes.period : 0;
  }
  int64_t v = run.v;
  ptrdiff_t major = run.u * majorStep;
  for (int k = 0; k < run.count; ++k, v += run.vStep, major += majorStep) {
    if constexpr (kDashed) {
      // The bit is read before the position moves on, so a pixel skipped for dashing or clipping
      // still advances the pattern.
      const bool on = (dashes.on >> position & 1u) != 0;
      if (run.reversed) {
        position = position == 0 ? dashes.period - 1 : position - 1;
      } else {
        position = position + 1 == dashes.period ? 0 : position + 1;
      }
      if (!on) {
        continue;
      }
    }
    const auto minor = static_cast<int>(v >> 16);
    if constexpr (kTestClip) {
      // The major and minor coordinates are turned back into x and y before the clip test.
      if (!clip_.Contains(run.yMajor ? minor : run.u + k, run.yMajor ? run.u + k : minor)) {
        continue;
      }
    }
    uint32_t& target = bits_[major + minor * minorStep];
    target = kNotXor ? target ^ flip : color;
  }
}

}  // namespace ui
