#include "report/export/ascii_export_filter.h"

#include <QString>
#include <algorithm>
#include <cstdlib>

#include "base/rounding.h"

namespace report {
namespace {

constexpr long double kNativePerPoint = 254.0L / 72;
// A character of a proportional font is about 1/1.7 of its size wide.
constexpr long double kColumnsPerCharWidth = 1.7L;

std::u32string Characters(const std::string& text) {
  return QString::fromStdString(text).toStdU32String();
}

std::string Utf8(const std::u32string& characters) {
  return QString::fromStdU32String(characters).toStdString();
}

}  // namespace

TBXAsciiExportFilter::TBXAsciiExportFilter(std::string fileName)
    : TBXExportFilter(std::move(fileName)), lines_(kInitialLines) {}

void TBXAsciiExportFilter::Start(int paperWidth, int paperLength, const ui::Font& font) {
  (void)paperWidth;
  // The size counts whichever way the height is given (a cell height comes
  // out as a negative size); a font of no size is laid out as one point, so
  // the grid never has lines of no height.
  const int points = std::max(1, std::abs(font.Size()));
  lineHeight_ = points * kNativePerPoint;
  charWidth_ = lineHeight_;
  lineCount_ = base::RoundHalfEven<int>(paperLength / lineHeight_);
  if (lineCount_ > 0 && static_cast<size_t>(lineCount_) > lines_.size()) {
    lines_.resize(static_cast<size_t>(lineCount_));
  }
  file_ = std::make_unique<base::SafeFileWriter>(FileName());
  Active = true;
}

void TBXAsciiExportFilter::NewPage() {
  for (std::u32string& line : lines_) {
    line.clear();
  }
}

void TBXAsciiExportFilter::TextOut(long double x, long double y, const ui::Font& font,
                                   ui::TColor background, ui::HAlign alignment,
                                   const std::string& text) {
  (void)font, (void)background;
  const std::u32string characters = Characters(text);
  long double column = x / charWidth_ * kColumnsPerCharWidth;
  if (alignment == ui::HAlign::Right) {
    column -= characters.size();
  }
  // A text above the page's first line goes onto it rather than being lost.
  const int lineIndex = std::max(0, base::RoundHalfEven<int>(y / lineHeight_));
  if (static_cast<size_t>(lineIndex) >= lines_.size()) {
    lines_.resize(static_cast<size_t>(lineIndex) + 1);
  }
  std::u32string& line = lines_[static_cast<size_t>(lineIndex)];

  // An empty text pads too: its line is then written as blanks.
  if (column > line.size()) {
    line.resize(static_cast<size_t>(base::RoundHalfEven<int>(column)), U' ');
  }
  // Overwrite from the 1-based start column; a column left of the first
  // counts as the first, one past the end appends.
  const size_t start = static_cast<size_t>(std::max(1, base::RoundHalfEven<int>(column))) - 1;
  if (start < line.size()) {
    line.replace(start, std::min(characters.size(), line.size() - start), characters);
  } else {
    line.append(characters);
  }
}

void TBXAsciiExportFilter::EndPage() {
  // The buffer holds at least the page's lines, and any text below them.
  std::string page;
  for (const std::u32string& line : lines_) {
    if (!line.empty()) {
      page += Utf8(line);
      page += "\r\n";
    }
  }
  if (file_) {
    file_->Write(page);
  }
}

void TBXAsciiExportFilter::Finish() {
  Active = false;
  if (file_) {
    file_->Commit();
    file_.reset();
  }
}

std::string TBXAsciiExportFilter::Line(int line) const {
  if (line < 0 || static_cast<size_t>(line) >= lines_.size()) {
    return {};
  }
  return Utf8(lines_[static_cast<size_t>(line)]);
}

}  // namespace report
