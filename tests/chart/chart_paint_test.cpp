// The whole chart paint through recorded pictures, with text metrics that
// do not depend on installed fonts (a character is half as wide as the font
// is high, the cell as high as the font: 5 x 11 for the default font).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_errors.h"
#include "chart/line_series.h"
#include "chart_test_support.h"
#include "support/picture_dump.h"
#include "ui/picture.h"
#include "ui/recording_canvas.h"

namespace chart {
namespace {

// A chart with the program's look: German separators, a title and the two
// axis titles.
struct PaintFixture {
  TestChart chart;
  TLineSeries first;
  TLineSeries second;

  PaintFixture() {
    chart.SetBevelOuter(TPanelBevel::bvNone);
    chart.SetSeparators({".", ","});
    chart.Title.SetText({"Titel"});
    chart.BottomAxis.Title.SetCaption("Zeit in Jahren");
    chart.LeftAxis.Title.SetCaption("Beträge");
    first.SetTitle("Kredit");
    first.SetSeriesColor(clRed);
    second.SetTitle("Zinsen");
    second.SetSeriesColor(clGreen);
  }
  void AddBoth() {
    first.SetParentChart(&chart);
    second.SetParentChart(&chart);
  }

  // One paint straight onto a recording canvas with fixed metrics, as on
  // the screen (not the printing form of the clip).
  std::vector<std::string> Paint() {
    ui::RecordingCanvas::Options options;
    options.width = chart.Width();
    options.height = chart.Height();
    options.fixedMetrics = ui::FixedTextMetrics{};
    ui::RecordingCanvas canvas(options);
    chart.Buffered = false;
    chart.PaintInto(canvas, chart.ClientRect());
    return testsupport::DumpLines(canvas.Finish());
  }
};

using testsupport::PointsOf;
using testsupport::Texts;

// The polygons filled with a brush of the colour (hex as the dump writes it).
std::vector<std::string> PolygonsIn(const std::vector<std::string>& dump, const std::string& brushColor) {
  std::vector<std::string> found;
  bool inColour = false;
  for (const std::string& line : dump) {
    if (line.rfind("brush ", 0) == 0) inColour = line.find("color=" + brushColor) != std::string::npos;
    if (inColour && line.rfind("polygon ", 0) == 0) found.push_back(line);
  }
  return found;
}

TEST(ChartPaintTest, LegendBoxOfTheDesignedChartAndTheGapItLeaves) {
  PaintFixture f;
  f.AddBoth();
  f.chart.DrawBounds = {0, 0, 592, 254};
  f.chart.PlotRect = {18, 8, 574, 246};
  f.chart.RecalcWidthHeight();
  f.chart.Legend.Draw();
  const ui::Rect box = f.chart.Legend.RectLegend;
  EXPECT_EQ(box.top, 25);     // 10 % of 254, rounded
  EXPECT_EQ(box.right, 569);  // 574 less frame width and 1, less the shadow
  EXPECT_EQ(box.bottom, 25 + 2 * 11 + 2);
  EXPECT_EQ(f.chart.PlotRect.right, box.left - 17);  // 3 % of 556, rounded
  // Widest text "Kredit"/"Zinsen" 30 pixels, symbol 12 % of 40 wide.
  EXPECT_EQ(f.chart.Legend.XLegendText, 569 - 30 - 2);
  EXPECT_EQ(f.chart.Legend.ColorWidthPixels, 5);
}

TEST(ChartPaintTest, LegendItemTextsAndSettingErrors) {
  PaintFixture f;
  f.AddBoth();
  f.second.SetTitle("");
  f.second.SetName("Series2");
  EXPECT_EQ(f.chart.Legend.LegendItemText(0), "Kredit");
  EXPECT_EQ(f.chart.Legend.LegendItemText(1), "Series2");
  f.second.SetName("");
  EXPECT_EQ(f.chart.Legend.LegendItemText(1), "Series 1");
  EXPECT_EQ(f.chart.Legend.LegendItemText(2), "?");

  // One active series lists its points, value first.
  f.second.SetActive(false);
  f.first.AddPoint(1, 2500, "Jan");
  EXPECT_EQ(f.chart.Legend.EffectiveStyle(), TLegendStyle::lsValues);
  EXPECT_EQ(f.chart.Legend.TotalLegendItems(), 1);
  EXPECT_EQ(f.chart.Legend.LegendItemText(0), "2.500 Jan");
  f.chart.Legend.SetFirstValue(1);
  EXPECT_EQ(f.chart.Legend.TotalLegendItems(), 0);

  EXPECT_THROW(f.chart.Legend.SetTopPos(101), LegendException);
  EXPECT_EQ(f.chart.Legend.TopPos(), 10);
  EXPECT_THROW(f.chart.Legend.SetColorWidth(-1), LegendException);
  EXPECT_THROW(f.chart.Legend.SetFirstValue(-1), LegendException);
}

TEST(ChartPaintTest, LeftAxisBandIsTitleWidestLabelBlankAndSix) {
  PaintFixture f;
  f.AddBoth();
  for (int year = 1; year <= 14; ++year) {
    f.first.AddPoint(year, 100000 - 6500 * (year - 1));
    f.second.AddPoint(year, 7850 + 4000 * (year - 1));
  }
  const std::vector<std::string> dump = f.Paint();
  // Left of the chart rectangle: 3 % of 592, then the title's cell (11),
  // the widest label "100.000" and a blank (8 x 5), the axis pen (2) and
  // the tick (4).
  EXPECT_EQ(f.chart.LeftAxis.TitlePos, 18 + 11);
  EXPECT_EQ(f.chart.LeftAxis.LabelsPos, 18 + 11 + 40);
  EXPECT_EQ(f.chart.PlotRect.left, 18 + 11 + 40 + 6);
  // The bottom axis: title cell, label cell, axis pen and tick.
  EXPECT_EQ(f.chart.BottomAxis.LabelsPos, f.chart.BottomAxis.TitlePos - 11);
  EXPECT_EQ(f.chart.PlotRect.bottom, f.chart.BottomAxis.LabelsPos - 6);

  const std::vector<std::string> texts = Texts(dump);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "100.000"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Zeit in Jahren"), texts.end());
  // The left title reads upwards, the legend lists both series.
  EXPECT_NE(std::find_if(dump.begin(), dump.end(),
                         [](const std::string& l) { return l.find("angle=90 \"Beträge\"") != std::string::npos; }),
            dump.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Kredit"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Zinsen"), texts.end());
}

TEST(ChartPaintTest, FirstSeriesIsDeeperAndDrawnFirst) {
  PaintFixture f;
  f.AddBoth();
  for (int year = 1; year <= 5; ++year) {
    f.first.AddPoint(year, 100 * year);
    f.second.AddPoint(year, 100 * year);
  }
  const std::vector<std::string> dump = f.Paint();
  const std::vector<std::string> red = PolygonsIn(dump, "0000FF");
  const std::vector<std::string> green = PolygonsIn(dump, "008000");
  // One ribbon per segment (the legend symbols are rectangles).
  ASSERT_EQ(red.size(), 4u);
  ASSERT_EQ(green.size(), 4u);
  EXPECT_LT(std::find(dump.begin(), dump.end(), red[0]), std::find(dump.begin(), dump.end(), green[0]));
  const int dx = f.chart.SeriesDepthX;
  const int dy = f.chart.SeriesDepthY;
  ASSERT_GT(dx, 0);
  for (size_t k = 0; k < red.size(); ++k) {
    const auto r = PointsOf(red[k]);
    const auto g = PointsOf(green[k]);
    ASSERT_EQ(r.size(), 4u);
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].x, g[i].x + dx);
      EXPECT_EQ(r[i].y, g[i].y - dy);
    }
    // A ribbon runs from the point back by one depth step.
    EXPECT_EQ(g[2].x - g[1].x, dx);
    EXPECT_EQ(g[1].y - g[2].y, dy);
  }
  // The series draw inside the 3D clip polygon and give the clip back.
  EXPECT_FALSE(testsupport::LinesStartingWith(dump, "clip polygon").empty());
}

