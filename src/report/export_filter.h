#pragma once
// TBXExportFilter: what an export run hands a report's texts to instead of a
// canvas. A filter lives for one export: made for one target file, started
// with the paper and the report font, fed every label line in native units
// (tenths of a millimetre), page by page, then finished. The base class does
// nothing; each kind of export file derives from it.

#include <string>

#include "ui/canvas.h"
#include "ui/color.h"
#include "ui/font.h"

namespace report {

class TBXExportFilter {
 public:
  explicit TBXExportFilter(std::string fileName) : fileName_(std::move(fileName)) {}
  virtual ~TBXExportFilter() = default;
  TBXExportFilter(const TBXExportFilter&) = delete;
  TBXExportFilter& operator=(const TBXExportFilter&) = delete;

  // ---- Properties ----------------------------------------------------------

  const std::string& FileName() const { return fileName_; }
  bool Active = false;

  // ---- What the filter is (shown in the save dialog) -----------------------

  virtual std::string Description() const { return "Abstract non-working export filter"; }
  // Without the dot, e.g. "TXT".
  virtual std::string FileExtension() const { return ""; }
  virtual std::string FilterName() const { return "Abstract filter"; }
  virtual std::string Vendor() const { return "Kalvo-Kredit-Projekt"; }

  // ---- The export run, in the order a run calls them -------------------------

  // The document has begun; paper in native units, rounded to integers.
  virtual void Start(int paperWidth, int paperLength, const ui::Font& font) {
    (void)paperWidth, (void)paperLength, (void)font;
  }
  virtual void EndPage() {}
  virtual void Finish() {}
  virtual void NewPage() {}
  // One line of a label at its native position, as it would be drawn.
  virtual void TextOut(long double x, long double y, const ui::Font& font, ui::TColor background,
                       ui::HAlign alignment, const std::string& text) {
    (void)x, (void)y, (void)font, (void)background, (void)alignment, (void)text;
  }

 private:
  std::string fileName_;
};

}  // namespace report
