/*
 * Converts between amount texts and six-byte reals: parsing falls back to commas as decimal
 * points, and formatting strips the padding from a fixed-width field.
 */
#include "loan/amount.h"

#include "loan/number_text.h"
#include "loan/text_search.h"

namespace loan {

namespace {

// The field the fixed-point text is written into before the blanks go.
constexpr int kFieldWidth = 20;

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

SixByteReal ParseAmount(std::string_view text) {
  TextToNumberResult number = TextToNumber(text);
  // A failed first reading is retried with ',' replaced by '.', so "12,5" reads as 12.5.
  if (!number.Accepted()) {
    number = TextToNumber(ReplaceAll(text, ",", "."));
  }
  return number.Accepted() ? SixByteReal::FromExtended(number.value) : SixByteReal();
}

std::string FormatAmount(SixByteReal value, int decimals) {
  const FixedPointChars field = FixedPointDigits(value.ToExtended(), decimals, kFieldWidth);
  std::string_view text = field.View();
  // Bytes up to 32 (space and control characters) count as padding at either end.
  while (!text.empty() && IsBlankOrControl(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlankOrControl(text.back())) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

}  // namespace loan
