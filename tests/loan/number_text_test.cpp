#include "loan/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/error.h"

namespace loan {
namespace {

// The C library reads decimal text correctly rounded to the nearest
// extended value: an independent source for the powers of ten.
long double CorrectlyRounded(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

TEST(ScaleByPowerOfTen, EveryTableFactorIsTheNearestExtendedValue) {
  // Scaling 1 uses exactly one factor for these k: 10^0..10^31,
  // 10^(32 j) and 10^(512 j).
  for (int k = 0; k < 4609; ++k) {
    if (k < 32 || (k < 512 && k % 32 == 0) || k % 512 == 0) {
      SCOPED_TRACE(k);
      EXPECT_EQ(ScaleByPowerOfTen(1.0L, k), CorrectlyRounded("1e" + std::to_string(k)));
    }
  }
}

TEST(ScaleByPowerOfTen, LimitsOfTheExponent) {
  EXPECT_EQ(ScaleByPowerOfTen(3.0L, 0), 3.0L);
  EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1.0L, 5120)));
  EXPECT_EQ(ScaleByPowerOfTen(1.0L, -5120), 0.0L);
  EXPECT_TRUE(std::isinf(ScaleByPowerOfTen(1.0L, 4933)));  // overflows in the steps
  EXPECT_TRUE(std::isfinite(ScaleByPowerOfTen(1.0L, 4932)));
  // Zero times any power of ten is zero, also past the limit.
  EXPECT_EQ(ScaleByPowerOfTen(0.0L, 6000), 0.0L);
}

struct ExactCase {
  const char* text;
  long double literal;  // digit by digit, then the three scaling steps
  long double nearest;  // the correctly rounded value, which this is not
};

TEST(TextToNumber, AccumulatesDigitsAndScalesStepByStep) {
  // Expected values from an exact rational model of the rules.
  const ExactCase cases[] = {
      {"123456789012345678901234567890", 0xc77487fb61b9f076p33L, 0xc77487fb61b9f077p33L},
      {"15.27558282357416299864984", 0xf468c988e972259dp-60L, 0xf468c988e972259fp-60L},
      {"52245383236405.622415e-300", 0xfe92e6b23048bd17p-1015L, 0xfe92e6b23048bd18p-1015L},
      {"585.1590458474452907845474855e300", 0xda716c5770644c87p942L, 0xda716c5770644c86p942L},
      {"7e4900", 0x98bfc3a26e10b028p16217L, 0x98bfc3a26e10b029p16217L},
      {"9.87654321e-4000", 0xc0e391c89eb97e30p-13348L, 0xc0e391c89eb97e31p-13348L},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TextToNumberResult result = TextToNumber(c.text);
    ASSERT_TRUE(result.Accepted());
    EXPECT_EQ(result.value, c.literal);
    EXPECT_EQ(CorrectlyRounded(c.text), c.nearest);
  }
}

struct SyntaxCase {
  const char* text;
  std::size_t errorPosition;  // 0: accepted
  long double value;
};

TEST(TextToNumber, SyntaxAndErrorPositions) {
  const SyntaxCase cases[] = {
      {"  -12.5e+1", 0, -125},
      {"5.", 0, 5},
      {".", 0, 0},
      {"+E5", 0, 0},
      {"-0", 0, 0},
      {"1e-0003", 0, 0.001L},
      {"0.000", 0, 0},
      {"", 1, 0},
      {"   ", 4, 0},
      {" +", 3, 0},
      {"12 ", 3, 0},
      {" 1,5", 3, 0},
      {"1.2.3", 4, 0},
      {"1e", 3, 0},
      {"1e-", 4, 0},
      {"1e+x", 4, 0},
      {"1e5.", 4, 0},
      {"--1", 2, 0},
      {"\t1", 1, 0},
      {"1\xC3\xA4", 2, 0},
  };
  for (const SyntaxCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TextToNumberResult result = TextToNumber(c.text);
    EXPECT_EQ(result.errorPosition, c.errorPosition);
    EXPECT_EQ(result.value, c.value);
  }
  EXPECT_TRUE(std::signbit(TextToNumber("-0").value));
}

TEST(TextToNumber, ExponentAndFractionDigitsCancel) {
  // 6000 digits after the point and an exponent of 6000: k is 0.
  const std::string text = "1." + std::string(5999, '0') + "1e6000";
  EXPECT_TRUE(std::isinf(TextToNumber(text).value));  // the accumulator overflowed
  const std::string small = "0." + std::string(5999, '0') + "5e6000";
  EXPECT_EQ(TextToNumber(small).value, 5.0L);
  // An exponent beyond any range still gives 0 or infinity.
  EXPECT_EQ(TextToNumber("1e-99999999999999999999999").value, 0.0L);
  EXPECT_TRUE(std::isinf(TextToNumber("1e99999999999999999999999").value));
}

struct FixedCase {
  const char* name;
  long double value;
  int decimals;
  int width;
  const char* text;
};

TEST(FixedPointText, DigitsRoundingAndForms) {
  const FixedCase cases[] = {
      {"field width pads in front", 1.5L, 2, 10, "      1.50"},
      {"a longer text is not cut", 1234.5L, 2, 3, "1234.50"},
      {"mantissa tie rounds to even, no lead", 1.0L + 0x1p-18L, 17, 0, "1.00000381469726562"},
      {"mantissa tie rounds to even, lead 1", 2621441.0L / 262144, 17, 0, "10.00000381469726562"},
      {"one digit decides, halves away", 0.5L, 0, 0, "1"},
      {"carry through nines into the lead", 9.9999999L, 3, 0, "10.000"},
      {"below one", 0.0625L, 4, 0, "0.0625"},
      {"more than 18 significant digits", 0x1p70L, 1, 0, "1180591620717411300000.0"},
      {"normalised in several rounds", 1e3000L, 0, 20, " 1.00000000000E+3000"},
      {"scientific, negative", -2.5e40L, 2, 20, "-2.50000000000E+0040"},
      {"scientific, narrow field keeps 2 digits", 1.5e37L, 2, 5, " 1.5E+0037"},
      {"scientific, wide field keeps 18 digits", 1.5e37L, 2, 40,
       "               1.50000000000000000E+0037"},
      {"scientific, rounding carries into the exponent", 9.9999999999999e37L, 2, 20, " 1.00000000000E+0038"},
      {"largest extended value", std::numeric_limits<long double>::max(), 2, 20, " 1.18973149536E+4932"},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FixedPointText(c.value, c.decimals, c.width), c.text);
  }
}

TEST(FixedPointText, RejectsInfinityAndNaN) {
  EXPECT_THROW(FixedPointText(std::numeric_limits<long double>::infinity(), 2, 20), base::OverflowError);
  EXPECT_THROW(FixedPointText(std::numeric_limits<long double>::quiet_NaN(), 2, 20), base::OverflowError);
}

}  // namespace
}  // namespace loan
