#pragma once
// Every conversion from a real number to an integer goes through one of these
// named helpers; a bare cast is never the rounding rule.

#include <cmath>
#include <cstdint>
#include <limits>

namespace base {

// The arithmetic model counts on the 80-bit extended type.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type (64-bit significand)");

// Nearest integer, halves to even: the FPU's own rounding (the program never
// changes the rounding mode), done by one instruction.
inline int64_t RoundHalfEven(long double value) { return std::llrint(value); }

// Nearest integer, halves away from zero.
inline int64_t RoundHalfAway(long double value) {
  return static_cast<int64_t>(value < 0 ? -std::floor(-value + 0.5L) : std::floor(value + 0.5L));
}

// The integer part, dropping the fraction (towards zero).
inline int64_t TruncToward0(long double value) { return static_cast<int64_t>(std::trunc(value)); }

// value * numerator / denominator with a 64-bit intermediate, rounded halves
// away from zero; a zero denominator gives -1 as the platform's MulDiv does.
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
