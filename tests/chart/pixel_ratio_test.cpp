// A chart on a high-density screen: the back buffer has the screen's
// pixels, the layout stays in the chart's own pixels, and the rubber band
// still comes and goes over the finer buffer.

#include <gtest/gtest.h>

#include <QImage>

#include "chart_test_support.h"
#include "ui/bitmap.h"
#include "ui/picture.h"

namespace chart {
namespace {

TEST(PixelRatio, TheBufferAtRatioTwoIsTheChartsPictureReplayedAtTwice) {
  TwoLineChart loan;
  // The screen clips the series to the 3D outline, a recording to a
  // rectangle; unclipped, both draw the same figures.
  loan.chart.SetClipPoints(false);
  const QImage once = loan.PaintAt(1);
  const ui::Rect plotAtOne = loan.chart.PlotRect;
  EXPECT_EQ(once.size(), QSize(592, 254));

  const QImage twice = loan.PaintAt(2);
  EXPECT_EQ(twice.size(), QSize(1184, 508));
  EXPECT_EQ(loan.chart.BackBuffer()->LogicalWidth(), 592);
  // The layout is the chart's own, whatever the screen.
  EXPECT_EQ(loan.chart.PlotRect, plotAtOne);

  const ui::Picture picture = loan.chart.RecordToPicture({0, 0, 592, 254});
  ui::Bitmap replayed({.width = 1184, .height = 508});
  picture.Replay(replayed.GetCanvas(), {0, 0, 1184, 508});
  EXPECT_EQ(replayed.ToImage(), twice);
}

TEST(PixelRatio, TheRubberBandDrawnTwiceLeavesTheBufferAsItWas) {
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    TwoLineChart loan;
    const QImage clean = loan.PaintAt(ratio);
    int windowRequests = 0;
    loan.chart.OnRepaintRequest = [&windowRequests] { ++windowRequests; };
    loan.chart.Zoom.Activate(100, 60);
    loan.chart.Zoom.X1 = 300;
    loan.chart.Zoom.Y1 = 160;
    loan.chart.ToggleZoomBox();
    const QImage banded = loan.chart.BackBuffer()->ToImage();
    // The band's left edge, at the buffer's own pixels, and nothing inside.
    const auto device = [ratio](int logical) { return static_cast<int>(logical * ratio); };
    EXPECT_NE(banded.pixel(device(100), device(100)), clean.pixel(device(100), device(100)));
    EXPECT_EQ(banded.pixel(device(200), device(100)), clean.pixel(device(200), device(100)));
    loan.chart.ToggleZoomBox();
    EXPECT_EQ(loan.chart.BackBuffer()->ToImage(), clean);
    // Shown again twice; the chart itself was never drawn anew.
    EXPECT_EQ(windowRequests, 2);
    EXPECT_FALSE(loan.chart.BufferDirty);
  }
}

}  // namespace
}  // namespace chart
