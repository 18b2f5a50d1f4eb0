#pragma once
// What the chart tests share: an application object for fonts and
// printers, and a chart that measures text with fixed metrics (every
// character half as wide as the font is high, the cell as high as the font)
// and counts its repaint requests.

#include <memory>

#include "chart/custom_chart.h"
#include "support/test_application.h"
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

}  // namespace chart
