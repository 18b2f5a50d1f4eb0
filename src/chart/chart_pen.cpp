/*
 * Out-of-line setters and Assign for the chart pen and brush; each returns early when the value is
 * unchanged, so OnChange fires only for a real change.
 */
#include "chart/chart_pen.h"

namespace chart {

void TChartPen::Assign(const TChartPen& other) {
  // OnChange is not copied; each object keeps its own handler.
  if (pen_ == other.pen_ && visible_ == other.visible_) return;
  pen_ = other.pen_;
  visible_ = other.visible_;
  if (OnChange) OnChange();
}

void TChartBrush::SetColor(TColor value) {
  if (brush_.color == value) return;
  brush_.color = value;
  if (OnChange) OnChange();
}

void TChartBrush::SetStyle(ui::BrushStyle value) {
  if (brush_.style == value) return;
  brush_.style = value;
  if (OnChange) OnChange();
}

void TChartBrush::Assign(const TChartBrush& other) {
  if (brush_ == other.brush_) return;
  brush_ = other.brush_;
  if (OnChange) OnChange();
}

}  // namespace chart
