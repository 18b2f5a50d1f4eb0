// Speed of the chart model: filling a series as a calculation does, and the
// per-paint axis work (range update and label step of both drawn axes).

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "chart/chart_series.h"
#include "chart/custom_chart.h"

namespace chart {
namespace {

void EnsureGuiApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "chart_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
  }
}

// One year after the other, as the loan calculation adds them.
void BM_AddHundredPointsThenClear(benchmark::State& state) {
  TChart chart;
  int repaints = 0;
  chart.OnRepaintRequest = [&repaints] { ++repaints; };
  TChartSeries series;
  series.SetParentChart(&chart);
  for (auto _ : state) {
    for (int year = 1; year <= 100; ++year) series.AddPoint(year, 100000.0 - 1000.0 * year);
    series.ClearPoints();
  }
  benchmark::DoNotOptimize(repaints);
}
BENCHMARK(BM_AddHundredPointsThenClear);

// The program's chart after a 100-year schedule: two series on the bottom
// and left axes, labels measured with the screen's fonts. A repaint finds
// the label sizes remembered from the paint before; the first paint (or a
// draw onto another canvas) measures them.
void AxisRangesAndLabelSteps(benchmark::State& state, bool measureAfresh) {
  EnsureGuiApplication();
  TChart chart;
  TChartSeries balance;
  TChartSeries interest;
  balance.SetParentChart(&chart);
  interest.SetParentChart(&chart);
  for (int year = 1; year <= 100; ++year) {
    balance.AddPoint(year, 100000.0 - 900.0 * year);
    interest.AddPoint(year, 80.0 * year);
  }
  chart.DrawBounds = {0, 0, 592, 254};
  chart.PlotRect = {60, 35, 470, 215};
  chart.RecalcWidthHeight();
  double steps = 0;
  for (auto _ : state) {
    if (measureAfresh) chart.SetWindowCanvas(nullptr);
    chart.UpdateAxisRanges();
    steps += chart.BottomAxis.ComputeLabelStep();
    steps += chart.LeftAxis.ComputeLabelStep();
  }
  benchmark::DoNotOptimize(steps);
}
BENCHMARK_CAPTURE(AxisRangesAndLabelSteps, Repaint, false);
BENCHMARK_CAPTURE(AxisRangesAndLabelSteps, FirstPaint, true);

}  // namespace
}  // namespace chart