// On the screen in 3D the clip polygon is in force exactly for the ribbons
// that reach out of the plot, the front one and the deeper one alike.
TEST(ChartPaintTest, ClipPolygonOnlyForRibbonsLeavingThePlot) {
  PaintFixture f;
  f.chart.Legend.SetVisible(false);
  f.AddBoth();
  const double values[] = {100, 200, 300, 900, 300, 200, 100};  // 900 lies beyond the axis maximum
  for (int i = 0; i < 7; ++i) {
    f.first.AddPoint(i + 1, values[i]);
    f.second.AddPoint(i + 1, values[i] / 2);
  }
  f.chart.BottomAxis.SetMinMax(0, 8);
  f.chart.LeftAxis.SetMinMax(0, 400);
  const std::vector<std::string> dump = f.Paint();
  std::vector<bool> red;
  std::vector<bool> green;
  bool clipped = false;
  std::string brush;
  for (const std::string& line : dump) {
    if (line.rfind("clip ", 0) == 0) clipped = line.rfind("clip polygon", 0) == 0;
    if (line.rfind("brush ", 0) == 0) brush = line;
    if (line.rfind("polygon ", 0) != 0) continue;
    if (brush.find("color=0000FF") != std::string::npos) red.push_back(clipped);
    if (brush.find("color=008000") != std::string::npos) green.push_back(clipped);
  }
  EXPECT_EQ(red, (std::vector<bool>{false, false, true, true, false, false}));
  // 450 still leaves the plot; 150 and below stay well inside.
  EXPECT_EQ(green, (std::vector<bool>{false, false, true, true, false, false}));
}

