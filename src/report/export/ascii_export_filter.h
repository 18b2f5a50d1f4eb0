#pragma once
// TBXAsciiExportFilter: the text export. Every label line of a report run
// lands on a grid of character cells derived from the report font; a page's
// non-empty lines are written in order with CR LF, pages follow each other
// without a separator. The text is UTF-8 and columns count characters.
//
// The grid: a character is as wide and a line as high as the font's size in
// points turned into tenths of a millimetre (size × 254 / 72). A text at
// native x starts at column round(x / width × 1.7); a right-justified text
// starts its own length further left. A text at native y goes to line
// round(y / height). A later text overwrites from its start column whatever
// stood there; it never shifts the rest of the line.
//
// The file is written beside the target from the start on and takes the
// target's place when the filter finishes, so an export that fails or is
// abandoned leaves the user's file as it was.

#include <memory>
#include <string>
#include <vector>

#include "base/safe_file.h"
#include "report/export_filter.h"

namespace report {

class TBXAsciiExportFilter : public TBXExportFilter {
 public:
  explicit TBXAsciiExportFilter(std::string fileName);

  std::string Description() const override { return "Text export (ASCII) filter"; }
  std::string FileExtension() const override { return "TXT"; }
  std::string FilterName() const override { return "Text file"; }

  // ---- The export run ------------------------------------------------------

  // Opens the file; throws base::IoError when it cannot be written (a
  // missing folder, a read-only file, ...).
  void Start(int paperWidth, int paperLength, const ui::Font& font) override;
  // Writes the page's non-empty lines; throws base::IoError.
  void EndPage() override;
  // Puts the file in the target's place; throws base::IoError.
  void Finish() override;
  // Empties every line.
  void NewPage() override;
  void TextOut(long double x, long double y, const ui::Font& font, ui::TColor background,
               ui::HAlign alignment, const std::string& text) override;

  // ---- The grid, as the run left it ----------------------------------------

  long double CharWidth() const { return charWidth_; }
  long double LineHeight() const { return lineHeight_; }
  int LineCount() const { return lineCount_; }
  // A line of the current page in UTF-8; empty beyond the buffer.
  std::string Line(int line) const;

 private:
  // A page holds at least this many lines; a longer page or a text below
  // the last of them grows the buffer, so no line is lost.
  static constexpr size_t kInitialLines = 201;

  long double charWidth_ = 0;
  long double lineHeight_ = 0;
  int lineCount_ = 0;
  std::vector<std::u32string> lines_;
  std::unique_ptr<base::SafeFileWriter> file_;
};

}  // namespace report
