#pragma once
// The charts of the main window's two chart pages: Chart1 with the balance
// and the interest paid so far, Chart2 with each year's principal and
// interest. Each is a chart with two line series, set up as the pages show
// them, and prints itself on a landscape page.

#include "chart/custom_chart.h"
#include "chart/line_series.h"

namespace app {

// What differs between the two chart pages.
struct ChartPageSetup {
  const char* chartName;
  const char* title;
  const char* leftAxisTitle;
  const char* series0Name;
  const char* series0Title;
  const char* series1Name;
  const char* series1Title;
};

extern const ChartPageSetup kChart1Page;
extern const ChartPageSetup kChart2Page;

class LoanChart {
 public:
  explicit LoanChart(const ChartPageSetup& setup);
  LoanChart(const LoanChart&) = delete;
  LoanChart& operator=(const LoanChart&) = delete;

  // Series 0 (red) and 1 (green), in the chart's order.
  chart::TLineSeries& Series(int k) { return k == 0 ? Series0 : Series1; }

  // "&Diagramm ausdrucken": the chart alone on a landscape page of the
  // current printer, in a document named after the chart; the printer's
  // orientation is put back afterwards, also when printing fails. A PDF
  // file printer asks for the file first; a cancelled choice prints nothing.
  void Print();

  // The chart goes first in the declaration so the series leave it before
  // it is destroyed.
  chart::TChart Chart;
  chart::TLineSeries Series0;
  chart::TLineSeries Series1;
};

}  // namespace app
