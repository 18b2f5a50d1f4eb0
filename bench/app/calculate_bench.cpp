// "&Berechnung" for 100000 / 8 / 666.90 (100 years, the longest run) until
// the schedule table has repainted, on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>

#include "app/program.h"
#include "app/string_grid.h"
#include "bench_application.h"

namespace {

// Counts the paint events of the object it filters; returning false lets each paint go on as
// usual, so the counter only observes.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
    }
    return false;
  }
  long paints = 0;
};

void BM_CalculateAndRepaintTable(benchmark::State& state) {
  bench::TheApplication();
  app::Program program;
  app::TKredit_Rechner& window = bench::ShowWithLongestRun(program);
  // Flushes the paints from showing the window and filling the fields before the counter is
  // installed, so those paints are never counted.
  QCoreApplication::processEvents();
  PaintCounter counter;
  window.StringGrid1->viewport()->installEventFilter(&counter);
  for (auto _ : state) {
    window.BitBtn1Click();
    // Runs the queued repaint inside the timed loop, so each iteration covers the calculation and
    // the table's repaint.
    QCoreApplication::processEvents();
  }
  // Average number of table paints per calculation, e.g. 30 paints over 30 iterations gives 1.
  state.counters["table_paints_per_run"] =
      static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_CalculateAndRepaintTable)->Unit(benchmark::kMicrosecond);

}  // namespace
