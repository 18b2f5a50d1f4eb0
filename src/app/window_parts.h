#pragma once
// Parts the program's windows share: their fonts and their labels. Every
// window is designed with the dialog font "MS Sans Serif" at a character
// height of 11 pixels (8 points) in the window text colour; single labels
// take their own font and size themselves to their text.

#include <QPoint>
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

}  // namespace app
