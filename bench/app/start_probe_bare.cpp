// The floor for the start-up: a bare Qt program showing the same standard
// widgets in the same places (menus, two panels, labels, three fields, four
// buttons, a tab control with three pages and a four-column table), without
// the program's glyphs, fonts, own table widget or loan engine.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "first_paint_exit.h"

namespace {

// Builds a raised frame of fixed height with no parent; the layout takes ownership once main adds
// it.
QFrame* Panel(int height) {
  auto* panel = new QFrame;
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setFixedHeight(height);
  return panel;
}

// Places a label at absolute coordinates and sizes it to its text, since the panels have no layout
// of their own.
void Label(QWidget* parent, const char* text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Kalvo-Zuzaririduzod V1.00");
  auto* client = new QWidget;
  auto* layout = new QVBoxLayout(client);
  // No margins or spacing, so the upper panel, tabs and lower panel stack with no gaps.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  window.setCentralWidget(client);

  // Upper panel 91 pixels high; its labels, fields and buttons are positioned by hand inside it.
  QFrame* upper = Panel(91);
  Label(upper, "Kredit [DM]", 10, 10);
  Label(upper, "Zinsen [%]", 160, 10);
  Label(upper, "Zahlung", 25, 40);
  Label(upper, "monatlich [DM]", 165, 40);
  (new QLineEdit(upper))->setGeometry(70, 5, 81, 21);
  (new QLineEdit(upper))->setGeometry(215, 5, 46, 21);
  (new QLineEdit(upper))->setGeometry(70, 35, 81, 21);
  (new QPushButton("&Berechnung", upper))->setGeometry(390, 5, 141, 25);
  // The print button is kept as a pointer only so it can start disabled.
  auto* print = new QPushButton("&Drucken", upper);
  print->setGeometry(390, 32, 141, 25);
  print->setEnabled(false);
  (new QPushButton("&Beenden", upper))->setGeometry(390, 62, 141, 22);
  auto* speed = new QToolButton(upper);
  speed->setText("Zahlung auf Standard stellen (1% Tilgung)");
  speed->setGeometry(10, 60, 251, 25);
  speed->setAutoRaise(true);

  auto* pages = new QTabWidget;
  pages->setTabPosition(QTabWidget::South);
  // Two rows by four columns; the header texts go into row 0 as ordinary cells.
  auto* table = new QTableWidget(2, 4);
  const char* headers[] = {"Jahre", "Kredit", "Tilgung", "Zinsen"};
  for (int col = 0; col < 4; ++col) {
    table->setItem(0, col, new QTableWidgetItem(headers[col]));
  }
  pages->addTab(table, "Zahlentabelle");
  pages->addTab(new QWidget, "grafische Darstellung des Kredits und der gesamten Zinsen");
  pages->addTab(new QWidget, "grafische Darstellung der Tilgung und Zinsen");

  QFrame* lower = Panel(41);
  Label(lower, "...........", 10, 2);
  Label(lower, "..........", 10, 23);

  layout->addWidget(upper);
  // Stretch factor 1 gives the tab control all the height the two fixed panels leave.
  layout->addWidget(pages, 1);
  layout->addWidget(lower);

  QMenu* file = window.menuBar()->addMenu("&Datei");
  for (const char* entry :
       {"&Neu", "-", "&Laden", "&Speichern", "Speichern &unter", "-", "&Drucken", "-", "&Ende"}) {
    // A "-" entry becomes a separator and any other entry becomes an action.
    entry[0] == '-' ? file->addSeparator() : file->addAction(entry);
  }
  QMenu* evaluation = window.menuBar()->addMenu("&Auswertung");
  evaluation->addAction("&Berechung starten");
  evaluation->addSeparator();
  evaluation->addAction("&Tilgung auf 1% stellen");
  window.menuBar()->addMenu("&Info")->addAction("&Über");

  window.move(436, 120);
  // The menu bar's height is added so the area below it stays 414 pixels high.
  window.resize(600, 414 + window.menuBar()->sizeHint().height());
  // Installed before show so the first paint of the window is seen; exec then runs until that
  // paint ends the process.
  FirstPaintExit probe;
  window.installEventFilter(&probe);
  window.show();
  return application.exec();
}
