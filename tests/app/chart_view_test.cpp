// The chart widget: buffered paint, merged repaint requests, resizing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "app/chart_pages.h"
#include "app/chart_view.h"
#include "ui/bitmap.h"

namespace app {
namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

TEST(ChartViewTest, BufferedPaintMergedRepaintsAndResize) {
  LoanChart page(kChart1Page);
  int draws = 0;
  page.Chart.OnAfterDraw = [&draws](chart::TCustomChart&) { ++draws; };
  ChartView view(page.Chart);
  PaintCounter counter;
  view.installEventFilter(&counter);
  view.resize(592, 254);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  QCoreApplication::processEvents();
  EXPECT_EQ(page.Chart.Width(), 592);
  EXPECT_EQ(page.Chart.Height(), 254);
  ASSERT_NE(page.Chart.BackBuffer(), nullptr);
  EXPECT_EQ(page.Chart.BackBuffer()->Width(), 592);
  EXPECT_FALSE(page.Chart.BufferDirty);

  // A calculation's many point additions end in one paint.
  const int paintsBefore = counter.paints;
  const int drawsBefore = draws;
  for (int year = 1; year <= 20; ++year) {
    page.Series0.AddPoint(year, 1000.0 * year);
    page.Series1.AddPoint(year, 50.0 * year);
  }
  EXPECT_TRUE(page.Chart.BufferDirty);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, paintsBefore + 1);
  EXPECT_EQ(draws, drawsBefore + 1);

  // A paint of the unchanged chart copies the buffer and draws nothing.
  view.repaint();
  EXPECT_EQ(counter.paints, paintsBefore + 2);
  EXPECT_EQ(draws, drawsBefore + 1);

  // A new size marks the buffer stale and draws anew at that size.
  view.resize(400, 200);
  EXPECT_TRUE(page.Chart.BufferDirty);
  QCoreApplication::processEvents();
  EXPECT_EQ(draws, drawsBefore + 2);
  EXPECT_EQ(page.Chart.BackBuffer()->Width(), 400);
  EXPECT_EQ(page.Chart.BackBuffer()->Height(), 200);
}

}  // namespace
}  // namespace app
