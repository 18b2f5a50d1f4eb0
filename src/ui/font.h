#pragma once
// A font description as the program stores it: face name, height in pixels,
// colour, style and character set. The sign of the height says what it
// measures: a negative height is the character height (the em size, without
// internal leading), a positive height the cell height (ascent + descent).
// The point size is derived from the height through the pixels per inch the
// font was made for: Size = -Height * 72 / PixelsPerInch, rounded.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/color.h"

namespace ui {

// The character set a font asks for by default; the value is carried along.
inline constexpr uint8_t kDefaultCharset = 1;

struct FontStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  bool Empty() const { return !bold && !italic && !underline && !strikeOut; }
  friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

struct Font {
  std::string name = "MS Sans Serif";
  // Pixels; negative: character height, positive: cell height. Never 0 when
  // drawn (0 draws at the default height of 8 points).
  int height = -11;
  // The resolution the height was made for; the screen counts as 96.
  int pixelsPerInch = 96;
  TColor color = clWindowText;
  FontStyle style{};
  uint8_t charset = kDefaultCharset;

  // Point size at pixelsPerInch: -height * 72 / pixelsPerInch, rounded
  // halves away from zero.
  int Size() const;
  // Sets the height for a point size at pixelsPerInch (8 points at 96 ppi
  // give -11, 10 points give -13).
  void SetSize(int points);
  // The same font for another resolution, keeping the whole point size:
  // -13 at 96 ppi (10 points) becomes -83 at 600 ppi.
  Font AtPixelsPerInch(int ppi) const;

  friend bool operator==(const Font&, const Font&) = default;
};

// A font of the given face and point size at 96 ppi, black, no style.
// The pixel height (negative: the character height) of a size in points on a
// device of the given resolution.
int PixelHeightOfPoints(int points, int pixelsPerInch);

Font MakeFont(std::string_view name, int points, TColor color = clBlack);

// The installed family a face name is drawn with. Faces the program names
// that a Linux desktop lacks map to free faces: "Arial" to the
// metric-compatible "Liberation Sans", "Times New Roman" to "Liberation
// Serif", "Courier New" to "Liberation Mono", and the dialog faces "MS Sans
// Serif" and "System" to "Liberation Sans" as well (close in width to the
// old dialog face). Other names are passed through unchanged.
std::string ResolveFontFamily(std::string_view face);

}  // namespace ui
