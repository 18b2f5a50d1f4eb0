/*
 * Checks conversion between long double and a six-byte real: the byte layout of exact values,
 * rounding of the significand to 40 bits with ties away from zero, and the range. Magnitudes below
 * 2^-128 become zero, and values that reach 2^127 after rounding throw base::OverflowError.
 */
#include "loan/six_byte_real.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/error.h"

namespace loan {
namespace {

TEST(SixByteReal, ExactValuesKeepTheirLayout) {
  const auto one = SixByteReal::FromExtended(1.0L);
  // The exponent byte comes first (1.0 gives 129, 0.5 gives 128), and the top bit of the last byte
  // carries the sign.
  EXPECT_EQ(one.bytes(), (SixByteReal::Bytes{129, 0, 0, 0, 0, 0}));
  const auto minusHalf = SixByteReal::FromExtended(-0.5L);
  EXPECT_EQ(minusHalf.bytes(), (SixByteReal::Bytes{128, 0, 0, 0, 0, 0x80}));
  EXPECT_EQ(SixByteReal::FromExtended(1000.5L).ToExtended(), 1000.5L);
  EXPECT_TRUE(SixByteReal::FromExtended(0.0L).IsZero());
}

TEST(SixByteReal, RoundsTo40BitsTiesAwayFromZero) {
  const long double unit = std::ldexp(1.0L, -39);  // last kept bit of 1.x
  EXPECT_EQ(SixByteReal::FromExtended(1.0L + unit / 2).ToExtended(), 1.0L + unit);
  EXPECT_EQ(SixByteReal::FromExtended(-(1.0L + unit / 2)).ToExtended(), -(1.0L + unit));
  EXPECT_EQ(SixByteReal::FromExtended(1.0L + unit / 4).ToExtended(), 1.0L);
  // A carry out of the significand raises the exponent.
  EXPECT_EQ(SixByteReal::FromExtended(2.0L - unit / 2).ToExtended(), 2.0L);
}

TEST(SixByteReal, RangeLimits) {
  EXPECT_EQ(SixByteReal::FromExtended(std::ldexp(1.0L, -128)).ToExtended(), std::ldexp(1.0L, -128));
  // Tiny values flush to zero rather than throwing, whatever their sign.
  EXPECT_TRUE(SixByteReal::FromExtended(std::ldexp(1.0L, -129)).IsZero());
  EXPECT_TRUE(SixByteReal::FromExtended(-std::ldexp(1.0L, -129)).IsZero());
  EXPECT_THROW(SixByteReal::FromExtended(std::ldexp(1.0L, 127)), base::OverflowError);
  EXPECT_THROW(SixByteReal::FromExtended(2e38L), base::OverflowError);
  // Just below 2^127 rounds up to it and overflows too.
  EXPECT_THROW(SixByteReal::FromExtended(std::ldexp(1.0L, 127) * (1 - std::ldexp(1.0L, -50))),
               base::OverflowError);
  EXPECT_NO_THROW(SixByteReal::FromExtended(1.7e38L));
}

}  // namespace
}  // namespace loan
