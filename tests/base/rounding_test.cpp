/*
 * Checks three rounding modes on long doubles: half to even, half away from zero and toward zero.
 * Their integer forms throw OverflowError when the rounded value does not fit the target type, and
 * MulDiv scales an integer with rounding.
 */
#include "base/rounding.h"

#include <gtest/gtest.h>

namespace base {
namespace {

// One value with its expected result under half-to-even, half-away-from-zero and truncation.
struct RoundingCase {
  long double value;
  int64_t halfEven;
  int64_t halfAway;
  int64_t truncated;
};

TEST(Rounding, HalvesAndFractions) {
  // At 1e15 + 0.5 a long double still holds the half exactly, so half-even keeps the even 1e15
  // while half-away goes to 1e15 + 1.
  const RoundingCase cases[] = {
      {0.5L, 0, 1, 0},    {1.5L, 2, 2, 1},     {2.5L, 2, 3, 2},      {-0.5L, 0, -1, 0},
      {-1.5L, -2, -2, -1}, {-2.5L, -2, -3, -2}, {2.4999L, 2, 2, 2},   {-2.6L, -3, -3, -2},
      {7.0L, 7, 7, 7},    {1e15L + 0.5L, 1000000000000000, 1000000000000001, 1000000000000000},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(RoundHalfEven(c.value), c.halfEven);
    EXPECT_EQ(RoundHalfAway(c.value), c.halfAway);
    EXPECT_EQ(TruncToward0(c.value), c.truncated);
  }
}

TEST(Rounding, IntegerFormsCheckTheirRange) {
  EXPECT_EQ(RoundHalfEven<int>(2.5L), 2);
  EXPECT_EQ(RoundHalfEven<int>(-3.5L), -4);
  EXPECT_EQ(RoundHalfAway<int>(2.5L), 3);
  EXPECT_EQ(TruncToward0<int>(-2.9L), -2);
  EXPECT_EQ(RoundHalfEven<int>(2147483647.4L), 2147483647);
  // 2147483647.5 is a half after an odd number, so half-even rounds it up to 2^31, one past the
  // int maximum.
  EXPECT_THROW(RoundHalfEven<int>(2147483647.5L), OverflowError);
  // Away from zero, -32768.5 becomes -32769, one below the int16_t minimum.
  EXPECT_THROW(RoundHalfAway<int16_t>(-32768.5L), OverflowError);
  EXPECT_THROW(TruncToward0<int>(std::nanl("")), OverflowError);
  // Beyond the 64-bit range too, where the fast form's rounding saturates.
  EXPECT_THROW(RoundHalfEven<int>(1e30L), OverflowError);
  EXPECT_THROW(RoundHalfEven<int>(-1e30L), OverflowError);
  EXPECT_THROW(RoundHalfEven<int>(std::nanl("")), OverflowError);
}

TEST(Rounding, MulDivRoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(5, -1, 2), -3);
  EXPECT_EQ(MulDiv(500, 15, 1000), 8);   // 7.5
  EXPECT_EQ(MulDiv(400, 15, 1000), 6);
  EXPECT_EQ(MulDiv(7, 1, 3), 2);
  // The intermediate product does not overflow 32 bits.
  EXPECT_EQ(MulDiv(2000000000, 3, 4), 1500000000);
  // A zero divisor gives -1 instead of throwing.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

}  // namespace
}  // namespace base
