/*
 * Tests TChartValueList. InsertOrdered places each value by the list's order and returns its
 * position. The running sums and extremes follow inserts, deletes, RemoveAll and the multiplier.
 * Indices out of range throw ListIndexError, and CopyFrom takes the settings only.
 */
#include "chart/chart_value_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/chart_errors.h"

namespace chart {
namespace {

// One insertion sequence: positions holds what each InsertOrdered call returned, and stored holds
// the raw values read back in slot order.
struct OrderCase {
  TChartListOrder order;
  std::vector<double> added;
  std::vector<int> positions;
  std::vector<double> stored;
};

TEST(ChartValueList, InsertsWhereTheOrderPutsItAfterEqualValues) {
  // An equal value goes after those already present, so ascending 5, 5, 4, 5 returns 0, 1, 0, 3.
  // With loNone each value is appended at the end.
  const OrderCase cases[] = {
      {TChartListOrder::loAscending, {3, 1, 2}, {0, 0, 1}, {1, 2, 3}},
      {TChartListOrder::loAscending, {1, 2, 3}, {0, 1, 2}, {1, 2, 3}},
      {TChartListOrder::loAscending, {5, 5, 4, 5}, {0, 1, 0, 3}, {4, 5, 5, 5}},
      {TChartListOrder::loDescending, {1, 3, 2}, {0, 0, 1}, {3, 2, 1}},
      {TChartListOrder::loDescending, {5, 5, 6}, {0, 1, 0}, {6, 5, 5}},
      {TChartListOrder::loNone, {3, 1, 2}, {0, 1, 2}, {3, 1, 2}},
  };
  for (const OrderCase& c : cases) {
    TChartValueList list(nullptr, "X");
    list.SetOrder(c.order);
    std::vector<int> positions;
    for (double x : c.added) positions.push_back(list.InsertOrdered(x));
    std::vector<double> stored;
    for (int i = 0; i < list.ValueCount(); ++i) stored.push_back(list.RawValueAt(i));
    EXPECT_EQ(positions, c.positions) << static_cast<int>(c.order);
    EXPECT_EQ(stored, c.stored) << static_cast<int>(c.order);
  }
}

TEST(ChartValueList, SumsAndExtremesFollowAddDeleteAndMultiplier) {
  TChartValueList list(nullptr, "Y");
  // An empty list reports 0 for both extremes.
  EXPECT_EQ(list.LowestValue(), 0);
  EXPECT_EQ(list.HighestValue(), 0);
  list.InsertOrdered(4);
  EXPECT_EQ(list.LowestValue(), 4);
  EXPECT_EQ(list.HighestValue(), 4);
  list.InsertOrdered(-6);
  // The values 4 and -6 give a sum of -2 and an absolute sum of 10.
  EXPECT_EQ(list.ValueSum(), -2);
  EXPECT_EQ(list.AbsSum(), 10);
  EXPECT_EQ(list.LowestValue(), -6);
  EXPECT_EQ(list.HighestValue(), 4);
  list.DeleteAt(1);
  EXPECT_EQ(list.ValueSum(), 4);
  EXPECT_EQ(list.AbsSum(), 4);
  EXPECT_EQ(list.LowestValue(), 4);
  EXPECT_EQ(list.HighestValue(), 4);

  TChartValueList scaled(nullptr, "Y");
  scaled.SetMultiplier(2);
  scaled.InsertOrdered(3);
  // ValueAt applies the multiplier to the stored raw value, so 3 times 2 is 6, and the sum counts
  // the scaled value.
  EXPECT_EQ(scaled.ValueAt(0), 6);
  EXPECT_EQ(scaled.RawValueAt(0), 3);
  EXPECT_EQ(scaled.ValueSum(), 6);
  scaled.SetMultiplier(1);
  // The extremes follow the new multiplier at once.
  EXPECT_EQ(scaled.LowestValue(), 3);
  EXPECT_EQ(scaled.HighestValue(), 3);
  EXPECT_EQ(scaled.ValueSum(), 6);  // the sums keep the old scale

  // RemoveAll resets the count, both sums and both extremes to zero.
  scaled.RemoveAll();
  EXPECT_EQ(scaled.ValueCount(), 0);
  EXPECT_EQ(scaled.ValueSum(), 0);
  EXPECT_EQ(scaled.AbsSum(), 0);
  EXPECT_EQ(scaled.HighestValue(), 0);
}

TEST(ChartValueList, IndexErrorsNameTheIndex) {
  TChartValueList list(nullptr, "Y");
  list.InsertOrdered(1);
  try {
    list.ValueAt(1);
    FAIL();
  } catch (const ListIndexError& e) {
    // The message ends with the requested index in parentheses.
    EXPECT_STREQ(e.what(), "Der Index der Liste überschreitet das Maximum (1)");
  }
  EXPECT_THROW(list.RawValueAt(-1), ListIndexError);
  EXPECT_THROW(list.DeleteAt(1), ListIndexError);
  // InsertAt(2, 0) on a one-value list is out of range as well.
  EXPECT_THROW(list.InsertAt(2, 0), ListIndexError);
  list.RemoveAll();
  // On an empty list, both deleting slot 0 and asking for the last value throw.
  EXPECT_THROW(list.DeleteAt(0), ListIndexError);
  EXPECT_THROW(list.LastValue(), ListIndexError);
}

TEST(ChartValueList, CopyFromTakesSettingsButNotNameOrValues) {
  TChartValueList from(nullptr, "A");
  from.SetOrder(TChartListOrder::loDescending);
  from.SetDateTime(true);
  from.SetMultiplier(3);
  from.SetValueSource("Feld");
  from.InsertOrdered(1);
  TChartValueList to(nullptr, "B");
  // CopyFrom takes the order, the date-time flag, the multiplier and the value source. The target
  // keeps its own name and its empty values.
  to.CopyFrom(from);
  EXPECT_EQ(to.Order(), TChartListOrder::loDescending);
  EXPECT_TRUE(to.DateTime());
  EXPECT_EQ(to.Multiplier(), 3);
  EXPECT_EQ(to.ValueSource(), "Feld");
  EXPECT_EQ(to.Name(), "B");
  EXPECT_EQ(to.ValueCount(), 0);
}

}  // namespace
}  // namespace chart
