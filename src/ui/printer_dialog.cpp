/*
 * Builds the print setup window and routes every print dialog request either to an installed
 * replacement or to that window shown modally. RunPrintDialog asks InstalledHook first; without
 * one, a local ModalPrintDialogs runs a PrintSetupDialog and copies its Result into the caller's
 * setup only when the user accepts. The constructor loads each control from the given setup, and
 * Result reads them back over a copy of that setup, so fields without a control, such as minPage
 * and maxPage, pass through unchanged.
 */
#include "ui/printer_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/installed_hook.h"

namespace ui {
namespace {

constexpr int kMaxCopies = 9999;

class ModalPrintDialogs : public PrintDialogs {
 public:
  bool Run(const PrinterList& printers, PrintSetup& setup) override {
    PrintSetupDialog dialog(printers, setup);
    // Cancelling returns before the assignment, so the caller's setup keeps its old values.
    if (dialog.exec() != QDialog::Accepted) {
      return false;
    }
    setup = dialog.Result();
    return true;
  }
};

}  // namespace

PrintDialogs* SetPrintDialogs(PrintDialogs* dialogs) { return InstallHook(dialogs); }

bool RunPrintDialog(const PrinterList& printers, PrintSetup& setup) {
  if (PrintDialogs* installed = InstalledHook<PrintDialogs>()) {
    return installed->Run(printers, setup);
  }
  ModalPrintDialogs modal;
  return modal.Run(printers, setup);
}

PrintSetupDialog::PrintSetupDialog(const PrinterList& printers, const PrintSetup& setup, QWidget* parent)
    : QDialog(parent), setup_(setup) {
  setWindowTitle(QStringLiteral("Drucken"));
  setModal(true);

  printer_ = new QComboBox(this);
  for (const PrinterEntry& entry : printers.printers) {
    printer_->addItem(QString::fromStdString(entry.name));
  }
  // A setup of -1 takes the list's default: with printerIndex -1 and defaultIndex 2, entry 2 is
  // shown selected.
  const int index = setup.printerIndex >= 0 ? setup.printerIndex : printers.defaultIndex;
  // An index past the list's end, or a list without a default, leaves the box with no selection,
  // and Result then reports -1.
  printer_->setCurrentIndex(index < printer_->count() ? index : -1);

  auto* orientation = new QGroupBox(QStringLiteral("Ausrichtung"), this);
  portrait_ = new QRadioButton(QStringLiteral("&Hochformat"), orientation);
  landscape_ = new QRadioButton(QStringLiteral("&Querformat"), orientation);
  (setup.orientation == Orientation::Landscape ? landscape_ : portrait_)->setChecked(true);
  auto* orientationLayout = new QHBoxLayout(orientation);
  orientationLayout->addWidget(portrait_);
  orientationLayout->addWidget(landscape_);

  copies_ = new QSpinBox(this);
  // The range is set before the value, so a setup holding 0 copies shows 1 and one above
  // kMaxCopies shows 9999.
  copies_->setRange(1, kMaxCopies);
  copies_->setValue(setup.copies);

  auto* range = new QGroupBox(QStringLiteral("Druckbereich"), this);
  all_ = new QRadioButton(QStringLiteral("&Alles"), range);
  pages_ = new QRadioButton(QStringLiteral("&Seiten"), range);
  (setup.allPages ? all_ : pages_)->setChecked(true);
  from_ = new QSpinBox(range);
  to_ = new QSpinBox(range);
  for (QSpinBox* box : {from_, to_}) {
    // Both boxes get their limits before their values, so out-of-range pages are clamped: with
    // limits 1 to 5, a fromPage of 0 shows as 1.
    box->setRange(setup.minPage, setup.maxPage);
  }
  from_->setValue(setup.fromPage);
  to_->setValue(setup.toPage);
  auto* rangeLayout = new QHBoxLayout(range);
  rangeLayout->addWidget(all_);
  rangeLayout->addWidget(pages_);
  rangeLayout->addWidget(new QLabel(QStringLiteral("von"), range));
  rangeLayout->addWidget(from_);
  rangeLayout->addWidget(new QLabel(QStringLiteral("bis"), range));
  rangeLayout->addWidget(to_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Drucker:"), printer_);
  form->addRow(QStringLiteral("&Exemplare:"), copies_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(orientation);
  layout->addWidget(range);
  layout->addWidget(buttons);
}

PrintSetup PrintSetupDialog::Result() const {
  // Starting from the stored setup keeps the page limits and any other field the dialog does not
  // show.
  PrintSetup result = setup_;
  result.printerIndex = printer_->currentIndex();
  result.orientation = landscape_->isChecked() ? Orientation::Landscape : Orientation::Portrait;
  result.copies = copies_->value();
  result.allPages = all_->isChecked();
  // A range typed backwards is meant the other way round.
  result.fromPage = std::min(from_->value(), to_->value());
  // From 7 to 3 thus yields pages 3 to 7.
  result.toPage = std::max(from_->value(), to_->value());
  return result;
}

}  // namespace ui
