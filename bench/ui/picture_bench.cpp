// Recorded pictures: playing a recorded A4 report page onto an off-screen
// image against drawing the same calls directly (target: within 1.3x), and
// the speed of the byte form (target: at least 200 MB/s each way).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_application.h"
#include "ui/bitmap.h"
#include "ui/canvas.h"
#include "ui/picture.h"
#include "ui/recording_canvas.h"

namespace {

using bench::kPageHeight;
using bench::kPageWidth;
// The chart's own drawing space. kChartOnPage has the same size, 501-60 = 441 by 406-200 = 206, so
// the mapping between them only shifts the chart to (60, 200) and does not scale it.
constexpr ui::Rect kChartSource{0, 0, 441, 206};
constexpr ui::Rect kChartOnPage{60, 200, 501, 406};

// A chart as the chart engine draws it: walls, axes, labels and two series
// of 100 ribbon segments each (200 polygons).
void DrawChart(ui::Canvas& canvas) {
  // The white fill comes first, so every later call draws over a known background on each run.
  canvas.SetBrush({ui::clWhite});
  canvas.FillRect(kChartSource);
  canvas.SetPen({ui::clBlack, 1});
  canvas.SetBrush({ui::clSilver});
  const ui::Point wall[] = {{40, 180}, {40, 20}, {50, 12}, {50, 172}};
  canvas.Polygon(wall);
  canvas.SetFont(ui::MakeFont("Arial", 8));
  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  canvas.SetTextAlign({ui::HAlign::Right, ui::VAlign::Top});
  // Nine grid lines with labels, from i = 0 at y 180 up to i = 8 at y 20. The line sits 8 above y,
  // and the label 6 above y, for example line y 12 and label y 14 with "80000" at i = 8.
  for (int i = 0; i <= 8; ++i) {
    const int y = 180 - i * 20;
    canvas.SetPen({ui::clGray, 1, ui::PenStyle::Dot});
    canvas.MoveTo({50, y - 8});
    canvas.LineTo({430, y - 8});
    canvas.TextOut({36, y - 6}, std::to_string(i * 10000));
  }
  // The ribbons are clipped to the plot area, so segments that leave it are cut off.
  canvas.ClipToRect({40, 10, 432, 182});
  for (int series = 0; series < 2; ++series) {
    canvas.SetPen({ui::clBlack, 1});
    canvas.SetBrush({series == 0 ? ui::clRed : ui::clGreen});
    int prevX = 42;
    int prevY = 170 - series * 30;
    for (int i = 1; i <= 100; ++i) {
      // The multiplication comes before the integer division. For example, i = 1 gives 42 + 3 = 45
      // and i = 100 gives 42 + 380 = 422.
      const int x = 42 + i * 38 / 10;
      // The square modulo 130 makes the line jump around. For example, series 0 at i = 12 gives
      // 170 - 144 % 130 = 156. The lowest value is 170 - 30 - 129 = 11, for series 1.
      const int y = 170 - series * 30 - (i * i) % 130;
      // Each ribbon joins the previous point to the current one, with copies offset by (+5, -4)
      // for depth.
      const ui::Point ribbon[] = {{x, y}, {prevX, prevY}, {prevX + 5, prevY - 4}, {x + 5, y - 4}};
      canvas.Polygon(ribbon);
      prevX = x;
      prevY = y;
    }
  }
  // The clip is dropped, so the axis captions outside the plot area are drawn.
  canvas.ClipToDevice();
  canvas.SetTextAlign({ui::HAlign::Center, ui::VAlign::Top});
  canvas.TextOut({240, 190}, "Zeit in Jahren");
  canvas.TextOut({12, 100}, "Beträge", 90);
}

// A report page: 100 labels on white, 20 rectangles, and the chart, either
// drawn directly (stretched by a mapping) or played from its recording.
void DrawPage(ui::Canvas& canvas, const ui::Picture* chart) {
  canvas.SetBrush({ui::clWhite});
  canvas.FillRect({0, 0, kPageWidth, kPageHeight});
  canvas.SetFont(ui::MakeFont("Arial", 10));
  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  canvas.SetTextAlign({ui::HAlign::Left, ui::VAlign::Top});
  // Four columns by 25 rows, with x at 60, 230, 400 and 570. The last row is at y 430 + 24 × 26 =
  // 1054 and its box ends at 1071, inside the 1123-pixel page. Each label gets its own white box
  // first.
  for (int i = 0; i < 100; ++i) {
    const int x = 60 + (i % 4) * 170;
    const int y = 430 + (i / 4) * 26;
    canvas.SetBrush({ui::clWhite});
    canvas.FillRect({x, y, x + 160, y + 17});
    canvas.TextOut({x, y}, "Zeile " + std::to_string(i) + "  12345.67");
  }
  canvas.SetPen({ui::clBlack, 1});
  // A clear brush makes the rectangles outlines only. They shrink by 3 on each side and 2 at top
  // and bottom, for example i = 19 gives {97, 78, 697, 142}.
  canvas.SetBrush({ui::clWhite, ui::BrushStyle::Clear});
  for (int i = 0; i < 20; ++i) {
    canvas.Rectangle({40 + i * 3, 40 + i * 2, 754 - i * 3, 180 - i * 2});
  }
  // The recorded chart is played into kChartOnPage. Otherwise the same calls are drawn directly
  // under a stretch mapping, held in a SavedState so that the mapping stays within this block.
  if (chart != nullptr) {
    chart->Replay(canvas, kChartOnPage);
  } else {
    ui::Canvas::SavedState saved(canvas);
    canvas.SetMapping(ui::Mapping::Stretch(kChartSource, kChartOnPage));
    DrawChart(canvas);
  }
}

// The chart is recorded into its own picture first. The page recording then replays it through
// DrawPage, so the page picture contains the chart inside it. The chart recorder's size is one
// less than the source rectangle's Width and Height.
ui::Picture RecordPage() {
  ui::RecordingCanvas chartRecorder({.width = kChartSource.Width() - 1,
                                     .height = kChartSource.Height() - 1});
  DrawChart(chartRecorder);
  const ui::Picture chart = chartRecorder.Finish();
  ui::RecordingCanvas pageRecorder({.width = kPageWidth, .height = kPageHeight});
  DrawPage(pageRecorder, &chart);
  return pageRecorder.Finish();
}

// The baseline for the replay comparison. The same bitmap is reused without clearing, because
// DrawPage starts by filling the whole page white.
void BM_DrawPageDirectly(benchmark::State& state) {
  bench::TheApplication();
  ui::Bitmap bitmap({.width = kPageWidth, .height = kPageHeight});
  for (auto _ : state) {
    DrawPage(bitmap.GetCanvas(), nullptr);
  }
}
BENCHMARK(BM_DrawPageDirectly)->Unit(benchmark::kMicrosecond);

void BM_ReplayRecordedPage(benchmark::State& state) {
  bench::TheApplication();
  const ui::Picture page = RecordPage();
  ui::Bitmap bitmap({.width = kPageWidth, .height = kPageHeight});
  for (auto _ : state) {
    page.Replay(bitmap.GetCanvas(), {0, 0, kPageWidth, kPageHeight});
  }
  // The number of records in the page picture, so the replay time can be related to its size.
  state.counters["records"] = static_cast<double>(page.RecordCount());
}
BENCHMARK(BM_ReplayRecordedPage)->Unit(benchmark::kMicrosecond);

void BM_SerializePage(benchmark::State& state) {
  bench::TheApplication();
  const ui::Picture page = RecordPage();
  // Sizes are summed over all iterations, so the reported throughput counts every byte serialized.
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> data = page.Serialize();
    bytes += data.size();
    benchmark::DoNotOptimize(data.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SerializePage);

void BM_ParsePage(benchmark::State& state) {
  bench::TheApplication();
  // The bytes are made once. Each iteration parses the same data, so only Parse is timed.
  const std::vector<uint8_t> data = RecordPage().Serialize();
  for (auto _ : state) {
    ui::Picture page = ui::Picture::Parse(data);
    benchmark::DoNotOptimize(&page);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
  state.counters["bytes"] = static_cast<double>(data.size());
}
BENCHMARK(BM_ParsePage);

}  // namespace