TEST(ChartPaintTest, FlatChartDrawsOnePixelLinesWithoutShift) {
  PaintFixture f;
  f.chart.SetView3D(false);
  f.chart.Legend.SetVisible(false);  // its flat symbols are lines too
  f.AddBoth();
  for (int year = 1; year <= 5; ++year) {
    f.first.AddPoint(year, 100 * year);
    f.second.AddPoint(year, 100 * year);
  }
  const std::vector<std::string> dump = f.Paint();
  EXPECT_TRUE(PolygonsIn(dump, "0000FF").empty());
  int redLines = 0;
  int greenLines = 0;
  std::string pen;
  std::vector<std::string> redPoints;
  std::vector<std::string> greenPoints;
  for (const std::string& line : dump) {
    if (line.rfind("pen ", 0) == 0) pen = line;
    if (line.rfind("polyline", 0) != 0) continue;
    if (pen == "pen color=0000FF width=1 style=solid mode=copy") {
      ++redLines;
      redPoints.push_back(line);
    }
    if (pen == "pen color=008000 width=1 style=solid mode=copy") {
      ++greenLines;
      greenPoints.push_back(line);
    }
  }
  EXPECT_EQ(redLines, 4);
  EXPECT_EQ(greenLines, 4);
  EXPECT_EQ(redPoints, greenPoints);  // no depth shift
  EXPECT_EQ(f.chart.Depth3DX, 0);
}

// Counts the segments a series draws (flat view: one polyline each).
int SegmentsDrawn(const std::vector<std::string>& dump) {
  int count = 0;
  std::string pen;
  for (const std::string& line : dump) {
    if (line.rfind("pen ", 0) == 0) pen = line;
    if (line.rfind("polyline", 0) == 0 && pen.find("color=0000FF") != std::string::npos) ++count;
  }
  return count;
}

TEST(ChartPaintTest, GapsSamePixelsAndSinglePoints) {
  PaintFixture f;
  f.chart.SetView3D(false);
  f.chart.Legend.SetVisible(false);  // its flat symbols are lines too
  f.first.SetParentChart(&f.chart);
  int before = 0;
  int after = 0;
  f.first.BeforeDrawValues = [&before](TChartSeries&) { ++before; };
  f.first.AfterDrawValues = [&after](TChartSeries&) { ++after; };

  f.first.AddPoint(1, 10);
  EXPECT_EQ(SegmentsDrawn(f.Paint()), 0);  // one point: nothing, but the events
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);

  // A gap breaks the line: no segment enters or leaves it.
  f.first.AddPoint(2, 20);
  f.first.AddPoint(3, 30, "", clNone);
  f.first.AddPoint(4, 40);
  f.first.AddPoint(5, 50);
  EXPECT_EQ(SegmentsDrawn(f.Paint()), 2);

  // Two points on the same pixel draw no segment between them.
  f.first.ClearPoints();
  f.first.AddPoint(1, 10);
  f.first.AddPoint(1, 10);
  f.first.AddPoint(2, 20);
  EXPECT_EQ(SegmentsDrawn(f.Paint()), 1);
}

