#include "report/controls/chart_container.h"

#include <algorithm>
#include <string>

#include "base/rounding.h"
#include "report/bx_printer.h"
#include "ui/recording_canvas.h"

namespace report {
namespace {

constexpr int kDefaultChartWidthPixels = 350;
constexpr int kDefaultChartHeightPixels = 200;

// Counts the inner charts made with their containers, so that each one's
// name differs from every other's in whatever report they meet.
std::string NextInnerChartName() {
  static int made = 0;
  return "BXDBChart" + std::to_string(++made);
}

}  // namespace

TBXDBChart::TBXDBChart() {
  SetColor(ui::clWhite);
  SetBevelOuter(chart::TPanelBevel::bvNone);
  SetBounds(-1, -1, 1, 1);
}

TBXChart::TBXChart() : chart_(std::make_unique<TBXDBChart>()) {
  SetBoundsPixels(0, 0, kDefaultChartWidthPixels, kDefaultChartHeightPixels);
  chart_->SetName(NextInnerChartName());
  chart_->Title.SetText({"TBXChart"});
}

ui::Rect TBXChart::SourceRect() const {
  const TBXControlHost* host = Host();
  const long double factor = host != nullptr ? 100.0L / host->ReportZoom() : 1.0L;
  return {0, 0, base::RoundHalfEven<int>(WidthPixels() * factor), base::RoundHalfEven<int>(HeightPixels() * factor)};
}

void TBXChart::RenderOnPage(long double offsetX, long double offsetY) {
  TBXPrinter* store = RunStore();
  if (!Enabled || chart_ == nullptr || store == nullptr || store->PageCanvas() == nullptr ||
      (Host() != nullptr && Host()->ExportFilter() != nullptr)) {
    return;
  }
  chart_->RefreshData();
  ui::Canvas& canvas = *store->PageCanvas();
  const ui::Rect target = DeviceRect(offsetX, offsetY);
  if (ChartPrintMethod == TChartPrintMethod::cpmBitmap) {
    chart_->RecordingDraw(canvas, target);
    return;
  }
  // Recorded one pixel short of the source in each direction, then
  // stretched over the control's rectangle.
  const ui::Rect source = SourceRect();
  ui::RecordingCanvas::Options options;
  options.width = std::max(1, source.Width() - 1);
  options.height = std::max(1, source.Height() - 1);
  ui::RecordingCanvas recorder(options);
  chart_->RecordingDraw(recorder, source);
  recorder.Finish().Replay(canvas, target);
}

}  // namespace report
