// The direct image writer: polygon spans, traced lines, clip spans and pen
// modes on small images, and pixel-for-pixel agreement with the painter,
// which still draws every other image format.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/test_application.h"
#include "ui/painter_canvas.h"
#include "ui/raster_image.h"
#include "ui/raster_spans.h"

namespace ui {
namespace {

// Opaque colours in 0xAARRGGBB form; Art compares pixels against them only after forcing alpha to
// full.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

QImage WhiteImage(int width, int height, QImage::Format format = QImage::Format_RGB32) {
  QImage image(width, height, format);
  image.fill(Qt::white);
  return image;
}

// The drawing on a white 32-bit image, by the direct writer or the painter.
QImage Drawn(int width, int height, const std::function<void(Canvas&)>& draw, bool directWriter) {
  QImage image = WhiteImage(width, height);
  // directWriter chooses whether the canvas writes the pixels itself or leaves them to the
  // painter, so the two paths draw the same scene on identical white images.
  PainterCanvas canvas(image, {.directWriter = directWriter});
  draw(canvas);
  return image;
}

// '.' white, '#' black, 'o' any other colour.
std::string Art(const QImage& image) {
  std::string art;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Setting the top byte makes any RGB32 pixel compare by colour alone, whatever its unused
      // alpha byte holds.
      const QRgb c = image.pixel(x, y) | 0xFF000000;
      art += c == kWhite ? '.' : c == kBlack ? '#' : 'o';
    }
    art += '\n';
  }
  return art;
}

// One fill case: a name for the trace, the vertices, the fill rule and the expected art of a 6 by
// 5 image.
struct PolygonCase {
  const char* name;
  std::vector<Point> points;
  FillRule rule;
  const char* art;
};

// Pixel centres inside; a centre exactly on an edge goes to the pixel right
// of the edge (the painter's rule); rows by their centre line.
TEST(RasterSpansTest, PolygonsCoverThePixelsWhoseCentresLieInside) {
  // The nested squares run in the same direction, so inside the inner one the winding number is
  // two: it is filled under Winding and a hole under Alternate. The flat polygon encloses no area
  // and fills nothing.
  const PolygonCase cases[] = {
      {"square", {{1, 1}, {5, 1}, {5, 4}, {1, 4}}, FillRule::Alternate,
       "......\n"
       ".####.\n"
       ".####.\n"
       ".####.\n"
       "......\n"},
      {"triangle with centres on its slanted edge", {{0, 0}, {4, 4}, {0, 4}}, FillRule::Alternate,
       "#.....\n"
       "##....\n"
       "###...\n"
       "####..\n"
       "......\n"},
      {"clockwise bow tie", {{0, 0}, {6, 4}, {6, 0}, {0, 4}}, FillRule::Alternate,
       "#....#\n"
       "##..##\n"
       "##..##\n"
       "#....#\n"
       "......\n"},
      {"nested squares, even-odd",
       {{0, 0}, {6, 0}, {6, 5}, {0, 5}, {0, 0}, {2, 1}, {4, 1}, {4, 4}, {2, 4}, {2, 1}},
       FillRule::Alternate,
       "######\n"
       "##..##\n"
       "##..##\n"
       "##..##\n"
       "######\n"},
      {"nested squares, winding",
       {{0, 0}, {6, 0}, {6, 5}, {0, 5}, {0, 0}, {2, 1}, {4, 1}, {4, 4}, {2, 4}, {2, 1}},
       FillRule::Winding,
       "######\n"
       "######\n"
       "######\n"
       "######\n"
       "######\n"},
      {"flat", {{0, 2}, {6, 2}, {3, 2}}, FillRule::Alternate,
       "......\n"
       "......\n"
       "......\n"
       "......\n"
       "......\n"},
  };
  for (const PolygonCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image = WhiteImage(6, 5);
    RasterImage raster(image);
    raster.FillPolygon(c.points, c.rule, kBlack, RasterImage::Op::Copy);
    EXPECT_EQ(Art(image), c.art);
  }
}

// Drives LineTracer as a figure is drawn: a closed figure is begun with its closing edge, from the
// last point to the first, which the closed-square case needs to emit each edge pixel once.
std::vector<Point> Trace(std::span<const Point> points, bool closed) {
  LineTracer tracer;
  if (closed) {
    tracer.BeginClosed(points.back(), points.front());
  } else {
    tracer.BeginOpen();
  }
  std::vector<LineRun> runs;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    tracer.Line(points[i], points[i + 1], runs);
  }
  if (closed) {
    tracer.Line(points.back(), points.front(), runs);
  }
  // In drawing order.
  std::vector<Point> result;
  for (const LineRun& run : runs) {
    for (int i = 0; i < run.count; ++i) {
      // A reversed run stores its pixels from the far end, so counting down from count - 1 gives
      // them back in drawing order.
      result.push_back(run.Pixel(run.reversed ? run.count - 1 - i : i));
    }
  }
  return result;
}

