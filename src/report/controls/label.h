#pragma once
// TBXLabel: text on a report page. Its caption is built into lines (carriage
// returns split it; without auto size the words wrap into the label's
// width); auto size widens the label to its longest line instead, and auto
// stretch lets a band grow, over a page break if need be, for lines that
// run past the label's bottom. In an export run the lines go to the export
// filter instead of the page.

#include <functional>
#include <string>
#include <vector>

#include "report/controls/printable.h"
#include "ui/font.h"

namespace report {

class TBXLabel : public TBXPrintable {
 public:
  TBXLabel();

  // ---- Properties --------------------------------------------------------------

  // A caption that is empty or still reads the old name takes the new name.
  void SetName(std::string name) override;
  const std::string& Caption() const { return caption_; }
  // Rebuilds the lines at once.
  void SetCaption(std::string caption);
  // The label's own font, or its parent's while ParentFont is set.
  const ui::Font& Font() const;
  // Sets the label's own font (ParentFont goes off) and rebuilds the lines.
  void SetFont(const ui::Font& font);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool AutoStretch = false;
  bool Transparent = false;
  bool WordWrap = true;
  // Printed when the caption is empty.
  std::vector<std::string> Lines;

  // Called before the label prints with a caption that it may change for
  // this one print.
  std::function<void(TBXLabel& sender, std::string& text)> OnPrint;

  // ---- Lines ---------------------------------------------------------------------

  const std::vector<std::string>& FormattedLines() const { return lines_; }
  bool LinesValid() const { return linesValid_; }
  virtual void RebuildLines();

  // ---- Band engine ----------------------------------------------------------------

  void RenderOnPage(long double offsetX, long double offsetY) override;
  void ParentFontChanged() override;

 protected:
  void BoundsChanged() override;

 private:
  // Width of a text as the label measures it (design pixels at its zoom).
  int MeasureWidth(std::string_view text) const;
  int MeasureLineHeight() const;
  void ApplyAutoSize();
  void PrintLines(long double offsetX, long double offsetY);

  std::string caption_;
  ui::Font font_;
  bool parentFont_ = true;
  bool autoSize_ = true;
  std::vector<std::string> lines_;
  bool linesValid_ = false;
  bool resizing_ = false;
};

}  // namespace report
