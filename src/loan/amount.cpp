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
  if (!number.Accepted()) {
    number = TextToNumber(ReplaceAll(text, ",", "."));
  }
  return number.Accepted() ? SixByteReal::FromExtended(number.value) : SixByteReal();
}

std::string FormatAmount(SixByteReal value, int decimals) {
  const std::string field = FixedPointText(value.ToExtended(), decimals, kFieldWidth);
  std::size_t begin = 0;
  std::size_t end = field.size();
  while (begin < end && IsBlankOrControl(field[begin])) {
    ++begin;
  }
  while (end > begin && IsBlankOrControl(field[end - 1])) {
    --end;
  }
  return field.substr(begin, end - begin);
}

}  // namespace loan
