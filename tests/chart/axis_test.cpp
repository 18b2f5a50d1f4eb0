/*
 * Tests chart axes: the label-step search and how axis ranges come from the series attached to a
 * chart. It covers linear, inverted and logarithmic mapping between values and pixels, margin
 * widening, setter checks, and label texts and sizes. The fixture builds a TestChart sized like
 * the program's chart with one attached series; tests then set PlotRect or the axis bounds
 * directly before measuring.
 */
#include "chart/chart_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "chart/chart_errors.h"
#include "chart/chart_series.h"
#include "chart_test_support.h"

namespace chart {
namespace {

TEST(LabelStep, NextStepCandidates) {
  std::vector<double> steps{1};
  while (steps.size() < 13) steps.push_back(NextLabelStep(steps.back()));
  EXPECT_EQ(steps, (std::vector<double>{1, 2, 5, 10, 50, 100, 200, 500, 1000, 5000, 10000, 20000, 40000}));
  // Below 1 the candidates double: 0.00001 × 2^17 = 1.31072 is the first one above 1, and from
  // there the next is 5.
  double small = 0.00001;
  while (small <= 1) small = NextLabelStep(small);
  EXPECT_DOUBLE_EQ(small, 1.31072);
  EXPECT_EQ(NextLabelStep(small), 5);
  EXPECT_EQ(NextLabelStep(3), 5);
}

// LabelStepFor takes the range, the axis length in pixels, the label size, the separation and a
// set increment, and returns the step between labels.
TEST(LabelStep, WorkedExamples) {
  struct Case {
    const char* name;
    double range;
    int length;
    int labelSize;
    int separation;
    double increment;
    double step;
  };
  const Case cases[] = {
      {"0..120000 on 200 px, height 14", 120000, 200, 14, 10, 0, 10000},
      {"0..123456 on 200 px", 123456, 200, 14, 10, 0, 10000},
      {"years 1..25 on 480 px", 24, 480, 12, 10, 0, 1},
      {"years 1..100 on 480 px, 18 px labels", 99, 480, 18, 10, 0, 5},
      {"first chart: 7850.02..100000 on 180 px", 100000 - 7850.02, 180, 14, 10, 0, 10000},
      {"no separation: no search", 120000, 200, 14, 0, 0, 1},
      {"no separation keeps the increment", 120000, 200, 14, 0, 7, 7},
      {"an increment is only enlarged", 120000, 200, 14, 10, 3000, 12000},
      {"a fitting increment stays", 120000, 200, 14, 10, 25000, 25000},
      {"empty range", 0, 200, 14, 10, 0, 0.00001},
      {"small range starts small", 0.5, 200, 14, 10, 0, 0.04096},
      {"no room for a label", 120000, 5, 20, 10, 0, 0.00001},
      {"label size 0 allows one label", 10, 100, 0, 10, 0, 10},
      {"a range beyond the counter", 1e12, 200, 14, 10, 0, 10000.0 * (1 << 23)},
      {"not a number", std::nan(""), 200, 14, 10, 0, 0.00001},
  };
  // With separation 0 no search runs, and the increment comes back, or 1 when it is 0. A too-dense
  // increment of 3000 grows to its multiple 12000. A range that is empty or not a number, or an
  // axis too short for one label, gives the first candidate 0.00001.
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(LabelStepFor(c.range, c.length, c.labelSize, c.separation, c.increment), c.step) << c.name;
  }
}

// A chart of the program's size with PlotRect (18, 8, 574, 246).
class AxisTest : public testing::Test {
 protected:
  // PlotRect 18..574 by 8..246 gives a plot 556 pixels wide and 238 high.
  void SetUp() override {
    chart.DrawBounds = {0, 0, 592, 254};
    chart.PlotRect = {18, 8, 574, 246};
    // Width and height are derived from PlotRect here, so every change of PlotRect must be
    // followed by this call, as SetPlotRect does.
    chart.RecalcWidthHeight();
    chart.SetSeparators({".", ","});
    series.SetParentChart(&chart);
  }
  void SetPlotRect(const ui::Rect& rect) {
    chart.PlotRect = rect;
    chart.RecalcWidthHeight();
  }

