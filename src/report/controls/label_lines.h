#pragma once
// How a label's text becomes the lines it prints: line feeds never print,
// each carriage return starts a new piece, and a piece is either one line
// (auto size) or words placed greedily into the label's width.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct LabelLineRules {
  // One line per piece; the label widens instead of wrapping.
  bool autoSize = true;
  // Without it the first word that overflows ends the piece.
  bool wordWrap = true;
  // The label's width in the units of `measure`.
  int width = 0;
};

// The width of a text, as the label measures it.
using TextMeasure = std::function<int(std::string_view)>;

// The lines of `text` under the rules. A word ends with (and keeps) its
// first space or hyphen. Characters are whole UTF-8 sequences, so a cut
// never splits one.
std::vector<std::string> BuildLabelLines(std::string_view text, const LabelLineRules& rules,
                                         const TextMeasure& measure);

}  // namespace report
