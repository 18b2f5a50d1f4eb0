#pragma once
// The paper codes by which the program names paper sizes (the report
// engine's paper sizes are numbered by them), and the toolkit's page sizes
// they stand for. Code 0 is the printer's own paper, 1 to 26 the
// known sizes (1 Letter, 9 A4, 11 A5, ...; the report engine names them),
// 256 a custom size.

#include <QPageSize>

namespace ui {

inline constexpr int kDefaultPaperCode = 0;
inline constexpr int kCustomPaperCode = 256;
inline constexpr int kFirstPaperCode = 1;
inline constexpr int kLastPaperCode = 26;

// The page size a printer feeds for a known code (1 to 26); an invalid
// QPageSize for any other code.
QPageSize PageSizeOfPaperCode(int code);

// The first known code, in code order, whose page has the same dimensions,
// so an A4 page reads as 9 (A4), not 10 (A4 small); 0 when none matches.
int PaperCodeOfPageSize(const QPageSize& pageSize);

}  // namespace ui
