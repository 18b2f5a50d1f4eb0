#pragma once
// Colours of the program: a 32-bit value in the 0x00BBGGRR layout, a system
// colour (0x80000000 | index, resolved to RGB when drawn), or one of
// the two markers AutoColor ("not set") and clNone ("no colour").

#include <cstdint>

class QColor;
class QPalette;

namespace ui {

using TColor = uint32_t;

// Not set: the owner chooses (series colour, palette colour, no fill).
inline constexpr TColor AutoColor = 0x80000000;
// No colour at all (a gap in a series).
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;

// System colours: 0x80000000 | index of the colour in the system's table.
// Index 0 is left out on purpose: 0x80000000 is AutoColor.
inline constexpr TColor clBackground = 0x80000001;
inline constexpr TColor clActiveCaption = 0x80000002;
inline constexpr TColor clInactiveCaption = 0x80000003;
inline constexpr TColor clMenu = 0x80000004;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowFrame = 0x80000006;
inline constexpr TColor clMenuText = 0x80000007;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clCaptionText = 0x80000009;
inline constexpr TColor clActiveBorder = 0x8000000A;
inline constexpr TColor clInactiveBorder = 0x8000000B;
inline constexpr TColor clAppWorkSpace = 0x8000000C;
inline constexpr TColor clHighlight = 0x8000000D;
inline constexpr TColor clHighlightText = 0x8000000E;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clGrayText = 0x80000011;
inline constexpr TColor clBtnText = 0x80000012;
inline constexpr TColor clInactiveCaptionText = 0x80000013;
inline constexpr TColor clBtnHighlight = 0x80000014;
inline constexpr TColor cl3DDkShadow = 0x80000015;
inline constexpr TColor cl3DLight = 0x80000016;
inline constexpr TColor clInfoText = 0x80000017;
inline constexpr TColor clInfoBk = 0x80000018;

// A colour from its red, green and blue components.
constexpr TColor RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) |
         (static_cast<TColor>(blue) << 16);
}
constexpr uint8_t RedOf(TColor rgb) { return static_cast<uint8_t>(rgb & 0xFF); }
constexpr uint8_t GreenOf(TColor rgb) { return static_cast<uint8_t>((rgb >> 8) & 0xFF); }
constexpr uint8_t BlueOf(TColor rgb) { return static_cast<uint8_t>((rgb >> 16) & 0xFF); }

constexpr bool IsSystemColor(TColor color) { return (color & 0xFF000000) == 0x80000000; }

// The RGB value (0x00BBGGRR) a colour is drawn with. System colours resolve
// through the application's palette, as the platform turns them into RGB,
// so what the canvas draws in the button face is the grey of the windows
// and panels around it. Colours the palette has no role for (desktop,
// captions, window frame) and every system colour before an application
// object exists take the classic grey desktop's values (button face
// 0xC0C0C0, shadow 0x808080, window white, window text black). Other values
// keep their low 24 bits. AutoColor and unknown system indices resolve to
// black.
TColor ColorToRGB(TColor color);

// The classic grey desktop as a palette: with it set on the application,
// every system colour resolves to the classic value, whatever the style,
// for output that must not depend on the desktop (tests, reference images).
QPalette ClassicPalette();

// The colour on a monochrome device: white for light colours (luma of 128 or
// more, after ColorToRGB), black for the others.
TColor MonochromeOf(TColor color);

// The RGB value a device shows for a colour: MonochromeOf on a monochrome
// device, ColorToRGB on any other.
inline TColor DeviceRGB(TColor color, bool monochrome) {
  return monochrome ? MonochromeOf(color) : ColorToRGB(color);
}

// The toolkit's colour for what a device shows (DeviceRGB), for the calls
// that take one.
QColor ToQColor(TColor color, bool monochrome = false);

}  // namespace ui
