// The loan report's run: a 100-year schedule (101 detail rows, 3 pages, the
// title band with its chart) into a screen store, plain and compressed, and
// straight to the PDF printer.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "report/bx_printer.h"
#include "report_pages.h"
#include "support/loan_report_fixture.h"
#include "ui/printer_list.h"

namespace report {
namespace {

void RunIntoScreenStore(benchmark::State& state, bool compressed) {
  EnsureApplication();
  testsupport::LoanReportFixture fixture(100);
  fixture.Report.Options.Compression = compressed;
  std::shared_ptr<TBXPrinter> store;
  for (auto _ : state) {
    store = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList::PdfOnly("/dev/null"));
    fixture.Report.Run(store);
    benchmark::DoNotOptimize(store->PageCount());
  }
  // The size of the stored pages, as the saved report file shows it.
  QTemporaryDir dir;
  const QString file = dir.filePath("bericht.bxp");
  store->SaveToFile(file.toStdString());
  state.counters["pages"] = store->PageCount();
  state.counters["store_bytes"] = static_cast<double>(QFileInfo(file).size());
}

void BM_LoanReportRun(benchmark::State& state) { RunIntoScreenStore(state, false); }
BENCHMARK(BM_LoanReportRun)->Unit(benchmark::kMillisecond);

void BM_LoanReportRunCompressed(benchmark::State& state) { RunIntoScreenStore(state, true); }
BENCHMARK(BM_LoanReportRunCompressed)->Unit(benchmark::kMillisecond);

void BM_LoanReportPrintToPdf(benchmark::State& state) {
  EnsureApplication();
  QTemporaryDir dir;
  ui::SetPrinterList(ui::PrinterList::PdfOnly(dir.filePath("bericht.pdf").toStdString()));
  testsupport::LoanReportFixture fixture(100);
  fixture.Report.ShowProgress = false;
  for (auto _ : state) {
    fixture.Report.StartPrint();
  }
  state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(dir.filePath("bericht.pdf")).size());
  ui::SetPrinterList(std::nullopt);
}
BENCHMARK(BM_LoanReportPrintToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace report
