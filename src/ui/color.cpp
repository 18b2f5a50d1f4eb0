#include "ui/color.h"

#include <array>

namespace ui {

namespace {

// The classic grey desktop, indexed by the system colour's low byte.
constexpr std::array<TColor, 25> kSystemColors = {
    0xC0C0C0,  // 0 scroll bar (never reached: 0x80000000 is AutoColor)
    0x808000,  // 1 desktop background
    0x800000,  // 2 active caption
    0x808080,  // 3 inactive caption
    0xC0C0C0,  // 4 menu
    0xFFFFFF,  // 5 window
    0x000000,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0xFFFFFF,  // 9 caption text
    0xC0C0C0,  // 10 active border
    0xC0C0C0,  // 11 inactive border
    0x808080,  // 12 application work space
    0x800000,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xC0C0C0,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xC0C0C0,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x000000,  // 21 3D dark shadow
    0xC0C0C0,  // 22 3D light
    0x000000,  // 23 info text
    0xE1FFFF,  // 24 info background
};

}  // namespace

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) {
    return color & 0x00FFFFFF;
  }
  const TColor index = color & 0x00FFFFFF;
  if (color == AutoColor || index >= kSystemColors.size()) {
    return clBlack;
  }
  return kSystemColors[index];
}

TColor MonochromeOf(TColor color) {
  const TColor rgb = ColorToRGB(color);
  const int luma = (299 * RedOf(rgb) + 587 * GreenOf(rgb) + 114 * BlueOf(rgb)) / 1000;
  return luma >= 128 ? clWhite : clBlack;
}

}  // namespace ui
