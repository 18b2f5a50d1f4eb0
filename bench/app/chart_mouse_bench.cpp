// The mouse on a chart page, on Qt's offscreen platform: one mouse move
// during a zoom drag (the rubber band removed and drawn again over the back
// buffer, and the window's paint that copies it), and a zoom applied and
// undone by two drags. The counters tell how often the chart itself was
// drawn: never for a move, once for each zoom and each undo.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "app/chart_pages.h"
#include "app/chart_view.h"
#include "bench_application.h"

namespace {

// The first chart page with the 100000 / 8 / 1000 example's fourteen years,
// shown and painted once.
struct ShownChart {
  ShownChart() {
    for (int year = 1; year <= 14; ++year) {
      chart.Series0.AddPoint(year, 100000.0 - 6500.0 * year);
      chart.Series1.AddPoint(year, 4700.0 * year);
    }
    chart.Chart.OnAfterDraw = [this](chart::TCustomChart&) { ++draws; };
    view.resize(592, 254);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) std::abort();
    QApplication::processEvents();
  }
  QPoint Middle() const { return {chart.Chart.PlotXCenter, chart.Chart.PlotYCenter}; }

  // The widgets need the application first.
  ui::Application& application = bench::TheApplication();
  app::LoanChart chart{app::kChart1Page};
  app::ChartView view{chart.Chart};
  long draws = 0;
};

void BM_ZoomDragMouseMove(benchmark::State& state) {
  ShownChart shown;
  const QPoint start = shown.Middle() - QPoint(100, 50);
  QTest::mousePress(&shown.view, Qt::LeftButton, {}, start);
  QApplication::processEvents();
  const long drawsBefore = shown.draws;
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 100;
    QTest::mouseMove(&shown.view, start + QPoint(60 + step, 40 + step / 2));
    QApplication::processEvents();
  }
  state.counters["chart_draws_per_move"] =
      static_cast<double>(shown.draws - drawsBefore) / static_cast<double>(state.iterations());
  QTest::mouseRelease(&shown.view, Qt::LeftButton, {}, start);
}
BENCHMARK(BM_ZoomDragMouseMove)->Unit(benchmark::kMicrosecond);

void BM_ZoomAndUndo(benchmark::State& state) {
  ShownChart shown;
  const QPoint from = shown.Middle() - QPoint(100, 50);
  const QPoint to = shown.Middle() + QPoint(100, 50);
  const long drawsBefore = shown.draws;
  for (auto _ : state) {
    QTest::mousePress(&shown.view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&shown.view, to);
    QTest::mouseRelease(&shown.view, Qt::LeftButton, {}, to);
    QApplication::processEvents();
    QTest::mousePress(&shown.view, Qt::LeftButton, {}, to);
    QTest::mouseMove(&shown.view, from);
    QTest::mouseRelease(&shown.view, Qt::LeftButton, {}, from);
    QApplication::processEvents();
  }
  state.counters["chart_draws_per_zoom_or_undo"] =
      static_cast<double>(shown.draws - drawsBefore) / static_cast<double>(2 * state.iterations());
}
BENCHMARK(BM_ZoomAndUndo)->Unit(benchmark::kMicrosecond);

}  // namespace
