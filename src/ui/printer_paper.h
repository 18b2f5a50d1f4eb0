#pragma once
// The paper sizes a report and a printer agree on. Each size has the
// platform paper code printers know it by (its ordinal; 256 for a custom
// size), the portrait width and length the report engine lays pages out
// with, a display name for paper lists, and the toolkit's page size.

#include <optional>

#include <QPageSize>

namespace ui {

enum class PaperSize {
  Default,  // the printer's own paper
  Letter,
  LetterSmall,
  Tabloid,
  Ledger,
  Legal,
  Statement,
  Executive,
  A3,
  A4,
  A4Small,
  A5,
  B4,
  B5,
  Folio,
  Quarto,
  bx10X14,
  bx11X17,
  Note,
  Env9,
  Env10,
  Env11,
  Env12,
  Env14,
  CSheet,
  DSheet,
  ESheet,
  Custom,  // width and length as set
};

inline constexpr int kPaperSizeCount = static_cast<int>(PaperSize::Custom) + 1;
inline constexpr int kCustomPaperCode = 256;

// The platform paper code: the ordinal, 256 for Custom.
int PaperCode(PaperSize paper);
// The size of a platform paper code; empty for an unknown code.
std::optional<PaperSize> PaperFromCode(int code);

// Portrait width and length in millimetres as the report's paper table holds
// them (Ledger wider than long, Note 279 long, the three sheets 100 x 100);
// 0 x 0 for Default and Custom, which have no dimensions of their own.
struct PaperMillimetres {
  long double width = 0;
  long double length = 0;
};
PaperMillimetres PaperDimensions(PaperSize paper);

// The name in a paper-size list ("A4 210 x 297 mm").
const char* PaperDisplayName(PaperSize paper);

// The toolkit's page size of the paper a printer feeds for this code;
// an invalid QPageSize for Default and Custom.
QPageSize ToPageSize(PaperSize paper);

// The size a page size of the toolkit is known by: the first size in
// ordinal order with the same dimensions, so an A4 page reads as A4 (not
// A4Small); Default when no size matches.
PaperSize FromPageSize(const QPageSize& pageSize);

}  // namespace ui
