#pragma once
// TBXProgressForm: the small window that follows a print run ("Printing
// progress"): a progress bar, a line telling the percentage, and "Cancel",
// which cancels the page store the window follows.

#include <QDialog>
#include <functional>
#include <memory>

#include "report/progress_receiver.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace report {

class TBXProgressForm : public QDialog {
  Q_OBJECT

 public:
  explicit TBXProgressForm(QWidget* parent = nullptr);
  ~TBXProgressForm() override;

  // What "Cancel" does (the report cancels its page store).
  std::function<void()> OnCancel;

  // Hand this to the page store: it gets the store's progress messages.
  TBXProgressReceiver* Receiver() const;
  // A progress message: only multiples of 5 are shown.
  void ProgressUpdate(int percent);

  QLabel& Info() const { return *info_; }
  QProgressBar& ProgressBar() const { return *bar_; }
  QPushButton& CancelButton() const { return *cancel_; }

 private:
  class Forwarder;

  QLabel* info_;
  QPushButton* cancel_;
  QProgressBar* bar_;
  std::unique_ptr<Forwarder> receiver_;
};

}  // namespace report
