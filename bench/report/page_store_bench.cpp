// The page store's speed: the codec on typical page data, and a 100-page
// report written, saved, loaded and read back page by page, last to first.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>

#include "report/bx_printer.h"
#include "report/compress.h"
#include "report_pages.h"

namespace report {
namespace {

std::vector<uint8_t> TypicalPage() {
  EnsureApplication();
  TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
  store.BeginDoc();
  store.NewPage();
  DrawPage(store, 1);
  store.EndDoc();
  return store.GetPage(1)->Serialize();
}

void BM_Compress(benchmark::State& state) {
  const auto page = TypicalPage();
  for (auto _ : state) {
    benchmark::DoNotOptimize(TBXCompress::Compress(page));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
  state.counters["page_bytes"] = static_cast<double>(page.size());
  state.counters["coded_bytes"] = static_cast<double>(TBXCompress::Compress(page).size());
}
BENCHMARK(BM_Compress);

void BM_Expand(benchmark::State& state) {
  const auto page = TypicalPage();
  const auto coded = TBXCompress::Compress(page);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TBXCompress::Expand(coded, page.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_Expand);

void BM_HundredPageReport(benchmark::State& state) {
  EnsureApplication();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("report.bxp"));
  for (auto _ : state) {
    {
      TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
      store.Compression = state.range(0) != 0;
      store.BeginDoc();
      for (int page = 1; page <= 100; ++page) {
        store.NewPage();
        DrawPage(store, page);
      }
      store.EndDoc();
      store.SaveToFile(file);
    }
    TBXPrinter loaded(TBXDestination::Screen, ui::PrinterList{});
    loaded.LoadFromFile(file);
    for (int page = 100; page >= 1; --page) {
      benchmark::DoNotOptimize(loaded.GetPage(page));
    }
  }
}
BENCHMARK(BM_HundredPageReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace report
