// The chart's side of the mouse: what a click hits, the click events and
// their cancel flag, the series' cursor, and the animated zoom.

#include <gtest/gtest.h>

#include "chart/chart_series.h"
#include "chart_test_support.h"
#include "ui/cursors.h"

namespace chart {
namespace {

TChartMouseEvent Press(TMouseButton button, int x, int y) {
  TChartMouseEvent event;
  event.button = button;
  event.x = x;
  event.y = y;
  return event;
}

// A move only needs a position, so the left button filled in by Press is incidental.
TChartMouseEvent Move(int x, int y) { return Press(TMouseButton::mbLeft, x, y); }

// Integer halving of the edge sums, e.g. left 10 and right 21 give x 15.
ui::Point Centre(const ui::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// test: Each chosen point must hit its expected part, the series hit must name the series and
// point, the axis hit the bottom axis, one pixel further down nothing, and the chart area stops
// being a target once no series is active.
TEST(ChartMouse, HitTestFindsThePartsInOrder) {
  TwoLineChart loan;
  // Painting lays the chart out, so the rectangles and axis positions read below hold real values.
  loan.PaintAt(1);
  TCustomChart& chart = loan.chart;
  const ui::Point legend = Centre(chart.Legend.RectLegend);
  const ui::Point title = Centre(chart.Title.TitleRect);
  const int lastPoint = 10;
  // The pixel of point index 10 of the interest series; the hit must report that index back.
  const ui::Point onInterest{loan.interest.PointX(lastPoint), loan.interest.PointY(lastPoint)};
  // Near the bottom axis, away from both lines.
  const ui::Point nearBottomAxis{chart.PlotRect.left + 30, chart.BottomAxis.AxisPos3D + 11};
  // Mirrors the bottom-axis case: 11 pixels outside the left axis line still counts as that axis.
  const ui::Point onLeftAxis{chart.LeftAxis.AxisPos3D - 11, chart.PlotYCenter + 30};
  // Near the top right of the plot, away from the lines, so it hits the chart rectangle while a
  // series is active.
  const ui::Point inArea{chart.PlotRect.right - 30, chart.PlotRect.top + 20};
  using enum TChartClickedPartStyle;
  const struct {
    ui::Point at;
    TChartClickedPartStyle part;
  } cases[] = {
      {legend, cpLegend}, {onInterest, cpSeries}, {nearBottomAxis, cpAxis}, {onLeftAxis, cpAxis},
      {title, cpTitle},   {inArea, cpChartRect},  {{1, 1}, cpNone},
  };
  for (const auto& c : cases) {
    // Failures are labelled with the point's coordinates.
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    EXPECT_EQ(chart.CalcClickedPart(c.at.x, c.at.y).part, c.part);
  }
  const TChartClickedPart series = chart.CalcClickedPart(onInterest.x, onInterest.y);
  EXPECT_EQ(series.series, &loan.interest);
  EXPECT_EQ(series.pointIndex, lastPoint);
  EXPECT_EQ(chart.CalcClickedPart(nearBottomAxis.x, nearBottomAxis.y).axis, &chart.BottomAxis);
  // Twelve pixels below the axis line is no longer the axis.
  EXPECT_EQ(chart.CalcClickedPart(nearBottomAxis.x, nearBottomAxis.y + 1).part, cpNone);

  // Without active series the chart area is no target.
  loan.balance.SetActive(false);
  // With both series off, the point that was cpChartRect must now give cpNone.
  loan.interest.SetActive(false);
  EXPECT_EQ(chart.CalcClickedPart(inArea.x, inArea.y).part, cpNone);
}

// test: A background press whose handler leaves CancelMouse set starts no zoom; clearing it lets
// the left press start a zoom drag.
TEST(ChartMouse, AnAssignedClickEventKeepsTheDragUnlessItClearsTheCancelFlag) {
  TwoLineChart loan;
  loan.PaintAt(1);
  TCustomChart& chart = loan.chart;
  const ui::Point inArea{chart.PlotRect.right - 30, chart.PlotRect.top + 20};
  int clicks = 0;
  bool letGo = false;
  // Counts every call and, once letGo is set, clears CancelMouse so the press goes on to start a
  // zoom.
  chart.OnClickBackground = [&](TCustomChart& c, const TChartMouseEvent&) {
    ++clicks;
    if (letGo) c.CancelMouse = false;
  };
  // The handler leaves the flag set here, so the press ends with the click event alone.
  chart.MouseDown(Press(TMouseButton::mbLeft, inArea.x, inArea.y));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(chart.Zoom.Active);
  // Ends this press so the next one starts from a released state.
  chart.MouseUp(Press(TMouseButton::mbLeft, inArea.x, inArea.y));

  letGo = true;
  chart.MouseDown(Press(TMouseButton::mbLeft, inArea.x, inArea.y));
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(chart.Zoom.Active);
  // A press during a drag is ignored.
  chart.MouseDown(Press(TMouseButton::mbRight, inArea.x, inArea.y));
  EXPECT_EQ(clicks, 2);
  // The right press during the zoom drag neither reaches the handler nor starts a pan.
  EXPECT_FALSE(chart.Pan.Active);
  chart.MouseUp(Press(TMouseButton::mbLeft, inArea.x, inArea.y));
  EXPECT_FALSE(chart.Zoom.Active);
}

// test: A single click on a point reaches the series' OnClick, then the chart's OnClickSeries; a
// double click reaches OnDblClick instead, then the chart handler again.
TEST(ChartMouse, ASeriesClickGoesToTheSeriesThenToTheChart) {
  TwoLineChart loan;
  loan.PaintAt(1);
  const int point = 4;
  const int x = loan.interest.PointX(point);
  const int y = loan.interest.PointY(point);
  std::vector<std::string> heard;
  loan.interest.OnClick = [&](TChartSeries&, int index, const TChartMouseEvent&) {
    heard.push_back("series " + std::to_string(index));
  };
  loan.interest.OnDblClick = [&](TChartSeries&, int, const TChartMouseEvent&) { heard.push_back("double"); };
  // Builds its text from the series title, so the expected "Zinsen" is the interest series' title.
  loan.chart.OnClickSeries = [&](TCustomChart&, TChartSeries& series, int index, const TChartMouseEvent&) {
    heard.push_back(series.Title() + " " + std::to_string(index));
  };
  loan.chart.MouseDown(Press(TMouseButton::mbLeft, x, y));
  loan.chart.MouseUp(Press(TMouseButton::mbLeft, x, y));
  // The same press as before, marked as a double click.
  TChartMouseEvent twice = Press(TMouseButton::mbLeft, x, y);
  twice.shift.doubleClick = true;
  loan.chart.MouseDown(twice);
  EXPECT_EQ(heard, (std::vector<std::string>{"series 4", "Zinsen 4", "double", "Zinsen 4"}));
}

TEST(ChartMouse, TheChartShowsASeriesCursorOverItsPoints) {
  TwoLineChart loan;
  loan.PaintAt(1);
  TCustomChart& chart = loan.chart;
  // A cross cursor differs from both the series cursor and the loaded cursor, so each change is
  // visible.
  chart.SetCursor(ui::crCross);
  loan.interest.SetCursor(crChartHand);
  const int x = loan.interest.PointX(6);
  const int y = loan.interest.PointY(6);
  // Over point 6 the series' cursor replaces the chart's.
  chart.MouseMove(Move(x, y));
  EXPECT_EQ(chart.Cursor(), crChartHand);
  // Off every point the chart's own cursor comes back.
  chart.MouseMove(Move(1, 1));
  EXPECT_EQ(chart.Cursor(), ui::crCross);
  // Leaving the control, or the series leaving the chart, gives the chart
  // the cursor it was loaded with.
  chart.MouseMove(Move(x, y));
  chart.MouseLeave();
  EXPECT_EQ(chart.Cursor(), chart.LoadedCursor);
  chart.MouseMove(Move(x, y));
  // Detaching the series while the mouse is over its point must also drop its cursor.
  loan.interest.SetParentChart(nullptr);
  EXPECT_EQ(chart.Cursor(), chart.LoadedCursor);
  // crChartHand maps to Qt's pointing hand shape.
  EXPECT_EQ(ui::CursorFor(crChartHand).shape(), Qt::PointingHandCursor);
}

// test: The allow handler clamps the bottom axis at 0 and refuses the left axis, and a
// right-button drag must scroll only the bottom axis and fire OnScroll once.
TEST(ChartMouse, OnAllowScrollMayChangeOrRefuseAnAxisScroll) {
  TwoLineChart loan;
  loan.PaintAt(1);
  TCustomChart& chart = loan.chart;
  int scrolls = 0;
  chart.OnScroll = [&scrolls](TCustomChart&) { ++scrolls; };
  // The bottom axis may not go below year 0; the left axis never moves.
  chart.OnAllowScroll = [&chart](TChartAxis& axis, double& minimum, double& maximum, bool& allow) {
    if (&axis == &chart.LeftAxis) allow = false;
    if (minimum < 0) {
      // Shifting both ends by the negative minimum keeps the span: -2..8 becomes 0..10.
      maximum -= minimum;
      minimum = 0;
    }
  };
  const double leftMaximum = chart.LeftAxis.Maximum();
  const int x = chart.PlotXCenter;
  const int y = chart.PlotYCenter;
  // A right-button drag of 200 pixels across and 30 down scrolls both axes unless refused.
  chart.MouseDown(Press(TMouseButton::mbRight, x, y));
  chart.MouseMove(Move(x + 200, y + 30));
  chart.MouseUp(Press(TMouseButton::mbRight, x + 200, y + 30));
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(chart.BottomAxis.Minimum(), 0);
  // The scrolled bottom axis leaves automatic scaling; the refused left axis stays automatic with
  // its old maximum.
  EXPECT_FALSE(chart.BottomAxis.Automatic());
  EXPECT_TRUE(chart.LeftAxis.Automatic());
  EXPECT_EQ(chart.LeftAxis.Maximum(), leftMaximum);
  EXPECT_TRUE(chart.Scrolled());
}

// test: Four animated steps give three intermediate repaints, each moving the bottom minimum a
// third of the remaining way, then the final range with one OnZoom.
TEST(ChartMouse, AnAnimatedZoomPaintsEachStepOnItsWayToTheTarget) {
  TwoLineChart loan;
  loan.PaintAt(1);
  TCustomChart& chart = loan.chart;
  chart.AnimatedZoom = true;
  chart.AnimatedZoomSteps = 4;
  std::vector<double> minimums;
  // Records the bottom minimum at each intermediate repaint.
  chart.OnRepaintNow = [&] { minimums.push_back(chart.BottomAxis.Minimum()); };
  int zooms = 0;
  chart.OnZoom = [&zooms](TCustomChart&) { ++zooms; };
  const double start = chart.BottomAxis.Minimum();
  chart.Zoom = {.X0 = chart.PlotRect.left + 100, .Y0 = chart.PlotRect.top + 10, .X1 = chart.PlotRect.left + 200,
                .Y1 = chart.PlotRect.top + 90};
  // The zoom target minimum is the bottom-axis value under the box's left edge.
  const double target = chart.BottomAxis.PixelToValue(chart.Zoom.X0);
  chart.ZoomRect();
  ASSERT_EQ(minimums.size(), 3u);
  // For start 0 and target 9: first 3, then 3 + (9 - 3) / 3 = 5.
  EXPECT_DOUBLE_EQ(minimums[0], start + (target - start) / 3);
  EXPECT_DOUBLE_EQ(minimums[1], minimums[0] + (target - minimums[0]) / 3);
  EXPECT_DOUBLE_EQ(chart.BottomAxis.Minimum(), target);
  // OnZoom fires once for the whole animation, not once per step.
  EXPECT_EQ(zooms, 1);
  EXPECT_TRUE(chart.Zoomed());
}

}  // namespace
}  // namespace chart
