#include "ui/raster_spans.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>

#include "base/rounding.h"

namespace ui {

// ---- PolygonScanner --------------------------------------------------------------

// An edge's crossing with a row's centre line, X = x0 + (y + 1/2 - y0) * dx / dy,
// is kept in 16.16 fixed point with the slope truncated, the painter's way,
// so that both agree where a pixel centre lies (almost) on an edge; the
// first pixel right of the edge is floor(X + 1/2).
//
// The active edges stay sorted by their crossing from row to row. Crossings
// move little between rows, so an insertion sort costs a step per edge plus
// one per pair of edges that cross between the two rows; as two straight
// edges cross at most once, a polygon's rows together pay for each pair at
// most once (their crossings are exact linear functions of the row).
// The spans do not depend on the order of equal crossings: a span is only
// written between two different crossings, by the winding summed over all
// crossings left of it. Where the rows hold so many crossings that even
// this costs more than a pass along every row, crossings are counted per
// pixel instead (ScanByCounting).

// Whether the rows hold so many edge crossings that counting them per
// pixel beats keeping them in order.
bool PolygonScanner::ManyCrossings(const Rect& area, int first, int last) const {
  const int64_t pixels = static_cast<int64_t>(last - first) * area.Width();
  int64_t crossings = 0;
  for (const Edge& e : edges_) {
    crossings += std::max(0, std::min(e.y1, last) - std::max(e.y0, first));
  }
  return crossings * kPixelsPerCountedCrossing > pixels;
}

// Brings the edges starting on or above row y (from edges_[next] on, in row
// order) to their crossing with row y and merges them into the active list;
// those that end above it (above the first row scanned) are passed over.
// Returns the first row where one of them has ended. Inlined: a figure's
// every corner comes through here.
[[gnu::always_inline]] inline int PolygonScanner::AddStartingEdges(int y, size_t& next) {
  const size_t oldCount = active_.size();
  int end = INT_MAX;
  while (next < edges_.size() && edges_[next].y0 <= y) {
    Edge& e = edges_[next++];
    if (e.y1 <= y) {
      continue;
    }
    e.x += (y - e.y0) * e.slope;
    end = std::min(end, e.y1);
    active_.push_back(&e);
  }
  if (active_.size() - oldCount > kInsertedEdges) {
    MergeStartingEdges(oldCount);
    return end;
  }
  // A figure's corner starts an edge or two: each moves to its place.
  for (size_t i = oldCount; i < active_.size(); ++i) {
    for (size_t j = i; j > 0 && active_[j]->x < active_[j - 1]->x; --j) {
      std::swap(active_[j], active_[j - 1]);
    }
  }
  return end;
}

[[gnu::noinline]] void PolygonScanner::MergeStartingEdges(size_t oldCount) {
  const auto byCrossing = [](const Edge* a, const Edge* b) { return a->x < b->x; };
  const auto middle = active_.begin() + static_cast<ptrdiff_t>(oldCount);
  std::sort(middle, active_.end(), byCrossing);
  merged_.clear();
  std::merge(active_.begin(), middle, middle, active_.end(), std::back_inserter(merged_), byCrossing);
  active_.swap(merged_);
}

// Inlined: most polygons are a figure's few corners, scanned this way.
[[gnu::always_inline]] inline void PolygonScanner::ScanBySorting(FillRule rule, const Rect& area, int first,
                                                                 int last, std::vector<RowSpan>& out) {
  active_.clear();
  size_t next = 0;
  int activeEnd = last;  // no active edge ends above this row
  // At the top of the loop the active edges hold their crossings with row y,
  // in order; the rows up to `stop` keep the same edges.
  for (int y = first; y < last;) {
    if (y >= activeEnd) {
      std::erase_if(active_, [y](const Edge* e) { return e->y1 <= y; });
      activeEnd = last;
      for (const Edge* e : active_) {
        activeEnd = std::min(activeEnd, e->y1);
      }
    }
    if (next < edges_.size() && edges_[next].y0 <= y) {
      activeEnd = std::min(activeEnd, AddStartingEdges(y, next));
    }
    const int stop = next < edges_.size() ? std::min(activeEnd, edges_[next].y0) : activeEnd;
    if (active_.size() == 2) {
      // The common rows of a simple figure: one span between two edges,
      // inside by either rule.
      Edge& e0 = *active_[0];
      Edge& e1 = *active_[1];
      const int areaLeft = area.left;
      const int areaRight = area.right;
      for (; y < stop; ++y, e0.x += e0.slope, e1.x += e1.slope) {
        const int a = std::max(std::min(PixelOf(e0), PixelOf(e1)), areaLeft);
        const int b = std::min(std::max(PixelOf(e0), PixelOf(e1)), areaRight);
        if (a < b) {
          out.push_back({y, a, b});
        }
      }
      if (e1.x < e0.x) {
        std::swap(active_[0], active_[1]);
      }
      continue;
    }
    for (; y < stop; ++y) {
      int winding = 0;
      for (size_t i = 0; i + 1 < active_.size(); ++i) {
        winding += rule == FillRule::Alternate ? 1 : active_[i]->winding;
        const bool inside = rule == FillRule::Alternate ? (winding & 1) != 0 : winding != 0;
        const int left = std::max(PixelOf(*active_[i]), area.left);
        const int right = std::min(PixelOf(*active_[i + 1]), area.right);
        if (inside && left < right) {
          if (!out.empty() && out.back().y == y && out.back().right == left) {
            out.back().right = right;  // winding spans that touch
          } else {
            out.push_back({y, left, right});
          }
        }
      }
      for (Edge* e : active_) {
        e->x += e->slope;
      }
      SortActive();
    }
  }
}

// Each row's crossings are counted at their pixel (those left of the area at
// its left edge, those right of it not at all); a row's spans are then the
// runs of pixels inside by the running count. Rows are done in bands, so the
// counts stay small whatever the area.
void PolygonScanner::ScanByCounting(FillRule rule, const Rect& area, int first, int last,
                                    std::vector<RowSpan>& out) {
  const int width = area.Width();
  const int bandRows = std::max(1, kCountedBandCells / width);
  active_.clear();
  size_t next = 0;
  for (int bandTop = first; bandTop < last; bandTop += bandRows) {
    const int bandBottom = std::min(last, bandTop + bandRows);
    std::erase_if(active_, [bandTop](const Edge* e) { return e->y1 <= bandTop; });
    while (next < edges_.size() && edges_[next].y0 < bandBottom) {
      if (edges_[next].y1 > bandTop) {
        active_.push_back(&edges_[next]);
      }
      ++next;
    }
    counts_.assign(static_cast<size_t>(bandBottom - bandTop) * width, 0);
    for (const Edge* edge : active_) {
      const Edge& e = *edge;
      const int y0 = std::max(e.y0, bandTop);
      const int y1 = std::min(e.y1, bandBottom);
      const int step = rule == FillRule::Alternate ? 1 : e.winding;
      int64_t x = e.x + (y0 - e.y0) * e.slope;
      size_t rowStart = static_cast<size_t>(y0 - bandTop) * width;
      for (int y = y0; y < y1; ++y, x += e.slope, rowStart += width) {
        const int pixel = static_cast<int>(x >> 16);
        if (pixel < area.right) {
          counts_[rowStart + (std::max(pixel, area.left) - area.left)] += step;
        }
      }
    }
    for (int y = bandTop; y < bandBottom; ++y) {
      const int32_t* row = counts_.data() + static_cast<ptrdiff_t>(y - bandTop) * width;
      int winding = 0;
      int start = 0;
      bool wasInside = false;
      for (int i = 0; i < width; ++i) {
        winding += row[i];
        const bool inside = rule == FillRule::Alternate ? (winding & 1) != 0 : winding != 0;
        if (inside != wasInside) {
          if (inside) {
            start = i;
          } else {
            out.push_back({y, area.left + start, area.left + i});
          }
          wasInside = inside;
        }
      }
      if (wasInside) {
        out.push_back({y, area.left + start, area.right});
      }
    }
  }
}

void PolygonScanner::Scan(std::span<const Point> points, FillRule rule, const Rect& area,
                          std::vector<RowSpan>& out) {
  out.clear();
  edges_.clear();
  const size_t n = points.size();
  int first = area.bottom;
  int last = area.top;
  for (size_t i = 0; i < n; ++i) {
    Point a = points[i];
    Point b = points[i + 1 < n ? i + 1 : 0];
    if (a.y == b.y) {
      continue;
    }
    const int winding = a.y < b.y ? 1 : -1;
    if (winding < 0) {
      std::swap(a, b);
    }
    const int64_t slope = base::TruncToward0(static_cast<double>(b.x - a.x) / (b.y - a.y) * 65536.0);
    edges_.push_back({a.y, b.y, static_cast<int64_t>(a.x) * 65536 + 32768 + ((slope * 32768) >> 16),
                      slope, winding});
    first = std::min(first, a.y);
    last = std::max(last, b.y);
  }
  first = std::max(first, area.top);
  last = std::min(last, area.bottom);
  if (first >= last) {
    return;
  }
  std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  // Counting can only pay where every edge crossing every row would.
  if (static_cast<int64_t>(edges_.size()) * kPixelsPerCountedCrossing > area.Width() && area.Width() > 0 &&
      ManyCrossings(area, first, last)) {
    ScanByCounting(rule, area, first, last, out);
  } else {
    ScanBySorting(rule, area, first, last, out);
  }
}

void PolygonScanner::SortActive() {
  for (size_t i = 1; i < active_.size(); ++i) {
    Edge* const e = active_[i];
    size_t j = i;
    for (; j > 0 && e->x < active_[j - 1]->x; --j) {
      active_[j] = active_[j - 1];
    }
    active_[j] = e;
  }
}

// ---- LineTracer ---------------------------------------------------------------------

namespace {

// Directions of a line along its major axis; the masks pick the axis.
enum Direction : int {
  kTopToBottom = 1,
  kBottomToTop = 2,
  kLeftToRight = 4,
  kRightToLeft = 8,
  kVerticalMask = 3,
  kHorizontalMask = 12,
};

// Line positions are kept in two fixed-point forms, as the painter keeps
// them: ends in 26.6 (64 steps to a pixel), the minor position and its step
// per pixel in 16.16.
constexpr int kFraction26 = 6;
constexpr int64_t kOne26 = int64_t{1} << kFraction26;
constexpr int64_t kHalf26 = kOne26 / 2;
constexpr int kFraction16 = 16;
constexpr int64_t kOne16 = int64_t{1} << kFraction16;
constexpr int64_t k26To16 = int64_t{1} << (kFraction16 - kFraction26);
// A line whose minor position moves less than a quarter pixel per pixel
// counts as along an axis when two lines meet.
constexpr int64_t kAxisAlignedStep = kOne16 / 4;

// One line set up along its major axis u (x or y) with minor axis v, the
// ends ordered so that u grows; coordinates in 26.6, v in 16.16. The caps
// (which only a line turning back gets) are in that order too.
struct Setup {
  bool swapped;
  int64_t start;  // the start on the major axis, 26.6
  int64_t u;      // first pixel on the major axis
  int64_t uEnd;   // one past the last
  int64_t v;      // minor position of the first pixel, 16.16
  int64_t vStep;  // per pixel, 16.16
};

bool IsYMajor(Point from, Point to) { return std::abs(to.x - from.x) < std::abs(to.y - from.y); }

int DirectionOf(bool yMajor, bool swapped) {
  return yMajor ? (swapped ? kBottomToTop : kTopToBottom) : (swapped ? kRightToLeft : kLeftToRight);
}

// Inlined: it runs for every line of every figure.
[[gnu::always_inline]] inline Setup SetUp(Point from, Point to, bool yMajor, bool capBegin, bool capEnd) {
  Setup s{};
  int64_t u1 = kOne26 * (yMajor ? from.y : from.x);
  int64_t v1 = kOne26 * (yMajor ? from.x : from.y);
  int64_t u2 = kOne26 * (yMajor ? to.y : to.x);
  int64_t v2 = kOne26 * (yMajor ? to.x : to.y);
  s.swapped = u1 > u2;
  if (s.swapped) {
    std::swap(u1, u2);
    std::swap(v1, v2);
  }
  s.vStep = u2 == u1 ? 0 : (v2 - v1) * kOne16 / (u2 - u1);
  s.v = v1 * k26To16;
  // A cap reaches half a pixel beyond the end.
  if (capBegin) {
    u1 -= kHalf26;
    s.v -= s.vStep >> 1;
  }
  if (capEnd) {
    u2 += kHalf26;
  }
  // The pixels whose centres the line passes, along the major axis.
  s.start = u1;
  s.u = (u1 + kHalf26) >> kFraction26;
  s.uEnd = (u2 + kHalf26) >> kFraction26;
  return s;
}

Point ToPoint(bool yMajor, int64_t u, int64_t vFixed) {
  const int v = static_cast<int>(vFixed >> kFraction16);
  return yMajor ? Point{v, static_cast<int>(u)} : Point{static_cast<int>(u), v};
}

}  // namespace

void LineTracer::BeginOpen() {
  hasLast_ = false;
  patternPosition_ = 0;
  lastDirection_ = 0;
}

void LineTracer::BeginClosed(Point closingFrom, Point start) {
  BeginOpen();
  const bool yMajor = IsYMajor(closingFrom, start);
  Setup s = SetUp(closingFrom, start, yMajor, false, false);
  if (s.u == s.uEnd) {
    return;
  }
  s.v += ((s.vStep > 0 ? kHalf26 : 0) * s.vStep) >> kFraction26;
  hasLast_ = true;
  lastPixel_ = s.swapped ? ToPoint(yMajor, s.u, s.v)
                         : ToPoint(yMajor, s.uEnd - 1, s.v + (s.uEnd - s.u - 1) * s.vStep);
  lastDirection_ = DirectionOf(yMajor, s.swapped);
  lastAxisAligned_ = std::abs(s.vStep) < kAxisAlignedStep;
}

void LineTracer::Line(Point from, Point to, std::vector<LineRun>& out) {
  const bool yMajor = IsYMajor(from, to);
  const bool swapped = yMajor ? to.y < from.y : to.x < from.x;
  const int direction = DirectionOf(yMajor, swapped);
  // Turning back along the same axis gives the line a cap at the turn; the
  // cap's pixel is left out where it would lie past the last pixel of the
  // line before.
  const bool turnsBack = (lastDirection_ ^ (yMajor ? kVerticalMask : kHorizontalMask)) == direction;
  Setup s = SetUp(from, to, yMajor, turnsBack && !swapped, turnsBack && swapped);
  const bool capBegin = turnsBack && !swapped;
  const int lastMajor = yMajor ? lastPixel_.y : lastPixel_.x;
  if (capBegin && hasLast_ && lastMajor == s.u + 1) {
    ++s.u;
  }
  if (s.u == s.uEnd) {
    return;
  }
  // The minor position at the first pixel: the line's position half a
  // pixel on when it rises along the major axis, at the pixel when it falls.
  const int64_t round = s.vStep > 0 ? kHalf26 : 0;
  s.v += ((s.u * kOne26) + round - s.start) * s.vStep >> kFraction26;
  Point first = ToPoint(yMajor, s.u, s.v);
  Point last = ToPoint(yMajor, s.uEnd - 1, s.v + (s.uEnd - s.u - 1) * s.vStep);
  if (swapped) {
    std::swap(first, last);
  }
  const bool axisAligned = std::abs(s.vStep) < kAxisAlignedStep;
  // Where this line meets the one before (a line traced from its far end,
  // `swapped`, meets it with its last pixel, so the joins act there):
  if (hasLast_) {
    const int dx = std::abs(lastPixel_.x - first.x);
    const int dy = std::abs(lastPixel_.y - first.y);
    const int dMajor = yMajor ? dy : dx;
    const int dMinor = yMajor ? dx : dy;
    if (first == lastPixel_) {
      // - it starts on the pixel the line before ended on: that pixel is
      //   drawn once, by the line before;
      if (swapped) {
        --s.uEnd;
      } else {
        ++s.u;
        s.v += s.vStep;
      }
    } else if (lastDirection_ != direction &&
               ((axisAligned && lastAxisAligned_ && dx != 0 && dy != 0) || dx > 1 || dy > 1)) {
      // - it turns, and a gap lies between the two (a diagonal step between
      //   two lines along axes, or more than a pixel): it takes one more
      //   pixel towards the line before;
      if (swapped) {
        ++s.uEnd;
      } else {
        --s.u;
        s.v -= s.vStep;
      }
    } else if (lastDirection_ == direction && dMinor <= 1 && dMajor > 1) {
      // - it runs on the same way with a gap along the major axis (more
      //   than a pixel on from where the line before ended, at most one
      //   aside): it moves half a step along its minor axis, so the two
      //   read as one line.
      s.v += s.vStep >> 1;
      const int64_t v = swapped ? s.v : s.v + (s.uEnd - s.u - 1) * s.vStep;
      (yMajor ? last.x : last.y) = static_cast<int>(v >> kFraction16);
    }
  }
  lastDirection_ = direction;
  lastAxisAligned_ = axisAligned;
  hasLast_ = true;
  lastPixel_ = last;
  // At least one pixel, even where dropping a doubled pixel left none: the
  // painter does so too. The dash pattern moves on by the line's length.
  const int64_t length = s.uEnd - s.u;
  out.push_back({yMajor, swapped, static_cast<int>(s.u), static_cast<int>(std::max<int64_t>(length, 1)),
                 s.v, s.vStep, swapped ? patternPosition_ + length - 1 : patternPosition_});
  patternPosition_ += length;
}

// ---- ClipSpans ---------------------------------------------------------------------

void ClipSpans::Reset(int width, int height) {
  width_ = std::max(0, width);
  top_ = 0;
  bottom_ = width_ > 0 ? std::max(0, height) : 0;
  spans_.clear();
  rowStart_.clear();
  for (int y = top_; y < bottom_; ++y) {
    rowStart_.push_back(static_cast<uint32_t>(spans_.size()));
    spans_.push_back({y, 0, width_});
  }
  rowStart_.push_back(static_cast<uint32_t>(spans_.size()));
  isRect_ = true;
  left_ = 0;
  right_ = width_;
}

bool ClipSpans::SpansContain(int x, int y) const {
  if (y < top_ || y >= bottom_) {
    return false;
  }
  for (const RowSpan& s : Row(y)) {
    if (x < s.right) {
      return x >= s.left;
    }
  }
  return false;
}

void ClipSpans::IntersectRect(const Rect& rect) {
  scratch_.clear();
  if (rect.left < rect.right) {
    for (int y = std::max(rect.top, top_); y < std::min(rect.bottom, bottom_); ++y) {
      scratch_.push_back({y, rect.left, rect.right});
    }
  }
  Narrow(scratch_);
}

void ClipSpans::IntersectPolygon(std::span<const Point> points) {
  scanner_.Scan(points, FillRule::Alternate, {0, top_, width_, bottom_}, scratch_);
  Narrow(scratch_);
}

// Keeps what lies both in the region and in the shape's spans (row order).
void ClipSpans::Narrow(const std::vector<RowSpan>& shape) {
  // Built aside, as the region's own rows are read meanwhile.
  std::vector<RowSpan>& spans = nextSpans_;
  std::vector<uint32_t>& rowStart = nextRowStart_;
  spans.clear();
  rowStart.clear();
  const int top = shape.empty() ? top_ : std::max(top_, shape.front().y);
  const int bottom = shape.empty() ? top : std::min(bottom_, shape.back().y + 1);
  size_t k = 0;
  for (int y = top; y < bottom; ++y) {
    rowStart.push_back(static_cast<uint32_t>(spans.size()));
    while (k < shape.size() && shape[k].y < y) {
      ++k;
    }
    size_t rowEnd = k;
    while (rowEnd < shape.size() && shape[rowEnd].y == y) {
      ++rowEnd;
    }
    // Both rows are sorted and disjoint: one walk along them, moving on
    // from whichever span ends first.
    const std::span<const RowSpan> region = Row(y);
    size_t i = 0;
    size_t j = k;
    while (i < region.size() && j < rowEnd) {
      const int left = std::max(region[i].left, shape[j].left);
      const int right = std::min(region[i].right, shape[j].right);
      if (left < right) {
        spans.push_back({y, left, right});
      }
      if (region[i].right < shape[j].right) {
        ++i;
      } else {
        ++j;
      }
    }
    k = rowEnd;
  }
  rowStart.push_back(static_cast<uint32_t>(spans.size()));
  top_ = top;
  bottom_ = std::max(top, bottom);
  spans_.swap(spans);
  rowStart_.swap(rowStart);
  isRect_ = spans_.size() == static_cast<size_t>(bottom_ - top_) &&
            std::all_of(spans_.begin(), spans_.end(), [this](const RowSpan& span) {
              return span.left == spans_.front().left && span.right == spans_.front().right;
            });
  left_ = spans_.empty() ? 0 : spans_.front().left;
  right_ = spans_.empty() ? 0 : spans_.front().right;
}

}  // namespace ui
