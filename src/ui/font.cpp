/*
 * Converts between a font's point size and its pixel height, which is negative for a positive
 * size: at 96 ppi, 10 points give -MulDiv(10, 96, 72), about -13. ResolveFontFamily maps five
 * listed faces to Liberation families and leaves others unchanged.
 */
#include "ui/font.h"

#include <array>
#include <utility>

#include "base/rounding.h"

namespace ui {

int Font::Size() const { return -base::MulDiv(height, 72, pixelsPerInch); }

int PixelHeightOfPoints(int points, int pixelsPerInch) { return -base::MulDiv(points, pixelsPerInch, 72); }

void Font::SetSize(int points) { height = PixelHeightOfPoints(points, pixelsPerInch); }

Font Font::AtPixelsPerInch(int ppi) const {
  Font font = *this;
  font.pixelsPerInch = ppi;
  // Size() belongs to this font, so it is read at the old resolution: the point size stays the
  // same and only the height changes.
  font.SetSize(Size());
  return font;
}

Font MakeFont(std::string_view name, int points, TColor color) {
  Font font;
  font.name = std::string(name);
  font.color = color;
  font.SetSize(points);
  return font;
}

std::string ResolveFontFamily(std::string_view face) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kFaces = {{
      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"MS Sans Serif", "Liberation Sans"},
      {"System", "Liberation Sans"},
  }};
  for (const auto& [from, to] : kFaces) {
    if (face == from) {
      return std::string(to);
    }
  }
  return std::string(face);
}

}  // namespace ui
