#pragma once
// The 8-bit character set of the settings file: one byte per character, the
// Latin-1 range plus the typographic characters at 0x80..0x9F. The five bytes
// that character set leaves unassigned stand for the control characters of
// the same number, so every byte reads back as it was written.

#include <string>
#include <string_view>

namespace loan {

// UTF-8 text as Windows-1252 bytes. A character the set cannot hold, and every
// byte that is not part of well-formed UTF-8, becomes "?".
std::string EncodeWindows1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8 text; every byte has a character.
std::string DecodeWindows1252(std::string_view bytes);

}  // namespace loan
