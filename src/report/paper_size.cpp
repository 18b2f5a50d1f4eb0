/*
 * Maps the paper-size enum to portrait dimensions, platform codes and display names through two
 * tables indexed by ordinal. The dimension table covers ordinals 0 to kLastTableSize only, so
 * PaperTableSize checks IsTableSize first; the name table has one entry per enumerator, with
 * Custom last.
 */
#include "report/paper_size.h"

#include <array>

namespace report {
namespace {

// Kept as the table has always been: Ledger wider than long, Note 279 mm
// long, the three sheet sizes 100 x 100.
constexpr std::array<PaperDimensions, kLastTableSize + 1> kTable = {{
    {0, 0},          {215.9L, 279.4L}, {215.9L, 279.4L}, {279.4L, 431.8L}, {431.8L, 279.4L},
    {215.9L, 355.6L}, {139.7L, 215.9L}, {190.5L, 254}, {297, 420},        {210, 297},
    {210, 297},       {148, 210},       {250, 354},       {182, 257},     {215.9L, 330.2L},
    {215, 275},       {254, 355.6L},    {279.4L, 431.8L}, {215.9L, 279},  {98.43L, 225.4L},
    {104.8L, 241.3L}, {114.3L, 263.5L}, {101.6L, 279.4L}, {127, 292.1L},  {100, 100},
    {100, 100},       {100, 100},
}};

// One name per enumerator in ordinal order, so PaperDisplayName indexes it directly; at() throws
// std::out_of_range for an ordinal past its end.
constexpr std::array<std::string_view, kPaperSizeCount> kNames = {
    "Default size",
    "Letter 8 1/2 x 11 in",
    "Letter Small 8 1/2 x 11 in",
    "Tabloid 11 x 17 in",
    "Ledger 17 x 11 in",
    "Legal 8 1/2 x 14 in",
    "Statement 5 1/2 x 8 1/2 in",
    "Executive7 1/2 x 10 in",
    "A3 297 x 420 mm",
    "A4 210 x 297 mm",
    "A4 Small 210 x 297 mm",
    "A5 148 x 210 mm",
    "B4 250 x 354 mm",
    "B5 182 x 257 mm",
    "Folio 8 1/2 x 13 in",
    "Quarto 215 x 275 mm",
    "10x14 in",
    "11x17 in",
    "Note 8 1/2 x 11 in",
    "Envelope #9 3 7/8 x 8 7/8",
    "Envelope #10 4 1/8 x 9 1/2",
    "Envelope #11 4 1/2 x 10 3/8",
    "Envelope #12 4 ¾ x 11",
    "Envelope #12 4 ¾ x 11",
    "C size sheet",
    "D size sheet",
    "E size sheet",
    "Custom Size",
};


}  // namespace

std::optional<PaperDimensions> PaperTableSize(TBXPaperSize size) {
  if (!IsTableSize(size)) {
    return std::nullopt;
  }
  // The ordinal is the index: A4 is ordinal 9, so it yields {210, 297}.
  return kTable[static_cast<int>(size)];
}

int PaperCode(TBXPaperSize size) {
  return size == TBXPaperSize::Custom ? ui::kCustomPaperCode : static_cast<int>(size);
}

std::optional<TBXPaperSize> PaperSizeFromCode(int code) {
  // Custom's code is tested first because it lies outside the ordinal range; any other code from 0
  // to kLastTableSize is its own ordinal, so 0 gives Default and 9 gives A4, the reverse of
  // PaperCode.
  if (code == ui::kCustomPaperCode) {
    return TBXPaperSize::Custom;
  }
  if (code >= 0 && code <= kLastTableSize) {
    return static_cast<TBXPaperSize>(code);
  }
  return std::nullopt;
}

std::string_view PaperDisplayName(TBXPaperSize size) { return kNames.at(static_cast<int>(size)); }

}  // namespace report
