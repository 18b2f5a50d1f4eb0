#pragma once
// The paper sizes a report page and a printer know, with their portrait
// dimensions, platform paper codes and display names.

#include <optional>
#include <string_view>

#include "ui/printer_paper.h"

namespace report {

enum class TBXPaperSize {
  Default = 0, Letter, LetterSmall, Tabloid, Ledger, Legal, Statement, Executive, A3, A4,
  A4Small, A5, B4, B5, Folio, Quarto, bx10X14, bx11X17, Note, Env9, Env10, Env11, Env12,
  Env14, CSheet, DSheet, ESheet, Custom
};

inline constexpr int kPaperSizeCount = 28;
// The table sizes: everything between Default and Custom.
inline constexpr int kFirstTableSize = 1;
// The codes are the printer layer's.
inline constexpr int kLastTableSize = ui::kLastPaperCode;

struct PaperDimensions {
  long double widthMM;
  long double lengthMM;
};

// Portrait width and length in millimetres of a table size; nothing for
// Default and Custom.
std::optional<PaperDimensions> PaperTableSize(TBXPaperSize size);
// The platform's paper code: the ordinal, 256 for Custom.
int PaperCode(TBXPaperSize size);
// The size whose code is `code` (first match in ordinal order).
std::optional<TBXPaperSize> PaperSizeFromCode(int code);
// The name shown in a paper-size list.
std::string_view PaperDisplayName(TBXPaperSize size);

inline bool IsTableSize(TBXPaperSize size) {
  return size != TBXPaperSize::Default && size != TBXPaperSize::Custom;
}

}  // namespace report
