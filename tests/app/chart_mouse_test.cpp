// Mouse zoom and scroll on the chart widget, driven by real mouse events:
// left drags zoom and undo, right drags scroll, the wheel zooms, and a
// right click that did not scroll opens the page's popup menu.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/chart_pages.h"
#include "app/chart_view.h"
#include "ui/bitmap.h"

namespace app {
namespace {

// A snapshot of one axis: its two limits and whether the axis chooses them itself, taken before a
// mouse action so the axis can be compared with it afterwards.
struct Range {
  double minimum;
  double maximum;
  bool automatic;
};

// The three values are copied when called, so later zooms or scrolls on the axis leave the
// snapshot as it was.
Range RangeOf(const chart::TChartAxis& axis) { return {axis.Minimum(), axis.Maximum(), axis.Automatic()}; }

// Chart1 of the program with twenty years of data on a page of its own,
// painted once, so the axes map pixels by that paint.
class ChartMouseTest : public ::testing::Test {
 protected:
  // Twenty yearly points per series give the automatic axes real spans to shrink or move. For
  // example, year 1 holds 96000 and 3000, and year 20 holds 20000 and 60000.
  void SetUp() override {
    for (int year = 1; year <= 20; ++year) {
      chart.Series0.AddPoint(year, 100000.0 - 4000.0 * year);
      chart.Series1.AddPoint(year, 3000.0 * year);
    }
    // The view fills the page with no margins, so it takes the page's whole 592 x 254.
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    // With a custom policy, a menu request on the page emits customContextMenuRequested instead of
    // showing a menu, and the lambda counts these requests, so tests see when a right click
    // reached the page.
    page.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&page, &QWidget::customContextMenuRequested, [this](const QPoint&) { ++menus; });
    // Counts full drawings of the chart only; a repaint that copies the unchanged back buffer
    // leaves it alone, which lets tests tell a redraw from a mere repaint.
    chart.Chart.OnAfterDraw = [this](chart::TCustomChart&) { ++draws; };
    page.resize(592, 254);
    page.show();
    // Waiting for exposure and then running the event loop lets the first paint fill the back
    // buffer, so PixelToValue maps by that layout and draw counts start from a settled chart.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
    ASSERT_FALSE(chart.Chart.BufferDirty);
  }

  // Press, one move, release; then the paints that follow.
  void Drag(Qt::MouseButton button, QPoint from, QPoint to) {
    // Only one move lies between press and release, so the view sees the whole distance in one
    // step; processEvents afterwards runs the queued repaint so draws is current.
    QTest::mousePress(view, button, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, button, {}, to);
    QApplication::processEvents();
  }

  chart::TChartAxis& Bottom() { return chart.Chart.BottomAxis; }
  chart::TChartAxis& Left() { return chart.Chart.LeftAxis; }
  // A point inside the chart rectangle.
  QPoint Middle() const { return {chart.Chart.PlotXCenter, chart.Chart.PlotYCenter}; }

