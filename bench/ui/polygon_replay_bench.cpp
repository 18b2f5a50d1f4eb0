// Recorded pages holding one polygon of many points, the kind a hostile
// report file can hold, replayed onto an A4 page at 96 dpi (target: under
// 50 ms each at 8000 points): a clip polygon with the page filled through
// it, and a filled polygon. The points lie at random over the page, so
// every row crosses thousands of edges that cross each other; the cost
// should grow with the points, not with their square.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_application.h"
#include "ui/bitmap.h"
#include "ui/canvas.h"
#include "ui/picture.h"
#include "ui/recording_canvas.h"

namespace {

using bench::kPageHeight;
using bench::kPageWidth;

std::vector<ui::Point> RandomPoints(int count) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(0, kPageWidth - 1);
  std::uniform_int_distribution<int> y(0, kPageHeight - 1);
  std::vector<ui::Point> points;
  for (int i = 0; i < count; ++i) {
    points.push_back({x(random), y(random)});
  }
  return points;
}

enum class Use { Clip, Fill };

ui::Picture RecordPolygonPage(Use use, int count) {
  ui::RecordingCanvas recorder({.width = kPageWidth, .height = kPageHeight});
  recorder.SetPen({ui::clBlack, 1, ui::PenStyle::Clear});
  recorder.SetBrush({ui::clRed});
  const std::vector<ui::Point> points = RandomPoints(count);
  if (use == Use::Clip) {
    recorder.ClipToPolygon(points);
    recorder.FillRect({0, 0, kPageWidth, kPageHeight});
  } else {
    recorder.Polygon(points, ui::FillRule::Winding);
  }
  return recorder.Finish();
}

void ReplayPolygonPage(benchmark::State& state, Use use) {
  bench::TheApplication();
  const ui::Picture page = RecordPolygonPage(use, static_cast<int>(state.range(0)));
  ui::Bitmap bitmap({.width = kPageWidth, .height = kPageHeight});
  for (auto _ : state) {
    page.Replay(bitmap.GetCanvas(), {0, 0, kPageWidth, kPageHeight});
  }
}

void BM_ReplayClipPolygon(benchmark::State& state) { ReplayPolygonPage(state, Use::Clip); }
BENCHMARK(BM_ReplayClipPolygon)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_ReplayFilledPolygon(benchmark::State& state) { ReplayPolygonPage(state, Use::Fill); }
BENCHMARK(BM_ReplayFilledPolygon)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
