// Mouse zoom and scroll of a chart: the hit test, the click events, the
// rubber band of a left drag, the zoom and its undo, the scroll of a right
// drag, the wheel zoom and the series' cursors.

#include <cmath>
#include <cstdlib>
#include <utility>

#include "chart/chart_series.h"
#include "chart/custom_chart.h"
#include "ui/cursors.h"

namespace chart {

namespace {

constexpr TMouseButton kZoomButton = TMouseButton::mbLeft;
constexpr TMouseButton kScrollButton = TMouseButton::mbRight;
// A click this close to an axis line hits the axis.
constexpr int kAxisClickTolerance = 12;
// A zoom drag shorter than this either way changes nothing.
constexpr int kMinZoomDrag = 16;
// Each step of an animated zoom goes this part of the remaining way.
constexpr double kAnimationFactor = 3;
// One wheel step in shows this part of each axis' range.
constexpr double kWheelZoomFactor = 0.8;

// The engine's hand cursor, there for series' Cursor while the engine is.
class HandCursorRegistration {
 public:
  HandCursorRegistration() { ui::RegisterCursor(crChartHand, Qt::PointingHandCursor); }
  ~HandCursorRegistration() { ui::UnregisterCursor(crChartHand); }
  HandCursorRegistration(const HandCursorRegistration&) = delete;
  HandCursorRegistration& operator=(const HandCursorRegistration&) = delete;
};
const HandCursorRegistration kHandCursor;

}  // namespace

std::array<TChartAxis*, 4> TCustomChart::ZoomAxes() { return {&LeftAxis, &RightAxis, &TopAxis, &BottomAxis}; }

bool TCustomChart::InChartArea(int x, int y) const {
  ui::Rect area = PlotRect;
  if (View3D()) {
    area.left += Depth3DX;
    area.top -= Depth3DY;
  }
  return area.Contains(ui::Point{x, y});
}

// ---- Hit test ------------------------------------------------------------------

TChartClickedPart TCustomChart::CalcClickedPart(int x, int y) {
  using enum TChartClickedPartStyle;
  if (Legend.Visible() && Legend.RectLegend.Contains(ui::Point{x, y})) return {.part = cpLegend};
  const auto& series = SeriesList();
  for (auto it = series.rbegin(); it != series.rend(); ++it) {
    if (!(*it)->Active()) continue;
    const int index = (*it)->Clicked(x, y);
    if (index != -1) return {.part = cpSeries, .series = *it, .pointIndex = index};
  }
  for (TChartAxis* axis : {&TopAxis, &BottomAxis, &LeftAxis, &RightAxis}) {
    if (!IsAxisDrawn(*axis)) continue;
    const bool hit = axis->Horizontal()
                         ? x >= PlotRect.left && x <= PlotRect.right && std::abs(y - axis->AxisPos3D) < kAxisClickTolerance
                         : y >= PlotRect.top && y <= PlotRect.bottom && std::abs(x - axis->AxisPos3D) < kAxisClickTolerance;
    if (hit) return {.part = cpAxis, .axis = axis};
  }
  if (Title.Visible() && Title.TitleRect.Contains(ui::Point{x, y})) return {.part = cpTitle};
  if (Foot.Visible() && Foot.TitleRect.Contains(ui::Point{x, y})) return {.part = cpFoot};
  if (ActiveSeriesCount() > 0 && InChartArea(x, y)) return {.part = cpChartRect};
  return {};
}

// ---- Mouse down ----------------------------------------------------------------

bool TCustomChart::ClickEventsCancel(const TChartClickedPart& part, const TChartMouseEvent& event) {
  using enum TChartClickedPartStyle;
  CancelMouse = true;
  bool handled = false;
  if (part.part == cpLegend && OnClickLegend) {
    OnClickLegend(*this, event);
    handled = true;
  } else if (part.part == cpAxis && OnClickAxis) {
    OnClickAxis(*this, *part.axis, event);
    handled = true;
  } else if (part.part == cpSeries) {
    handled = part.series->ClickSeries(part.pointIndex, event);
    if (OnClickSeries) {
      OnClickSeries(*this, *part.series, part.pointIndex, event);
      handled = true;
    }
  }
  // The background hears of the chart area and of every click no other
  // event took.
  if (!handled && OnClickBackground) {
    OnClickBackground(*this, event);
    handled = true;
  }
  return handled && CancelMouse;
}

void TCustomChart::MouseDown(const TChartMouseEvent& event) {
  if (Zoom.Active || Pan.Active) return;
  scrolled_ = false;
  const TChartClickedPart part = CalcClickedPart(event.x, event.y);
  if (ClickEventsCancel(part, event)) return;
  using enum TChartClickedPartStyle;
  if (part.part == cpAxis || part.part == cpSeries || part.part == cpChartRect) StartDrag(event);
}

void TCustomChart::StartDrag(const TChartMouseEvent& event) {
  if (AllowZoom && event.button == kZoomButton) {
    SetCursor(crDefault);
    Zoom.Activate(event.x, event.y);
    ToggleZoomBox();
  } else if (AllowPanning != TPanningMode::pmNone && event.button == kScrollButton) {
    SetCursor(crDefault);
    Pan.Activate(event.x, event.y);
  }
}

// ---- Mouse move ----------------------------------------------------------------

void TCustomChart::MouseMove(const TChartMouseEvent& event) {
  if (Zoom.Active) {
    DragZoomBox(event.x, event.y);
  } else if (Pan.Active) {
    DragScroll(event.x, event.y);
  } else {
    TrackSeriesCursor(event.x, event.y);
    for (TChartSeries* series : SeriesList()) series->MouseMove(event);
  }
}

void TCustomChart::DragZoomBox(int x, int y) {
  if (x == Zoom.X1 && y == Zoom.Y1) return;
  ToggleZoomBox();
  Zoom.X1 = x;
  Zoom.Y1 = y;
  ToggleZoomBox();
}

void TCustomChart::DragScroll(int x, int y) {
  // Leaving the chart area ends the scroll; coming back does not resume it.
  if (!InChartArea(x, y)) {
    Pan.Active = false;
    return;
  }
  if (x == Pan.X1 && y == Pan.Y1) return;
  SaveAxesOnce();
  bool moved = false;
  if (x != Pan.X1 && (AllowPanning == TPanningMode::pmHorizontal || AllowPanning == TPanningMode::pmBoth)) {
    moved = ScrollAxis(BottomAxis, Pan.X1, x) | moved;
    moved = ScrollAxis(TopAxis, Pan.X1, x) | moved;
  }
  if (y != Pan.Y1 && (AllowPanning == TPanningMode::pmVertical || AllowPanning == TPanningMode::pmBoth)) {
    moved = ScrollAxis(LeftAxis, Pan.Y1, y) | moved;
    moved = ScrollAxis(RightAxis, Pan.Y1, y) | moved;
  }
  Pan.X1 = x;
  Pan.Y1 = y;
  if (!moved) return;
  scrolled_ = true;
  if (OnScroll) OnScroll(*this);
  RequestRepaint();
}

// The published Minimum and Maximum hold the range of the last paint also
// for automatic axes, and PixelToValue maps by that paint: a drag to the
// right shows smaller values.
bool TCustomChart::ScrollAxis(TChartAxis& axis, int p0, int p1) {
  const double delta = axis.PixelToValue(p0) - axis.PixelToValue(p1);
  double minimum = axis.Minimum() + delta;
  double maximum = axis.Maximum() + delta;
  bool allow = true;
  if (OnAllowScroll) OnAllowScroll(axis, minimum, maximum, allow);
  if (allow) axis.SetMinMax(minimum, maximum);
  return allow;
}

void TCustomChart::TrackSeriesCursor(int x, int y) {
  int seriesCursor = crDefault;
  for (TChartSeries* series : SeriesList()) {
    if (series->Active() && series->Cursor() != crDefault && series->Clicked(x, y) != -1) {
      seriesCursor = series->Cursor();
      break;
    }
  }
  if (seriesCursor != crDefault) {
    if (!seriesCursorShown_) ownCursor_ = Cursor();
    seriesCursorShown_ = true;
    SetCursor(seriesCursor);
  } else if (seriesCursorShown_) {
    seriesCursorShown_ = false;
    SetCursor(ownCursor_);
  }
}

void TCustomChart::MouseLeave() {
  if (!seriesCursorShown_) return;
  seriesCursorShown_ = false;
  SetCursor(LoadedCursor);
}

// ---- Mouse up ------------------------------------------------------------------

void TCustomChart::MouseUp(const TChartMouseEvent& event) {
  for (TChartSeries* series : SeriesList()) series->MouseUp(event);
  if (Zoom.Active && event.button == kZoomButton) {
    ToggleZoomBox();
    Zoom.Active = false;
    Zoom.X1 = event.x;
    Zoom.Y1 = event.y;
    if (std::abs(Zoom.X1 - Zoom.X0) > kMinZoomDrag && std::abs(Zoom.Y1 - Zoom.Y0) > kMinZoomDrag) {
      if (Zoom.X0 < Zoom.X1 && Zoom.Y0 < Zoom.Y1) {
        ZoomRect();
      } else {
        UndoZoom();
      }
      RequestRepaint();
    }
  }
  Pan.Active = false;
}

// ---- Zoom and undo ---------------------------------------------------------------

void TCustomChart::SaveAxesOnce() {
  if (!noSavedState_) return;
  const auto axes = ZoomAxes();
  for (size_t i = 0; i < axes.size(); ++i) {
    const TChartAxis& axis = *axes[i];
    savedAxes_[i] = {axis.Automatic(), axis.AutomaticMinimum(), axis.AutomaticMaximum(), axis.Minimum(),
                     axis.Maximum()};
  }
  noSavedState_ = false;
}

void TCustomChart::ZoomRect() {
  Zoom.Check();
  // The targets come from the last paint's mapping, before an animation's
  // paints change it.
  const std::array<std::pair<double, double>, 4> targets{{
      {LeftAxis.PixelToValue(Zoom.Y1), LeftAxis.PixelToValue(Zoom.Y0)},
      {RightAxis.PixelToValue(Zoom.Y1), RightAxis.PixelToValue(Zoom.Y0)},
      {TopAxis.PixelToValue(Zoom.X0), TopAxis.PixelToValue(Zoom.X1)},
      {BottomAxis.PixelToValue(Zoom.X0), BottomAxis.PixelToValue(Zoom.X1)},
  }};
  ApplyZoom(targets);
}

void TCustomChart::ApplyZoom(const std::array<std::pair<double, double>, 4>& ranges) {
  SaveAxesOnce();
  const auto axes = ZoomAxes();
  if (AnimatedZoom) {
    for (int step = 1; step < AnimatedZoomSteps; ++step) {
      for (size_t i = 0; i < axes.size(); ++i) {
        TChartAxis& axis = *axes[i];
        const double minimum = axis.Minimum() + (ranges[i].first - axis.Minimum()) / kAnimationFactor;
        const double maximum = axis.Maximum() + (ranges[i].second - axis.Maximum()) / kAnimationFactor;
        axis.SetMinMax(minimum, maximum);
      }
      RepaintNow();
    }
  }
  for (size_t i = 0; i < axes.size(); ++i) axes[i]->SetMinMax(ranges[i].first, ranges[i].second);
  zoomed_ = true;
  if (OnZoom) OnZoom(*this);
}

void TCustomChart::UndoZoom() {
  if (!noSavedState_) {
    const auto axes = ZoomAxes();
    for (size_t i = 0; i < axes.size(); ++i) {
      TChartAxis& axis = *axes[i];
      const SavedAxis& saved = savedAxes_[i];
      // The range first: setting it switches the automatic flags off.
      if (!saved.automatic) axis.SetMinMax(saved.minimum, saved.maximum);
      axis.SetAutomatic(saved.automatic);
      if (!saved.automatic) {
        axis.SetAutomaticMinimum(saved.automaticMinimum);
        axis.SetAutomaticMaximum(saved.automaticMaximum);
      }
    }
    noSavedState_ = true;
  }
  if (OnUndoZoom) OnUndoZoom(*this);
  RequestRepaint();
  zoomed_ = false;
}

// Each axis keeps the value under the mouse where it is. The value's place
// in the range comes from the last paint, the range itself from the axis,
// so several steps between two paints add up.
void TCustomChart::WheelZoom(int x, int y, int steps) {
  if (!AllowZoom || steps == 0 || Zoom.Active || Pan.Active || !InChartArea(x, y)) return;
  const double factor = std::pow(kWheelZoomFactor, steps);
  std::array<std::pair<double, double>, 4> ranges;
  const auto axes = ZoomAxes();
  for (size_t i = 0; i < axes.size(); ++i) {
    const TChartAxis& axis = *axes[i];
    const int pixel = axis.Horizontal() ? x : y;
    const double place = axis.AxisRange != 0 ? (axis.PixelToValue(pixel) - axis.AxisMinimum) / axis.AxisRange : 0.5;
    const double span = axis.Maximum() - axis.Minimum();
    const double anchor = axis.Minimum() + place * span;
    ranges[i] = {anchor - place * span * factor, anchor + (1 - place) * span * factor};
  }
  ApplyZoom(ranges);
}

}  // namespace chart
