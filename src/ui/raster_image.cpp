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
  dashOn_.clear();
  for (size_t i = 0; i < style.dashes.size(); ++i) {
    dashOn_.insert(dashOn_.end(), static_cast<size_t>(style.dashes[i]), i % 2 == 0 ? 1 : 0);
  }
  // Over an opaque background the whole figure gets the gap colour first,
  // so a gap never covers a dash of the same figure.
  if (style.paintGaps) {
    for (const LineRun& run : runs_) {
      Run(run, style.gapColor, Op::Copy, {});
    }
  }
  for (const LineRun& run : runs_) {
    Run(run, style.color, style.op, dashOn_);
  }
}

void RasterImage::Run(const LineRun& run, uint32_t color, Op op, std::span<const uint8_t> dashOn) {
  const auto period = static_cast<int64_t>(dashOn.size());
  int64_t phase = period == 0 ? 0 : run.phase % period;
  phase += phase < 0 ? period : 0;
  if (!run.yMajor && run.vStep == 0) {
    // A horizontal line: one span, or one span per dash.
    const int y = run.Pixel(0).y;
    if (period == 0) {
      Span(y, run.u, run.u + run.count, color, op);
      return;
    }
    int start = -1;
    for (int k = 0; k <= run.count; ++k) {
      const bool on = k < run.count && dashOn[static_cast<size_t>(phase)] != 0;
      if (on && start < 0) {
        start = k;
      } else if (!on && start >= 0) {
        Span(y, run.u + start, run.u + k, color, op);
        start = -1;
      }
      phase = run.reversed ? (phase == 0 ? period - 1 : phase - 1) : (phase + 1 == period ? 0 : phase + 1);
    }
    return;
  }
  // A run wholly inside a rectangular clip needs no test per pixel.
  const Point first = run.Pixel(0);
  const Point last = run.Pixel(run.count - 1);
  const bool inside = clip_.CoversRect({std::min(first.x, last.x), std::min(first.y, last.y),
                                        std::max(first.x, last.x), std::max(first.y, last.y)});
  int64_t v = run.v;
  if (period == 0 && op == Op::Copy && inside) {
    // The common solid line in view, stepping through the image directly.
    const ptrdiff_t majorStep = run.yMajor ? stride_ : 1;
    const ptrdiff_t minorStep = run.yMajor ? 1 : stride_;
    uint32_t* pixel = bits_ + run.u * majorStep;
    for (int k = 0; k < run.count; ++k, v += run.vStep, pixel += majorStep) {
      pixel[(v >> 16) * minorStep] = color;
    }
    return;
  }
  if (period == 0 && op == Op::Copy) {
    for (int k = 0; k < run.count; ++k, v += run.vStep) {
      const int minor = static_cast<int>(v >> 16);
      const int x = run.yMajor ? minor : run.u + k;
      const int y = run.yMajor ? run.u + k : minor;
      if (clip_.Contains(x, y)) {
        bits_[static_cast<ptrdiff_t>(y) * stride_ + x] = color;
      }
    }
    return;
  }
  const uint32_t flip = ~color & kRgbMask;
  for (int k = 0; k < run.count; ++k, v += run.vStep) {
    if (period == 0 || dashOn[static_cast<size_t>(phase)] != 0) {
      const int minor = static_cast<int>(v >> 16);
      const int x = run.yMajor ? minor : run.u + k;
      const int y = run.yMajor ? run.u + k : minor;
      if (inside || clip_.Contains(x, y)) {
        uint32_t& target = bits_[static_cast<ptrdiff_t>(y) * stride_ + x];
        target = op == Op::Copy ? color : target ^ flip;
      }
    }
    if (period != 0) {
      phase = run.reversed ? (phase == 0 ? period - 1 : phase - 1) : (phase + 1 == period ? 0 : phase + 1);
    }
  }
}

}  // namespace ui
