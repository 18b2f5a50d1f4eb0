/*
 * Holds the SVG drawings of the program's four button pictures as string constants and turns each
 * into an icon through ui::SvgGlyph. Each public function builds its icon from one drawing when
 * called. The button that shows it sets the icon size to the drawing's own size: 18 for the
 * calculator, 16 for the others.
 */
#include "app/glyphs.h"

#include "ui/svg_glyph.h"

namespace app {
namespace {

// The outlined rectangles start on half pixels so that a one-unit stroke, centred on the edge,
// covers whole pixels. The keys are a three-by-three grid of 2 by 2 squares.
constexpr char kCalculatorSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="18" height="18" viewBox="0 0 18 18">
<rect x="3.5" y="0.5" width="11" height="17" fill="#c0c0c0" stroke="#000000"/>
<rect x="5" y="2" width="8" height="4" fill="#008080"/>
<rect x="10" y="3" width="2" height="2" fill="#00ff00"/>
<rect x="5" y="8" width="2" height="2" fill="#000080"/>
<rect x="8" y="8" width="2" height="2" fill="#000080"/>
<rect x="11" y="8" width="2" height="2" fill="#800000"/>
<rect x="5" y="11" width="2" height="2" fill="#000080"/>
<rect x="8" y="11" width="2" height="2" fill="#000080"/>
<rect x="11" y="11" width="2" height="2" fill="#800000"/>
<rect x="5" y="14" width="2" height="2" fill="#000080"/>
<rect x="8" y="14" width="2" height="2" fill="#000080"/>
<rect x="11" y="14" width="2" height="2" fill="#ff0000"/>
</svg>)";

constexpr char kPrinterSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<rect x="4.5" y="1.5" width="7" height="5" fill="#ffffff" stroke="#000000"/>
<rect x="0.5" y="6.5" width="15" height="6" fill="#c0c0c0" stroke="#000000"/>
<rect x="1" y="11" width="14" height="1" fill="#808080"/>
<rect x="12" y="8" width="2" height="1" fill="#00ff00"/>
<rect x="3.5" y="9.5" width="9" height="6" fill="#ffffff" stroke="#000000"/>
<rect x="5" y="12" width="6" height="1" fill="#000080"/>
<rect x="5" y="14" width="4" height="1" fill="#000080"/>
</svg>)";

// Square caps let each 3-unit stroke run half its width past the path's end points.
constexpr char kAbortSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<path d="M3 3 L13 13 M13 3 L3 13" stroke="#c00000" stroke-width="3" stroke-linecap="square" fill="none"/>
</svg>)";

constexpr char kOkSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">
<path d="M2 8.5 L6 12.5 L14 3.5" stroke="#008000" stroke-width="3" stroke-linecap="square" fill="none"/>
</svg>)";

}  // namespace

QIcon CalculatorGlyph() { return ui::SvgGlyph(kCalculatorSvg); }
QIcon PrinterGlyph() { return ui::SvgGlyph(kPrinterSvg); }
QIcon AbortGlyph() { return ui::SvgGlyph(kAbortSvg); }
QIcon OkGlyph() { return ui::SvgGlyph(kOkSvg); }

}  // namespace app
