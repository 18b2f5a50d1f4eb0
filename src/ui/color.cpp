#include "ui/color.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace ui {

namespace {

// One system colour: its classic value and where the palette keeps it.
struct SystemColor {
  TColor classic;
  QPalette::ColorRole role = QPalette::NoRole;  // NoRole: the classic value
  QPalette::ColorGroup group = QPalette::Active;
};

// Indexed by the system colour's low byte.
const std::array<SystemColor, 25> kSystemColors = {{
    {0xC0C0C0},                        // 0 scroll bar (never reached: 0x80000000 is AutoColor)
    {0x808000},                        // 1 desktop background
    {0x800000},                        // 2 active caption
    {0x808080},                        // 3 inactive caption
    {0xC0C0C0, QPalette::Window},      // 4 menu
    {0xFFFFFF, QPalette::Base},        // 5 window
    {0x000000},                        // 6 window frame
    {0x000000, QPalette::WindowText},  // 7 menu text
    {0x000000, QPalette::Text},        // 8 window text
    {0xFFFFFF},                        // 9 caption text
    {0xC0C0C0, QPalette::Window},      // 10 active border
    {0xC0C0C0, QPalette::Window},      // 11 inactive border
    {0x808080, QPalette::Dark},        // 12 application work space
    {0x800000, QPalette::Highlight},   // 13 highlight
    {0xFFFFFF, QPalette::HighlightedText},  // 14 highlight text
    {0xC0C0C0, QPalette::Button},      // 15 button face
    {0x808080, QPalette::Dark},        // 16 button shadow
    {0x808080, QPalette::Text, QPalette::Disabled},  // 17 grey text
    {0x000000, QPalette::ButtonText},  // 18 button text
    {0xC0C0C0},                        // 19 inactive caption text
    {0xFFFFFF, QPalette::Light},       // 20 button highlight
    {0x000000, QPalette::Shadow},      // 21 3D dark shadow
    {0xC0C0C0, QPalette::Midlight},    // 22 3D light
    {0x000000, QPalette::ToolTipText},  // 23 info text
    {0xE1FFFF, QPalette::ToolTipBase},  // 24 info background
}};

}  // namespace

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) {
    return color & 0x00FFFFFF;
  }
  const TColor index = color & 0x00FFFFFF;
  if (color == AutoColor || index >= kSystemColors.size()) {
    return clBlack;
  }
  const SystemColor& system = kSystemColors[index];
  if (system.role == QPalette::NoRole || QGuiApplication::instance() == nullptr) {
    return system.classic;
  }
  const QColor resolved = QGuiApplication::palette().color(system.group, system.role);
  return RGB(static_cast<uint8_t>(resolved.red()), static_cast<uint8_t>(resolved.green()),
             static_cast<uint8_t>(resolved.blue()));
}

QPalette ClassicPalette() {
  QPalette palette;
  for (const SystemColor& system : kSystemColors) {
    if (system.role == QPalette::NoRole) {
      continue;
    }
    if (system.group == QPalette::Active) {
      palette.setColor(system.role, ToQColor(system.classic));  // every group
    }
  }
  // Groups other than the active one are set after it, which set them all.
  for (const SystemColor& system : kSystemColors) {
    if (system.role != QPalette::NoRole && system.group != QPalette::Active) {
      palette.setColor(system.group, system.role, ToQColor(system.classic));
    }
  }
  return palette;
}

QColor ToQColor(TColor color, bool monochrome) {
  const TColor rgb = DeviceRGB(color, monochrome);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

TColor MonochromeOf(TColor color) {
  const TColor rgb = ColorToRGB(color);
  const int luma = (299 * RedOf(rgb) + 587 * GreenOf(rgb) + 114 * BlueOf(rgb)) / 1000;
  return luma >= 128 ? clWhite : clBlack;
}

}  // namespace ui
