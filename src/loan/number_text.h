#pragma once
// The conversions between numbers and text that amounts rest on, computed
// step by step in 80-bit extended precision so that every digit comes out as
// the arithmetic model demands: text to number, powers of ten in the steps
// both conversions share, and number to fixed-point text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace loan {

// The outcome of reading a number from text.
struct TextToNumberResult {
  long double value = 0.0L;  // 0 when rejected
  // 0 when the whole text is a number; otherwise the 1-based position of the
  // first byte that does not fit (one past the end when the text stops
  // early, as after a lone sign or an "E" without digits).
  std::size_t errorPosition = 0;

  bool Accepted() const { return errorPosition == 0; }
};

// Reads [blanks] [+|-] [digits] [. [digits]] [(E|e) [+|-] digits]. Only code
// 32 counts as a blank; a text that ends before anything but blanks and a
// sign is rejected; any other byte anywhere (a trailing blank, a comma, any
// non-ASCII byte) rejects the text. Digits accumulate in extended precision,
// then ScaleByPowerOfTen applies the exponent less the number of digits after
// the point, and the sign comes last.
TextToNumberResult TextToNumber(std::string_view text);

// value * 10^k (k > 0) or value / 10^-k (k < 0) in up to three steps, each
// rounded to extended: by 10^(|k| mod 32), by 10^(32 * ((|k| div 32) mod 16)),
// by 10^(512 * (|k| div 512)); each factor is the nearest extended value to
// its power of ten. From |k| = 5120 on the result is 0 for k < 0 and infinity
// for k > 0, except that 0 stays 0.
long double ScaleByPowerOfTen(long double value, int64_t k);

// The value in a field of the given width (blanks in front; a longer text is
// not cut): "-" for a negative value (even when every digit shown is 0), the
// integer part and, for decimals > 0, "." and that many decimals. At most 18
// significant digits are computed; further ones are zeros. A decimal shown is
// rounded half away from zero by the one digit after it. From 10^36 on the
// value is written in scientific form: a blank or "-", width - 8 significant
// digits (at least 2, at most 18) as d.ddd, "E+" and a four-digit exponent.
// Decimals below 0 count as 0, above 64 as 64. Throws base::OverflowError
// for infinity or NaN.
std::string FixedPointText(long double value, int decimals, int width);

// The same text without the blanks put in front up to the width, in a small
// buffer of its own: the form amounts are shown in, without a heap string.
struct FixedPointChars {
  // "-", 35 integer digits, ".", 64 decimals at the most.
  std::array<char, 104> chars;  // only the first size are written
  std::size_t size = 0;

  void Push(char c) { chars[size++] = c; }
  std::string_view View() const { return {chars.data(), size}; }
};
FixedPointChars FixedPointDigits(long double value, int decimals, int width);

}  // namespace loan
