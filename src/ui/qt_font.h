#pragma once
// Turns the program's font descriptions into Qt fonts, the same way for
// painting and for measuring, and keeps the last few so a page of text does
// not build a font per call. Internal to the ui module.

#include <QFont>
#include <QFontMetrics>
#include <array>
#include <string>

#include "ui/font.h"

namespace ui {

struct QtFontEntry {
  QFont font;
  QFontMetrics metrics{QFont()};
  int ascent = 0;
  int descent = 0;
};

class QtFontCache {
 public:
  // The Qt font for a font whose height is in device pixels. A height of 0
  // means the default 8 points at `pixelsPerInch`.
  const QtFontEntry& Get(const Font& deviceFont, int pixelsPerInch);

 private:
  struct Slot {
    std::string name;
    int height = 0;
    FontStyle style;
    bool used = false;
    QtFontEntry entry;
  };
  std::array<Slot, 8> slots_;
  size_t next_ = 0;
};

}  // namespace ui
