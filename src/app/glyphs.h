#pragma once
// The small pictures on the program's buttons. Each is an SVG drawing of our
// own, rendered at the size and pixel ratio the button asks for, so it stays
// crisp on high-DPI screens. The disabled look is made from the same
// drawing: the dark parts greyed and embossed by a white copy one pixel down
// and to the right, so a disabled button reads as engraved.

#include <QIcon>

namespace app {

// 18 x 18: a pocket calculator, on "&Berechnung".
QIcon CalculatorGlyph();
// 16 x 16: a printer, on "&Drucken".
QIcon PrinterGlyph();
// 16 x 16: the red cross of an abort button, on "&Beenden".
QIcon AbortGlyph();
// 16 x 16: the green tick of an OK button, in the About window.
QIcon OkGlyph();

}  // namespace app
