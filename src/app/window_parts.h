#pragma once
// Parts the program's windows share: their fonts, their labels and their
// place on the screen. Every window is designed with the dialog font
// "MS Sans Serif" at a character height of 11 pixels (8 points) in the
// window text colour; single labels take their own font and size
// themselves to their text.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "ui/font.h"

class QLabel;
class QWidget;

namespace app {

// "MS Sans Serif", height -11, clWindowText.
ui::Font WindowFont();

// Gives a widget the font and its colour as text colour.
void ApplyFont(QWidget* widget, const ui::Font& font);

// A label with its top-left corner at `position`, sized to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint position);

// New text for a label that sizes itself to its text.
void SetAutoSizeCaption(QLabel* label, const QString& text);

// Where a window of `size` designed at `designed` goes on a screen whose
// free area is `available`: at its designed place when it fits there
// whole, otherwise moved left and up just enough to fit (a small screen,
// or a large scale factor), and never past the area's top-left corner.
QPoint KeptOnScreen(QPoint designed, QSize size, const QRect& available);

}  // namespace app
