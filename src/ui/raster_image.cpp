#include "ui/raster_image.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <span>

namespace ui {

namespace {

constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

constexpr uint32_t kRgbMask = 0x00FFFFFF;
// Spans at least this long are copied from a row of their colour.
constexpr int kCopiedRun = 24;

}  // namespace

std::span<const int> PenDashes(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return kDash;
    case PenStyle::Dot:
      return kDot;
    case PenStyle::DashDot:
      return kDashDot;
    case PenStyle::DashDotDot:
      return kDashDotDot;
    default:
      return {};
  }
}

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

bool RasterImage::Current() const {
  return image_.constBits() == reinterpret_cast<const uchar*>(bits_) && image_.width() == width_ &&
         image_.height() == height_;
}

void RasterImage::ClipToImage() { clip_.Reset(width_, height_); }

void RasterImage::Span(int y, int left, int right, uint32_t color, Op op) {
  if (y < clip_.Top() || y >= clip_.Bottom()) {
    return;
  }
  uint32_t* row = bits_ + static_cast<ptrdiff_t>(y) * stride_;
  for (const RowSpan& c : clip_.Row(y)) {
    const int l = std::max(left, c.left);
    const int r = std::min(right, c.right);
    if (l >= r) {
      continue;
    }
    if (op == Op::Copy && r - l >= kCopiedRun) {
      // A row of the colour copied in one block beats a loop of stores.
      if (filledColor_ != color || filledRow_.empty()) {
        filledRow_.assign(static_cast<size_t>(width_), color);
        filledColor_ = color;
      }
      std::memcpy(row + l, filledRow_.data(), static_cast<size_t>(r - l) * sizeof(uint32_t));
    } else if (op == Op::Copy) {
      std::fill(row + l, row + r, color);
    } else {
      const uint32_t flip = ~color & kRgbMask;
      for (int x = l; x < r; ++x) {
        row[x] ^= flip;
      }
    }
  }
}

void RasterImage::FillSpans(std::span<const RowSpan> spans, uint32_t color, Op op) {
  for (const RowSpan& s : spans) {
    Span(s.y, s.left, s.right, color, op);
  }
}

void RasterImage::FillRect(const Rect& rect, uint32_t color) {
  for (int y = std::max(rect.top, clip_.Top()); y < std::min(rect.bottom, clip_.Bottom()); ++y) {
    Span(y, rect.left, rect.right, color, Op::Copy);
  }
}

void RasterImage::CopySpansAt(std::span<const RowSpan> spans, Point offset, const Rect& bounds,
                              uint32_t color) {
  const Rect moved{bounds.left + offset.x, bounds.top + offset.y, bounds.right + offset.x,
                   bounds.bottom + offset.y};
  if (moved.IsEmpty() || moved.bottom <= clip_.Top() || moved.top >= clip_.Bottom()) {
    return;
  }
  if (!clip_.CoversRect({moved.left, moved.top, moved.right - 1, moved.bottom - 1})) {
    for (const RowSpan& s : spans) {
      Span(s.y + offset.y, s.left + offset.x, s.right + offset.x, color, Op::Copy);
    }
    return;
  }
  // Wholly inside a rectangular clip: no test per span.
  for (const RowSpan& s : spans) {
    uint32_t* row = bits_ + static_cast<ptrdiff_t>(s.y + offset.y) * stride_ + offset.x;
    std::fill(row + s.left, row + s.right, color);
  }
}

void RasterImage::FillPolygon(std::span<const Point> points, FillRule rule, uint32_t color, Op op) {
  scanner_.Scan(points, rule, clip_.Top(), clip_.Bottom(), spans_);
  FillSpans(spans_, color, op);
}

bool RasterImage::LinesFit(std::span<const Point> points) const {
  return std::all_of(points.begin(), points.end(), [this](const Point& p) {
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
    tracer_.BeginClosed(points[endsAtStart ? n - 2 : n - 1], points[0]);
  } else {
    tracer_.BeginOpen();
  }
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
      Run(run, style.gapColor, Op::Copy, {});
    }
  }
  for (const LineRun& run : runs_) {
    Run(run, style.color, style.op, style.dashes);
  }
}

namespace {

// Calls draw(k0, k1) for each stretch of the run's pixels k0..k1-1 that
// lies on a dash (the whole run without dashes), stepping a dash at a time.
template <typename Draw>
void ForEachDash(const LineRun& run, std::span<const int> dashes, Draw draw) {
  if (dashes.empty()) {
    draw(0, run.count);
    return;
  }
  int64_t period = 0;
  for (const int length : dashes) {
    period += length;
  }
  int64_t phase = run.phase % period;
  phase += phase < 0 ? period : 0;
  for (int k = 0; k < run.count;) {
    size_t i = 0;
    int64_t start = 0;
    while (phase >= start + dashes[i]) {
      start += dashes[i++];
    }
    const int64_t end = start + dashes[i];
    const int64_t left = run.reversed ? phase - start + 1 : end - phase;
    const int next = static_cast<int>(std::min<int64_t>(run.count, k + left));
    if (i % 2 == 0) {
      draw(k, next);
    }
    k = next;
    phase = run.reversed ? (start == 0 ? period - 1 : start - 1) : (end == period ? 0 : end);
  }
}

}  // namespace

void RasterImage::Run(const LineRun& run, uint32_t color, Op op, std::span<const int> dashes) {
  if (!run.yMajor && run.vStep == 0) {
    // A horizontal line: one span, or one span per dash.
    const int y = run.Pixel(0).y;
    ForEachDash(run, dashes, [&](int k0, int k1) { Span(y, run.u + k0, run.u + k1, color, op); });
    return;
  }
  // A run wholly inside a rectangular clip needs no test per pixel.
  const Point first = run.Pixel(0);
  const Point last = run.Pixel(run.count - 1);
  const bool inside = clip_.CoversRect({std::min(first.x, last.x), std::min(first.y, last.y),
                                        std::max(first.x, last.x), std::max(first.y, last.y)});
  const uint32_t flip = ~color & kRgbMask;
  const ptrdiff_t majorStep = run.yMajor ? stride_ : 1;
  const ptrdiff_t minorStep = run.yMajor ? 1 : stride_;
  ForEachDash(run, dashes, [&](int k0, int k1) {
    int64_t v = run.v + k0 * run.vStep;
    ptrdiff_t major = (run.u + k0) * majorStep;
    for (int k = k0; k < k1; ++k, v += run.vStep, major += majorStep) {
      const auto minor = static_cast<int>(v >> 16);
      if (!inside && !clip_.Contains(run.yMajor ? minor : run.u + k, run.yMajor ? run.u + k : minor)) {
        continue;
      }
      uint32_t& target = bits_[major + minor * minorStep];
      target = op == Op::Copy ? color : target ^ flip;
    }
  });
}

}  // namespace ui
