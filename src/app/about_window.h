#pragma once
// TAbout: the small About window with the program name, the maker's lines
// and the disclaimer. A fixed tool window that stays on top and is centred
// on the screen each time it is shown; "OK" (the default button, so Enter
// presses it) or the caption bar closes it. Created hidden at start-up and
// shown modally from "&Über".

#include <QDialog>

class QLabel;
class QPushButton;

namespace app {

class TAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TAbout(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;  // the program name
  QLabel* Label2 = nullptr;  // the maker's notice
  QLabel* Label3 = nullptr;  // the maker's web address
  QLabel* Label4 = nullptr;  // the disclaimer
  QPushButton* BitBtn1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace app
