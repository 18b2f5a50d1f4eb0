#pragma once
// What the chart tests share: an application object for fonts and
// printers, and a chart that measures text with fixed metrics (every
// character half as wide as the font is high, the cell as high as the font)
// and counts its repaint requests; and a chart as the program shows one,
// painted through its back buffer.

#include <QImage>

#include <memory>

#include "chart/custom_chart.h"
#include "chart/line_series.h"
#include "support/test_application.h"
#include "ui/bitmap.h"
#include "ui/recording_canvas.h"

namespace chart {

inline void EnsureApplication() { ui::TestApplication(); }

class TestChart : public TChart {
 public:
  TestChart() {
    EnsureApplication();
    ui::RecordingCanvas::Options options;
    options.width = 592;
    options.height = 254;
    options.fixedMetrics = ui::FixedTextMetrics{};
    measuring_ = std::make_unique<ui::RecordingCanvas>(options);
    SetWindowCanvas(measuring_.get());
    OnRepaintRequest = [this] { ++repaints; };
    SetBounds(0, 0, 592, 254);
    repaints = 0;
  }

  int repaints = 0;

 private:
  std::unique_ptr<ui::RecordingCanvas> measuring_;
};

// A chart as the program shows one: two line series over twenty years.
class TwoLineChart {
 public:
  TwoLineChart() {
    EnsureApplication();
    chart.SetBounds(0, 0, 592, 254);
    chart.Title.SetText({"Darstellung des Kredits und der gesamten Zinsen"});
    chart.BottomAxis.Title.SetCaption("Zeit in Jahren");
    chart.LeftAxis.Title.SetCaption("Beträge");
    balance.SetTitle("Kredit");
    interest.SetTitle("Zinsen");
    balance.SetSeriesColor(clRed);
    interest.SetSeriesColor(clGreen);
    balance.SetParentChart(&chart);
    interest.SetParentChart(&chart);
    for (int year = 1; year <= 20; ++year) {
      balance.AddPoint(year, 100000.0 - 4500.0 * year);
      interest.AddPoint(year, 3100.0 * year);
    }
  }

  // One buffered paint at the ratio; the buffer's image.
  QImage PaintAt(double ratio) {
    chart.SetPixelRatio(ratio);
    ui::Bitmap window({.width = 592, .height = 254, .pixelRatio = ratio});
    chart.Paint(window.GetCanvas());
    return chart.BackBuffer()->ToImage();
  }

  TChart chart;
  TLineSeries balance;
  TLineSeries interest;
};

}  // namespace chart
