#include "report/controls/label_lines.h"

namespace report {
namespace {

// The longest prefix of `word` (whole UTF-8 sequences) for which `fits`
// holds. Widths grow with the prefix, so a binary search finds it with few
// measurements, even in a word of 100 000 characters.
std::string_view LongestPrefix(std::string_view word, const std::function<bool(std::string_view)>& fits) {
  std::vector<size_t> ends;  // byte ends of the sequences
  for (size_t i = 0; i < word.size(); ++i) {
    if (i + 1 == word.size() || (static_cast<unsigned char>(word[i + 1]) & 0xC0) != 0x80) {
      ends.push_back(i + 1);
    }
  }
  size_t low = 0;  // number of sequences known to fit
  size_t high = ends.size();
  while (low < high) {
    const size_t middle = low + (high - low + 1) / 2;
    if (fits(word.substr(0, ends[middle - 1]))) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return word.substr(0, low == 0 ? 0 : ends[low - 1]);
}

std::vector<std::string_view> Words(std::string_view piece) {
  std::vector<std::string_view> words;
  size_t start = 0;
  for (size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == ' ' || piece[i] == '-') {
      words.push_back(piece.substr(start, i + 1 - start));
      start = i + 1;
    }
  }
  if (start < piece.size()) {
    words.push_back(piece.substr(start));
  }
  return words;
}

// Greedy placement of the words of one piece.
void PlaceWords(std::string_view piece, const LabelLineRules& rules, const TextMeasure& measure,
                std::vector<std::string>& lines) {
  std::string line;
  for (std::string_view word : Words(piece)) {
    std::string candidate = line;
    candidate += word;
    if (measure(candidate) <= rules.width) {
      line = std::move(candidate);
      continue;
    }
    if (line.empty()) {
      // As much of the word as keeps the line narrower than the label.
      line = LongestPrefix(word, [&](std::string_view part) { return measure(part) < rules.width; });
      lines.push_back(std::move(line));
      line.clear();
    } else {
      lines.push_back(std::move(line));
      line.clear();
      if (measure(word) > rules.width) {
        const std::string_view cut =
            LongestPrefix(word, [&](std::string_view part) { return measure(part) <= rules.width; });
        if (!cut.empty()) {
          lines.emplace_back(cut);
        }
      } else {
        line = word;
      }
    }
    if (!rules.wordWrap) {
      // The overflow ends the piece; a word left pending is dropped.
      return;
    }
  }
  lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> BuildLabelLines(std::string_view text, const LabelLineRules& rules,
                                         const TextMeasure& measure) {
  std::string withoutFeeds;
  withoutFeeds.reserve(text.size());
  for (char c : text) {
    if (c != '\n') {
      withoutFeeds += c;
    }
  }
  std::vector<std::string> lines;
  std::string_view rest = withoutFeeds;
  while (true) {
    const size_t cr = rest.find('\r');
    const std::string_view piece = rest.substr(0, cr);
    if (rules.autoSize) {
      lines.emplace_back(piece);
    } else {
      PlaceWords(piece, rules, measure, lines);
    }
    if (cr == std::string_view::npos) {
      break;
    }
    rest = rest.substr(cr + 1);
  }
  return lines;
}

}  // namespace report
