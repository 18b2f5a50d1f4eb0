#include "ui/qt_font.h"

#include <QFontMetrics>
#include <algorithm>

#include "base/rounding.h"

namespace ui {

namespace {

QtFontEntry MakeEntry(const Font& font, int pixelsPerInch) {
  QtFontEntry entry;
  QFont& q = entry.font;
  q.setFamily(QString::fromStdString(ResolveFontFamily(font.name)));
  q.setBold(font.style.bold);
  q.setItalic(font.style.italic);
  q.setUnderline(font.style.underline);
  q.setStrikeOut(font.style.strikeOut);
  // Whole pixels, as the classic text output counts them: no smoothing and
  // no kerning, so a text's width is the sum of its characters' widths.
  q.setStyleStrategy(QFont::NoAntialias);
  q.setKerning(false);
  int height = font.height;
  if (height == 0) {
    height = -base::MulDiv(8, pixelsPerInch, 72);
  }
  if (height < 0) {
    q.setPixelSize(-height);
  } else {
    // A positive height is the cell (ascent + descent): find the em size
    // whose cell is that high.
    q.setPixelSize(height);
    const QFontMetricsF metrics(q);
    const qreal cell = metrics.ascent() + metrics.descent();
    const long double em = cell > 0 ? height * static_cast<long double>(height) / cell : height;
    q.setPixelSize(std::max<int>(1, static_cast<int>(base::RoundHalfEven(em))));
  }
  entry.metrics = QFontMetrics(q);
  entry.ascent = entry.metrics.ascent();
  entry.descent = entry.metrics.descent();
  return entry;
}

}  // namespace

const QtFontEntry& QtFontCache::Get(const Font& font, int pixelsPerInch) {
  for (Slot& slot : slots_) {
    if (slot.used && slot.height == font.height && slot.style == font.style &&
        slot.name == font.name) {
      return slot.entry;
    }
  }
  Slot& slot = slots_[next_];
  next_ = (next_ + 1) % slots_.size();
  slot.name = font.name;
  slot.height = font.height;
  slot.style = font.style;
  slot.used = true;
  slot.entry = MakeEntry(font, pixelsPerInch);
  return slot.entry;
}

}  // namespace ui
