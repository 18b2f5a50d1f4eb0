#pragma once
// A button glyph made from an SVG drawing of our own, rendered at the size
// and pixel ratio the button asks for, so it stays crisp on high-DPI
// screens. The disabled look is made from the same drawing: the dark parts
// greyed and embossed by a white copy one pixel down and to the right, so a
// disabled button reads as engraved.

#include <QIcon>

namespace ui {

// `svg` is a static drawing; the icon keeps the pointer, not a copy.
QIcon SvgGlyph(const char* svg);

}  // namespace ui
