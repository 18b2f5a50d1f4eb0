#pragma once
// TBXProgressForm: the small window that follows a print run ("Printing
// progress"): a progress bar, a line telling the percentage, and "Cancel",
// which cancels the page store the window follows.

#include <QDialog>
#include <functional>

#include "report/progress_receiver.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace report {

class TBXProgressForm : public QDialog, public TBXProgressReceiver {
  Q_OBJECT

 public:
  explicit TBXProgressForm(QWidget* parent = nullptr);
  ~TBXProgressForm() override;

  // What "Cancel" does (the report cancels its page store).
  std::function<void()> OnCancel;

  // A progress message from the page store: only multiples of 5 are shown.
  void ProgressUpdate(int percent) override;

  QLabel& Info() const { return *info_; }
  QProgressBar& ProgressBar() const { return *bar_; }
  QPushButton& CancelButton() const { return *cancel_; }

 private:
  QLabel* info_;
  QPushButton* cancel_;
  QProgressBar* bar_;
};

}  // namespace report