  TestChart chart;
  TChartSeries series;
};

TEST_F(AxisTest, EmptySeriesGiveAZeroRangeAtTheCentre) {
  // With no points every axis has range 0, and any value maps to the plot's centre.
  chart.UpdateAxisRanges();
  EXPECT_EQ(chart.LeftAxis.AxisRange, 0);
  EXPECT_EQ(chart.BottomAxis.AxisMinimum, 0);
  EXPECT_EQ(chart.BottomAxis.ValueToPixel(123), chart.PlotXCenter);
  EXPECT_EQ(chart.LeftAxis.ValueToPixel(-5), chart.PlotYCenter);
}

TEST_F(AxisTest, RangesComeFromTheActiveSeriesOnTheAxis) {
  series.AddPoint(1, 100000);
  series.AddPoint(14, 20000);
  TChartSeries interest;
  interest.SetParentChart(&chart);
  interest.AddPoint(1, 7850.02);
  interest.AddPoint(20, 9000);
  TChartSeries right;
  right.SetVertAxis(TVertAxis::aRightAxis);
  right.SetParentChart(&chart);
  right.AddPoint(0, -5);
  TChartSeries empty;
  empty.SetParentChart(&chart);
  TChartSeries inactive;
  inactive.SetParentChart(&chart);
  inactive.AddPoint(100, 1e9);
  inactive.SetActive(false);
  // Only active series with points count, so 1e9 from the inactive series never reaches the left
  // axis; the top axis, with no series, stays at range 0.
  chart.UpdateAxisRanges();
  EXPECT_EQ(chart.LeftAxis.AxisMinimum, 7850.02);
  EXPECT_EQ(chart.LeftAxis.AxisMaximum, 100000);
  EXPECT_EQ(chart.LeftAxis.AxisRange, 100000 - 7850.02);
  EXPECT_EQ(chart.BottomAxis.AxisMinimum, 0);  // the right-axis series is on the bottom axis too
  EXPECT_EQ(chart.BottomAxis.AxisMaximum, 20);
  EXPECT_EQ(chart.RightAxis.AxisMinimum, -5);
  EXPECT_EQ(chart.TopAxis.AxisRange, 0);

  chart.LeftAxis.SetAutomaticMaximum(false);  // keeps the last maximum
  EXPECT_FALSE(chart.LeftAxis.Automatic());
  series.AddPoint(15, 200000);
  chart.UpdateAxisRanges();
  EXPECT_EQ(chart.LeftAxis.AxisMaximum, 100000);
}

TEST_F(AxisTest, ValuesToPixelsAndBack) {
  TChartAxis& bottom = chart.BottomAxis;
  TChartAxis& left = chart.LeftAxis;
  // Bottom: 556 units on 556 pixels, one per pixel from x = 18. Left: 2380 units on 238 pixels,
  // ten per pixel upward from y = 246.
  bottom.AxisMinimum = 0;
  bottom.AxisMaximum = bottom.AxisRange = 556;
  left.AxisMinimum = 0;
  left.AxisMaximum = left.AxisRange = 2380;
  struct Case {
    double value;
    int pixel;
  };
  // Halves round to even: 100.5 lands on 118.5 and gives 118, and 101.5 lands on 119.5 and gives
  // 120. Values outside the range map outside the plot, -10 to 8.
  const Case xCases[] = {{0, 18}, {556, 574}, {100.5, 118}, {101.5, 120}, {-10, 8}};
  for (const Case& c : xCases) EXPECT_EQ(bottom.ValueToPixel(c.value), c.pixel) << c.value;
  // 1005 is 100.5 pixels up, at 145.5, giving 146; 1015 lands on 144.5 and gives 144.
  const Case yCases[] = {{0, 246}, {2380, 8}, {1005, 146}, {1015, 144}, {-100, 256}};
  for (const Case& c : yCases) EXPECT_EQ(left.ValueToPixel(c.value), c.pixel) << c.value;
  EXPECT_EQ(bottom.PixelToValue(118), 100);
  EXPECT_EQ(left.PixelToValue(8), 2380);
  EXPECT_EQ(left.PixelToValue(246), 0);
  // Far outside the range the pixel stays far outside, without overflow.
  EXPECT_GT(bottom.ValueToPixel(1e300), 32766);
  EXPECT_GT(left.ValueToPixel(-1e300), 32766);

  // Inverted axes swap the ends, so 0 goes to the right and to the top.
  bottom.SetInverted(true);
  left.SetInverted(true);
  EXPECT_EQ(bottom.ValueToPixel(0), 574);
  EXPECT_EQ(left.ValueToPixel(0), 8);
  EXPECT_EQ(bottom.PixelToValue(574), 0);
  EXPECT_EQ(left.PixelToValue(8), 0);
  EXPECT_EQ(left.PixelToValue(246), 2380);

  // On a plot of zero size any pixel gives the axis minimum, 0.
  SetPlotRect({18, 8, 18, 8});
  EXPECT_EQ(bottom.PixelToValue(30), 0);
}

TEST_F(AxisTest, LogarithmicMapping) {
  TChartAxis& bottom = chart.BottomAxis;
  // Three decades, 1 to 1000, on 300 pixels give 100 pixels per decade, so 10 is at 100 and 100 at
  // 200.
  SetPlotRect({0, 0, 300, 100});
  bottom.AxisMinimum = 1;
  bottom.AxisMaximum = 1000;
  bottom.AxisRange = 999;
  bottom.SetLogarithmic(false);
  bottom.SetLogarithmic(true);  // no series: 0..0 is allowed
  bottom.AxisMinimum = 1;
  bottom.AxisMaximum = 1000;
  EXPECT_EQ(bottom.ValueToPixel(10), 100);
  EXPECT_EQ(bottom.ValueToPixel(1000), 300);
  // Zero and negative values have no logarithm and go to the left edge.
  EXPECT_EQ(bottom.ValueToPixel(0), 0);
  EXPECT_EQ(bottom.ValueToPixel(-3), 0);
  EXPECT_NEAR(bottom.PixelToValue(200), 100, 1e-9);
  // Equal bounds map every value to the middle, 300 / 2 = 150.
  bottom.AxisMaximum = 1;
  EXPECT_EQ(bottom.ValueToPixel(5), 150);
}

TEST_F(AxisTest, MarginWideningKeepsTheMarginsInside) {
  SetPlotRect({0, 0, 100, 100});
  TChartAxis& bottom = chart.BottomAxis;
  bottom.AxisMinimum = 0;
  bottom.AxisMaximum = bottom.AxisRange = 100;
  // With 10-pixel margins 80 pixels remain for 100 units, 1.25 units per pixel, so each margin
  // adds 12.5 units while PlotRect stays.
  bottom.AdjustMaxMinRect(10, 10);
  EXPECT_EQ(bottom.AxisMinimum, -12.5);
  EXPECT_EQ(bottom.AxisMaximum, 112.5);
  EXPECT_EQ(bottom.AxisRange, 125);
  EXPECT_EQ(chart.PlotRect, (ui::Rect{0, 0, 100, 100}));
  EXPECT_EQ(chart.PlotWidth, 100);

  TChartAxis& left = chart.LeftAxis;
  left.SetInverted(true);
  left.AxisMinimum = 0;
  left.AxisMaximum = left.AxisRange = 100;
  // The 20-pixel margin adds 20 × 1.25 = 25 units, here to the maximum.
  left.AdjustMaxMinRect(0, 20);
  // Inverted, the bottom shows the top of the range.
  EXPECT_EQ(left.AxisMinimum, 0);
  EXPECT_EQ(left.AxisMaximum, 125);
}

TEST_F(AxisTest, SetterErrorsKeepTheOldValue) {
  TChartAxis& axis = chart.LeftAxis;
  axis.SetMaximum(10);
  const std::function<void()> setters[] = {
      [&] { axis.SetIncrement(-1); },        [&] { axis.SetMinimum(11); },
      [&] { axis.SetMaximum(-1); },          [&] { axis.SetLabelsSeparation(-1); },
      [&] { axis.SetLabelsAngle(361); },     [&] { axis.SetLabelsAngle(-1); },
      [&] { axis.Title.SetAngle(400); },
  };
  const char* messages[] = {
      "Axis increment must be >= 0",
      "Axis Minimum Value must be <= Maximum",
      "Axis Maximum Value must be >= Minimum",
      "Labels Separation % must be greater than 0",
      "Axis Labels Angle must be between 0 and 359 degrees",
      "Axis Labels Angle must be between 0 and 359 degrees",
      "Axis Title Angle must be between 0 and 359 degrees",
  };
  for (size_t i = 0; i < std::size(setters); ++i) {
    try {
      setters[i]();
      ADD_FAILURE() << messages[i];
    } catch (const base::Error& e) {
      EXPECT_EQ(e.Message(), messages[i]);
    }
  }
  EXPECT_THROW(axis.SetIncrement(-1), AxisException);
  EXPECT_THROW(axis.SetLabelsAngle(361), ChartException);
  EXPECT_EQ(axis.Increment(), 0);
  EXPECT_EQ(axis.Minimum(), 0);
  // Minimum 11 above the maximum 10 and maximum -1 below the minimum 0 were both refused.
  EXPECT_EQ(axis.Maximum(), 10);
  EXPECT_EQ(axis.LabelsSeparation(), 10);
  EXPECT_EQ(axis.Title.Angle(), 90);
  // 0 passes the separation check, and an angle of 360 is stored as 0.
  axis.SetLabelsSeparation(0);
  axis.SetLabelsAngle(360);
  EXPECT_EQ(axis.LabelsAngle(), 0);

  chart.Loading = true;  // a stored form sets bounds in any order
  // 50 is accepted above the maximum 10 while Loading is set.
  axis.SetMinimum(50);
  EXPECT_EQ(axis.Minimum(), 50);
}

TEST_F(AxisTest, LogarithmicNeedsPositiveValueAxis) {
  series.AddPoint(1, -5);
  try {
    // The series' -5 on the left axis rules out a logarithmic scale, and the flag stays off.
    chart.LeftAxis.SetLogarithmic(true);
    FAIL();
  } catch (const AxisException& e) {
    EXPECT_STREQ(e.what(), "Logarithmic Axis Min and Max values should be >= 0");
  }
  EXPECT_FALSE(chart.LeftAxis.Logarithmic());
  series.XValues().SetDateTime(true);
  try {
    chart.BottomAxis.SetLogarithmic(true);
    FAIL();
  } catch (const AxisException& e) {
    EXPECT_STREQ(e.what(), "DateTime Axis cannot be Logarithmic");
  }
}

TEST_F(AxisTest, AutomaticFlagsAndSetRange) {
  TChartAxis& axis = chart.BottomAxis;
  axis.SetAutomatic(false);
  EXPECT_FALSE(axis.AutomaticMinimum());
  EXPECT_FALSE(axis.AutomaticMaximum());
  axis.SetAutomatic(true);
  EXPECT_TRUE(axis.AutomaticMinimum());
  axis.SetAutomaticMinimum(false);
  EXPECT_FALSE(axis.Automatic());
  EXPECT_TRUE(axis.AutomaticMaximum());

  axis.SetAutomatic(true);
  // SetMinMax turns the automatic bounds off and puts reversed bounds in order, so 9 and 3 become
  // 3..9.
  axis.SetMinMax(9, 3);
  EXPECT_FALSE(axis.Automatic());
  EXPECT_FALSE(axis.AutomaticMaximum());
  EXPECT_EQ(axis.Minimum(), 3);
  EXPECT_EQ(axis.Maximum(), 9);
  // A span of 0.0005 is widened to 0.0015 by raising the maximum only.
  axis.SetMinMax(5, 5.0005);
  EXPECT_EQ(axis.Minimum(), 5);
  EXPECT_DOUBLE_EQ(axis.Maximum(), 5.0015);
}

TEST_F(AxisTest, LabelTextsUseTheChartSeparators) {
  TChartAxis& left = chart.LeftAxis;
  EXPECT_EQ(left.LabelValue(120000), "120.000");
  // Decimals are kept to three places: 7850.0234 shows as 7.850,023.
  EXPECT_EQ(left.LabelValue(7850.0234), "7.850,023");
  // A value label reaches the handler with no series and index -1, and the handler may rewrite the
  // text.
  chart.OnGetAxisLabel = [](TChartAxis&, TChartSeries* s, int index, std::string& text) {
    text = (s == nullptr && index == -1 ? "DM " : "?") + text;
  };
  EXPECT_EQ(left.LabelValue(10000), "DM 10.000");
  series.AddPoint(1, 1);
  series.YValues().SetDateTime(true);
  EXPECT_EQ(left.LabelValue(-1), "");
}

TEST_F(AxisTest, LabelStepAndWidthOfTheFirstChart) {
  // The left axis of the program's first chart after 100000 / 8 / 1000.
  series.AddPoint(1, 100000);
  series.AddPoint(14, 7850.02);
  SetPlotRect({60, 30, 500, 210});
  ui::Font font = chart.LeftAxis.LabelsFont();
  font.height = -14;  // 14 pixels high, 7 wide per character
  chart.LeftAxis.SetLabelsFont(font);
  chart.UpdateAxisRanges();
  EXPECT_EQ(chart.LeftAxis.LabelSize(), 14);
  // The range 7850.02..100000 on 180 pixels with 14-pixel labels gives steps of 10000.
  EXPECT_EQ(chart.LeftAxis.ComputeLabelStep(), 10000);
  // The labels of 100000 and of 0 are measured: "100.000" and a blank.
  EXPECT_EQ(chart.LeftAxis.MaxLabelsWidth(), 8 * 7);
  chart.LeftAxis.SetRoundFirstLabel(false);  // 7.850,02 is the wider then
  EXPECT_EQ(chart.LeftAxis.MaxLabelsWidth(), 9 * 7);

  // The bottom axis measures the label texts: "14" is 10 pixels wide.
  EXPECT_EQ(chart.BottomAxis.LabelSize(), 10);
  EXPECT_EQ(chart.BottomAxis.ComputeLabelStep(), 1);
  chart.BottomAxis.SetLabelsAngle(90);
  EXPECT_EQ(chart.BottomAxis.LabelSize(), 11);
}

TEST_F(AxisTest, EffectiveLabelStyle) {
  EXPECT_EQ(chart.BottomAxis.EffectiveLabelStyle(), TAxisLabelStyle::talValue);
  EXPECT_EQ(chart.RightAxis.EffectiveLabelStyle(), TAxisLabelStyle::talNone);
  EXPECT_EQ(chart.RightAxis.MaxLabelsWidth(), 0);
  series.AddPoint(1, 5, "Jan");
  series.AddPoint(2, 6, "Februar");
  // Point texts switch the bottom axis, where the x values lie, to text labels; the left axis
  // keeps values.
  EXPECT_EQ(chart.BottomAxis.EffectiveLabelStyle(), TAxisLabelStyle::talText);
  EXPECT_EQ(chart.LeftAxis.EffectiveLabelStyle(), TAxisLabelStyle::talValue);
  // The width follows the longer text, "Februar" with 7 characters.
  EXPECT_EQ(chart.BottomAxis.MaxLabelsWidth(), 7 * 5);
  chart.BottomAxis.SetLabelStyle(TAxisLabelStyle::talMark);
  EXPECT_EQ(chart.BottomAxis.EffectiveLabelStyle(), TAxisLabelStyle::talMark);
  series.SetActive(false);
  // With the only series inactive, talAuto resolves to no labels.
  chart.LeftAxis.SetLabelStyle(TAxisLabelStyle::talAuto);
  EXPECT_EQ(chart.LeftAxis.EffectiveLabelStyle(), TAxisLabelStyle::talNone);
}

}  // namespace
}  // namespace chart
