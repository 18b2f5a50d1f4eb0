#pragma once
// Fonts of the program's windows on Qt widgets. Every window is designed
// with the dialog font "MS Sans Serif" at a character height of 11 pixels
// (8 points) in the window text colour; single labels take their own.

#include <QFont>

#include "ui/font.h"

class QWidget;

namespace app {

// "MS Sans Serif", height -11, clWindowText.
ui::Font WindowFont();

// The Qt font for a widget: the installed family the face maps to, the
// character height as pixel size, and the style.
QFont QtFont(const ui::Font& font);

// Gives a widget the font and its colour as text colour.
void ApplyFont(QWidget* widget, const ui::Font& font);

}  // namespace app
