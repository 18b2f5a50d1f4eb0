/*
 * The setters and the pen and brush callbacks all lead to Changed, which requests a repaint only
 * when a chart is set; an unchanged colour or size returns early.
 */
#include "chart/chart_wall.h"

#include "chart/chart_panel.h"

namespace chart {

TChartWall::TChartWall(TCustomChartPanel* chart, TColor color) : chart_(chart), color_(color) {
  Brush.OnChange = [this] { Changed(); };
  Pen.OnChange = [this] { Changed(); };
}

void TChartWall::SetColor(TColor value) {
  if (color_ == value) return;
  color_ = value;
  Changed();
}

void TChartWall::SetSize(int value) {
  if (size_ == value) return;
  size_ = value;
  Changed();
}

void TChartWall::Changed() {
  if (chart_ != nullptr) chart_->RequestRepaint();
}

}  // namespace chart
