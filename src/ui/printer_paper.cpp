#include "ui/printer_paper.h"

#include <array>

namespace ui {
namespace {

struct PaperRow {
  PaperSize paper;
  QPageSize::PageSizeId pageSize;  // unused for Default and Custom
  long double width;
  long double length;
  const char* displayName;
};

// In ordinal order. The millimetres are the report's table; the page size
// is the paper a printer feeds for the code, which differs from the table
// where the table holds placeholders (the sheets, Env12).
constexpr std::array<PaperRow, kPaperSizeCount> kPapers{{
    {PaperSize::Default, QPageSize::Custom, 0, 0, "Default size"},
    {PaperSize::Letter, QPageSize::Letter, 215.9L, 279.4L, "Letter 8 1/2 x 11 in"},
    {PaperSize::LetterSmall, QPageSize::LetterSmall, 215.9L, 279.4L, "Letter Small 8 1/2 x 11 in"},
    {PaperSize::Tabloid, QPageSize::Tabloid, 279.4L, 431.8L, "Tabloid 11 x 17 in"},
    {PaperSize::Ledger, QPageSize::Ledger, 431.8L, 279.4L, "Ledger 17 x 11 in"},
    {PaperSize::Legal, QPageSize::Legal, 215.9L, 355.6L, "Legal 8 1/2 x 14 in"},
    {PaperSize::Statement, QPageSize::Statement, 139.7L, 215.9L, "Statement 5 1/2 x 8 1/2 in"},
    {PaperSize::Executive, QPageSize::Executive, 190.5L, 254L, "Executive7 1/2 x 10 in"},
    {PaperSize::A3, QPageSize::A3, 297L, 420L, "A3 297 x 420 mm"},
    {PaperSize::A4, QPageSize::A4, 210L, 297L, "A4 210 x 297 mm"},
    {PaperSize::A4Small, QPageSize::A4Small, 210L, 297L, "A4 Small 210 x 297 mm"},
    {PaperSize::A5, QPageSize::A5, 148L, 210L, "A5 148 x 210 mm"},
    {PaperSize::B4, QPageSize::B4, 250L, 354L, "B4 250 x 354 mm"},
    {PaperSize::B5, QPageSize::JisB5, 182L, 257L, "B5 182 x 257 mm"},
    {PaperSize::Folio, QPageSize::FanFoldGermanLegal, 215.9L, 330.2L, "Folio 8 1/2 x 13 in"},
    {PaperSize::Quarto, QPageSize::Quarto, 215L, 275L, "Quarto 215 x 275 mm"},
    {PaperSize::bx10X14, QPageSize::Imperial10x14, 254L, 355.6L, "10x14 in"},
    {PaperSize::bx11X17, QPageSize::Tabloid, 279.4L, 431.8L, "11x17 in"},
    {PaperSize::Note, QPageSize::Note, 215.9L, 279L, "Note 8 1/2 x 11 in"},
    {PaperSize::Env9, QPageSize::Envelope9, 98.43L, 225.4L, "Envelope #9 3 7/8 x 8 7/8"},
    {PaperSize::Env10, QPageSize::Envelope10, 104.8L, 241.3L, "Envelope #10 4 1/8 x 9 1/2"},
    {PaperSize::Env11, QPageSize::Envelope11, 114.3L, 263.5L, "Envelope #11 4 1/2 x 10 3/8"},
    {PaperSize::Env12, QPageSize::Envelope12, 101.6L, 279.4L, "Envelope #12 4 \u00be x 11"},
    {PaperSize::Env14, QPageSize::Envelope14, 127L, 292.1L, "Envelope #12 4 \u00be x 11"},
    {PaperSize::CSheet, QPageSize::AnsiC, 100L, 100L, "C size sheet"},
    {PaperSize::DSheet, QPageSize::AnsiD, 100L, 100L, "D size sheet"},
    {PaperSize::ESheet, QPageSize::AnsiE, 100L, 100L, "E size sheet"},
    {PaperSize::Custom, QPageSize::Custom, 0, 0, "Custom Size"},
}};

const PaperRow& Row(PaperSize paper) { return kPapers[static_cast<size_t>(paper)]; }

bool HasPageSize(PaperSize paper) { return paper != PaperSize::Default && paper != PaperSize::Custom; }

}  // namespace

int PaperCode(PaperSize paper) {
  return paper == PaperSize::Custom ? kCustomPaperCode : static_cast<int>(paper);
}

std::optional<PaperSize> PaperFromCode(int code) {
  if (code == kCustomPaperCode) {
    return PaperSize::Custom;
  }
  if (code >= 0 && code < static_cast<int>(PaperSize::Custom)) {
    return static_cast<PaperSize>(code);
  }
  return std::nullopt;
}

PaperMillimetres PaperDimensions(PaperSize paper) { return {Row(paper).width, Row(paper).length}; }

const char* PaperDisplayName(PaperSize paper) { return Row(paper).displayName; }

QPageSize ToPageSize(PaperSize paper) {
  return HasPageSize(paper) ? QPageSize(Row(paper).pageSize) : QPageSize();
}

PaperSize FromPageSize(const QPageSize& pageSize) {
  if (!pageSize.isValid()) {
    return PaperSize::Default;
  }
  for (const PaperRow& row : kPapers) {
    if (HasPageSize(row.paper) && QPageSize(row.pageSize).isEquivalentTo(pageSize)) {
      return row.paper;
    }
  }
  return PaperSize::Default;
}

}  // namespace ui
