#pragma once
// Golden text files under tests/golden: a test's text must equal its file
// exactly, and a difference is shown as the changed lines with their line
// numbers. scripts/update_golden.sh sets KK_UPDATE_GOLDEN to write the files
// anew after an intended change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::string GoldenPath(const std::string& name) {
  return std::string(KK_SOURCE_DIR) + "/tests/golden/" + name;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines between the common head and the common tail of the two texts,
// "-" for the golden file's, "+" for the new ones, each with its line
// number; at most `most` lines of each side.
inline std::string LineDiff(const std::vector<std::string>& golden, const std::vector<std::string>& actual,
                            size_t most = 40) {
  size_t head = 0;
  while (head < golden.size() && head < actual.size() && golden[head] == actual[head]) ++head;
  size_t tail = 0;
  while (tail < golden.size() - head && tail < actual.size() - head &&
         golden[golden.size() - 1 - tail] == actual[actual.size() - 1 - tail]) {
    ++tail;
  }
  std::string diff;
  const auto side = [&diff, head, most](const std::vector<std::string>& lines, size_t end, char mark) {
    for (size_t i = head; i < end && i < head + most; ++i) {
      diff += mark + std::to_string(i + 1) + ": " + lines[i] + "\n";
    }
    if (end > head + most) diff += mark + " ... " + std::to_string(end - head - most) + " more lines\n";
  };
  side(golden, golden.size() - tail, '-');
  side(actual, actual.size() - tail, '+');
  return diff;
}

inline void ExpectMatchesGoldenText(const std::string& text, const std::string& name) {
  const std::string path = GoldenPath(name);
  if (std::getenv("KK_UPDATE_GOLDEN") != nullptr) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << path;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << path << " is missing; scripts/update_golden.sh writes it";
  const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (golden == text) return;
  ADD_FAILURE() << name << " differs from the golden file:\n" << LineDiff(SplitLines(golden), SplitLines(text));
}

}  // namespace testsupport
