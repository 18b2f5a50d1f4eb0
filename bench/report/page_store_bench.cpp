// The page store's speed: the codec on typical page data, and a 100-page
// report written, saved, loaded and read back page by page, last to first.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <malloc.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <fstream>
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
  const std::string file = dir.filePath(QStringLiteral("report.bxp")).toStdString();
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

// The process' resident memory in kB, now or at its peak ("VmRSS",
// "VmHWM").
long MemoryKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field)) {
      return std::stol(line.substr(std::strlen(field) + 1));
    }
  }
  return 0;
}

// Loading a compressed report whose pages are large and compress well (up to
// the eight-to-one limit): the load's peak memory above what the process
// held before, against the largest page expanded. Linux only: the peak is
// reset through /proc/self/clear_refs.
void BM_LoadPeakMemory(benchmark::State& state) {
  EnsureApplication();
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("large.bxp")).toStdString();
  size_t largestPage = 0;
  {
    TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
    store.Compression = true;
    store.BeginDoc();
    for (int page = 1; page <= 3; ++page) {
      store.NewPage();
      ui::Canvas& canvas = *store.PageCanvas();
      for (int call = 0; call < 150000 * page; ++call) {
        canvas.TextOut({10, 10}, "Zeile");
      }
    }
    store.EndDoc();
    for (int page = 1; page <= 3; ++page) {
      largestPage = std::max(largestPage, store.GetPage(page)->Serialize().size());
    }
    store.SaveToFile(file);
  }
  long peakKb = 0;
  for (auto _ : state) {
    // Memory freed earlier goes back to the system first, so that the load
    // cannot hide in it.
    ::malloc_trim(0);
    const long before = MemoryKb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    {
      TBXPrinter loaded(TBXDestination::Screen, ui::PrinterList{});
      loaded.LoadFromFile(file);
      benchmark::DoNotOptimize(loaded.PageCount());
    }
    peakKb = std::max(peakKb, MemoryKb("VmHWM:") - before);
  }
  state.counters["file_MB"] = static_cast<double>(QFileInfo(QString::fromStdString(file)).size()) / 1e6;
  state.counters["largest_page_MB"] = static_cast<double>(largestPage) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peakKb) * 1024 / 1e6;
  state.counters["peak_per_page"] = static_cast<double>(peakKb) * 1024 / static_cast<double>(largestPage);
}
BENCHMARK(BM_LoadPeakMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace report
