/*
 * Tests TChartSeries. Points sit in slots kept in x order, so AddPoint returns the slot a point
 * lands in, and the getters for value, colour and label follow that slot. A point's colour is
 * resolved when read, from its own colour, the palette or the series colour. A series joined to a
 * TestChart requests repaints through it, and the tests count these after resetting the counter. A
 * series given another series as data source mirrors that source's changes.
 */
#include "chart/chart_series.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/chart_errors.h"
#include "chart/series_function.h"
#include "chart/series_pointer.h"
#include "chart_test_support.h"
#include "ui/message_box.h"

namespace chart {
namespace {

const NumberSeparators kGerman{".", ","};

TEST(ChartSeries, PointSlotsFollowTheOrderedPositions) {
  TChartSeries series;
  // The x values 3, 1 and 2 land at 0, 0 and 1. Each point goes to its place in ascending x, and
  // the returned slot is that place, not the point count.
  EXPECT_EQ(series.AddPoint(3, 30, "c", clBlue), 0);
  EXPECT_EQ(series.AddPoint(1, 10, "", clRed), 0);
  EXPECT_EQ(series.AddPoint(2, 20, "b"), 1);
  ASSERT_EQ(series.PointCount(), 3);
  const double ys[] = {10, 20, 30};
  // The point added without a colour holds AutoColor, which PointColor resolves to the series
  // colour only when read. That is why setting green after the adds still applies to it.
  const TColor colors[] = {clRed, AutoColor, clBlue};
  const char* labels[] = {"", "b", "c"};
  series.SetSeriesColor(clGreen);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(series.XValueAt(i), i + 1);
    EXPECT_EQ(series.YValueAt(i), ys[i]);
    EXPECT_EQ(series.PointColor(i), colors[i] == AutoColor ? clGreen : colors[i]);
    EXPECT_EQ(series.LabelAt(i), labels[i]);
  }
  // Beyond the slots: the series colour and no label.
  EXPECT_EQ(series.PointColor(3), clGreen);
  EXPECT_EQ(series.LabelAt(7), "");
  // Unlike the colour and label getters, the value getter has no fallback past the last slot and
  // throws.
  EXPECT_THROW(series.YValueAt(3), ListIndexError);