TEST(ChartPaintTest, ZoomedInLineEntersAtTheAxisMinimumAtTheInterpolatedHeight) {
  PaintFixture f;
  f.chart.SetView3D(false);
  f.chart.Legend.SetVisible(false);  // its flat symbols are lines too
  f.first.SetParentChart(&f.chart);
  for (int year = 1; year <= 5; ++year) f.first.AddPoint(year, 100 * year);
  f.chart.BottomAxis.SetMinMax(1.5, 4.5);
  f.chart.LeftAxis.SetMinMax(0, 600);
  const std::vector<std::string> dump = f.Paint();
  std::vector<std::string> red;
  std::string pen;
  for (const std::string& line : dump) {
    if (line.rfind("pen ", 0) == 0) pen = line;
    if (line.rfind("polyline", 0) == 0 && pen.find("color=0000FF") != std::string::npos) red.push_back(line);
  }
  ASSERT_FALSE(red.empty());
  const auto entry = PointsOf(red.front());
  EXPECT_EQ(entry[0].x, f.chart.BottomAxis.ValueToPixel(1.5));
  EXPECT_EQ(entry[0].y, f.chart.LeftAxis.ValueToPixel(150));
  EXPECT_EQ(entry[1].x, f.chart.BottomAxis.ValueToPixel(2));
  // The first point beyond the right edge stays in: 2-3, 3-4, 4-5.
  EXPECT_EQ(red.size(), 4u);
  EXPECT_EQ(f.first.FirstVisible, 1);
  EXPECT_EQ(f.first.LastVisible, 4);

  // A vertical step of equal X at the edge enters at the earlier height.
  f.first.ClearPoints();
  f.first.AddPoint(1, 100);
  f.first.AddPoint(2, 100);
  f.first.AddPoint(2, 300);
  f.first.AddPoint(5, 300);
  f.chart.BottomAxis.SetMinMax(2, 4.5);
  const std::vector<std::string> stepped = f.Paint();
  std::vector<std::string> lines;
  for (const std::string& line : stepped) {
    if (line.rfind("pen ", 0) == 0) pen = line;
    if (line.rfind("polyline", 0) == 0 && pen.find("color=0000FF") != std::string::npos) lines.push_back(line);
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(PointsOf(lines.front())[0].y, f.chart.LeftAxis.ValueToPixel(100));
}

TEST(ChartPaintTest, EmptyCharts) {
  // No series: all four axis lines and the axis titles, no labels, no legend.
  PaintFixture bare;
  const std::vector<std::string> none = bare.Paint();
  std::vector<std::string> texts = Texts(none);
  EXPECT_EQ(texts, (std::vector<std::string>{"Titel", "Zeit in Jahren", "Beträge"}));
  int axisLines = 0;
  std::string pen;
  for (const std::string& line : none) {
    if (line.rfind("pen ", 0) == 0) pen = line;
    if (line.rfind("polyline", 0) == 0 && pen.find("width=2") != std::string::npos) ++axisLines;
  }
  EXPECT_EQ(axisLines, 4);

  // The program's two series without points: one label 0 at the centre of
  // each drawn axis, no grid line, and the legend still lists the series.
  PaintFixture empty;
  empty.AddBoth();
  texts = Texts(empty.Paint());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "0"), 2);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Kredit"), texts.end());
  EXPECT_EQ(empty.chart.LeftAxis.ValueToPixel(0), empty.chart.PlotYCenter);
}

TEST(ChartPaintTest, LegendShadowResizeAndRowsThatFit) {
  struct Case {
    const char* name;
    int shadow;
    bool resize;
    int bottom;  // PlotRect.bottom before the legend
    int right;   // expected box right
    int rows;
    int plotRight;  // expected PlotRect.right after; -1: box left - 17
  };
  const Case cases[] = {
      {"default", 3, true, 246, 569, 2, -1},
      {"no shadow", 0, true, 246, 572, 2, -1},
      {"over the chart", 3, false, 246, 569, 2, 574 - 17},
      {"room for one row", 3, true, 25 + 11 + 2 + 5, 569, 1, -1},
      {"no room", 3, true, 25, 569, 0, 574},
  };
  for (const Case& c : cases) {
    PaintFixture f;
    f.AddBoth();
    f.chart.Legend.SetShadowSize(c.shadow);
    f.chart.Legend.SetResizeChart(c.resize);
    f.chart.DrawBounds = {0, 0, 592, 254};
    f.chart.PlotRect = {18, 8, 574, c.bottom};
    f.chart.RecalcWidthHeight();
    f.chart.Legend.Draw();
    EXPECT_EQ(f.chart.Legend.RectLegend.right, c.right) << c.name;
    EXPECT_EQ(f.chart.Legend.NumRows, c.rows) << c.name;
    const int plotRight = c.plotRight == -1 ? f.chart.Legend.RectLegend.left - 17 : c.plotRight;
    EXPECT_EQ(f.chart.PlotRect.right, plotRight) << c.name;
  }
}

