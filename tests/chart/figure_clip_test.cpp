// The figure clip's inside test: a figure may be drawn without the clip only
// when every one of its points lies the pen width plus two pixels inside
// every edge of the clip polygon.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "chart/figure_clip.h"

namespace chart {
namespace {

// The shape of a 3D chart's screen clip: a front face and a back face
// offset up and to the right, joined by slanted edges.
const std::vector<ui::Point> kPolygon = {{11, 99}, {11, 40}, {30, 21}, {230, 21}, {230, 80}, {210, 100}};
const ui::Rect kFaces[] = {ui::Rect::FromInclusive(30, 21, 210, 99), ui::Rect::FromInclusive(11, 40, 210, 99),
                           ui::Rect::FromInclusive(30, 21, 230, 80)};

// Exact: the signed distance of p from each edge, inside positive.
double Clearance(ui::Point p) {
  double least = 1e9;
  for (size_t i = 0, j = kPolygon.size() - 1; i < kPolygon.size(); j = i++) {
    const double ex = kPolygon[i].x - kPolygon[j].x;
    const double ey = kPolygon[i].y - kPolygon[j].y;
    const double cross = ex * (p.y - kPolygon[j].y) - ey * (p.x - kPolygon[j].x);
    least = std::min(least, cross / std::hypot(ex, ey));
  }
  return least;
}

TEST(FigureClipTest, HoldsFiguresWellInsideOnly) {
  struct Case {
    const char* name;
    std::vector<ui::Point> figure;
    int penWidth;
    bool holds;
  };
  const Case cases[] = {
      {"in the middle", {{100, 60}, {120, 50}, {110, 70}}, 1, true},
      {"near the slanted edge, outside every face", {{20, 40}, {24, 36}, {24, 44}}, 1, true},
      {"beyond the slanted edge", {{15, 33}, {24, 36}, {24, 44}}, 1, false},
      {"three pixels from the left edge, thin pen", {{14, 60}, {50, 60}}, 0, true},
      {"three pixels from the left edge, wider pen", {{14, 60}, {50, 60}}, 2, false},
      {"on the far edge of the front face", {{100, 60}, {100, 99}}, 0, false},
      {"outside", {{100, 60}, {300, 60}}, 1, false},
  };
  FigureClip clip(kPolygon, kFaces);
  for (const Case& c : cases) {
    EXPECT_EQ(clip.Holds(c.figure, c.penWidth), c.holds) << c.name;
  }
}

// Whatever the figure and the order of the questions (the safe rectangles
// are found per pen width), a figure it holds keeps its margin.
TEST(FigureClipTest, NeverHoldsAFigureTooCloseToAnEdge) {
  FigureClip clip(kPolygon, kFaces);
  std::mt19937 random(3);
  std::uniform_int_distribution<int> x(0, 240);
  std::uniform_int_distribution<int> y(10, 110);
  int held = 0;
  for (int i = 0; i < 5000; ++i) {
    const int penWidth = i % 4;
    const ui::Point start{x(random), y(random)};
    std::vector<ui::Point> figure{start};
    for (int k = 0; k < 3; ++k) figure.push_back({start.x + x(random) % 30, start.y + y(random) % 20});
    if (!clip.Holds(figure, penWidth)) continue;
    ++held;
    for (const ui::Point& p : figure) {
      ASSERT_GE(Clearance(p), 2 + penWidth) << "figure " << i;
    }
  }
  EXPECT_GT(held, 500);
}

}  // namespace
}  // namespace chart
