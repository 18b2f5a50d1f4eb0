// The paint of one chart, step by step: background, titles and legend,
// depth levels, axis layout with the 3D depth, margin widening, back frame
// and walls, axes, series, rubber band.

#include <algorithm>
#include <array>

#include "chart/axis_drawing.h"
#include "chart/custom_chart.h"
#include "chart/line_series.h"

namespace chart {

// The steps run in a fixed order because each one reads what earlier ones set: the layout steps
// shrink PlotRect before anything is drawn in it. The background colour is saved and restored
// because PrepareBrush changes it for hatched fills.
void TCustomChart::InternalDraw(const ui::Rect& bounds) {
  ui::Canvas& canvas = DrawCanvas();
  const TColor background = canvas.GetBackgroundColor();
  DrawBackground(bounds);
  ui::Pen pen = canvas.GetPen();
  pen.color = clBlack;
  canvas.SetPen(pen);
  DrawTitlesAndLegend();
  CalcZLevels();
  CalcAxisRect();
  CalcSeriesRect();
  // Copied after both layout steps, so series clip to the final plot rectangle.
  SeriesClipRect = PlotRect;
  DrawBack();
  if (AxisVisible()) {
    const WallOffsets walls = Walls();
    // Axes are drawn after the back frame and walls, so they sit on top of them.
    for (TChartAxis* axis : {&TopAxis, &BottomAxis, &LeftAxis, &RightAxis}) {
      if (IsAxisDrawn(*axis)) AxisPainter(*axis, walls).Draw(true);
    }
  }
  // Only series that are TCustomSeries draw; any other series is skipped.
  for (TChartSeries* series : SeriesList()) {
    if (auto* drawing = dynamic_cast<TCustomSeries*>(series)) drawing->DrawSeries(SeriesClipRect);
  }
  // The rubber band is drawn last, so a buffered picture includes it while a zoom drag is active.
  if (Zoom.Active) DrawZoomBox();
  canvas.SetBackgroundColor(background);
  if (OnAfterDraw) OnAfterDraw(*this);
}

void TCustomChart::DrawTitlesAndLegend() {
  // No legend is drawn while no series is active; a legend aligned left or right is drawn before
  // the title and foot, any other alignment after them.
  const bool legend = Legend.Visible() && ActiveSeriesCount() > 0;
  const bool legendFirst =
      Legend.Alignment() == TLegendAlignment::laLeft || Legend.Alignment() == TLegendAlignment::laRight;
  if (legend && legendFirst) Legend.Draw();
  if (Title.Visible()) Title.Draw(true);
  if (Foot.Visible()) Foot.Draw(false);
  if (legend && !legendFirst) Legend.Draw();
}

bool TCustomChart::IsAxisDrawn(const TChartAxis& axis) const {
  if (!AxisVisible() || !axis.Visible()) return false;
  // With no active series every visible axis shows; otherwise an axis shows only if at least one
  // active series uses it.
  if (ActiveSeriesCount() == 0) return true;
  return std::any_of(SeriesList().begin(), SeriesList().end(),
                     [&axis](const TChartSeries* s) { return s->Active() && axis.UsedBy(*s); });
}

WallOffsets TCustomChart::Walls() const {
  // Zero offsets unless the chart is 3D with walls; then the first offset is the left wall's size
  // and the second the bottom wall's.
  if (!View3D() || !View3DWalls()) return {};
  return {LeftWall.Size(), BottomWall.Size()};
}

void TCustomChart::CalcAxisRect() {
  UpdateAxisRanges();
  CalcSize3D();
  // The depth comes off the right and top first, so the axes reserve their space inside the front
  // face: a 400-wide rectangle with Depth3DX 15 ends at 385.
  PlotRect.right -= Depth3DX;
  PlotRect.top += Depth3DY;
  RecalcWidthHeight();
  ui::Rect remaining = PlotRect;
  const WallOffsets walls = Walls();
  // Each axis reserves space from what the axes before it left: left, then right, top, bottom.
  for (TChartAxis* axis : {&LeftAxis, &RightAxis, &TopAxis, &BottomAxis}) {
    if (!IsAxisDrawn(*axis)) continue;
    ui::Rect reserved = remaining;
    AxisPainter(*axis, walls).ReserveSpace(reserved);
    // A reservation that leaves nothing of the rectangle is ignored.
    const ui::Rect both = remaining.Intersected(reserved);
    if (!both.IsEmpty()) remaining = both;
  }
  PlotRect = remaining;
  RecalcWidthHeight();
}

void TCustomChart::CalcSeriesRect() {
  for (TChartAxis* axis : {&TopAxis, &LeftAxis, &RightAxis, &BottomAxis}) {
    int first = 0;
    int second = 0;
    for (const TChartSeries* series : SeriesList()) {
      const auto* drawing = dynamic_cast<const TCustomSeries*>(series);
      // Margins start at 0 and only grow, so each axis gets the largest margin any active drawing
      // series on it asks for: (4, 0) and (2, 6) give 4 and 6.
      if (drawing == nullptr || !series->Active() || !axis->UsedBy(*series)) continue;
      const auto margins = axis->Horizontal() ? drawing->ExtraMarginsH() : drawing->ExtraMarginsV();
      first = std::max(first, margins.first);
      second = std::max(second, margins.second);
    }
    axis->AdjustMaxMinRect(first, second);
  }
}

void TCustomChart::DrawBack() {
  if (!BackImage().isNull() && BackImageInside()) {
    // The image covers PlotRect including its last column and row.
    DrawBackImage({PlotRect.left, PlotRect.top, PlotRect.right + 1, PlotRect.bottom + 1});
  }
  if (Frame.Visible() || BackColor() != AutoColor) {
    ui::Canvas& canvas = DrawCanvas();
    if (Frame.Visible()) {
      ui::Pen pen = Frame.Pen();
      // An automatic frame colour contrasts with the panel: white on a black panel, black on any
      // other.
      if (pen.color == AutoColor) pen.color = Color() == clBlack ? clWhite : clBlack;
      canvas.SetPen(pen);
    } else {
      canvas.SetPen(kClearPen);
    }
    canvas.SetBrush({BackColor(), BackColor() == AutoColor ? ui::BrushStyle::Clear : ui::BrushStyle::Solid});
    // The frame is shifted right by Depth3DX and up by Depth3DY, the back face of the 3D box.
    DrawRect({PlotRect.left + Depth3DX, PlotRect.top - Depth3DY, PlotRect.right + Depth3DX + 1,
              PlotRect.bottom - Depth3DY});
  }
  if (View3D() && View3DWalls()) DrawWalls();
}

void TCustomChart::PrepareWall(const TChartWall& wall) {
  ui::Canvas& canvas = DrawCanvas();
  canvas.SetPen(wall.Pen.PenOrClear());
  // An automatic colour with a solid brush paints only the outline with a clear brush; any other
  // wall goes through PrepareBrush.
  if (wall.Color() != AutoColor || wall.Brush.Style() != ui::BrushStyle::Solid) {
    PrepareBrush(wall.Color(), wall.Brush.Color(), wall.Brush.Style());
  } else {
    canvas.SetBrush({clWhite, ui::BrushStyle::Clear});
  }
}

void TCustomChart::DrawWalls() {
  const int l = PlotRect.left;
  const int t = PlotRect.top;
  const int r = PlotRect.right;
  const int b = PlotRect.bottom;
  const int x = Depth3DX;
  const int y = Depth3DY;

  PrepareWall(LeftWall);
  // The side joins the front left edge to the back left edge, which is shifted by the depth.
  FillPolygon(std::array<ui::Point, 4>{{{l + x, t - y}, {l + x, b - y}, {l, b + 1}, {l, t}}});
  if (const int size = LeftWall.Size(); size > 0) {
    // A wall with a size also gets a slab of that width left of the plot and a top face for it.
    DrawRect({l - size, t, l + 1, b + 1});
    FillPolygon(std::array<ui::Point, 4>{{{l + x, t - y}, {l + x - size, t - y}, {l - size, t}, {l, t}}});
  }

  PrepareWall(BottomWall);
  FillPolygon(std::array<ui::Point, 4>{{{l + x, b - y - 1}, {r + x, b - y - 1}, {r, b}, {l, b}}});
  if (const int size = BottomWall.Size(); size > 0) {
    // The bottom slab reaches left by the left wall's size, so the two slabs meet at the corner.
    DrawRect({l - Walls().left, b, r, b + size + 1});
    FillPolygon(std::array<ui::Point, 4>{{{r + x, b - y - 1}, {r + x, b - y - 1 + size}, {r - 1, b + size}, {r - 1, b}}});
  }
}

}  // namespace chart