// The left axis of a flat chart showing 0..100, bottom labels hidden.
struct AxisCase {
  const char* name;
  void (*setUp)(TestChart&);
  int labels;
  int gridLines;
};

TEST(ChartPaintTest, LeftAxisLabelsTicksAndGrid) {
  const AxisCase cases[] = {
      {"default: every 10 from 100 down, no grid at the ends", [](TestChart&) {}, 11, 9},
      {"more than 10000 steps: only the line",
       [](TestChart& c) {
         c.LeftAxis.SetLabelsSeparation(0);
         c.LeftAxis.SetIncrement(0.001);
       },
       0, 0},
      {"labels off, ticks on labels only: line and title",
       [](TestChart& c) { c.LeftAxis.SetLabels(false); }, 0, 0},
      {"range not a multiple of the step starts below its top",
       [](TestChart& c) { c.LeftAxis.SetMinMax(0, 105); }, 11, 10},
  };
  for (const AxisCase& c : cases) {
    PaintFixture f;
    f.chart.SetView3D(false);
    f.chart.Legend.SetVisible(false);
    f.chart.BottomAxis.SetLabels(false);
    f.chart.BottomAxis.Grid.SetVisible(false);
    f.first.SetParentChart(&f.chart);
    f.first.AddPoint(1, 0);
    f.first.AddPoint(2, 100);
    c.setUp(f.chart);
    const std::vector<std::string> dump = f.Paint();
    std::vector<std::string> texts = Texts(dump);
    const auto numbers = std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
      return !t.empty() && std::isdigit(static_cast<unsigned char>(t[0]));
    });
    EXPECT_EQ(numbers, c.labels) << c.name;
    int grid = 0;
    std::string pen;
    for (const std::string& line : dump) {
      if (line.rfind("pen ", 0) == 0) pen = line;
      if (line.rfind("polyline", 0) == 0 && pen.find("style=dot") != std::string::npos) ++grid;
    }
    EXPECT_EQ(grid, c.gridLines) << c.name;
  }
}

// A title font unlike the labels' font must not leak into the labels: not
// into their font, nor into the half-height offset of the left labels.
TEST(ChartPaintTest, AxisLabelsKeepTheirFontAfterATitleInAnother) {
  PaintFixture f;
  f.chart.SetView3D(false);
  f.chart.Legend.SetVisible(false);
  f.first.SetParentChart(&f.chart);
  f.first.AddPoint(1, 0);
  f.first.AddPoint(2, 100);
  for (TChartAxis* axis : {&f.chart.LeftAxis, &f.chart.BottomAxis}) {
    ui::Font big = axis->Title.Font();
    big.height = -20;
    big.style.bold = true;
    axis->Title.SetFont(big);
  }
  const std::vector<testsupport::DrawnText> drawn = testsupport::DrawnTexts(f.Paint());
  int leftLabels = 0;
  int bottomLabels = 0;
  for (const testsupport::DrawnText& text : drawn) {
    if (text.text.empty() || !std::isdigit(static_cast<unsigned char>(text.text[0]))) continue;
    EXPECT_NE(text.font.find(" height=-11 color=000000 style=- "), std::string::npos) << text.text << ": " << text.font;
    if (text.at.x == f.chart.LeftAxis.LabelsPos) {
      ++leftLabels;
      // Half the labels' cell of 11, not of the title's 20.
      EXPECT_EQ(text.at.y, f.chart.LeftAxis.ValueToPixel(std::stod(text.text)) - 5) << text.text;
    } else {
      ++bottomLabels;
    }
  }
  EXPECT_EQ(leftLabels, 11);
  EXPECT_GT(bottomLabels, 0);
}

// In 3D every axis draws each grid line's first piece solid, then the rest
// in the grid's dotted style from where the solid piece ended; the axes on
// the far side draw a one-pixel solid stub.
TEST(ChartPaintTest, EveryAxisStartsItsGridLinesSolidIn3D) {
  PaintFixture f;
  f.chart.Legend.SetVisible(false);
  f.AddBoth();
  f.second.SetHorizAxis(THorizAxis::aTopAxis);
  f.second.SetVertAxis(TVertAxis::aRightAxis);
  for (int year = 1; year <= 5; ++year) {
    f.first.AddPoint(year, 100 * year);
    f.second.AddPoint(year, 50 * year);
  }
  const std::vector<std::string> dump = f.Paint();
  ASSERT_GT(f.chart.Depth3DX, 0);
  struct Segment {
    std::string pen;
    std::vector<ui::Point> points;
  };
  std::vector<Segment> segments;
  std::string pen;
  for (const std::string& line : dump) {
    if (line.rfind("pen ", 0) == 0) pen = line;
    if (line.rfind("polyline", 0) == 0) segments.push_back({pen, testsupport::PointsOf(line)});
  }
  int dotted = 0;
  int stubs = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].pen.find("style=dot") == std::string::npos) continue;
    ++dotted;
    ASSERT_GT(i, 0u);
    const Segment& solid = segments[i - 1];
    EXPECT_EQ(solid.pen, "pen color=808080 width=1 style=solid mode=copy");
    ASSERT_EQ(solid.points.size(), 2u);
    EXPECT_EQ(solid.points[1], segments[i].points[0]);
    const ui::Point step{solid.points[1].x - solid.points[0].x, solid.points[1].y - solid.points[0].y};
    if (std::abs(step.x) + std::abs(step.y) == 1) ++stubs;
  }
  // Grid lines on all four axes, the far-side ones with their stubs.
  EXPECT_GT(dotted, 8);
  EXPECT_GT(stubs, 4);
}

TEST(ChartPaintTest, LeftWallThicknessPushesTheLabelsOut) {
  PaintFixture thin;
  thin.AddBoth();
  thin.first.AddPoint(1, 10);
  thin.first.AddPoint(2, 20);
  thin.Paint();
  PaintFixture thick;
  thick.AddBoth();
  thick.first.AddPoint(1, 10);
  thick.first.AddPoint(2, 20);
  thick.chart.LeftWall.SetSize(5);
  thick.Paint();
  EXPECT_EQ(thick.chart.PlotRect.left, thin.chart.PlotRect.left + 5);
  EXPECT_EQ(thick.chart.LeftAxis.LabelsPos, thin.chart.LeftAxis.LabelsPos);
}

TEST(ChartPaintTest, TitleLinesTakeTheirHeightAndAGap) {
  PaintFixture f;
  f.chart.Legend.SetVisible(false);
  f.chart.Title.SetText({"eins", "zwei"});
  f.chart.DrawBounds = {0, 0, 592, 254};
  f.chart.PlotRect = {18, 8, 574, 246};
  f.chart.RecalcWidthHeight();
  f.chart.DrawTitlesAndLegend();
  EXPECT_EQ(f.chart.PlotRect.top, 8 + 2 * 11 + 5);
  EXPECT_EQ(f.chart.PlotRect.bottom, 246);  // the empty foot takes no room
  // Centred over the full width: no legend beside it.
  EXPECT_EQ(f.chart.Title.TitleRect, (ui::Rect{18, 8, 574, 30}));
}

TEST(ChartPaintTest, TinyChartStillPaints) {
  PaintFixture f;
  f.AddBoth();
  f.first.AddPoint(1, 5);
  f.first.AddPoint(2, 7);
  f.chart.SetBounds(0, 0, 30, 20);
  EXPECT_NO_THROW(f.Paint());
  EXPECT_GE(f.chart.PlotWidth, 0);
  EXPECT_GE(f.chart.PlotHeight, 1);
}

TEST(ChartPaintTest, PointAtPixel) {
  PaintFixture f;
  f.chart.SetView3D(false);
  f.chart.Legend.SetVisible(false);  // its flat symbols are lines too
  f.first.SetParentChart(&f.chart);
  f.first.AddPoint(1, 0);
  f.first.AddPoint(3, 200);
  f.Paint();
  const int x0 = f.first.PointX(0);
  const int y0 = f.first.PointY(0);
  const int x1 = f.first.PointX(1);
  const int y1 = f.first.PointY(1);
  EXPECT_EQ(f.first.Clicked(x1, y1), 1);
  EXPECT_EQ(f.first.Clicked((x0 + x1) / 2, (y0 + y1) / 2), 0);  // on the line
  EXPECT_EQ(f.first.Clicked(x0, y1), -1);
}

}  // namespace
}  // namespace chart
