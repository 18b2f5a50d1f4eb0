/*
 * Routes changes of the marks and of their arrow and frame pens to the owning series' repaint.
 */
#include "chart/series_marks.h"

#include "chart/chart_series.h"

namespace chart {

TSeriesMarks::TSeriesMarks(TChartSeries* owner) : owner_(owner) {
  Arrow.OnChange = [this] { Changed(); };
  Frame.OnChange = [this] { Changed(); };
}

void TSeriesMarks::Changed() {
  if (owner_ != nullptr) owner_->RequestRepaint();
}

}  // namespace chart
