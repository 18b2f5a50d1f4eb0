/*
 * Builds the About dialog: a fixed-size, always-on-top tool window. The constructor places four
 * labels and an OK button at set pixel positions, and showEvent moves the dialog to the centre of
 * the primary screen before each showing.
 */
#include "app/about_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/glyphs.h"
#include "app/window_parts.h"
#include "ui/color.h"

namespace app {

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("About");
  setWindowTitle("About");
  ApplyFont(this, WindowFont());
  setFixedSize(401, 142);
  setModal(true);

  Label1 = MakeLabel(this, "Label1", "Kalvo-Zuzaririduzod V1.0", {55, 15});
  ui::Font nameFont;
  nameFont.name = "Arial";
  nameFont.height = -19;
  nameFont.color = ui::clRed;
  nameFont.style.bold = true;
  nameFont.style.italic = true;
  ApplyFont(Label1, nameFont);
  // adjustSize runs after the font change so the label grows to fit the larger red bold italic
  // name instead of keeping its earlier size.
  Label1->adjustSize();
  Label2 = MakeLabel(this, "Label2", "Erstellt vom Kalvo-Kredit-Projekt", {60, 60});
  Label3 = MakeLabel(this, "Label3", "www.kalvo-kredit.example", {90, 80});
  Label4 = MakeLabel(this, "Label4",
                     "Es wird keinerlei Haftung für Fehler und deren Folgen übernommen", {5, 115});
  ui::Font disclaimerFont = WindowFont();
  disclaimerFont.style.bold = true;
  ApplyFont(Label4, disclaimerFont);
  // Resized again for the same reason: the bold font makes the long disclaimer wider.
  Label4->adjustSize();

  BitBtn1 = new QPushButton(OkGlyph(), "OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(315, 20, 75, 25);
  BitBtn1->setIconSize({16, 16});
  // Default together with auto-default lets Enter press OK, which accepts and so closes the modal
  // dialog.
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  BitBtn1->setFocus();
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TAbout::showEvent(QShowEvent* event) {
  // Centred on the screen whenever shown; the designed position is not used.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    // Taking off half the dialog's size puts its centre, not its top-left corner, on the centre of
    // the free screen area; with no primary screen it keeps its position.
    move(available.center() - QPoint(width() / 2, height() / 2));
  }
  QDialog::showEvent(event);
}

}  // namespace app
