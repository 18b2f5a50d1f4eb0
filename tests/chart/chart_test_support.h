#pragma once
// What the chart tests share: an application object for fonts and
// printers, and a chart that measures text with fixed metrics (every
// character half as wide as the font is high, the cell as high as the font)
// and counts its repaint requests.

#include <QApplication>

#include <memory>

#include "chart/custom_chart.h"
#include "ui/recording_canvas.h"

namespace chart {

inline void EnsureApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "chart_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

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

}  // namespace chart
