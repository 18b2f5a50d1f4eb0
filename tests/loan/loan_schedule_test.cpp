/*
 * Runs Calculate and ProposeStandardPayment against a RecordingTarget, which logs each
 * ScheduleTarget call as one line and keeps the cells, row count, yearly points and the two
 * summary texts. Tests compare whole logs to pin the order of effects, table rows through Row, and
 * the final yearly points to the bit. Parameterized suites cover finished and impossible
 * schedules, overflows that stop partway, and the proposed standard payment. A helper also checks
 * that kC1200, kC100 and kC12 are the nearest extended values of 1/1200, 1/100 and 1/12.
 */
#include "loan/loan_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace loan {
namespace {

// Gives each YearFigure the name used in log lines; "?" is reached only by a value outside the
// four enumerators.
const char* FigureName(YearFigure figure) {
  switch (figure) {
    case YearFigure::kBalance: return "balance";
    case YearFigure::kTotalInterest: return "total-interest";
    case YearFigure::kPrincipal: return "principal";
    case YearFigure::kInterest: return "interest";
  }
  return "?";
}

// One yearly figure as recorded: x is the year, y the value passed in.
struct Point {
  double x;
  double y;
};

// Records every effect as one line of text and keeps the state a window
// would show: cells, row count, yearly figures, summary lines.
class RecordingTarget : public ScheduleTarget {
 public:
  // Logs before storing, so a cell written twice leaves both writes in the log but only the last
  // text in cells, as the repeated "cell 2,2" in EmitsEffectsInOrder shows.
  void SetCell(int column, int row, const std::string& text) override {
    Log("cell " + std::to_string(column) + "," + std::to_string(row) + " " + text);
    cells[{column, row}] = text;
  }
  // An unwritten cell reads as empty text, so Row works for rows never filled.
  std::string Cell(int column, int row) const override {
    const auto found = cells.find({column, row});
    return found == cells.end() ? std::string() : found->second;
  }
  void SetRowCount(int rowCount) override {
    Log("rows " + std::to_string(rowCount));
    rows = rowCount;
  }
  void ClearYearFigures(YearFigure figure) override {
    Log(std::string("clear ") + FigureName(figure));
    points[figure].clear();
  }
  void AddYearFigure(YearFigure figure, int year, double value) override {
    std::ostringstream line;
    // With 17 digits every distinct double gets distinct text, while round values such as 60000
    // still print without decimals.
    line.precision(17);
    line << "point " << FigureName(figure) << " " << year << " " << value;
    Log(line.str());
    points[figure].push_back({static_cast<double>(year), value});
  }
  void SetSummary(SummaryLine line, const std::string& text) override {
    Log((line == SummaryLine::kTerm ? "label5 " : "label6 ") + text);
    (line == SummaryLine::kTerm ? label5 : label6) = text;
  }
  void EnablePrintButton() override { Log("print enabled"); }
  void SetPaymentText(const std::string& text) override { Log("payment " + text); }
  void ShowMessage(const std::string& text) override { Log("message " + text); }

  // The table row as "Jahre | Kredit | Tilgung | Zinsen".
  std::string Row(int row) const {
    return Cell(0, row) + " | " + Cell(1, row) + " | " + Cell(2, row) + " | " + Cell(3, row);
  }

  std::vector<std::string> log;
  std::map<std::pair<int, int>, std::string> cells;
  // These starting values mark an untouched target: a row count of 2 and the dot texts. The
  // overflow and no-year tests rely on them to see what Calculate did not change.
  int rows = 2;
  std::map<YearFigure, std::vector<Point>> points;
  std::string label5 = "...........";
  std::string label6 = "..........";

