/*
 * Builds each toolbar glyph at compile time as a complete 16 x 16 SVG document and turns it into a
 * QIcon on request. Every constant joins adjacent string literals: the shared head opens the svg
 * element, shared sheet, lens and printer fragments are layered in drawing order, and a closing
 * tag ends it. PreviewGlyphIcon maps each PreviewGlyph to its constant and passes it to
 * ui::SvgGlyph.
 */
#include "report/preview/preview_glyphs.h"

#include "ui/svg_glyph.h"

namespace report {
namespace {

// The viewBox matches width and height, so each coordinate below is one icon pixel at the nominal
// size.
#define KK_GLYPH_HEAD R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"

// A sheet of paper behind the three zoom glyphs, with a magnifier in front.
#define KK_GLYPH_SHEET R"(<path d="M1.5 0.5 H8.5 L10.5 2.5 V13.5 H1.5 Z" fill="#ffffff" stroke="#000000"/>)"
// Later elements paint over earlier ones, so the lens follows the sheet and the lines drawn on it;
// in kZoomTo100Svg the mark inside the lens comes after the lens so that it shows on top.
#define KK_GLYPH_LENS                                                                          \
  R"(<circle cx="10" cy="9" r="3.5" fill="#c0e0ff" stroke="#000000"/>)"                          \
  R"(<path d="M12.5 11.5 L15 14" stroke="#000000" stroke-width="2" stroke-linecap="square"/>)"

constexpr char kZoomToFitSvg[] = KK_GLYPH_HEAD KK_GLYPH_SHEET
    R"(<path d="M3 3 H7 M3 5 H8 M3 7 H6" stroke="#000080"/>)" KK_GLYPH_LENS "</svg>";

constexpr char kZoomTo100Svg[] = KK_GLYPH_HEAD KK_GLYPH_SHEET KK_GLYPH_LENS
    R"(<path d="M9.5 7 L10.5 6.5 V11.5" stroke="#000000" fill="none"/>)"
    "</svg>";

// The path is unfilled because an SVG path is filled black by default, which would close and fill
// the open arrowhead strokes.
constexpr char kZoomToWidthSvg[] = KK_GLYPH_HEAD KK_GLYPH_SHEET
    R"(<path d="M2 4.5 H10 M2 4.5 L4 2.5 M2 4.5 L4 6.5 M10 4.5 L8 2.5 M10 4.5 L8 6.5" stroke="#000080" fill="none"/>)"
    KK_GLYPH_LENS "</svg>";

// First and last page pair a bar with a triangle; previous and next use the triangle alone,
// pointing the same way.
constexpr char kFirstPageSvg[] = KK_GLYPH_HEAD
    R"(<rect x="3" y="3" width="2" height="10" fill="#000080"/>)"
    R"(<path d="M13 3 V13 L6 8 Z" fill="#000080"/>)"
    "</svg>";

constexpr char kPrevPageSvg[] = KK_GLYPH_HEAD R"(<path d="M11 3 V13 L4 8 Z" fill="#000080"/>)"
                                              "</svg>";

constexpr char kNextPageSvg[] = KK_GLYPH_HEAD R"(<path d="M5 3 V13 L12 8 Z" fill="#000080"/>)"
                                              "</svg>";

constexpr char kLastPageSvg[] = KK_GLYPH_HEAD
    R"(<path d="M3 3 V13 L10 8 Z" fill="#000080"/>)"
    R"(<rect x="11" y="3" width="2" height="10" fill="#000080"/>)"
    "</svg>";

// Shared by print setup and print: a white upper rectangle, the grey body and a small green
// rectangle, drawn before each glyph's own elements.
#define KK_GLYPH_PRINTER                                                                          \
  R"(<rect x="4.5" y="1.5" width="7" height="5" fill="#ffffff" stroke="#000000"/>)"               \
  R"(<rect x="0.5" y="6.5" width="15" height="6" fill="#c0c0c0" stroke="#000000"/>)"              \
  R"(<rect x="12" y="8" width="2" height="1" fill="#00ff00"/>)"

// The smaller circle is drawn last so it shows on top of the larger one at the same centre.
constexpr char kPrintSetupSvg[] = KK_GLYPH_HEAD KK_GLYPH_PRINTER
    R"(<circle cx="6" cy="12" r="3" fill="#ffff00" stroke="#000000"/>)"
    R"(<circle cx="6" cy="12" r="1" fill="#000000"/>)"
    "</svg>";

constexpr char kPrintSvg[] = KK_GLYPH_HEAD KK_GLYPH_PRINTER
    R"(<rect x="3.5" y="9.5" width="9" height="6" fill="#ffffff" stroke="#000000"/>)"
    R"(<rect x="5" y="12" width="6" height="1" fill="#000080"/>)"
    R"(<rect x="5" y="14" width="4" height="1" fill="#000080"/>)"
    "</svg>";

constexpr char kSaveSvg[] = KK_GLYPH_HEAD
    R"(<path d="M1.5 1.5 H13.5 L14.5 2.5 V14.5 H1.5 Z" fill="#000080" stroke="#000000"/>)"
    R"(<rect x="4" y="2" width="8" height="5" fill="#ffffff"/>)"
    R"(<rect x="4" y="10" width="8" height="4" fill="#c0c0c0"/>)"
    R"(<rect x="9" y="11" width="2" height="2" fill="#000080"/>)"
    "</svg>";

constexpr char kLoadSvg[] = KK_GLYPH_HEAD
    R"(<path d="M0.5 3.5 H5.5 L6.5 4.5 H12.5 V13.5 H0.5 Z" fill="#ffff80" stroke="#000000"/>)"
    R"(<path d="M0.5 13.5 L3.5 7.5 H15.5 L12.5 13.5 Z" fill="#c0a000" stroke="#000000"/>)"
    "</svg>";

constexpr char kExitSvg[] = KK_GLYPH_HEAD
    R"(<rect x="2.5" y="1.5" width="9" height="13" fill="#808080" stroke="#000000"/>)"
    R"(<path d="M2.5 1.5 L8.5 3.5 V15.5 L2.5 14.5 Z" fill="#c08040" stroke="#000000"/>)"
    R"(<rect x="6" y="8" width="1" height="2" fill="#000000"/>)"
    R"(<path d="M12 8.5 H15 M13.5 7 L15 8.5 L13.5 10" stroke="#008000" fill="none"/>)"
    "</svg>";

#undef KK_GLYPH_HEAD
#undef KK_GLYPH_SHEET
#undef KK_GLYPH_LENS
#undef KK_GLYPH_PRINTER

}  // namespace

// Each case passes the whole document to ui::SvgGlyph as one string.
QIcon PreviewGlyphIcon(PreviewGlyph glyph) {
  switch (glyph) {
    case PreviewGlyph::ZoomToFit: return ui::SvgGlyph(kZoomToFitSvg);
    case PreviewGlyph::ZoomTo100: return ui::SvgGlyph(kZoomTo100Svg);
    case PreviewGlyph::ZoomToWidth: return ui::SvgGlyph(kZoomToWidthSvg);
    case PreviewGlyph::FirstPage: return ui::SvgGlyph(kFirstPageSvg);
    case PreviewGlyph::PrevPage: return ui::SvgGlyph(kPrevPageSvg);
    case PreviewGlyph::NextPage: return ui::SvgGlyph(kNextPageSvg);
    case PreviewGlyph::LastPage: return ui::SvgGlyph(kLastPageSvg);
    case PreviewGlyph::PrintSetup: return ui::SvgGlyph(kPrintSetupSvg);
    case PreviewGlyph::Print: return ui::SvgGlyph(kPrintSvg);
    case PreviewGlyph::Save: return ui::SvgGlyph(kSaveSvg);
    case PreviewGlyph::Load: return ui::SvgGlyph(kLoadSvg);
    case PreviewGlyph::Exit: return ui::SvgGlyph(kExitSvg);
  }
  // Reached only for a value outside the enumerators, such as one made by a cast; it returns a
  // null QIcon.
  return {};
}

}  // namespace report
