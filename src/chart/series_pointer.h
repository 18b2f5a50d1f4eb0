#pragma once
// The marker a point series draws at each point: its box half-sizes, style,
// pen and brush. Sizes below 1 are refused; every other setter stores and
// repaints when the value changed.

#include "chart/assign_changed.h"
#include "chart/chart_pen.h"

namespace chart {

class TChartSeries;

enum class TSeriesPointerStyle {
  psRectangle,
  psCircle,
  psTriangle,
  psDownTriangle,
  psCross,
  psDiagCross,
  psStar,
  psDiamond,
  psSmallDot
};

class TSeriesPointer {
 public:
  explicit TSeriesPointer(TChartSeries* owner);
  TSeriesPointer(const TSeriesPointer&) = delete;
  TSeriesPointer& operator=(const TSeriesPointer&) = delete;

  int HorizSize() const { return horizSize_; }
  void SetHorizSize(int value);  // ChartException below 1
  int VertSize() const { return vertSize_; }
  void SetVertSize(int value);   // ChartException below 1
  bool Draw3D() const { return draw3D_; }
  void SetDraw3D(bool value) { Set(draw3D_, value); }
  TSeriesPointerStyle Style() const { return style_; }
  void SetStyle(TSeriesPointerStyle value) { Set(style_, value); }
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Set(visible_, value); }
  bool InflateMargins() const { return inflateMargins_; }
  void SetInflateMargins(bool value) { Set(inflateMargins_, value); }

  TChartPen Pen;
  TChartBrush Brush;

 private:
  template <typename T>
  void Set(T& field, T value) {
    if (AssignChanged(field, value)) Changed();
  }
  void Changed();

  TChartSeries* owner_;
  int horizSize_ = 4;
  int vertSize_ = 4;
  bool draw3D_ = true;
  TSeriesPointerStyle style_ = TSeriesPointerStyle::psRectangle;
  bool visible_ = true;
  bool inflateMargins_ = true;
};

}  // namespace chart
