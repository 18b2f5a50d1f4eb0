/*
 * A fixed 147 by 84 pixel dialog that stays on top, centred on the primary screen, showing a
 * progress bar from 0 to 100, a centred percentage line below it and a Cancel button that calls
 * OnCancel when it is set. The page store drives it through ProgressUpdate, which redraws only on
 * multiples of 5.
 */
#include "report/bands/progress_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace report {

namespace {

constexpr int kClientWidth = 147;
constexpr int kClientHeight = 84;

}  // namespace

TBXProgressForm::TBXProgressForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      info_(new QLabel(this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      bar_(new QProgressBar(this)) {
  setObjectName(QStringLiteral("BXProgressForm"));
  setWindowTitle(QStringLiteral("Printing progress"));
  setFixedSize(kClientWidth, kClientHeight);
  info_->setObjectName(QStringLiteral("Info"));
  info_->setAlignment(Qt::AlignCenter);
  info_->setGeometry(0, 28, 145, 13);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  cancel_->setGeometry(36, 52, 75, 25);
  // Leaves a 10 pixel margin on each side: 147 - 20 = 127 wide.
  bar_->setGeometry(10, 10, kClientWidth - 20, 15);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  // Checked at click time, so OnCancel may be set after construction or left empty.
  connect(cancel_, &QPushButton::clicked, this, [this] {
    if (OnCancel) {
      OnCancel();
    }
  });
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

TBXProgressForm::~TBXProgressForm() = default;

void TBXProgressForm::ProgressUpdate(int percent) {
  // For example, 37 is dropped and 40 sets the bar to 40; a run whose percentages never land on a
  // multiple of 5 leaves the bar where it was.
  if (percent % 5 != 0) {
    return;
  }
  bar_->setValue(percent);
  info_->setText(QString::number(percent) + QStringLiteral("% ") + QStringLiteral(" Completed"));
}

}  // namespace report
