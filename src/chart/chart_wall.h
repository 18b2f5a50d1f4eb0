#pragma once
// A wall of the 3D view: the left wall beside the chart rectangle or the
// floor below it. Its colour fills it (AutoColor: not filled), its pen
// outlines it, and a Size above 0 gives it a thickness in pixels.

#include "chart/chart_pen.h"

namespace chart {

class TCustomChartPanel;

class TChartWall {
 public:
  TChartWall(TCustomChartPanel* chart, TColor color);
  TChartWall(const TChartWall&) = delete;
  TChartWall& operator=(const TChartWall&) = delete;

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  int Size() const { return size_; }
  void SetSize(int value);
  TChartBrush Brush;
  TChartPen Pen;

 private:
  void Changed();

  TCustomChartPanel* chart_;
  TColor color_;
  int size_ = 0;
};

}  // namespace chart
