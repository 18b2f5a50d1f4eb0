#pragma once
// TBXChart: a report control that prints a chart of the chart engine
// (TBXDBChart, which lives inside the container and is never shown on its
// own) into its rectangle on the page: painted straight onto the page, or
// recorded as a picture and stretched there.

#include <memory>

#include "chart/custom_chart.h"
#include "report/controls/printable.h"

namespace report {

enum class TChartPrintMethod { cpmBitmap = 0, cpmMetafile = 1 };

// The chart inside a report's chart container.
class TBXDBChart : public chart::TCustomDBChart {
 public:
  // White, without outer bevel, at (-1, -1) one pixel square and hidden.
  TBXDBChart();
  // Never shown as a window of its own: it paints only into its container.
  bool Visible() const { return false; }
  // Series bound to data sets read their data again (this program binds
  // none).
  void RefreshData() {}
};

class TBXChart : public TBXPrintable {
 public:
  // With a new inner chart, titled with the container's class name and
  // named "BXDBChart" plus a number no other inner chart made so has had.
  TBXChart();

  // The inner chart, or null.
  TBXDBChart* Chart() const { return chart_.get(); }
  // Puts another inner chart in (null: none).
  void SetChart(std::unique_ptr<TBXDBChart> chart) { chart_ = std::move(chart); }
  TChartPrintMethod ChartPrintMethod = TChartPrintMethod::cpmMetafile;

  // The rectangle the chart is drawn for: the container's size at zoom
  // 100, in screen pixels.
  ui::Rect SourceRect() const;

  void RenderOnPage(long double offsetX, long double offsetY) override;

 private:
  std::unique_ptr<TBXDBChart> chart_;
};

}  // namespace report