  // Declaration order matters: page is destroyed before chart, and page, as the view's parent
  // through the layout, deletes the view, so the view never outlives the chart it draws.
  LoanChart chart{kChart1Page};
  QWidget page;
  ChartView* view = new ChartView(chart.Chart);
  int draws = 0;
  int menus = 0;
};

TEST_F(ChartMouseTest, LeftDragsZoomDownRightAndUndoOtherwise) {
  // Starting 40 left of and 30 above the centre keeps both later 20 x 20 bands inside the plot.
  const QPoint from = Middle() - QPoint(40, 30);
  const Range bottom = RangeOf(Bottom());
  const Range left = RangeOf(Left());

  // Not more than 16 pixels both ways: nothing happens.
  Drag(Qt::LeftButton, from, from + QPoint(10, 50));
  // The unchanged minimum and Zoomed() staying false show the short drag left no saved zoom state
  // behind.
  EXPECT_TRUE(Bottom().Automatic());
  EXPECT_EQ(Bottom().Minimum(), bottom.minimum);
  EXPECT_FALSE(chart.Chart.Zoomed());

  // 20 x 20 down-right: every axis shows the rubber band's values.
  const QPoint to = from + QPoint(20, 20);
  // The expected limits are read before the drag, while the axes still map pixels by the unzoomed
  // paint.
  const double x0 = Bottom().PixelToValue(from.x());
  const double x1 = Bottom().PixelToValue(to.x());
  const double y0 = Left().PixelToValue(from.y());
  const double y1 = Left().PixelToValue(to.y());
  const int drawsBefore = draws;
  Drag(Qt::LeftButton, from, to);
  EXPECT_TRUE(chart.Chart.Zoomed());
  EXPECT_FALSE(Bottom().Automatic());
  EXPECT_DOUBLE_EQ(Bottom().Minimum(), x0);
  EXPECT_DOUBLE_EQ(Bottom().Maximum(), x1);
  // Pixel y grows downward while values grow upward, so the band's lower edge, to.y(), gives the
  // new minimum and from.y() the maximum.
  EXPECT_DOUBLE_EQ(Left().Minimum(), y1);
  EXPECT_DOUBLE_EQ(Left().Maximum(), y0);
  EXPECT_EQ(draws, drawsBefore + 1);

  // 20 x 20 up-right: the automatic ranges are back.
  Drag(Qt::LeftButton, to, to + QPoint(20, -20));
  // An up-right drag is not down-right, so it undoes the zoom and the ranges return to the
  // snapshot taken before it.
  EXPECT_FALSE(chart.Chart.Zoomed());
  EXPECT_TRUE(Bottom().Automatic());
  EXPECT_TRUE(Left().Automatic());
  EXPECT_DOUBLE_EQ(Bottom().Minimum(), bottom.minimum);
  EXPECT_DOUBLE_EQ(Bottom().Maximum(), bottom.maximum);
  EXPECT_DOUBLE_EQ(Left().Maximum(), left.maximum);
}

// With no zoom or scroll saved, an undo still fires OnUndoZoom and draws once, while both axes
// stay automatic.
TEST_F(ChartMouseTest, UndoWithoutASavedStateOnlyTellsAndRepaints) {
  int undos = 0;
  chart.Chart.OnUndoZoom = [&undos](chart::TCustomChart&) { ++undos; };
  const int drawsBefore = draws;
  Drag(Qt::LeftButton, Middle(), Middle() - QPoint(20, 20));
  EXPECT_EQ(undos, 1);
  EXPECT_EQ(draws, drawsBefore + 1);
  EXPECT_TRUE(Bottom().Automatic());
  EXPECT_TRUE(Left().Automatic());
}

TEST_F(ChartMouseTest, ZoomDisallowedDoesNothing) {
  // With AllowZoom off, even a 30 x 30 down-right drag starts no rubber band and causes no draw.
  chart.Chart.AllowZoom = false;
  const int drawsBefore = draws;
  Drag(Qt::LeftButton, Middle(), Middle() + QPoint(30, 30));
  EXPECT_TRUE(Bottom().Automatic());
  EXPECT_FALSE(chart.Chart.Zoom.Active);
  EXPECT_EQ(draws, drawsBefore);
}

TEST_F(ChartMouseTest, ScrollRightAndBackReturnsTheRanges) {
  const Range bottom = RangeOf(Bottom());
  const Range left = RangeOf(Left());
  // The press and moves are sent without a release, so the axis can be checked while the right
  // button is still held.
  QTest::mousePress(view, Qt::RightButton, {}, Middle());
  QTest::mouseMove(view, Middle() + QPoint(10, 0));
  // Dragging to the right shows smaller values.
  EXPECT_LT(Bottom().Minimum(), bottom.minimum);
  EXPECT_FALSE(Bottom().Automatic());
  // Moving back to the press point while still pressed scrolls by the opposite amount; the left
  // axis, whose values reach the tens of thousands, gets the looser tolerance.
  QTest::mouseMove(view, Middle());
  QTest::mouseRelease(view, Qt::RightButton, {}, Middle());
  QApplication::processEvents();
  EXPECT_NEAR(Bottom().Minimum(), bottom.minimum, 1e-9);
  EXPECT_NEAR(Bottom().Maximum(), bottom.maximum, 1e-9);
  EXPECT_NEAR(Left().Minimum(), left.minimum, 1e-6);
  EXPECT_NEAR(Left().Maximum(), left.maximum, 1e-6);
  // A scroll saved the automatic ranges: a drag up-left brings them back.
  Drag(Qt::LeftButton, Middle(), Middle() - QPoint(20, 20));
  EXPECT_TRUE(Bottom().Automatic());
}

TEST_F(ChartMouseTest, LeavingTheChartAreaEndsTheScrollForGood) {
  QTest::mousePress(view, Qt::RightButton, {}, Middle());
  QTest::mouseMove(view, Middle() + QPoint(10, 0));
  const Range scrolled = RangeOf(Bottom());
  // The move to (2, 2) leaves the chart area; the following move 60 pixels right no longer
  // scrolls, so the range stays where the first 10-pixel move left it.
  QTest::mouseMove(view, {2, 2});
  QTest::mouseMove(view, Middle() + QPoint(60, 0));
  QTest::mouseRelease(view, Qt::RightButton, {}, Middle() + QPoint(60, 0));
  EXPECT_EQ(Bottom().Minimum(), scrolled.minimum);
  EXPECT_EQ(Bottom().Maximum(), scrolled.maximum);
}

TEST_F(ChartMouseTest, HorizontalPanningKeepsTheVerticalAxes) {
  // pmHorizontal drops the 25-pixel vertical part of the right drag: the left axis keeps its
  // automatic range while the bottom axis moves.
  chart.Chart.AllowPanning = chart::TPanningMode::pmHorizontal;
  const Range left = RangeOf(Left());
  Drag(Qt::RightButton, Middle(), Middle() + QPoint(15, 25));
  EXPECT_TRUE(Left().Automatic());
  EXPECT_EQ(Left().Minimum(), left.minimum);
  EXPECT_FALSE(Bottom().Automatic());
}

TEST_F(ChartMouseTest, RightClickOpensThePageMenuButAScrollDoesNot) {
  // A 30-pixel right drag scrolls and so asks for no menu; a later click without a move at the
  // same place does.
  Drag(Qt::RightButton, Middle(), Middle() + QPoint(30, 0));
  EXPECT_EQ(menus, 0);
  EXPECT_FALSE(Bottom().Automatic());
  QTest::mouseClick(view, Qt::RightButton, {}, Middle());
  EXPECT_EQ(menus, 1);
  // Outside the chart area nothing scrolls: the menu opens as well.
  QTest::mouseClick(view, Qt::RightButton, {}, {3, 3});
  EXPECT_EQ(menus, 2);
  // The menu key asks the page at once.
  QContextMenuEvent key(QContextMenuEvent::Keyboard, Middle(), view->mapToGlobal(Middle()));
  // sendEvent delivers at once, so the count can be checked on the next line.
  QApplication::sendEvent(view, &key);
  EXPECT_EQ(menus, 3);
}

TEST_F(ChartMouseTest, RubberBandIsDrawnOverTheBufferWithoutRepaintingTheChart) {
  // While the left button is held, each move draws the band onto the back buffer itself, so the
  // buffer changes but draws does not.
  const QImage before = chart.Chart.BackBuffer()->ToImage();
  const int drawsBefore = draws;
  QTest::mousePress(view, Qt::LeftButton, {}, Middle());
  QTest::mouseMove(view, Middle() + QPoint(25, 15));
  QApplication::processEvents();
  QTest::mouseMove(view, Middle() + QPoint(40, 20));
  QApplication::processEvents();
  const QImage during = chart.Chart.BackBuffer()->ToImage();
  EXPECT_NE(during, before);
  // The band's corner shows in the widget's own picture.
  EXPECT_NE(view->grab().toImage().pixel(Middle() + QPoint(39, 10)), before.pixel(Middle() + QPoint(39, 10)));
  // Back inside 16 pixels: released, the band goes and nothing else changed.
  QTest::mouseMove(view, Middle() + QPoint(10, 5));
  QTest::mouseRelease(view, Qt::LeftButton, {}, Middle() + QPoint(10, 5));
  QApplication::processEvents();
  // Image equality with the snapshot, while draws stayed the same, shows the band was removed by
  // restoring the buffer's pixels rather than by drawing the chart again.
  EXPECT_EQ(chart.Chart.BackBuffer()->ToImage(), before);
  EXPECT_EQ(draws, drawsBefore);
}

TEST_F(ChartMouseTest, WheelZoomsAroundTheMouseAndADragUpLeftUndoesIt) {
  const QPoint at = Middle() + QPoint(50, -20);
  const double valueX = Bottom().PixelToValue(at.x());
  const double valueY = Left().PixelToValue(at.y());
  const double span = Bottom().Maximum() - Bottom().Minimum();
  // One wheel notch of 120 units at a point off the centre narrows the bottom span to 80 per cent,
  // so a span of 19 would become 15.2.
  QWheelEvent wheel(at, view->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
  QApplication::processEvents();
  EXPECT_NEAR(Bottom().Maximum() - Bottom().Minimum(), span * 0.8, 1e-9);
  // The tolerance is one pixel's worth of value, span divided by plot width, allowing the point
  // under the mouse to move by rounding only.
  EXPECT_NEAR(Bottom().PixelToValue(at.x()), valueX, span / chart.Chart.PlotWidth);
  EXPECT_NEAR(Left().PixelToValue(at.y()), valueY, (Left().Maximum() - Left().Minimum()) / chart.Chart.PlotHeight);
  // The wheel zoom saved the ranges like a drag zoom, so an up-left drag restores both automatic
  // axes.
  Drag(Qt::LeftButton, Middle(), Middle() - QPoint(20, 20));
  EXPECT_TRUE(Bottom().Automatic());
  EXPECT_TRUE(Left().Automatic());
}

TEST_F(ChartMouseTest, NewDataKeepAZoomedChartsRangesUntilTheUndo) {
  // An 80 x 80 down-right drag zooms before all data is replaced by thirty years of one series,
  // which must not reset the manual ranges.
  Drag(Qt::LeftButton, Middle() - QPoint(40, 40), Middle() + QPoint(40, 40));
  const Range zoomed = RangeOf(Bottom());
  chart.Series0.ClearPoints();
  chart.Series1.ClearPoints();
  for (int year = 1; year <= 30; ++year) chart.Series0.AddPoint(year, 1000.0 * year);
  QApplication::processEvents();
  EXPECT_EQ(Bottom().Minimum(), zoomed.minimum);
  EXPECT_EQ(Bottom().Maximum(), zoomed.maximum);
  Drag(Qt::LeftButton, Middle(), Middle() - QPoint(20, 20));
  QApplication::processEvents();
  // After the undo the bottom axis fits the new data, years 1 to 30, not the twenty years the test
  // began with.
  EXPECT_EQ(Bottom().Minimum(), 1);
  EXPECT_EQ(Bottom().Maximum(), 30);
}

}  // namespace
}  // namespace app
