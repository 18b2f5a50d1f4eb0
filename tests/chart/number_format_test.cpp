#include "chart/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace chart {
namespace {

const NumberSeparators kGerman{".", ","};

struct FormatCase {
  const char* format;
  double value;
  const char* text;
};

TEST(FormatFloat, GermanSeparators) {
  const FormatCase cases[] = {
      {"#,##0.###", 10000, "10.000"},
      {"#,##0.###", 120000, "120.000"},
      {"#,##0.###", 0, "0"},
      {"#,##0.###", 7850.0234, "7.850,023"},
      {"#,##0.###", 1234567.5, "1.234.567,5"},
      {"#,##0.###", -1234.5, "-1.234,5"},
      {"#,##0.###", 0.0004, "0"},      // rounds to zero: no sign
      {"#,##0.###", -0.0004, "0"},
      {"#,##0.###", 0.0005, "0,001"},  // halves away from zero
      {"#,##0.###", 0.125, "0,125"},
      {"#,##0.###", 999.9996, "1.000"},
      {"#,##0.###", 1e17, "100.000.000.000.000.000"},
      {"##0.## %", 12.5, "12,5 %"},
      {"##0.## %", 100, "100 %"},
      {"##0.## %", 33.3333, "33,33 %"},
      {"##0.## %", 1234, "1234 %"},     // digits beyond the placeholders lead
      {"0.00", 2.675, "2,67"},          // the stored double is below 2.675
      {"0.00", 0.125, "0,13"},
      {"000", 7, "007"},
      {"#", 0, ""},
      {".##", 0.5, ",5"},
      {"0.", 3, "3"},
      {"0.0#", 1, "1,0"},
      {"0.0.0", 1.25, "1,25"},          // a later point is no point
      {"#,##0", 999, "999"},
      {"#,##0", 1000, "1.000"},
      {"0;(0)", -5, "(5)"},
      {"0;;'null'", 0, "null"},
      {"0.0;;\"null\"", 0.01, "null"},  // rounds to zero: zero section
      {"0;;", -3, "-3"},                // empty sections fall back
      {"'#'0\" DM\"", 42, "#42 DM"},
      {"Jahr 0", 3, "Jahr 3"},
      {"", 1.5, "1,5"},
      {"", 1e20, "1E20"},
      {"#,##0", 1e20, "1E20"},
      {"#,##0", std::numeric_limits<double>::infinity(), "INF"},
      {"#,##0", std::nan(""), "NAN"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatFloat(c.format, c.value, kGerman), c.text) << c.format << " " << c.value;
  }
}

// Whole numbers, carries into a new leading digit, and values far below one.
TEST(FormatFloat, RoundsOnTheDecimalForm) {
  const FormatCase cases[] = {
      {"#,##0", 9007199254740991.0, "9.007.199.254.740.991"},  // the largest exact whole double - 1
      {"#,##0", 9007199254740992.0, "9.007.199.254.740.992"},
      {"#,##0.###", 123456789012345678.0, "123.456.789.012.345.680"},
      {"0", 0.5, "1"},
      {"0", 9.5, "10"},
      {"#,##0", -999.5, "-1.000"},
      {"0.##", 99.995, "100"},
      {"0.00000", 0.000123, "0,00012"},
      {"0.######", 0.00000015, "0"},
      {"0.######", 0.0000015, "0,000002"},
      {"#,##0.###", -0.0, "0"},
      {"000.0", 12, "012,0"},
      {"#,##0.###", 1e-300, "0"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatFloat(c.format, c.value, kGerman), c.text) << c.format << " " << c.value;
  }
}

TEST(FormatFloat, SeparatorsComeFromTheCaller) {
  EXPECT_EQ(FormatFloat("#,##0.###", 1234.5, NumberSeparators{}), "1,234.5");
  EXPECT_EQ(FormatFloat("#,##0.###", 1234.5, NumberSeparators{"\u00a0", ","}), "1\u00a0234,5");
}

}  // namespace
}  // namespace chart