  // Deleting slot 0 shifts the later points down, and the minimum is taken again from the 20 and
  // 30 that are left.
  series.DeletePoint(0);
  EXPECT_EQ(series.PointCount(), 2);
  EXPECT_EQ(series.LabelAt(0), "b");
  EXPECT_EQ(series.PointColor(1), clBlue);
  EXPECT_EQ(series.YMinimum(), 20);
  // The out-of-range delete throws without changing anything, so the count stays 2.
  EXPECT_THROW(series.DeletePoint(2), ListIndexError);
  EXPECT_EQ(series.PointCount(), 2);
}

TEST(ChartSeries, AddValueAndGapUseThePointCount) {
  TChartSeries series;
  // AddValue and AddGap take the current point count as x. The gap, added second, gets x 1, y 0
  // and clNone as colour, and it keeps its label.
  series.AddValue(7);
  series.AddGap("Lücke");
  EXPECT_EQ(series.XValueAt(1), 1);
  EXPECT_EQ(series.YValueAt(1), 0);
  EXPECT_EQ(series.PointColor(1), clNone);
  EXPECT_EQ(series.LabelAt(1), "Lücke");
}

TEST(ChartSeries, ColorEachPointUsesThePaletteUntilSwitchedOff) {
  TChartSeries series;
  series.SetSeriesColor(clGreen);
  series.AddValue(1);
  series.AddValue(2, "", clBlue);
  series.AddValue(3);
  // With each point coloured, a point without its own colour takes the palette entry at its index,
  // red at 0 and yellow at 2. Point 1 keeps its own blue.
  series.SetColorEachPoint(true);
  EXPECT_EQ(series.PointColor(0), clRed);
  EXPECT_EQ(series.PointColor(1), clBlue);
  EXPECT_EQ(series.PointColor(2), clYellow);
  series.SetColorEachPoint(false);  // forgets the points' own colours
  EXPECT_EQ(series.PointColor(1), clGreen);
}

TEST(ChartSeries, EventsAndRepaintRequests) {
  std::vector<std::string> log;  // outlives the series, whose end clears it
  TestChart chart;
  TChartSeries series;
  series.SetParentChart(&chart);
  series.OnAfterAdd = [&](TChartSeries&, int index) { log.push_back("add " + std::to_string(index)); };
  series.OnClearValues = [&](TChartSeries&) { log.push_back("clear"); };
  // The counter is reset here so that only the repaints from the steps below are counted.
  chart.repaints = 0;
  series.AddPoint(1, 1);
  EXPECT_EQ(chart.repaints, 1);
  // A handler that returns false vetoes the add: AddPoint returns -1, stores nothing, fires no
  // OnAfterAdd and requests no repaint.
  series.OnBeforeAdd = [](TChartSeries&) { return false; };
  EXPECT_EQ(series.AddPoint(2, 2), -1);
  EXPECT_EQ(series.PointCount(), 1);
  EXPECT_EQ(chart.repaints, 1);
  series.ClearPoints();
  series.ClearPoints();  // an empty series still tells and repaints
  EXPECT_EQ(log, (std::vector<std::string>{"add 0", "clear", "clear"}));
  // One repaint for the add and one for each clear make three.
  EXPECT_EQ(chart.repaints, 3);
  series.SetTitle("Zinsen");
  series.SetTitle("Zinsen");
  // Setting the same title a second time requests no repaint, so the two calls add only one.
  EXPECT_EQ(chart.repaints, 4);
  series.SetActive(false);
  chart.repaints = 0;
  series.AddPoint(1, 1);  // an inactive series adds without a repaint
  EXPECT_EQ(chart.repaints, 0);
}

TEST(ChartSeries, JoiningAChartChoosesAFreePaletteColour) {
  TestChart chart;
  // The chart's own colour is red and the first series takes green, so the automatic series gets
  // yellow, neither red nor green.
  chart.SetColor(clRed);
  TChartSeries green;
  green.SetSeriesColor(clGreen);
  green.SetParentChart(&chart);
  TChartSeries automatic;
  automatic.SetParentChart(&chart);
  EXPECT_EQ(automatic.SeriesColor(), clYellow);
  EXPECT_EQ(green.SeriesColor(), clGreen);
  // SeriesList keeps the series in the order they joined.
  EXPECT_EQ(chart.SeriesList(), (std::vector<TChartSeries*>{&green, &automatic}));

  // Moving to another chart leaves the first one.
  TestChart other;
  automatic.SetParentChart(&other);
  EXPECT_EQ(chart.SeriesCount(), 1);
  EXPECT_EQ(automatic.ParentChart(), &other);
  // Moving to the other chart keeps the colour chosen on the first one.
  EXPECT_EQ(automatic.SeriesColor(), clYellow);
}

TEST(ChartSeries, AllPaletteColoursTakenGivesTheLastCandidate) {
  TestChart chart;
  std::vector<std::unique_ptr<TChartSeries>> series;
  for (int i = 0; i < 17; ++i) {
    series.push_back(std::make_unique<TChartSeries>());
    series.back()->SetParentChart(&chart);
  }
  // The sixteenth series gets clBlack. With no free colour left, the seventeenth gets clRed.
  EXPECT_EQ(series[15]->SeriesColor(), clBlack);
  EXPECT_EQ(series[16]->SeriesColor(), clRed);
}

TEST(ChartSeries, SeriesAndChartMayGoInEitherOrder) {
  auto series = std::make_unique<TChartSeries>();
  {
    TestChart chart;
    series->SetParentChart(&chart);
  }
  // The chart's end detaches the series and leaves its parent null. In the reverse order, below, a
  // series that ends first removes itself from the chart.
  EXPECT_EQ(series->ParentChart(), nullptr);
  TestChart chart;
  {
    TChartSeries gone;
    gone.SetParentChart(&chart);
  }
  EXPECT_EQ(chart.SeriesCount(), 0);
}

TEST(ChartSeries, MarkTextForEveryStyle) {
  TestChart chart;
  chart.SetSeparators(kGerman);
  TChartSeries series;
  series.SetParentChart(&chart);
  series.AddPoint(1, 1500, "Jahr");
  series.AddPoint(2, 500.25);
  struct Case {
    TSeriesMarksStyle style;
    int index;
    const char* text;
  };
  // The total is 2000.25, so 1500 is 74,99 % and 500.25 is 25,01 %, both at two decimals with the
  // chart's German separators. smsLabel falls back to the value when the point's label is empty.
  const Case cases[] = {
      {TSeriesMarksStyle::smsValue, 0, "1.500"},
      {TSeriesMarksStyle::smsPercent, 0, "74,99 %"},
      {TSeriesMarksStyle::smsLabel, 0, "Jahr"},
      {TSeriesMarksStyle::smsLabel, 1, "500,25"},
      {TSeriesMarksStyle::smsLabelPercent, 1, "500,25 25,01 %"},
      {TSeriesMarksStyle::smsLabelValue, 0, "Jahr 1.500"},
      {TSeriesMarksStyle::smsLegend, 0, "1.500 Jahr"},
      {TSeriesMarksStyle::smsPercentTotal, 0, "74,99 % of 2.000,25"},
      {TSeriesMarksStyle::smsLabelPercentTotal, 0, "Jahr 74,99 % of 2.000,25"},
      {TSeriesMarksStyle::smsXValue, 1, "2"},
  };
  for (const Case& c : cases) {
    series.Marks.SetStyle(c.style);
    EXPECT_EQ(series.MarkText(c.index), c.text) << static_cast<int>(c.style);
  }
  // The handler edits the text after the style has formatted it. The style still set is smsXValue,
  // which gives 2 and then the appended mark.
  series.OnGetMarkText = [](TChartSeries&, int, std::string& text) { text += "!"; };
  EXPECT_EQ(series.MarkText(1), "2!");

  TChartSeries zero;
  zero.SetParentChart(&chart);
  zero.AddValue(0);
  zero.Marks.SetStyle(TSeriesMarksStyle::smsPercent);
  EXPECT_EQ(zero.MarkText(0), "100 %");  // no total: 100 percent
}

TEST(ChartSeries, SubObjectSettersCheckAndRepaint) {
  TestChart chart;
  TChartSeries series;
  series.SetParentChart(&chart);
  TSeriesPointer pointer(&series);
  // Each of the three setters below requests one repaint.
  chart.repaints = 0;
  pointer.SetHorizSize(6);
  series.Marks.SetVisible(true);
  series.Marks.Frame.SetColor(clRed);
  EXPECT_EQ(chart.repaints, 3);
  // A size of zero or below throws ChartException and leaves the size as it was. The horizontal
  // size stays 6 and the vertical keeps its 4.
  for (int bad : {0, -1}) {
    try {
      pointer.SetVertSize(bad);
      FAIL();
    } catch (const ChartException& e) {
      EXPECT_STREQ(e.what(), "Pointer size must be greater than zero");
    }
  }
  EXPECT_THROW(pointer.SetHorizSize(0), ChartException);
  EXPECT_EQ(pointer.HorizSize(), 6);
  EXPECT_EQ(pointer.VertSize(), 4);

  TSeriesFunction function;
  try {
    // A negative period throws, and the period stays 0.
    function.SetPeriod(-1);
    FAIL();
  } catch (const ChartException& e) {
    EXPECT_STREQ(e.what(), "Function Period should be >= 0");
  }
  EXPECT_EQ(function.Period(), 0);
}

// Replaces the process-wide message presenter for as long as it lives and restores the previous
// one when destroyed. Meanwhile it collects message texts instead of showing them.
class RecordingPresenter : public ui::MessagePresenter {
 public:
  RecordingPresenter() : previous_(ui::SetMessagePresenter(this)) {}
  ~RecordingPresenter() override { ui::SetMessagePresenter(previous_); }
  void Show(const ui::Message& message) override { texts.push_back(message.text); }
  std::vector<std::string> texts;