 private:
  void Log(std::string line) { log.push_back(std::move(line)); }
};

using Lines = std::vector<std::string>;

// The exact rule for the nearest extended value of 1/d: the 64-bit
// significand M of c = M * 2^s satisfies |M * d - 2^-s| <= d / 2.
__int128 NearestError(long double c, int d) {
  // frexp gives c = f * 2^e with f in [0.5, 1). ldexp(f, 64) is then the 64-bit significand M, so
  // s = e - 64.
  int exponent = 0;
  const long double fraction = std::frexp(c, &exponent);
  const auto significand = static_cast<__int128>(static_cast<uint64_t>(std::ldexp(fraction, 64)));
  // Returns M * d - 2^(64 - e), which is M * d - 2^-s. For 1/1200, e is -10, so the shift is 74; M
  // * d needs up to about 75 bits, which is why 128-bit integers are used.
  return significand * d - (static_cast<__int128>(1) << (64 - exponent));
}

TEST(LoanSchedule, ConstantsAreTheNearestExtendedValues) {
  for (const auto& [c, d] : {std::pair{kC1200, 1200}, std::pair{kC100, 100}, std::pair{kC12, 12}}) {
    SCOPED_TRACE(d);
    const __int128 error = NearestError(c, d);
    // Changing M by one changes M * d by d, so an error within d/2 means no neighbouring
    // significand is closer to 1/d.
    EXPECT_LE(error < 0 ? -error : error, d / 2);
  }
  // c1200 exceeds 1/1200 by about 1.84e-23.
  int exponent = 0;
  std::frexp(kC1200, &exponent);
  // Multiplying the error by 2^(e - 64) gives c * d - 1, and dividing by 1200 turns that into the
  // excess c - 1/1200.
  const long double excess = std::ldexp(static_cast<long double>(NearestError(kC1200, 1200)), exponent - 64) / 1200;
  EXPECT_NEAR(static_cast<double>(excess), 1.84e-23, 0.01e-23);
}

// Every effect in order, for a loan of two years without interest.
TEST(LoanSchedule, EmitsEffectsInOrder) {
  RecordingTarget target;
  // Without interest a year repays 12 * 5000 = 60000, so 100000 needs two years, and the second
  // year leaves only 40000 to repay.
  Calculate({"100000", "0", "5000"}, target);
  const Lines expected = {
      "print enabled",
      "cell 0,0 Jahre",
      "cell 1,0 Kredit",
      "cell 2,0 Tilgung",
      "cell 3,0 Zinsen",
      "clear balance",
      "clear total-interest",
      "clear principal",
      "clear interest",
      "cell 0,1 1",
      "cell 1,1 100000.00",
      "point balance 1 100000",
      "point total-interest 1 0",
      "point principal 1 60000",
      "point interest 1 0",
      "cell 2,1 60000.00",
      "cell 3,1 0.00",
      "rows 2",
      "cell 0,2 2",
      "cell 1,2 40000.00",
      "point balance 2 40000",
      "point total-interest 2 0",
      "point principal 2 60000",
      "point interest 2 0",
      "cell 2,2 60000.00",
      "cell 3,2 0.00",
      "cell 2,2 40000.00",  // repaid this year: the principal shown is the balance left
      "rows 3",
      "label5 die Laufzeit beträgt 2 Jahre",
      "label6 die gesamten Zinsen betragen:0.00 Gesamtzahllast beträgt: 100000.00",
  };
  // The whole-log comparison fixes the order: first the print enable, the header cells and the
  // four clears. Then, for each year, come the year and balance cells, the four points, and the
  // principal and interest cells. After each year RowCount becomes that year plus 1. The points
  // keep the full 60000 even where the cell is corrected to 40000.
  EXPECT_EQ(target.log, expected);
}

TEST(LoanSchedule, FourteenYearLoan) {
  RecordingTarget target;
  // At 1000 a month and 8 percent, year 1 pays 7850.02 interest, so 12000 - 7850.02 = 4149.98 goes
  // to principal.
  Calculate({"100000", "8", "1000"}, target);
  const Lines expected = {
      "1 | 100000.00 | 4149.98 | 7850.02",  "2 | 95850.02 | 4494.42 | 7505.58",
      "3 | 91355.60 | 4867.46 | 7132.54",   "4 | 86488.15 | 5271.45 | 6728.55",
      "5 | 81216.69 | 5708.98 | 6291.02",   "6 | 75507.71 | 6182.82 | 5817.18",
      "7 | 69324.89 | 6695.99 | 5304.01",   "8 | 62628.90 | 7251.76 | 4748.24",
      "9 | 55377.14 | 7853.65 | 4146.35",   "10 | 47523.49 | 8505.50 | 3494.50",
      "11 | 39017.99 | 9211.45 | 2788.55",  "12 | 29806.54 | 9976.00 | 2024.00",
      "13 | 19830.54 | 10804.00 | 1196.00", "14 | 9026.54 | 9026.54 | 299.27",
  };
  Lines rows;
  for (int row = 1; row <= 14; ++row) {
    rows.push_back(target.Row(row));
  }
  EXPECT_EQ(rows, expected);
  // RowCount counts the header row, so 14 years give 15.
  EXPECT_EQ(target.rows, 15);
  EXPECT_EQ(target.label5, "die Laufzeit beträgt 14 Jahre");
  EXPECT_EQ(target.label6, "die gesamten Zinsen betragen:65325.81 Gesamtzahllast beträgt: 165325.81");

  // The figures of the last year hold the full principal of all twelve months.
  for (const YearFigure figure : kAllYearFigures) {
    EXPECT_EQ(target.points[figure].size(), 14u);
  }
  EXPECT_EQ(target.points[YearFigure::kPrincipal].back().x, 14.0);
  // The row shows 9026.54, but the point keeps 12000 less that year's interest of about 299.273,
  // that is 11700.727.
  EXPECT_NEAR(target.points[YearFigure::kPrincipal].back().y, 11700.727, 0.001);
  // The summed interest matches label6's 65325.81 within half a cent.
  EXPECT_NEAR(target.points[YearFigure::kTotalInterest].back().y, 65325.81, 0.005);
}

// The points carry the working values themselves. These were computed
// independently with exact fractions, each step rounded to 64 and then to 53
// significant bits; plain double arithmetic differs in the last bits of all
// of them after 100 years.
TEST(LoanSchedule, HundredYearsFollowTheExtendedModelToTheBit) {
  RecordingTarget target;
  Calculate({"100000", "8", "666.90"}, target);
  // Hexadecimal literals give exact doubles, so EXPECT_EQ compares each figure bit for bit.
  EXPECT_EQ(target.points[YearFigure::kBalance].back().y, 0x1.84d6da0c25215p+12);
  EXPECT_EQ(target.points[YearFigure::kTotalInterest].back().y, 0x1.552b5e566521ap+19);
  EXPECT_EQ(target.points[YearFigure::kPrincipal].back().y, 0x1.e6a7aeda0bd61p+12);
  EXPECT_EQ(target.points[YearFigure::kInterest].back().y, 0x1.b0a3be58453ebp+7);
}

// What Calculate must leave behind for one set of inputs: rows holds (row number, Row text) pairs.
struct ScheduleCase {
  const char* name;
  LoanInputs inputs;
  int years;  // rows written
  std::vector<std::pair<int, std::string>> rows;  // rows to check
  std::string label5;
  std::string label6;  // checked when given
};

class ScheduleCaseTest : public testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleCaseTest, RowsAndSummary) {
  const ScheduleCase& c = GetParam();
  RecordingTarget target;
  Calculate(c.inputs, target);
  // No row is written at zero years, so RowCount keeps the target's initial 2 and is not checked.
  if (c.years > 0) {  // otherwise RowCount is left alone
    EXPECT_EQ(target.rows, c.years + 1);
  }
  // One balance point per computed year, so the count equals years, including zero.
  EXPECT_EQ(target.points[YearFigure::kBalance].size(), static_cast<size_t>(c.years));
  for (const auto& [row, text] : c.rows) {
    EXPECT_EQ(target.Row(row), text);
  }
  EXPECT_EQ(target.label5, c.label5);
  if (!c.label6.empty()) {
    EXPECT_EQ(target.label6, c.label6);
  }
}

