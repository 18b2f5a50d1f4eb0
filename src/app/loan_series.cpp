/*
 * Gives one line series the shared look by setting, in turn, its name, title, colour, marks,
 * pointer and both value lists.
 */
#include "app/loan_series.h"

namespace app {

void SetUpLoanSeries(chart::TLineSeries& series, const char* name, const char* title,
                     chart::TColor color) {
  series.SetName(name);
  series.SetTitle(title);
  series.SetSeriesColor(color);
  series.Marks.SetVisible(false);
  // Arrow length and pointer style are set even though marks and pointer are hidden.
  series.Marks.SetArrowLength(8);
  series.Pointer.SetVisible(false);
  series.Pointer.SetStyle(chart::TSeriesPointerStyle::psRectangle);
  series.Pointer.SetInflateMargins(true);
  series.XValues().SetName("X");
  series.XValues().SetMultiplier(1.0);
  series.XValues().SetDateTime(false);
  series.XValues().SetOrder(chart::TChartListOrder::loAscending);
  series.YValues().SetName("Y");
  series.YValues().SetMultiplier(1.0);
  series.YValues().SetDateTime(false);
  series.YValues().SetOrder(chart::TChartListOrder::loNone);
}

}  // namespace app
