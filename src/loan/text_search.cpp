#include "loan/text_search.h"

#include <algorithm>

namespace loan {

namespace {

// Characters kept after a replaced occurrence.
constexpr std::size_t kKeptAfterReplacement = 200;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The number of bytes that hold the first count characters of text. Stray
// continuation bytes stay with the character before them.
std::size_t BytesOfFirstCharacters(std::string_view text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(text[i])) {
      if (characters == count) {
        return i;
      }
      ++characters;
    }
  }
  return text.size();
}

}  // namespace

std::size_t PosFrom(std::string_view searched, std::string_view text, std::ptrdiff_t start) {
  if (searched.empty()) {
    return 0;
  }
  const auto from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(start, 1) - 1);
  if (from > text.size()) {
    return 0;
  }
  const std::size_t found = text.find(searched, from);
  return found == std::string_view::npos ? 0 : found + 1;
}

std::string ReplaceAll(std::string_view text, std::string_view searched, std::string_view replacement) {
  std::string result(text);
  std::size_t position = PosFrom(searched, result, 1);
  while (position > 0) {
    const std::size_t after = position - 1 + searched.size();
    result.erase(after + BytesOfFirstCharacters(std::string_view(result).substr(after), kKeptAfterReplacement));
    result.replace(position - 1, searched.size(), replacement);
    // Searching again from the beginning finds nothing before the first
    // place where the searched text may overlap the replacement: the text up
    // to the old occurrence held none. So the search resumes there.
    const std::size_t overlapStart = position > searched.size() ? position + 1 - searched.size() : 1;
    position = PosFrom(searched, result, static_cast<std::ptrdiff_t>(overlapStart));
  }
  return result;
}

}  // namespace loan
