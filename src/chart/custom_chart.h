#pragma once
// The full chart: the axis panel plus what a chart shows behind its data
// (background colour or gradient, back image, bevels), and the chart
// classes a program places: TChart on a window, TCustomDBChart as the base
// of the chart inside a report.

#include <QImage>

#include <array>
#include <functional>
#include <utility>

#include "chart/axis_drawing.h"
#include "chart/chart_axis_panel.h"
#include "chart/chart_gradient.h"
#include "chart/chart_legend.h"
#include "chart/chart_mouse.h"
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

  // --- Mouse zoom and scroll (chart_mouse.cpp) -----------------------------------
  // A left drag down-right zooms all four axes to the rubber band, a drag
  // up-left gives them their saved ranges back, a right drag scrolls them.
  bool AllowZoom = true;
  TPanningMode AllowPanning = TPanningMode::pmBoth;
  // The zoom moves there in AnimatedZoomSteps paints.
  bool AnimatedZoom = false;
  int AnimatedZoomSteps = 8;

  // The mouse, in the chart's pixels, as the hosting widget reports it.
  void MouseDown(const TChartMouseEvent& event);
  void MouseMove(const TChartMouseEvent& event);
  void MouseUp(const TChartMouseEvent& event);
  // The mouse left the control: a series' cursor goes.
  void MouseLeave();
  // The wheel over the chart area: each step in (positive) or out zooms all
  // four axes around the point, saving their state like a zoom.
  void WheelZoom(int x, int y, int steps);

  // The part of the chart at the pixel; the first match of legend, series
  // (last to first), axes, title, foot and chart area.
  TChartClickedPart CalcClickedPart(int x, int y);
  // Zooms the axes to the zoom box (Zoom), saving their state first.
  void ZoomRect();
  // The saved ranges back; OnUndoZoom either way.
  void UndoZoom();
  bool Zoomed() const { return zoomed_; }
  // Whether the right drag in progress, or the last one, scrolled an axis.
  bool Scrolled() const { return scrolled_; }

  // Click events: each, when assigned, keeps the click from starting a drag
  // unless its handler sets CancelMouse to false.
  bool CancelMouse = true;
  std::function<void(TCustomChart&, const TChartMouseEvent&)> OnClickLegend;
  std::function<void(TCustomChart&, TChartAxis&, const TChartMouseEvent&)> OnClickAxis;
  std::function<void(TCustomChart&, TChartSeries&, int, const TChartMouseEvent&)> OnClickSeries;
  std::function<void(TCustomChart&, const TChartMouseEvent&)> OnClickBackground;
  std::function<void(TCustomChart&)> OnZoom;
  std::function<void(TCustomChart&)> OnUndoZoom;
  std::function<void(TCustomChart&)> OnScroll;
  // May change the new range of a scrolled axis or refuse the scroll.
  std::function<void(TChartAxis&, double&, double&, bool&)> OnAllowScroll;

 protected:
  void InternalDraw(const ui::Rect& bounds) override;

 private:
  // What an undo gives an axis back.
  struct SavedAxis {
    bool automatic = true;
    bool automaticMinimum = true;
    bool automaticMaximum = true;
    double minimum = 0;
    double maximum = 0;
  };

  void DrawBevel(ui::Rect& rect, TPanelBevel bevel);
  void PrepareWall(const TChartWall& wall);

  // Left, right, top, bottom: the order the axes are saved and zoomed in.
  std::array<TChartAxis*, 4> ZoomAxes();
  // The chart rectangle with the 3D depth, where a click starts a drag.
  bool InChartArea(int x, int y) const;
  // The click events of a mouse down; whether one of them kept the drag
  // from starting.
  bool ClickEventsCancel(const TChartClickedPart& part, const TChartMouseEvent& event);
  void StartDrag(const TChartMouseEvent& event);
  void DragZoomBox(int x, int y);
  void DragScroll(int x, int y);
  // Moves the axis by the mouse's way from p0 to p1 along it; whether it moved.
  bool ScrollAxis(TChartAxis& axis, int p0, int p1);
  // Takes the series' cursor while the mouse is over one of its points.
  void TrackSeriesCursor(int x, int y);
  void SaveAxesOnce();
  // The new ranges, left, right, top, bottom; zoomed, OnZoom.
  void ApplyZoom(const std::array<std::pair<double, double>, 4>& ranges);

  std::array<SavedAxis, 4> savedAxes_;
  bool noSavedState_ = true;
  bool zoomed_ = false;
  bool scrolled_ = false;
  // Whether a series' cursor is shown, and the chart's own before it.
  bool seriesCursorShown_ = false;
  int ownCursor_ = 0;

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
