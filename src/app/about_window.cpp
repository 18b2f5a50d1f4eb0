#include "app/about_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/glyphs.h"
#include "app/window_fonts.h"
#include "ui/color.h"

namespace app {
namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(rect);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TAbout::TAbout(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("About");
  setWindowTitle("About");
  setFont(QtFont(WindowFont()));
  setFixedSize(401, 142);
  setModal(true);

  Label1 = MakeLabel(this, "Kalvo-Zuzaririduzod V1.0", {55, 15, 220, 23});
  ui::Font nameFont;
  nameFont.name = "Arial";
  nameFont.height = -19;
  nameFont.color = ui::clRed;
  nameFont.style.bold = true;
  nameFont.style.italic = true;
  ApplyFont(Label1, nameFont);
  Label2 = MakeLabel(this, "Erstellt vom Kalvo-Kredit-Projekt", {60, 60, 200, 13});
  Label3 = MakeLabel(this, "www.kalvo-kredit.example", {90, 80, 141, 13});
  Label4 = MakeLabel(this, "Es wird keinerlei Haftung für Fehler und deren Folgen übernommen",
                     {5, 115, 379, 13});
  ui::Font disclaimerFont = WindowFont();
  disclaimerFont.style.bold = true;
  ApplyFont(Label4, disclaimerFont);
  // Labels size themselves to their text.
  for (QLabel* label : {Label1, Label2, Label3, Label4}) {
    label->adjustSize();
  }

  BitBtn1 = new QPushButton(OkGlyph(), "OK", this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(315, 20, 75, 25);
  BitBtn1->setIconSize({16, 16});
  BitBtn1->setDefault(true);
  BitBtn1->setAutoDefault(true);
  BitBtn1->setFocus();
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TAbout::showEvent(QShowEvent* event) {
  // Centred on the screen whenever shown; the designed position is not used.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
  }
  QDialog::showEvent(event);
}

}  // namespace app
