#pragma once
// Reading a recorded picture's text dump in tests: its lines, the texts it
// draws (with the font in force for each), the lines of one kind and the
// points of a figure.

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/picture.h"

namespace testsupport {

// The dump without its "picture W x H" heading, one call a line.
inline std::vector<std::string> DumpLines(const ui::Picture& picture) {
  std::vector<std::string> lines;
  std::istringstream dump(picture.Dump());
  std::string line;
  std::getline(dump, line);
  while (std::getline(dump, line)) lines.push_back(line);
  return lines;
}

// A text the picture draws: its reference point, and the dump line of the
// font it is drawn in.
struct DrawnText {
  std::string text;
  ui::Point at;
  std::string font;
};

// In drawing order. Escapes inside a text are left as the dump writes them.
inline std::vector<DrawnText> DrawnTexts(const std::vector<std::string>& lines) {
  std::vector<DrawnText> texts;
  std::string font;
  for (const std::string& line : lines) {
    if (line.rfind("font ", 0) == 0) font = line;
    if (line.rfind("text ", 0) != 0) continue;
    const size_t first = line.find('"');
    ui::Point at;
    std::sscanf(line.c_str(), "text %d %d", &at.x, &at.y);
    texts.push_back({line.substr(first + 1, line.rfind('"') - first - 1), at, font});
  }
  return texts;
}

inline std::vector<std::string> Texts(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (DrawnText& drawn : DrawnTexts(lines)) texts.push_back(std::move(drawn.text));
  return texts;
}

// The lines starting with `prefix`, in drawing order.
inline std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> found;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
               [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
  return found;
}

// The "(x,y)" points of a figure's line.
inline std::vector<ui::Point> PointsOf(const std::string& line) {
  std::vector<ui::Point> points;
  for (size_t at = line.find('('); at != std::string::npos; at = line.find('(', at + 1)) {
    ui::Point p;
    if (std::sscanf(line.c_str() + at, "(%d,%d)", &p.x, &p.y) == 2) points.push_back(p);
  }
  return points;
}

}  // namespace testsupport
