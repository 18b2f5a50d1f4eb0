#pragma once
// Scanline geometry for drawing straight into 32-bit image rows: the pixels
// of a filled polygon, of a one-pixel line and of a clip region, as
// horizontal spans. The rules are the canvas' classic ones:
//  - a polygon covers the pixels whose centre lies inside it (even-odd or
//    winding); a centre exactly on an edge belongs to the pixel when the
//    edge is a left or top edge, not when it is a right or bottom edge;
//  - a one-pixel line follows the painter's aliased rule (LineTracer).

#include <cstdint>
#include <span>
#include <vector>

#include "ui/canvas.h"

namespace ui {

// Pixels left..right-1 of row y.
struct RowSpan {
  int y = 0;
  int left = 0;
  int right = 0;
  friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// The spans of polygons, keeping its buffers from one polygon to the next.
class PolygonScanner {
 public:
  // Replaces `out` with the spans of the polygon (closed, any orientation)
  // within the area, in row order and left to right within a row, touching
  // spans joined.
  void Scan(std::span<const Point> points, FillRule rule, const Rect& area,
            std::vector<RowSpan>& out);

 private:
  // Counting crossings per pixel beats keeping them in order once the rows
  // have one for every this many pixels.
  static constexpr int64_t kPixelsPerCountedCrossing = 4;
  // The counts of a band of rows: at most this many pixels.
  static constexpr int kCountedBandCells = 1 << 14;
  // An edge on rows y0..y1-1: x is its crossing with the row being scanned
  // (row y0 until it becomes active) as a pixel boundary in 16.16, moving by
  // slope per row.
  struct Edge {
    int y0;
    int y1;
    int64_t x;
    int64_t slope;
    int winding;  // +1 where the polygon runs down along it, -1 up
  };
  // The first pixel right of the edge on the row being scanned.
  static int PixelOf(const Edge& e) { return static_cast<int>(e.x >> 16); }
  void ScanBySorting(FillRule rule, const Rect& area, int first, int last, std::vector<RowSpan>& out);
  void ScanByCounting(FillRule rule, const Rect& area, int first, int last, std::vector<RowSpan>& out);
  bool ManyCrossings(const Rect& area, int first, int last) const;
  int AddStartingEdges(int y, size_t& next);
  void MergeStartingEdges(size_t oldCount);
  // Restores the active edges' order by crossing after a row's step.
  void SortActive();
  std::vector<Edge> edges_;
  // Edges starting on one row up to this many are each put in place; more
  // are sorted and merged.
  static constexpr size_t kInsertedEdges = 8;
  std::vector<Edge*> active_;  // by crossing, when sorting
  std::vector<Edge*> merged_;
  std::vector<int32_t> counts_;
};

// A traced line: `count` pixels along the major axis from u; the minor
// coordinate of pixel k is (v + k * vStep) >> 16 (16.16 fixed point).
// Dash positions count from the figure's start along the line's own
// direction: pixel k lies at phase + k, or at phase - k when the line runs
// towards smaller u (`reversed`).
struct LineRun {
  bool yMajor = false;
  bool reversed = false;
  int u = 0;
  int count = 0;
  int64_t v = 0;
  int64_t vStep = 0;
  int64_t phase = 0;  // dash position of pixel 0

  Point Pixel(int k) const {
    const int minor = static_cast<int>((v + k * vStep) >> 16);
    return yMajor ? Point{minor, u + k} : Point{u + k, minor};
  }
  // The run moved by whole pixels: the tracer's pixels and dash positions
  // move with a line's ends.
  LineRun Moved(Point d) const {
    LineRun moved = *this;
    moved.u += yMajor ? d.y : d.x;
    moved.v += static_cast<int64_t>(yMajor ? d.x : d.y) * 65536;
    return moved;
  }
};

// Traces connected one-pixel lines by the painter's aliased line rule, so
// both draw the same pixels: along the line's major axis every pixel from
// the smaller end's up to the larger end's, the larger end left out (for a
// line drawn left to right or downwards, its end pixel); on the minor axis
// the line's position half a pixel on (16.16 fixed point, floored) when it
// rises along the major axis, its position at the pixel when it falls.
// Where one line meets the next, a pixel drawn twice is dropped and a
// diagonal gap gets a pixel.
class LineTracer {
 public:
  // Starts an open figure.
  void BeginOpen();
  // Starts a closed figure: the line from `closingFrom` back to `start`
  // counts as drawn just before the first line.
  void BeginClosed(Point closingFrom, Point start);
  // Appends the line's pixels to `out` (nothing for a line to its start).
  void Line(Point from, Point to, std::vector<LineRun>& out);

 private:
  bool hasLast_ = false;
  Point lastPixel_;
  int lastDirection_ = 0;
  bool lastAxisAligned_ = false;
  int64_t patternPosition_ = 0;
};

// A clip region as spans per row of a device: the intersection of
// rectangles and even-odd polygons, or the whole device.
class ClipSpans {
 public:
  // The whole device of the given size.
  void Reset(int width, int height);
  // Narrows the region to the rectangle (right and bottom excluded).
  void IntersectRect(const Rect& rect);
  // Narrows the region to the even-odd polygon.
  void IntersectPolygon(std::span<const Point> points);

  // Rows top..bottom-1 may hold spans; every other row is empty.
  int Top() const { return top_; }
  int Bottom() const { return bottom_; }
  // The spans of row y (top <= y < bottom), sorted and disjoint.
  std::span<const RowSpan> Row(int y) const {
    const auto row = static_cast<size_t>(y - top_);
    return {spans_.data() + rowStart_[row], spans_.data() + rowStart_[row + 1]};
  }
  // Whether every row top..bottom-1 holds the one span Left()..Right()-1.
  bool IsRect() const { return isRect_; }
  int Left() const { return left_; }
  int Right() const { return right_; }
  // The rectangle the region is, while IsRect().
  Rect Bounds() const { return {left_, top_, right_, bottom_}; }
  bool Contains(int x, int y) const { return isRect_ ? Bounds().Contains(Point{x, y}) : SpansContain(x, y); }
  // Whether the region holds every pixel of the (not empty) rectangle;
  // false may also mean the region is not a rectangle.
  bool CoversRect(const Rect& r) const { return isRect_ && Bounds().Contains(r); }

 private:
  bool SpansContain(int x, int y) const;
  void Narrow(const std::vector<RowSpan>& shape);

  int width_ = 0;
  // Every row top..bottom-1 holds the one span left..right.
  bool isRect_ = false;
  int left_ = 0;
  int right_ = 0;
  int top_ = 0;
  int bottom_ = 0;
  // Spans of all rows in row order; rowStart_[y - top_] indexes the first
  // span of row y, rowStart_[y - top_ + 1] the end.
  std::vector<RowSpan> spans_;
  std::vector<uint32_t> rowStart_;
  std::vector<RowSpan> scratch_;
  std::vector<RowSpan> nextSpans_;
  std::vector<uint32_t> nextRowStart_;
  PolygonScanner scanner_;
};

}  // namespace ui
