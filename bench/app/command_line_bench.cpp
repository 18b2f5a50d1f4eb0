// The program run from the command line as a whole process, against a bare
// Qt program that starts and exits on the offscreen platform, measured
// alternately in the same run. The loan is the longest that is still
// possible (100000 / 8 / 666.95: 98 years); the loan of 100 years is
// refused as impossible before any output is made.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

// `option` writes `output`: the table (--csv), or the whole report (every
// page of the 98 years) printed to PDF (--pdf), exported as text (--txt) or
// saved as a report file (--bxp).
void BM_CommandLineVsBareQt(benchmark::State& state, const char* option, const char* output) {
  QTemporaryDir folder;
  const std::string settings = folder.filePath("lang.KRD").toStdString();
  std::ofstream(settings, std::ios::binary)
      << "KALVO-KREDIT\r\n[STAMMDATEN]\r\n3\r\n100000\r\n8\r\n666.95\r\n";
  const std::vector<std::string> program = {KK_PROGRAM, option, folder.filePath(output).toStdString(),
                                            settings};
  std::vector<double> programTimes, bareTimes, programCpu, bareCpu;
  for (auto _ : state) {
    const auto [programRun, bareRun] = RunPaired(program, {KK_START_PROBE_EXIT}, programTimes.size() % 2 == 0);
    programTimes.push_back(programRun.seconds);
    bareTimes.push_back(bareRun.seconds);
    programCpu.push_back(programRun.cpuSeconds);
    bareCpu.push_back(bareRun.cpuSeconds);
    state.SetIterationTime(programRun.seconds);
  }
  state.counters["program_ms"] = Median(programTimes) * 1e3;
  state.counters["bare_ms"] = Median(bareTimes) * 1e3;
  state.counters["time_ratio"] = Median(programTimes) / Median(bareTimes);
  state.counters["program_cpu_ms"] = Median(programCpu) * 1e3;
  state.counters["bare_cpu_ms"] = Median(bareCpu) * 1e3;
}

// Each output as a whole process: time taken by hand, 30 paired runs.
void AsWholeRuns(benchmark::internal::Benchmark* registered) {
  registered->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
}

BENCHMARK_CAPTURE(BM_CommandLineVsBareQt, Csv, "--csv", "plan.csv")->Apply(AsWholeRuns);
BENCHMARK_CAPTURE(BM_CommandLineVsBareQt, Txt, "--txt", "bericht.txt")->Apply(AsWholeRuns);
BENCHMARK_CAPTURE(BM_CommandLineVsBareQt, Bxp, "--bxp", "bericht.BXP")->Apply(AsWholeRuns);
BENCHMARK_CAPTURE(BM_CommandLineVsBareQt, Pdf, "--pdf", "bericht.pdf")->Apply(AsWholeRuns);

}  // namespace
