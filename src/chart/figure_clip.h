#pragma once
// chart::FigureClip: tells whether a figure lies wholly inside a convex clip
// polygon, so that it can be drawn without the clip. Drawing through a
// polygon clip tests every pixel of a line against the clip's spans; most
// figures of a series lie well inside, and then need no test at all.
//
// A figure counts as inside when each of its points lies at least the pen
// width plus two pixels inside every edge: drawing never strays that far
// from a figure's points. Rectangles known to lie within the polygon (its
// faces) make the common answer cheap: a figure inside one of them, shrunk
// by the same margin, needs no test per edge.

#include <algorithm>
#include <span>
#include <vector>

#include "ui/canvas.h"

namespace chart {

class FigureClip {
 public:
  // The clip polygon must be convex; the faces must lie within it.
  FigureClip(std::vector<ui::Point> polygon, std::span<const ui::Rect> faces);

  const std::vector<ui::Point>& Polygon() const { return polygon_; }
  // Whether the figure drawn with a pen of this width stays inside.
  // Inlined: it runs for every figure of a series.
  bool Holds(std::span<const ui::Point> figure, int penWidth) {
    const int margin = 2 + penWidth;
    if (margin != safeMargin_) FindSafeRects(margin);
    // A figure mostly lies within one of the safe rectangles as a whole;
    // otherwise each of its points does, or takes the test.
    return InSafe(ui::Rect::BoundsOf(figure)) ||
           std::all_of(figure.begin(), figure.end(), [this, margin](ui::Point p) { return InSafe(p) || Inside(p, margin); });
  }

 private:
  // An edge for the inside test: its start, its direction and length.
  struct Edge {
    ui::Point from;
    int ex = 0;
    int ey = 0;
    double length = 0;
  };
  // Inside the polygon and at least `margin` pixels from each edge.
  bool Inside(ui::Point p, int margin) const;
  // Whether one of the safe rectangles holds the pixels.
  template <typename Pixels>
  bool InSafe(const Pixels& pixels) const {
    for (const ui::Rect& safe : safe_) {
      if (safe.Contains(pixels)) return true;
    }
    return false;
  }
  void FindSafeRects(int margin);

  std::vector<ui::Point> polygon_;
  std::vector<Edge> edges_;  // repeated points make none
  int orientation_ = 1;      // +1 counter-clockwise in these coordinates, -1 else
  std::vector<ui::Rect> faces_;
  // The faces shrunk to the points that pass the inside test at
  // safeMargin_ (-1: not found yet); empty where none do.
  std::vector<ui::Rect> safe_;
  int safeMargin_ = -1;
};

}  // namespace chart
