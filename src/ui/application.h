#pragma once
// The program's application object. It carries the application title and
// Qt's German translations, and is the one place where errors that leave an
// event handler end up: such an error ends the running event, the default
// error report shows it, and the program goes on with the next event.

#include <QApplication>
#include <QTranslator>

namespace ui {

class Application : public QApplication {
  Q_OBJECT

 public:
  // Names the application "Kalvo-Kredit"; message windows carry the same
  // title. Qt's own dialogs, buttons and prompts speak German, as the
  // program does, whatever the system's language; without the installed
  // translations they stay in Qt's English.
  Application(int& argc, char** argv);

  // Delivers the event; an exception from the receiver's handler is caught
  // here and reported, and the event counts as not handled.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QTranslator qtTexts_;
};

}  // namespace ui
