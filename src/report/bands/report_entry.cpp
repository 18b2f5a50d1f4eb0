// The report's entry points: preview, print, printer setup and export.

#include <QCoreApplication>
#include <QEventLoop>

#include "base/scoped_change.h"
#include "report/bands/progress_form.h"
#include "report/bands/report.h"
#include "report/bx_printer.h"
#include "report/export_filter.h"
#include "report/preview_window_factory.h"
#include "ui/printer.h"
#include "ui/printer_dialog.h"
#include "ui/printer_list.h"

namespace report {
namespace {

bool ApplicationRunning() {
  return QCoreApplication::instance() != nullptr && !QCoreApplication::closingDown();
}

}  // namespace

std::shared_ptr<TBXPrinter> TBXReport::MakeStore(TBXDestination destination) const {
  auto store = std::make_shared<TBXPrinter>(destination);
  store->FixedTextMetrics = fixedTextMetrics_;
  return store;
}

void TBXReport::AttachActions(TBXPrinter& store) {
  TBXPrinterActions& actions = store.Actions();
  actions.afterPreview = [this] {
    if (AfterPreview) {
      AfterPreview(*this);
    }
  };
  actions.afterPrint = [this] {
    if (AfterPrint) {
      AfterPrint(*this);
    }
  };
  actions.print = [this] { StartPrint(); };
  actions.printerSetup = [this] { ShowPrinterSetup(); };
  actions.exportTo = [this](TBXExportFilter& filter) { ExportRun(filter); };
  if (OnPreview) {
    actions.onPreview = [this] { OnPreview(*this); };
  }
  store.SetTitle(ReportTitle);
}

void TBXReport::StartPreview() {
  if (!idle_) {
    return;
  }
  const std::shared_ptr<TBXPrinter> store = MakeStore(TBXDestination::Screen);
  // A progress window that heard from the earlier store goes on hearing
  // from this one (a standard preview then takes the messages itself).
  if (store_ != nullptr) {
    store->SetReceiver(store_->Receiver());
  }
  AttachActions(*store);
  store_ = store;
  if (!store->ShowPreview()) {
    OpenPreviewWindow(store);
  }
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::processEvents();
  }
  Run(store);
  while (store->ShowingPreview() && ApplicationRunning()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  if (store_ == store) {
    store_.reset();
  }
}

void TBXReport::StartPrint() {
  if (!idle_) {
    return;
  }
  const std::shared_ptr<TBXPrinter> store = MakeStore(TBXDestination::Printer);
  AttachActions(*store);
  store->SelectPrinter(PrinterSettings.PrinterIndex);
  if (!store->PrinterPresent()) {
    return;
  }
  // Where a PDF goes is asked before anything runs; a cancelled choice
  // prints nothing and reports nothing.
  if (!store->ChooseOutputFile()) {
    return;
  }
  TBXProgressForm progress;
  progress.OnCancel = [store] { store->Cancel(); };
  store->SetReceiver(&progress);
  if (ShowProgress) {
    progress.show();
  }
  store_ = store;
  const auto chosen = base::ScopedValue(printerChosen_, true);
  Run(store);
  if (store_ == store) {
    store_.reset();
  }
}

void TBXReport::ShowPrinterSetup() {
  if (!idle_) {
    return;
  }
  // The list is read once: the dialog shows it, and a printer object on it
  // tells whether there is a printer at all, without a report store.
  const ui::PrinterList printers = ui::AvailablePrinters();
  if (!ui::Printer(printers).HasPrinter()) {
    return;
  }
  ui::PrintSetup setup;
  setup.printerIndex = PrinterSettings.PrinterIndex;
  setup.orientation = Page.Orientation() == TBXOrientation::poLandscape ? ui::Orientation::Landscape
                                                                        : ui::Orientation::Portrait;
  setup.copies = PrinterSettings.Copies;
  if (store_ != nullptr && store_->Status() == TBXPrinterStatus::Finished && store_->PageCount() > 0) {
    setup.minPage = 1;
    setup.maxPage = store_->PageCount();
    setup.fromPage = 1;
    setup.toPage = store_->PageCount();
  } else {
    setup.minPage = 0;
    setup.maxPage = 9999;
  }
  if (!ui::RunPrintDialog(printers, setup)) {
    Tag = 1;
    return;
  }
  PrinterSettings.Copies = setup.copies;
  PrinterSettings.PrinterIndex = setup.printerIndex;
  Page.SetOrientation(setup.orientation == ui::Orientation::Landscape ? TBXOrientation::poLandscape
                                                                      : TBXOrientation::poPortrait);
  PrinterSettings.FirstPage = setup.allPages ? 0 : setup.fromPage;
  PrinterSettings.LastPage = setup.allPages ? 0 : setup.toPage;
  Tag = 0;
}

void TBXReport::ExportRun(TBXExportFilter& filter) {
  if (!idle_) {
    return;
  }
  // The preview's store stays as it is; the run draws into one of its own.
  const auto keptStore = base::ScopedValue(store_, nullptr);
  const auto exporting = base::ScopedValue(exportFilter_, &filter);
  const std::shared_ptr<TBXPrinter> store = MakeStore(TBXDestination::Screen);
  TBXProgressForm progress;
  progress.OnCancel = [store] { store->Cancel(); };
  store->SetReceiver(&progress);
  if (ShowProgress) {
    progress.show();
  }
  Run(store);
}

}  // namespace report