// kImpossible and kPayMore are the summary texts of the two cases here that reach year 100.
// kNoYears is label6 when the amount computes no year.
const std::string kImpossible = "Kredit nicht möglich!";
const std::string kPayMore = "Erhöhen Sie die monatlichen Zahlungen!";
const std::string kNoYears = "die gesamten Zinsen betragen:0.00 Gesamtzahllast beträgt: 0.00";

// A payment of 666.95 ends in year 98 with a negative interest of -57.91 in its row. A payment of
// 666.90 is still reported impossible although row 100 repays the rest. A negative amount computes
// no year yet shows -5.00 as the total payment.
INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleCaseTest,
    testing::Values(
        ScheduleCase{"LastYearInterestNegative", {"100000", "8", "666.95"}, 98,
                     {{98, "98 | 2917.72 | 2917.72 | -57.91"}}, "die Laufzeit beträgt 98 Jahre", ""},
        ScheduleCase{"RepaidInYear100IsImpossible", {"100000", "8", "666.90"}, 100,
                     {{100, "100 | 6221.43 | 6221.43 | 216.32"}}, kImpossible, kPayMore},
        ScheduleCase{"PaymentBelowInterest", {"100000", "8", "600"}, 100,
                     {{1, "1 | 100000.00 | -830.00 | 8030.00"}}, kImpossible, kPayMore},
        ScheduleCase{"NoInterest", {"100000", "0", "1000"}, 9, {{9, "9 | 4000.00 | 4000.00 | 0.00"}},
                     "die Laufzeit beträgt 9 Jahre",
                     "die gesamten Zinsen betragen:0.00 Gesamtzahllast beträgt: 100000.00"},
        ScheduleCase{"ExactlyRepaidEndsTheLoan", {"24000", "0", "1000"}, 2, {{2, "2 | 12000.00 | 12000.00 | 0.00"}},
                     "die Laufzeit beträgt 2 Jahre", ""},
        ScheduleCase{"NegativeAmountComputesNoYear", {"-5", "8", "1000"}, 0, {}, "die Laufzeit beträgt 0 Jahre",
                     "die gesamten Zinsen betragen:0.00 Gesamtzahllast beträgt: -5.00"}),
    [](const testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

TEST(LoanSchedule, CommaInputsGiveTheSameResult) {
  RecordingTarget withPoints;
  RecordingTarget withCommas;
  Calculate({"100000", "8", "1000"}, withPoints);
  // "100000,00" and "8,0" parse to the same values as the point forms, so both logs match effect
  // for effect.
  Calculate({"100000,00", "8,0", "1000"}, withCommas);
  EXPECT_EQ(withCommas.log, withPoints.log);
}

// An amount that is not above zero computes no year: the figures are emptied,
// the old rows and RowCount stay.
TEST(LoanSchedule, NoYearKeepsThePreviousRows) {
  // Unparsable, empty and zero text all give an amount that is not above zero.
  for (const char* amount : {"abc", "", "0"}) {
    SCOPED_TRACE(amount);
    RecordingTarget target;
    Calculate({"100000", "8", "1000"}, target);
    const auto cells = target.cells;
    // Clearing the log leaves only the second call's effects to count.
    target.log.clear();

    Calculate({amount, "8", "1000"}, target);
    EXPECT_EQ(target.cells, cells);
    EXPECT_EQ(target.rows, 15);
    for (const YearFigure figure : kAllYearFigures) {
      EXPECT_TRUE(target.points[figure].empty());
    }
    EXPECT_EQ(target.label5, "die Laufzeit beträgt 0 Jahre");
    EXPECT_EQ(target.label6, kNoYears);
    // 11 effects: the print enable, four header cells, four clears and two summary lines.
    EXPECT_EQ(target.log.size(), 1u + 4 + 4 + 2) << "print, header, clears, labels; no rows";
  }
}

TEST(LoanSchedule, ShorterSecondCalculationLeavesHiddenRows) {
  RecordingTarget target;
  // At 666.95 the loan writes 98 rows, so row 20 holds text that a 14-year loan does not
  // overwrite.
  Calculate({"100000", "8", "666.95"}, target);
  const std::string row20 = target.Row(20);
  Calculate({"100000", "8", "1000"}, target);
  EXPECT_EQ(target.rows, 15);
  EXPECT_EQ(target.Row(14), "14 | 9026.54 | 9026.54 | 299.27");
  // Row 20 keeps its old text beyond the new RowCount of 15.
  EXPECT_EQ(target.Row(20), row20);
  EXPECT_EQ(target.points[YearFigure::kBalance].size(), 14u);
}

// One overflowing input set. lastEffect and rows show how far Calculate got before it threw.
struct OverflowCase {
  const char* name;
  LoanInputs inputs;
  std::string lastEffect;  // the last effect before the failing step
  int rows;                // RowCount left behind
};

class OverflowTest : public testing::TestWithParam<OverflowCase> {};

// The overflow stops the calculation at the failing step; what was written
// before stays, the summary lines keep their old texts.
TEST_P(OverflowTest, StopsAtTheFailingStep) {
  const OverflowCase& c = GetParam();
  RecordingTarget target;
  EXPECT_THROW(Calculate(c.inputs, target), base::OverflowError);
  ASSERT_FALSE(target.log.empty());
  // Every case gets as far as the print enable before failing.
  EXPECT_EQ(target.log.front(), "print enabled");
  EXPECT_EQ(target.log.back(), c.lastEffect);
  EXPECT_EQ(target.rows, c.rows);
  // The dot texts prove neither summary line was written.
  EXPECT_EQ(target.label5, "...........");
  EXPECT_EQ(target.label6, "..........");
}

// "cell 3,0 Zinsen" is the last header cell, so the Amount and Payment cases fail before the
// clears. In the last case the cell "0,81" and RowCount 81 mean year 80 finished and RowCount was
// set before year 81's balance text failed.
INSTANTIATE_TEST_SUITE_P(
    Inputs, OverflowTest,
    testing::Values(
        // Inputs of 2^127 or more stop before the figures are emptied.
        OverflowCase{"Amount", {"2e38", "8", "1000"}, "cell 3,0 Zinsen", 2},
        OverflowCase{"Payment", {"100000", "8", "-2e38"}, "cell 3,0 Zinsen", 2},
        // The balance explodes in the first year until a month's interest is
        // beyond the double range.
        OverflowCase{"InterestBeyondDouble", {"1024", "1e38", "0"}, "point balance 1 1024", 2},
        // The balance grows past 2^127 during year 80: its text at the start
        // of year 81 cannot be made.
        OverflowCase{"BalanceGrowsPastSixByteRange", {"100000", "100", "10"}, "cell 0,81 81", 81}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });

struct PaymentCase {
  const char* name;
  LoanInputs inputs;
  std::string effect;
};

class StandardPaymentTest : public testing::TestWithParam<PaymentCase> {};

TEST_P(StandardPaymentTest, ProposesOrAsks) {
  RecordingTarget target;
  ProposeStandardPayment(GetParam().inputs, target);
  // Exactly one effect comes out: either the payment text or a message.
  EXPECT_EQ(target.log, Lines{GetParam().effect});
}

// The results match amount * (rate + 1) / 1200, for example 100000 * 9 / 1200 = 750.00 and 250000
// * 8.5 / 1200 = 1770.83. The third input plays no part, and a missing amount is reported before a
// missing rate.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardPaymentTest,
    testing::Values(
        PaymentCase{"Plain", {"100000", "8", "1"}, "payment 750.00"},
        PaymentCase{"CommaRate", {"250000", "7,5", ""}, "payment 1770.83"},
        PaymentCase{"NegativeAmount", {"-100000", "8", ""}, "payment -750.00"},
        PaymentCase{"NoAmountComesFirst", {"", "", ""}, "message Geben Sie zuerst den Kreditbetrag ein!"},
        PaymentCase{"NoRate", {"100000", "x", ""}, "message Geben Sie zuerst den Zinssatz ein!"}),
    [](const testing::TestParamInfo<PaymentCase>& info) { return std::string(info.param.name); });

TEST(StandardPayment, OverflowingInputStops) {
  RecordingTarget target;
  // A rate of 2e38 overflows as text. 1e38 and 1e37 each parse, but their payment lies past the
  // six-byte range.
  EXPECT_THROW(ProposeStandardPayment({"100000", "2e38", ""}, target), base::OverflowError);
  EXPECT_THROW(ProposeStandardPayment({"1e38", "1e37", ""}, target), base::OverflowError);
  // Both throws come before any effect, so the log stays empty.
  EXPECT_TRUE(target.log.empty());
}

}  // namespace
}  // namespace loan
