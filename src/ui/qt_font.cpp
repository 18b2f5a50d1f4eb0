#include "ui/qt_font.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>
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
  // Whole pixels, as the classic text output counts them: no smoothing, no
  // kerning, and a fully hinted face, whose glyph advances are whole pixels.
  // A text's width is then the sum of its characters' widths and every glyph
  // starts on a pixel; with fractional advances the unsmoothed glyphs land
  // one pixel early or late and small text crowds ("Kre dit").
  q.setStyleStrategy(QFont::NoAntialias);
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setKerning(false);
  int height = font.height;
  if (height == 0) {
    height = PixelHeightOfPoints(8, pixelsPerInch);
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
    q.setPixelSize(std::max<int>(1, base::RoundHalfEven<int>(em)));
  }
  entry.metrics = QFontMetrics(q);
  entry.ascent = entry.metrics.ascent();
  entry.descent = entry.metrics.descent();
  return entry;
}

}  // namespace

const ShapedText& QtFontEntry::Shape(const QString& text) const {
  const auto found = shaped_.constFind(text);
  if (found != shaped_.cend()) {
    return *found;
  }
  if (shaped_.size() >= kMaxShapedTexts) {
    shaped_.clear();
  }
  ShapedText shaped;
  shaped.width = metrics.horizontalAdvance(text);
  if (!text.isEmpty()) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // The layout puts the baseline at the line's ascent; the runs are moved
    // so that it lies at y = 0, where a drawn text's reference point is.
    const qreal baseline = line.isValid() ? line.ascent() : 0;
    shaped.runs = layout.glyphRuns();
    for (QGlyphRun& run : shaped.runs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& position : positions) {
        position.ry() -= baseline;
      }
      run.setPositions(positions);
    }
  }
  return *shaped_.insert(text, std::move(shaped));
}

Size QtFontEntry::Extent(std::string_view utf8) const {
  const int height = ascent + descent;
  if (const auto found = widths_.find(utf8); found != widths_.end()) {
    return {found->second, height};
  }
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // The same width a shaped text carries.
  const auto shaped = shaped_.constFind(text);
  const int width = shaped != shaped_.cend() ? shaped->width : metrics.horizontalAdvance(text);
  if (widths_.size() >= static_cast<size_t>(kMaxShapedTexts)) {
    widths_.clear();
  }
  widths_.emplace(std::string(utf8), width);
  return {width, height};
}

const TextMask& QtFontEntry::Mask(std::string_view utf8) const {
  if (const auto found = masks_.find(utf8); found != masks_.end()) {
    return found->second;
  }
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  TextMask mask = TextMask::Capture(Shape(text), ascent, descent);
  if (masks_.size() >= static_cast<size_t>(kMaxShapedTexts) ||
      maskSpans_ + mask.SpanCount() > kMaxMaskSpans) {
    masks_.clear();
    maskSpans_ = 0;
  }
  maskSpans_ += mask.SpanCount();
  return masks_.emplace(std::string(utf8), std::move(mask)).first->second;
}

QtFontCache& SharedQtFonts() {
  // Never destroyed: Qt fonts must not outlive the application object, and
  // static destructors run after it is gone.
  static QtFontCache* const cache = new QtFontCache;
  return *cache;
}

const QtFontEntry& QtFontCache::Get(const Font& font, int pixelsPerInch) {
  for (Slot& slot : slots_) {
    if (slot.used && slot.height == font.height && slot.pixelsPerInch == pixelsPerInch &&
        slot.style == font.style && slot.name == font.name) {
      return slot.entry;
    }
  }
  Slot& slot = slots_[next_];
  next_ = (next_ + 1) % slots_.size();
  slot.name = font.name;
  slot.height = font.height;
  slot.pixelsPerInch = pixelsPerInch;
  slot.style = font.style;
  slot.used = true;
  slot.entry = MakeEntry(font, pixelsPerInch);
  return slot.entry;
}

}  // namespace ui
