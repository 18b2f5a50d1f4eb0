/*
 * Checks the amount text conversions. ParseAmount reads text into a SixByteReal, treating a comma
 * as the decimal point and giving zero for any text it rejects, but throwing base::OverflowError
 * once the magnitude reaches 2^127. FormatAmount writes a SixByteReal with a chosen count of
 * decimals. The table tests compare each result with SixByteReal::FromExtended of an extended
 * value, so expected and actual both carry the same six-byte rounding.
 */
#include "loan/amount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/error.h"

namespace loan {
namespace {

// One parse expectation; name labels a failure through SCOPED_TRACE, and value is narrowed to six
// bytes before it is compared.
struct ParseCase {
  const char* name;
  std::string text;
  long double value;
};

TEST(ParseAmount, AcceptsPointOrCommaAndGivesZeroForAnythingElse) {
  // Leading blanks are accepted, but a tab or a trailing blank rejects the whole text. A thousands
  // point before a decimal comma is also rejected, since the replaced comma gives a second point.
  // Underflow such as 1e-39 gives zero rather than an error.
  const ParseCase cases[] = {
      {"comma as decimal separator", "1000,50", 1000.5L},
      {"point as decimal separator", "1000.50", 1000.5L},
      {"thousands point with decimal comma", "1.000,50", 0},
      {"comma and point", "12,3.4", 0},
      {"two commas", "1,2,3", 0},
      {"leading blanks", "  12", 12},
      {"trailing blank", "12 ", 0},
      {"plus and bare fraction", "+.5", 0.5L},
      {"minus and bare fraction", "-.5", -0.5L},
      {"lone point", ".", 0},
      {"exponent without mantissa", "E5", 0},
      {"exponent", "1e3", 1000},
      {"comma and exponent", "1,5e2", 150},
      {"empty", "", 0},
      {"lone minus", "-", 0},
      {"hexadecimal", "0x10", 0},
      {"tab before the number", "\t12", 0},
      {"non-ASCII digit", "1\xEF\xBC\x92", 0},
      {"a tenth, rounded to 40 bits", "0,1", 0.1L},
      {"too small for six bytes", "1e-39", 0},
      {"huge exponent of zero", "0e9999", 0},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides pass through FromExtended, so "0,1" only has to match 0.1L after the same
    // rounding to the six-byte form.
    EXPECT_EQ(ParseAmount(c.text), SixByteReal::FromExtended(c.value));
  }
}

// Overflow is thrown from 2^127 (about 1.70e38) upward. This holds for either sign, for an
// infinite intermediate, and after a comma has been replaced.
TEST(ParseAmount, OverflowsFrom2To127) {
  EXPECT_THROW(ParseAmount("2e38"), base::OverflowError);
  EXPECT_THROW(ParseAmount("-2e38"), base::OverflowError);
  EXPECT_THROW(ParseAmount("1e5000"), base::OverflowError);  // infinity on the way
  EXPECT_THROW(ParseAmount("2,0e38"), base::OverflowError);  // also after the comma is replaced
  // 1.7e38 lies just below 2^127, so it still parses.
  EXPECT_NO_THROW(ParseAmount("1.7e38"));
  // Rejected text never overflows, however many digits it holds.
  EXPECT_TRUE(ParseAmount("9e99999x").IsZero());
}

TEST(ParseAmount, KeepsAtMost200CharactersAfterAReplacedComma) {
  // After the comma, 200 digits survive; the letter beyond them is dropped,
  // so the text becomes a number.
  const std::string digits(200, '0');
  // Here all 200 zeros after the comma are kept and the x beyond them is dropped, giving 1. With
  // 199 zeros the x falls inside the kept 200 characters, so the text is rejected and gives zero.
  EXPECT_EQ(ParseAmount("1," + digits + "x").ToExtended(), 1.0L);
  EXPECT_TRUE(ParseAmount("1," + digits.substr(1) + "x").IsZero());
}

struct FormatCase {
  const char* name;
  long double value;
  const char* text;
};

TEST(FormatAmount, TwoDecimals) {
  // An exact half rounds away from zero, but 2.675 is stored below the half and rounds down. Past
  // 18 significant digits only zeros are printed. From 10^36 the form turns scientific, while 1e36
  // itself is stored just below 10^36 and stays fixed.
  const FormatCase cases[] = {
      {"exact half rounds away from zero", 1.125L, "1.13"},
      {"exact half of a larger number", 1000.125L, "1000.13"},
      {"stored slightly below the half", 2.675L, "2.67"},
      {"negative rounded to zero keeps its sign", -0.001L, "-0.00"},
      {"carry into a new digit", 9.999L, "10.00"},
      {"zero", 0, "0.00"},
      {"eight integer digits", 12345678.9L, "12345678.90"},
      {"more than 18 digits are zeros", 1e30L, "999999999999534742000000000000.00"},
      {"scientific from 10^36", 1.5e37L, "1.50000000000E+0037"},
      {"scientific negative", -1.5e37L, "-1.50000000000E+0037"},
      {"scientific with a lead digit", 1.2e37L, "1.20000000000E+0037"},
      {"just below 10^36 stays fixed", 1e36L, "999999999999966543000000000000000000.00"},
      {"negative", -750.0L, "-750.00"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The value is narrowed through FromExtended first, so the text shows the six-byte value, not
    // the literal.
    EXPECT_EQ(FormatAmount(SixByteReal::FromExtended(c.value), 2), c.text);
  }
}

TEST(FormatAmount, OtherDecimals) {
  // 1 + 2^-18 is 1.000003814697265625, which runs past 18 significant digits, so rounding at 17
  // decimals falls on a tie.
  const auto value = SixByteReal::FromExtended(1.0L + std::ldexp(1.0L, -18));
  EXPECT_EQ(FormatAmount(value, 0), "1");
  // The 18-digit mantissa 100000381469726562.5 is a tie and rounds to even.
  EXPECT_EQ(FormatAmount(value, 17), "1.00000381469726562");
  // Beyond 18 significant digits only zeros follow.
  EXPECT_EQ(FormatAmount(value, 20), "1.00000381469726562000");
  // A negative decimal count gives the same text as zero decimals.
  EXPECT_EQ(FormatAmount(value, -3), "1");
}

}  // namespace
}  // namespace loan
