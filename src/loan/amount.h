#pragma once
// Amount texts: what the user types turned into numbers, and numbers turned
// into the texts the program shows. Numbers are always written with "." and
// no thousands separator; the locale plays no part here.

#include <string>
#include <string_view>

#include "loan/six_byte_real.h"

namespace loan {

// The text as a number, "." or "," as decimal separator; 0 for any text that
// is not a number. Throws base::OverflowError for a number of magnitude 2^127
// or more.
SixByteReal ParseAmount(std::string_view text);

// The value in fixed-point form with the given decimals, "." as decimal point,
// no blanks (for example "1234.50" or "-0.75").
std::string FormatAmount(SixByteReal value, int decimals);

}  // namespace loan
