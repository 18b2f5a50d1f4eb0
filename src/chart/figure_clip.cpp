#include "chart/figure_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace chart {

namespace {

// +1 when the polygon runs counter-clockwise in these coordinates, -1 else.
int Orientation(std::span<const ui::Point> polygon) {
  long long area = 0;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    area += static_cast<long long>(polygon[j].x) * polygon[i].y - static_cast<long long>(polygon[i].x) * polygon[j].y;
  }
  return area > 0 ? 1 : -1;
}

// The outermost pixels of a rectangle that is not empty.
std::array<ui::Point, 4> CornerPixels(const ui::Rect& r) {
  return {{{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}}};
}

}  // namespace

FigureClip::FigureClip(std::vector<ui::Point> polygon, std::span<const ui::Rect> faces)
    : polygon_(std::move(polygon)), faces_(faces.begin(), faces.end()), safe_(faces_.size()) {
  if (polygon_.empty()) {
    return;
  }
  orientation_ = Orientation(polygon_);
  for (size_t i = 0, j = polygon_.size() - 1; i < polygon_.size(); j = i++) {
    const int ex = polygon_[i].x - polygon_[j].x;
    const int ey = polygon_[i].y - polygon_[j].y;
    if (ex == 0 && ey == 0) continue;
    edges_.push_back({polygon_[j], ex, ey, std::hypot(ex, ey)});
  }
}

// The distance from each edge is cross / length; the cross product of
// pixel coordinates is exact in 64 bits.
bool FigureClip::Inside(ui::Point p, int margin) const {
  for (const Edge& e : edges_) {
    const int64_t cross = static_cast<int64_t>(e.ex) * (p.y - e.from.y) - static_cast<int64_t>(e.ey) * (p.x - e.from.x);
    if (static_cast<double>(orientation_ * cross) < margin * e.length) return false;
  }
  return true;
}

void FigureClip::FindSafeRects(int margin) {
  safeMargin_ = margin;
  for (size_t i = 0; i < faces_.size(); ++i) {
    ui::Rect& safe = safe_[i];
    safe = faces_[i].Inflated(-margin, -margin);
    // The points passing the test form a convex region: when the shrunk
    // rectangle's corner pixels pass, all its pixels do.
    const std::array<ui::Point, 4> corners = CornerPixels(safe);
    if (safe.IsEmpty() ||
        !std::all_of(corners.begin(), corners.end(), [this, margin](ui::Point p) { return Inside(p, margin); })) {
      safe = {};
    }
  }
}

}  // namespace chart
