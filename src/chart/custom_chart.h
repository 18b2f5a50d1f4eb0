#pragma once
// The full chart: the axis panel plus what a chart shows behind its data
// (background colour or gradient, back image, bevels), and the chart
// classes a program places: TChart on a window, TCustomDBChart as the base
// of the chart inside a report.

#include <QImage>

#include <functional>

#include "chart/axis_drawing.h"
#include "chart/chart_axis_panel.h"
#include "chart/chart_gradient.h"
#include "chart/chart_legend.h"
#include "chart/chart_title.h"
#include "chart/chart_wall.h"

namespace chart {

enum class TBackImageMode { pbmStretch, pbmTile, pbmCenter };

class TCustomChart : public TCustomAxisPanel {
 public:
  TCustomChart();

  TChartGradient Gradient;
  TChartTitle Title;
  TChartTitle Foot;
  TChartWall LeftWall;
  TChartWall BottomWall;
  TChartLegend Legend;
  // After everything is drawn.
  std::function<void(TCustomChart&)> OnAfterDraw;

  const QImage& BackImage() const { return backImage_; }
  // A null image is no back image.
  void SetBackImage(const QImage& image);
  TBackImageMode BackImageMode() const { return backImageMode_; }
  void SetBackImageMode(TBackImageMode value) { Set(backImageMode_, value); }
  bool BackImageInside() const { return backImageInside_; }
  void SetBackImageInside(bool value) { Set(backImageInside_, value); }

  // The first step of a chart paint: gradient or panel colour (no fill on
  // paper), the back image unless it goes inside the axes, then bevels and
  // border on screen.
  void DrawBackground(const ui::Rect& bounds);
  // Gradient or panel colour over the rectangle.
  void FillBackground(const ui::Rect& rect);
  // The back image into the rectangle by BackImageMode.
  void DrawBackImage(const ui::Rect& rect);

  // --- Paint steps, in paint order (chart_paint.cpp) --------------------------
  // Legend first when it stands left or right, else title and foot first.
  virtual void DrawTitlesAndLegend();
  // Ranges, 3D depth, and the bands of the drawn axes taken from PlotRect.
  virtual void CalcAxisRect();
  // Widens the axes' ranges by the margins the series ask for.
  virtual void CalcSeriesRect();
  // Back image inside the axes, back frame, walls.
  virtual void DrawBack();
  // Left wall, then floor.
  virtual void DrawWalls();
  // Axis visible, and used by an active series (or no series is active).
  bool IsAxisDrawn(const TChartAxis& axis) const;
  // Wall thicknesses the axes stand on.
  WallOffsets Walls() const;
  // PlotRect as the axes left it: the series clip region of this paint.
  ui::Rect SeriesClipRect;

 protected:
  void InternalDraw(const ui::Rect& bounds) override;

 private:
  void DrawBevel(ui::Rect& rect, TPanelBevel bevel);
  void PrepareWall(const TChartWall& wall);

  QImage backImage_;
  TBackImageMode backImageMode_ = TBackImageMode::pbmStretch;
  bool backImageInside_ = false;
};

// The chart control of a window: buffered display.
class TChart : public TCustomChart {
 public:
  TChart() { Buffered = true; }
};

// The base of data-bound charts (the report's chart). It paints exactly as
// TCustomChart, straight onto the canvas it is given; filling series from
// data sets is not part of this program.
class TCustomDBChart : public TCustomChart {};

}  // namespace chart
