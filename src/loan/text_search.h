#pragma once
// Searching and replacing in UTF-8 text. Positions are 1-based byte
// positions; a searched text that is valid UTF-8 can only match at the start
// of a character, so byte positions never split one.

#include <cstddef>
#include <string>
#include <string_view>

namespace loan {

// The position of the first occurrence of searched in text at or after start
// (a start below 1 counts as 1), or 0 if there is none. An empty searched
// text is found nowhere.
std::size_t PosFrom(std::string_view searched, std::string_view text, std::ptrdiff_t start);

// Replaces occurrences of searched by replacement, the first one first, and
// keeps at most 200 characters (code points) of the text after each replaced
// occurrence; anything further is dropped. Every search starts again at the
// beginning, so an occurrence that forms across a replacement is replaced
// too. Precondition: replacement does not contain searched.
std::string ReplaceAll(std::string_view text, std::string_view searched, std::string_view replacement);

}  // namespace loan