 private:
  ui::MessagePresenter* previous_;
};

TEST(ChartSeries, DataSourceCopiesAndFollowsItsSource) {
  EnsureApplication();
  TChartSeries source;
  source.SetName("Series1");
  source.AddPoint(1, 10);
  TChartSeries copy;
  {
    RecordingPresenter presenter;
    // Without a parent chart the source cannot be checked. The call then reports a message instead
    // of throwing and sets no data source.
    copy.SetDataSource(&source);
    EXPECT_EQ(presenter.texts, std::vector<std::string>{"No ParentChart to validate DataSource"});
    EXPECT_EQ(copy.DataSource(), nullptr);
  }
  TestChart chart;
  source.SetParentChart(&chart);
  copy.SetParentChart(&chart);
  try {
    // A series set as its own data source throws, and the message names the series by its Name.
    source.SetDataSource(&source);
    FAIL();
  } catch (const ChartException& e) {
    EXPECT_STREQ(e.what(), "No valid DataSource: Series1");
  }
  // Once set, the copy takes the source's points and then follows each add, delete, multiplier
  // change and clear made on the source.
  copy.SetDataSource(&source);
  EXPECT_EQ(copy.PointCount(), 1);
  source.AddPoint(2, 20);
  EXPECT_EQ(copy.YValueAt(1), 20);
  source.DeletePoint(0);
  EXPECT_EQ(copy.PointCount(), 1);
  source.YValues().SetMultiplier(2);
  // After the delete the only point left is (2, 20), which the source's multiplier of 2 turns into
  // 40.
  EXPECT_EQ(copy.YValueAt(0), 40);
  source.ClearPoints();
  EXPECT_EQ(copy.PointCount(), 0);
}

}  // namespace
}  // namespace chart
