#pragma once
// Every conversion from a real number to an integer goes through one of these
// named helpers; a bare cast is never the rounding rule.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "base/error.h"

namespace base {

// The arithmetic model counts on the 80-bit extended type.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type (64-bit significand)");

// The rounded value as the integer type the caller asks for; a value that
// does not fit (or is not a number) is the arithmetic model's overflow, never
// a silently wrapped integer.
template <typename Int>
Int CheckedIntegral(long double rounded) {
  static_assert(std::is_integral_v<Int>);
  if (!(rounded >= static_cast<long double>(std::numeric_limits<Int>::min()) &&
        rounded <= static_cast<long double>(std::numeric_limits<Int>::max()))) {
    throw OverflowError();
  }
  return static_cast<Int>(rounded);
}

// Nearest integer, halves to even: the FPU's own rounding (the program never
// changes the rounding mode). RoundHalfEven<int>(x) returns an int.
template <typename Int = int64_t>
Int RoundHalfEven(long double value) {
  if constexpr (std::is_same_v<Int, int64_t>) {
    return std::llrint(value);  // one instruction on the hot paths
  } else if constexpr (std::is_signed_v<Int> && sizeof(Int) < sizeof(int64_t)) {
    // The paint maps every point through here, so the rounding stays one
    // instruction. The 80-bit unit answers a value beyond 64 bits or not a
    // number with the smallest 64-bit integer, which the narrower range
    // refuses as well.
    const int64_t rounded = std::llrint(value);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max()) [[unlikely]] {
      throw OverflowError();
    }
    return static_cast<Int>(rounded);
  } else {
    return CheckedIntegral<Int>(std::nearbyint(value));
  }
}

// Nearest integer, halves away from zero. The library's round keeps this rule
// exactly; adding one half and rounding down would carry the largest
// value below a half up to one.
template <typename Int = int64_t>
Int RoundHalfAway(long double value) {
  return CheckedIntegral<Int>(std::round(value));
}

// The integer part, dropping the fraction (towards zero).
template <typename Int = int64_t>
Int TruncToward0(long double value) {
  return CheckedIntegral<Int>(std::trunc(value));
}

// value * numerator / denominator with a 64-bit intermediate, rounded halves
// away from zero. A zero denominator answers -1 instead of faulting: a scale
// with nothing to scale by is a value for the caller to check, not a crash.
inline int MulDiv(int value, int numerator, int denominator) {
  if (denominator == 0) {
    return -1;
  }
  const int64_t product = static_cast<int64_t>(value) * numerator;
  int64_t quotient = product / denominator;
  const int64_t remainder = product % denominator;
  // |2r| >= |d| rounds away from zero.
  const int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  const int64_t absDen = denominator < 0 ? -static_cast<int64_t>(denominator) : denominator;
  if (twice >= absDen) {
    quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
  }
  return static_cast<int>(quotient);
}

}  // namespace base
