#pragma once
// The print dialog: which printer, orientation, copies and which pages. It
// lists the printers of a printer list (the PDF file printer among them)
// and runs through a replaceable interface, so tests answer it without a
// window.

#include <string>
#include <vector>

#include <QDialog>

#include "ui/printer.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace ui {

struct PrintSetup {
  int printerIndex = -1;  // into the printer list; -1: its default printer
  Orientation orientation = Orientation::Portrait;
  int copies = 1;
  // All pages, or the pages fromPage to toPage; both lie within the limits.
  bool allPages = true;
  int fromPage = 0;
  int toPage = 0;
  int minPage = 0;
  int maxPage = 9999;
};

class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // Shows the dialog on `setup`; true and the user's choices in `setup`
  // when confirmed, false and `setup` untouched when cancelled.
  virtual bool Run(const PrinterList& printers, PrintSetup& setup) = 0;
};

// Installs the dialog all callers use and returns the one replaced; nullptr
// puts back the toolkit window. The caller keeps ownership.
PrintDialogs* SetPrintDialogs(PrintDialogs* dialogs);

bool RunPrintDialog(const PrinterList& printers, PrintSetup& setup);

// The window itself.
class PrintSetupDialog : public QDialog {
  Q_OBJECT

 public:
  PrintSetupDialog(const PrinterList& printers, const PrintSetup& setup, QWidget* parent = nullptr);

  // The choices as the controls show them now.
  PrintSetup Result() const;

  QComboBox& PrinterBox() { return *printer_; }
  QRadioButton& LandscapeButton() { return *landscape_; }
  QSpinBox& CopiesBox() { return *copies_; }
  QRadioButton& PagesButton() { return *pages_; }
  QSpinBox& FromBox() { return *from_; }
  QSpinBox& ToBox() { return *to_; }

 private:
  PrintSetup setup_;
  QComboBox* printer_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QSpinBox* copies_;
  QRadioButton* all_;
  QRadioButton* pages_;
  QSpinBox* from_;
  QSpinBox* to_;
};

}  // namespace ui
