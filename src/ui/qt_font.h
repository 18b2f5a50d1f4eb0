#pragma once
// Turns the program's font descriptions into Qt fonts, the same way for
// painting and for measuring, and keeps them, with the texts already shaped
// in them, for the whole program: a chart or a page draws the same labels on
// every paint, and shaping a text costs more than drawing it. Internal to the
// ui module; one user-interface thread uses it.

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/canvas.h"
#include "ui/font.h"
#include "ui/raster_text.h"

namespace ui {

// A text laid out in one font: its width as the font measures it and the
// glyphs to draw, placed with the baseline at y = 0.
struct ShapedText {
  int width = 0;
  QList<QGlyphRun> runs;
};

class QtFontEntry {
 public:
  QFont font;
  QFontMetrics metrics{QFont()};
  int ascent = 0;
  int descent = 0;

  // The text shaped in this font, kept for the next call with the same text.
  const ShapedText& Shape(const QString& text) const;
  // The width of a UTF-8 text and the font's cell height. Measuring needs
  // no glyphs: a text only measured is never laid out, and its width is
  // kept apart from the shaped texts.
  Size Extent(std::string_view utf8) const;
  // The pixels of a UTF-8 text for the direct image writer, captured on
  // the first call and kept; looked up by the UTF-8 bytes themselves, so a
  // repeated text costs no conversion.
  const TextMask& Mask(std::string_view utf8) const;

 private:
  struct BytesHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  // Enough for every label of a few charts and pages; past it the texts
  // start afresh, so the memory stays bounded.
  static constexpr qsizetype kMaxShapedTexts = 2048;
  // Masks are bounded by their spans too (12 bytes each): a few pages of
  // table cells fit.
  static constexpr size_t kMaxMaskSpans = 1 << 17;
  mutable QHash<QString, ShapedText> shaped_;
  mutable std::unordered_map<std::string, int, BytesHash, std::equal_to<>> widths_;
  mutable std::unordered_map<std::string, TextMask, BytesHash, std::equal_to<>> masks_;
  mutable size_t maskSpans_ = 0;
};

class QtFontCache {
 public:
  // The Qt font for a font whose height is in device pixels on a device of
  // `pixelsPerInch`. A height of 0 means the default 8 points there.
  const QtFontEntry& Get(const Font& deviceFont, int pixelsPerInch);

 private:
  struct Slot {
    std::string name;
    int height = 0;
    int pixelsPerInch = 0;
    FontStyle style;
    bool used = false;
    QtFontEntry entry;
  };
  std::array<Slot, 16> slots_;
  size_t next_ = 0;
};

// The one cache of the program. An entry stays valid until the next Get.
QtFontCache& SharedQtFonts();

}  // namespace ui
