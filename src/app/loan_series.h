#pragma once
// The look every line series of the program shares, on the chart pages and
// in the loan report alike: no marks, no point markers, plain numbers on
// both value lists, years ascending.

#include "chart/line_series.h"

namespace app {

void SetUpLoanSeries(chart::TLineSeries& series, const char* name, const char* title,
                     chart::TColor color);

}  // namespace app
