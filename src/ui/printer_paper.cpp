#include "ui/printer_paper.h"

#include <array>

namespace ui {
namespace {

// Index: code - 1. The paper each code names on a printer; where Qt has two
// sizes of one name, the one of the code's dimensions (B5 is the 182 x 257
// one, Folio 8 1/2 x 13 in; 11x17 is the tabloid sheet; C, D and E are the
// sheets of 17 x 22, 22 x 34 and 34 x 44 in).
constexpr std::array<QPageSize::PageSizeId, kLastPaperCode> kPageSizes{
    QPageSize::Letter,        QPageSize::LetterSmall,  QPageSize::Tabloid,
    QPageSize::Ledger,        QPageSize::Legal,        QPageSize::Statement,
    QPageSize::Executive,     QPageSize::A3,           QPageSize::A4,
    QPageSize::A4Small,       QPageSize::A5,           QPageSize::B4,
    QPageSize::JisB5,         QPageSize::FanFoldGermanLegal, QPageSize::Quarto,
    QPageSize::Imperial10x14, QPageSize::Tabloid,      QPageSize::Note,
    QPageSize::Envelope9,     QPageSize::Envelope10,   QPageSize::Envelope11,
    QPageSize::Envelope12,    QPageSize::Envelope14,   QPageSize::AnsiC,
    QPageSize::AnsiD,         QPageSize::AnsiE,
};

}  // namespace

QPageSize PageSizeOfPaperCode(int code) {
  if (code < kFirstPaperCode || code > kLastPaperCode) {
    return QPageSize();
  }
  return QPageSize(kPageSizes[static_cast<size_t>(code - kFirstPaperCode)]);
}

int PaperCodeOfPageSize(const QPageSize& pageSize) {
  if (!pageSize.isValid()) {
    return kDefaultPaperCode;
  }
  for (int code = kFirstPaperCode; code <= kLastPaperCode; ++code) {
    if (PageSizeOfPaperCode(code).isEquivalentTo(pageSize)) {
      return code;
    }
  }
  return kDefaultPaperCode;
}

}  // namespace ui
