/*
 * Holds a point marker's settings; any stored change, including one to its pen or brush, asks the
 * owning series to repaint.
 */
#include "chart/series_pointer.h"

#include "chart/chart_errors.h"
#include "chart/chart_series.h"

namespace chart {

namespace {
const char kPointerSizeMessage[] = "Pointer size must be greater than zero";
}

TSeriesPointer::TSeriesPointer(TChartSeries* owner) : owner_(owner) {
  Pen.OnChange = [this] { Changed(); };
  Brush.OnChange = [this] { Changed(); };
}

void TSeriesPointer::SetHorizSize(int value) {
  // The check comes before Set, so a refused size keeps the old value and triggers no repaint.
  if (value < 1) throw ChartException(kPointerSizeMessage);
  Set(horizSize_, value);
}

void TSeriesPointer::SetVertSize(int value) {
  if (value < 1) throw ChartException(kPointerSizeMessage);
  Set(vertSize_, value);
}

void TSeriesPointer::Changed() {
  if (owner_ != nullptr) owner_->RequestRepaint();
}

}  // namespace chart
