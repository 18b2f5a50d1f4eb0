#pragma once
// The chart level that knows series and axes: the series list in the order
// the series joined (drawing, depth and legend order), the four axes, the 3D
// switches and depth, the back frame, and the events axes call.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chart/chart_axis.h"
#include "chart/chart_panel.h"
#include "chart/chart_pen.h"
#include "chart/number_format.h"

namespace chart {

class TChartSeries;

class TCustomAxisPanel : public TCustomChartPanel {
 public:
  TCustomAxisPanel();
  ~TCustomAxisPanel() override;

  // --- Series -----------------------------------------------------------------
  const std::vector<TChartSeries*>& SeriesList() const { return series_; }
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  // The chart's side of a series joining: a series without a colour takes
  // the first palette colour no series of the chart uses and that differs
  // from the chart's Color and BackColor.
  void AddSeries(TChartSeries& series);
  void RemoveSeries(TChartSeries& series);
  int ActiveSeriesCount() const;

  // --- Axes -------------------------------------------------------------------
  TChartAxis BottomAxis;
  TChartAxis TopAxis;
  TChartAxis LeftAxis;
  TChartAxis RightAxis;
  TChartAxis& HorizontalAxisOf(const TChartSeries& series);
  TChartAxis& VerticalAxisOf(const TChartSeries& series);
  // Range update of the left, right, top and bottom axes, in this order.
  void UpdateAxisRanges();

  // --- Properties ---------------------------------------------------------------
  bool View3D() const { return view3D_; }
  void SetView3D(bool value) { Set(view3D_, value); }
  bool View3DWalls() const { return view3DWalls_; }
  void SetView3DWalls(bool value) { Set(view3DWalls_, value); }
  int Chart3DPercent() const { return chart3DPercent_; }
  void SetChart3DPercent(int value);  // 1..100, else ChartException
  bool AxisVisible() const { return axisVisible_; }
  void SetAxisVisible(bool value) { Set(axisVisible_, value); }
  bool ClipPoints() const { return clipPoints_; }
  void SetClipPoints(bool value) { Set(clipPoints_, value); }
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor value) { Set(backColor_, value); }
  TChartPen Frame;

  // The separators of number labels: the system's unless set.
  const NumberSeparators& Separators() const { return separators_; }
  void SetSeparators(const NumberSeparators& value);

  // --- 3D -----------------------------------------------------------------------
  // Depth levels: in 3D the first active series is the deepest, the last
  // one at level 0; flat, all at 0.
  void CalcZLevels();
  // SeriesDepthX/Y and Depth3DX/Y from Chart3DPercent and the levels in use,
  // for the PlotRect of the moment.
  void CalcSize3D();

  // --- Texts --------------------------------------------------------------------
  // The legend's text of one point: its value, a blank and its label.
  virtual std::string LegendValueText(const TChartSeries& series, int index) const;

  // --- Events -------------------------------------------------------------------
  std::function<void(TChartAxis&, TChartSeries*, int, std::string&)> OnGetAxisLabel;
  std::function<void(TChartAxis&, int, double&, bool&)> OnGetNextAxisLabel;

 private:
  TColor FreeSeriesColor() const;

  std::vector<TChartSeries*> series_;
  bool view3D_ = true;
  bool view3DWalls_ = true;
  int chart3DPercent_ = 15;
  bool axisVisible_ = true;
  bool clipPoints_ = true;
  TColor backColor_ = AutoColor;
  NumberSeparators separators_;
};

}  // namespace chart