struct LineCase {
  const char* name;
  std::vector<Point> points;
  bool closed;
  std::vector<Point> pixels;
};

TEST(RasterSpansTest, LinesFollowThePaintersAliasedRule) {
  // For example (0,0) to (4,0) yields x 0 to 3 and leaves out the end, while (4,0) to (0,0) yields
  // x 3 down to 0 and leaves out the start, the larger end.
  const LineCase cases[] = {
      {"to the right: end left out", {{0, 0}, {4, 0}}, false, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"to the left: the larger end left out", {{4, 0}, {0, 0}}, false,
       {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
      {"steep, rising x: sampled half a pixel on", {{1, 1}, {4, 9}}, false,
       {{1, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}, {3, 8}}},
      {"to its own start", {{2, 2}, {2, 2}}, false, {}},
      {"a doubled corner pixel is drawn once", {{0, 0}, {3, 0}, {3, 2}}, false,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}},
      {"turning down after going left: one pixel past the dropped one",
       {{22, 6}, {20, 6}, {20, 7}}, false, {{21, 6}, {20, 6}, {20, 7}}},
      {"closed square: every edge pixel once", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true,
       {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Trace(c.points, c.closed), c.pixels);
  }
}

TEST(RasterSpansTest, ClipIsTheIntersectionOfItsShapes) {
  ClipSpans clip;
  // The clip starts as the whole 10 by 8 image; x 10 lies past its right side.
  clip.Reset(10, 8);
  EXPECT_TRUE(clip.Contains(9, 7));
  EXPECT_FALSE(clip.Contains(10, 0));
  clip.IntersectRect({2, 1, 9, 7});
  const Point diamond[] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  clip.IntersectPolygon(diamond);
  EXPECT_EQ(clip.Top(), 1);
  EXPECT_EQ(clip.Bottom(), 7);
  EXPECT_EQ(std::vector<RowSpan>(clip.Row(1).begin(), clip.Row(1).end()),
            (std::vector<RowSpan>{{1, 4, 7}}));
  EXPECT_EQ(std::vector<RowSpan>(clip.Row(5).begin(), clip.Row(5).end()),
            (std::vector<RowSpan>{{5, 2, 9}}));
  // x 1 lies left of the rectangle's left side at 2.
  EXPECT_FALSE(clip.Contains(1, 5));
  // A rectangle of zero width empties the clip, leaving no rows between Top and Bottom.
  clip.IntersectRect({0, 0, 0, 8});
  EXPECT_EQ(clip.Top(), clip.Bottom());
  EXPECT_FALSE(clip.Contains(5, 5));

  // Fills and lines stop at the clip.
  QImage image = WhiteImage(6, 4);
  RasterImage raster(image);
  // The clip keeps x 1 to 4 on rows 1 and 2: the fill reaches only row 1 and the line on row 2
  // only x 1 to 4.
  raster.Clip().IntersectRect({1, 1, 5, 3});
  raster.FillRect({0, 0, 6, 2}, kBlack);
  const Point line[] = {{0, 2}, {6, 2}};
  raster.Lines(line, false, {.color = kBlack});
  EXPECT_EQ(Art(image),
            "......\n"
            ".####.\n"
            ".####.\n"
            "......\n");
}

TEST(RasterSpansTest, NotXorTwiceRestoresThePictureAndKeepsAlpha) {
  QImage image = WhiteImage(12, 8, QImage::Format_ARGB32_Premultiplied);
  for (int x = 0; x < 12; ++x) {
    for (int y = 0; y < 8; ++y) {
      // Each pixel gets its own colour, so a pixel missed or changed twice would show after the
      // two rounds.
      image.setPixel(x, y, qRgb(x * 20, y * 30, 90));
    }
  }
  const QImage before = image.copy();
  RasterImage raster(image);
  const Point star[] = {{0, 0}, {11, 7}, {11, 0}, {0, 7}, {6, 1}};
  const RasterImage::LineStyle xorPen{.color = 0xFFFF0000, .op = RasterImage::Op::NotXor};
  // The star crosses itself, so fill and outline touch some pixels in the same round; a second
  // round with the same operations must still undo the first.
  for (int round = 0; round < 2; ++round) {
    raster.FillPolygon(star, FillRule::Winding, 0xFF00FF00, RasterImage::Op::NotXor);
    raster.Lines(star, true, xorPen);
    EXPECT_EQ(image == before, round == 1);
  }
  EXPECT_EQ(image.pixel(3, 3) >> 24, 0xFFu);  // alpha untouched
}

// A wide line as shifted copies of one traced line has the pixels of the
// copies drawn one by one: solid and dashed, with and without opaque gaps,
// rising and falling, under a rectangle and a polygon clip.
TEST(RasterSpansTest, LineCopiesMatchTheLinesDrawnOneByOne) {
  constexpr int kDash[] = {3, 2};
  // The fixed seed makes the 300 rounds repeatable; coordinates from -1 to 33 reach one pixel past
  // each side of the 34 by 34 image.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-1, 33);
  std::uniform_int_distribution<int> copies(1, 4);
  const Point clipPolygon[] = {{2, 0}, {32, 6}, {26, 32}, {0, 24}};
  for (int round = 0; round < 300; ++round) {
    const Point from{coordinate(random), coordinate(random)};
    const Point to{coordinate(random), coordinate(random)};
    // Even rounds shift each copy one row down and odd rounds one column right, so both directions
    // are covered.
    const Point shift = round % 2 == 0 ? Point{0, 1} : Point{1, 0};
    const int count = copies(random);
    RasterImage::LineStyle style{.color = kBlack};
    // By round % 3: 0 solid, 1 dashed, 2 dashed with the gaps painted red.
    if (round % 3 != 0) style.dashes = kDash;
    if (round % 3 == 2) style = {.color = kBlack, .dashes = kDash, .paintGaps = true, .gapColor = 0xFFFF0000};
    QImage byCopies = WhiteImage(34, 34);
    QImage oneByOne = WhiteImage(34, 34);
    RasterImage copiesWriter(byCopies);
    RasterImage linesWriter(oneByOne);
    // Both writers get the same clip: a rectangle when round % 4 is 1, the polygon when it is 3,
    // none otherwise.
    for (RasterImage* writer : {&copiesWriter, &linesWriter}) {
      if (round % 4 == 1) writer->Clip().IntersectRect({3, 4, 29, 27});
      if (round % 4 == 3) writer->Clip().IntersectPolygon(clipPolygon);
    }
    copiesWriter.LineCopies(from, to, shift, count, style);
    for (int c = 0; c < count; ++c) {
      // Copy c is the line moved c times by the shift; with shift (0, 1) and c = 2, (5, 7) to (9,
      // 7) becomes (5, 9) to (9, 9).
      const Point line[] = {{from.x + shift.x * c, from.y + shift.y * c}, {to.x + shift.x * c, to.y + shift.y * c}};
      linesWriter.Lines(line, false, style);
    }
    // On a mismatch both images are printed as art, which shows where they differ.
    ASSERT_EQ(byCopies, oneByOne) << "round " << round << "\n" << Art(byCopies) << "\n" << Art(oneByOne);
  }
}

// Copies of the image, made before or while the canvas paints, keep their
// pixels: the direct writer writes only into the painter's own buffer.
TEST(RasterSpansTest, CopiesOfThePaintedImageStayUntouched) {
  TestApplication();
  QImage image = WhiteImage(8, 8);
  // QImage copies share their pixels until one is written, so before and during stay correct only
  // if every write goes to a buffer of the image's own.
  const QImage before = image;
  PainterCanvas canvas(image);
  canvas.SetBrush({clBlack});
  canvas.FillRect({0, 0, 4, 4});
  const QImage during = image;
  canvas.FillRect({4, 4, 8, 8});
  canvas.MoveTo({0, 7});
  canvas.LineTo({8, 7});
  std::string blank;
  std::string firstSquare;
  for (int y = 0; y < 8; ++y) {
    blank += "........\n";
    firstSquare += y < 4 ? "####....\n" : "........\n";
  }
  EXPECT_EQ(Art(before), blank);
  EXPECT_EQ(Art(during), firstSquare);
  EXPECT_EQ(image.pixel(5, 5) | 0xFF000000, kBlack);
  EXPECT_EQ(image.pixel(0, 7) | 0xFF000000, kBlack);
}

// The pixels the painter would draw, for random figures, pens and clips:
// an RGB888 image goes through the painter, an RGB32 one is written
// directly.
TEST(RasterSpansTest, DirectDrawingMatchesThePainter) {
  TestApplication();
  std::mt19937 random(11);
  std::uniform_int_distribution<int> inside(2, 29);
  std::uniform_int_distribution<int> around(-8, 40);
  // Draws count points from the given range; the range -8 to 40 reaches past every edge of the 32
  // by 32 image.
  auto points = [&](int count, std::uniform_int_distribution<int>& range) {
    std::vector<Point> result;
    for (int i = 0; i < count; ++i) result.push_back({range(random), range(random)});
    return result;
  };
  const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot,
                             PenStyle::DashDotDot, PenStyle::Clear};
  for (int i = 0; i < 300; ++i) {
    // From 3 to 9 points; every fifth figure uses the wide range that crosses the edges.
    const std::vector<Point> figure = points(3 + i % 7, i % 5 == 0 ? around : inside);
    const std::vector<Point> clip = points(4, inside);
    const Rect box{inside(random), inside(random), inside(random), inside(random)};
    // Every fourth pen uses NotXor, so inverting pixels under the clip is compared as well.
    const Pen pen{clBlue, 1, styles[i % 6], i % 4 == 3 ? PenMode::NotXor : PenMode::Copy};
    const std::function<void(Canvas&)> draw = [&](Canvas& canvas) {
      canvas.SetBackgroundMode(i % 3 == 0 ? BackgroundMode::Opaque : BackgroundMode::Transparent);
      canvas.SetBackgroundColor(clYellow);
      if (i % 2 == 0) {
        canvas.ClipToRect({3, 1, 28, 30});
        canvas.ClipToPolygon(clip, ClipCombine::Intersect);
      }
      canvas.SetBrush({clRed, i % 7 == 0 ? BrushStyle::Clear : BrushStyle::Solid});
      canvas.SetPen(pen);
      canvas.Polygon(figure, i % 2 == 0 ? FillRule::Alternate : FillRule::Winding);
      canvas.Rectangle(box);
      canvas.SetBrush({clGreen});
      canvas.FillRect(box.Normalized());
      if (pen.style != PenStyle::Clear) canvas.Polyline(figure);
      // Back and forth between two clips.
      canvas.ClipToDevice();
      canvas.FillRect({0, 0, 4, 32});
      if (i % 2 == 0) {
        canvas.ClipToRect({3, 1, 28, 30});
        canvas.ClipToPolygon(clip, ClipCombine::Intersect);
      }
      canvas.SetBrush({clGreen});
      canvas.Polygon(figure);
      // Two-pixel lines along an axis, either way, of any length.
      canvas.SetPen({clBlue, 2});
      // The segments run along the axes: horizontal from figure[0] to the corner, vertical from
      // the corner to figure[1], then vertical again to a row 0 to 2 below figure[0], in either
      // direction depending on the points.
      const Point wide[] = {figure[0], {figure[1].x, figure[0].y}, figure[1], {figure[1].x, figure[0].y + i % 3}};
      canvas.Polyline(std::span(wide, 2));
      canvas.Polyline(std::span(wide + 1, 2));
      canvas.Polyline(std::span(wide + 2, 2));
    };
    // The two images must be equal pixel for pixel; the message names the figure that differs.
    ASSERT_EQ(Drawn(32, 32, draw, true), Drawn(32, 32, draw, false)) << "figure " << i;
  }
}

// Polygons of many points, crossing themselves all over, by both rules, as
// fills and as clips: rows with few edges and rows with many.
TEST(RasterSpansTest, ManyEdgedPolygonsMatchThePainter) {
  TestApplication();
  std::mt19937 random(13);
  for (int i = 0; i < 40; ++i) {
    // From 20 points up to 20 + 39 × 25 = 995, so some rows cross only a few edges and others very
    // many.
    const int count = 20 + i * 25;
    std::uniform_int_distribution<int> x(-10, 90);
    std::uniform_int_distribution<int> y(-10, 70);
    std::vector<Point> figure;
    std::vector<Point> clip;
    for (int k = 0; k < count; ++k) {
      figure.push_back({x(random), y(random)});
      // A comb: teeth from the top to the bottom.
      clip.push_back({k * 80 / count, k % 2 == 0 ? 2 : 58});
    }
    const std::function<void(Canvas&)> draw = [&](Canvas& canvas) {
      canvas.SetPen({clBlue, 1, PenStyle::Clear});
      canvas.SetBrush({clRed});
      canvas.Polygon(figure, i % 2 == 0 ? FillRule::Alternate : FillRule::Winding);
      canvas.ClipToPolygon(clip);
      canvas.SetBrush({clGreen});
      // The first half of the points, closed back to its start, filled green under the comb clip.
      canvas.Polygon(std::span(figure).first(figure.size() / 2));
    };
    ASSERT_EQ(Drawn(80, 60, draw, true), Drawn(80, 60, draw, false)) << "polygon " << i;
  }
}

}  // namespace
}  // namespace ui
