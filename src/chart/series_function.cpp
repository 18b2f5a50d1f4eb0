/*
 * Validates the period setting: negatives raise ChartException, while zero and above are stored.
 */
#include "chart/series_function.h"

#include "chart/chart_errors.h"

namespace chart {

void TSeriesFunction::SetPeriod(int value) {
  if (value < 0) throw ChartException("Function Period should be >= 0");
  period_ = value;
}

}  // namespace chart
