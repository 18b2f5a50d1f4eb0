// Start to the first painted main window, on Qt's offscreen platform: the
// program's start-up against a bare Qt program with the same standard
// widgets, measured alternately in the same run. Each iteration starts the
// probe as a child process, which exits right after its first paint; the
// time is from fork to exit, the peak memory the child's maximum resident
// set; the child's CPU time is given as well, as it varies less with the
// load of the machine.

#include <benchmark/benchmark.h>

#include <vector>

#include "child_process.h"

namespace {

// Both probes in every iteration, in alternating order, so that a change of
// load on the machine hits both alike; the figures are medians.
void BM_StartToFirstPaint_ProgramVsBareQt(benchmark::State& state) {
  std::vector<double> program;
  std::vector<double> bare;
  std::vector<double> programCpu;
  std::vector<double> bareCpu;
  long programPeak = 0;
  long barePeak = 0;
  for (auto _ : state) {
    const auto [programRun, bareRun] = RunPaired({KK_START_PROBE_APP}, {KK_START_PROBE_BARE}, program.size() % 2 == 0);
    program.push_back(programRun.seconds);
    bare.push_back(bareRun.seconds);
    programCpu.push_back(programRun.cpuSeconds);
    bareCpu.push_back(bareRun.cpuSeconds);
    programPeak = std::max(programPeak, programRun.peakKilobytes);
    barePeak = std::max(barePeak, bareRun.peakKilobytes);
    state.SetIterationTime(programRun.seconds);
  }
  const double programMedian = Median(program);
  const double bareMedian = Median(bare);
  state.counters["program_ms"] = programMedian * 1e3;
  state.counters["bare_ms"] = bareMedian * 1e3;
  state.counters["time_ratio"] = programMedian / bareMedian;
  state.counters["program_cpu_ms"] = Median(programCpu) * 1e3;
  state.counters["bare_cpu_ms"] = Median(bareCpu) * 1e3;
  state.counters["program_peak_kB"] = static_cast<double>(programPeak);
  state.counters["bare_peak_kB"] = static_cast<double>(barePeak);
  state.counters["memory_ratio"] = static_cast<double>(programPeak) / static_cast<double>(barePeak);
}

BENCHMARK(BM_StartToFirstPaint_ProgramVsBareQt)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace
