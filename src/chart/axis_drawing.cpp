/*
 * Lays out and paints one chart axis: ReserveSpace takes the title, the labels, the ticks and the
 * wall offset off one edge of a rectangle and stores the resulting TitlePos and LabelsPos on the
 * axis, which Draw later uses to place text. Draw sets AxisPos and AxisPos3D from the plot
 * rectangle, paints the title, then the labels in the style the axis asks for, and the axis line
 * last. Each drawn label goes through DrawTicksAt, which paints ticks, grid line, inner ticks and
 * minor ticks and remembers the label's pixel in hasPrevious_ and previousPixel_ so the next label
 * can space minor ticks between the two. PlaceText picks the text alignment from the axis side and
 * the text angle.
 */
#include "chart/axis_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/rounding.h"
#include "chart/chart_axis.h"
#include "chart/chart_axis_panel.h"
#include "chart/chart_series.h"

namespace chart {

namespace {

// Beyond these counts a label loop would never end in reasonable time.
constexpr double kLargestLabelIndex = 2147483647.0;
constexpr double kMostLabelSteps = 10000.0;
// Indices 0 to 1000 are asked for, so the event is called at most 1001 times.
constexpr int kMostEventLabels = 1000;
// An event value may lie this far outside the axis range and still be drawn.
constexpr double kEventLabelTolerance = 0.0000001;

enum class Side { kBottom, kTop, kLeft, kRight };

// A horizontal axis is the bottom one unless OtherSide is set, a vertical axis the left one.
Side SideOf(const TChartAxis& axis) {
  if (axis.Horizontal()) return axis.OtherSide() ? Side::kTop : Side::kBottom;
  return axis.OtherSide() ? Side::kRight : Side::kLeft;
}

// A text at 0 or 180 degrees runs horizontally, at any other angle across.
bool Flat(int angle) { return angle == 0 || angle == 180; }

// Moves the rectangle's edge on the axis' side inwards; returns the new edge.
int Shrink(ui::Rect& rect, Side side, int size) {
  // The returned edge becomes TitlePos or LabelsPos, so the title lies outside the labels when
  // both are reserved.
  switch (side) {
    case Side::kLeft: return rect.left += size;
    case Side::kRight: return rect.right -= size;
    case Side::kTop: return rect.top += size;
    case Side::kBottom: return rect.bottom -= size;
  }
  // Reached only if side holds none of the four values.
  return 0;
}

// A dashed or dotted hairline is the printer's thinnest line on paper.
ui::Pen PenForDevice(ui::Pen pen, bool printing) {
  // A width of 0 rather than 1 is what selects the hairline.
  if (printing && pen.width == 1 && (pen.style == ui::PenStyle::Dash || pen.style == ui::PenStyle::Dot)) {
    pen.width = 0;
  }
  return pen;
}

}  // namespace

AxisPainter::AxisPainter(TChartAxis& axis, const WallOffsets& walls)
    : axis_(axis), chart_(axis.Chart()), walls_(walls) {}

// Only the left and bottom axes sit behind a wall; the top and right axes get no offset.
int AxisPainter::OwnWallOffset() const {
  switch (SideOf(axis_)) {
    case Side::kLeft: return walls_.left;
    case Side::kBottom: return walls_.bottom;
    case Side::kTop:
    case Side::kRight: break;
  }
  return 0;
}

void AxisPainter::ReserveSpace(ui::Rect& rect) {
  const Side side = SideOf(axis_);
  const bool horizontal = axis_.Horizontal();
  if (!axis_.Title.Caption().empty()) {
    // A nonzero TitleSize is used as given; zero means measure the title: on a horizontal axis
    // with flat text the space across the axis is one character height, otherwise the text width.
    int size = axis_.TitleSize();
    if (size == 0) {
      chart_.UseFont(axis_.Title.Font());
      const bool acrossIsHeight = horizontal == Flat(axis_.Title.Angle());
      size = acrossIsHeight ? chart_.CharHeight() : chart_.TextWidthOf(axis_.Title.Caption());
    }
    axis_.TitlePos = Shrink(rect, side, size);
  }
  if (axis_.Labels()) {
    int size = axis_.LabelsSize();
    if (size == 0) {
      chart_.UseFont(axis_.Font());
      const bool acrossIsHeight = horizontal == Flat(axis_.LabelsAngle());
      size = acrossIsHeight ? chart_.CharHeight() : axis_.MaxLabelsWidth();
    }
    axis_.LabelsPos = Shrink(rect, side, size);
  }
  // E.g. axis width 1 and tick length 4 give 5; a minor tick length of 3 keeps 5, one of 7 makes
  // it 7; the wall offset is then added.
  int t = axis_.Axis.Visible() ? axis_.Axis.Width() : 0;
  if (axis_.Ticks.Visible()) t += axis_.TickLength();
  if (axis_.MinorTicks.Visible()) t = std::max(t, axis_.MinorTickLength());
  t += OwnWallOffset();
  if (t > 0) Shrink(rect, side, t);
}

void AxisPainter::Draw(bool setPosition) {
  chart_.UseFont(axis_.Font());
  // Labels are drawn only for a positive step over a range whose maximum is not below its minimum.
  const double step = axis_.ComputeLabelStep();
  if (setPosition) {
    const ui::Rect& plot = chart_.PlotRect;
    switch (SideOf(axis_)) {
      // Left and bottom axes have AxisPos3D equal to AxisPos; right and top ones are moved by the
      // 3D depth onto the back plane.
      case Side::kLeft: axis_.AxisPos = axis_.AxisPos3D = plot.left; break;
      case Side::kRight:
        axis_.AxisPos = plot.right;
        axis_.AxisPos3D = plot.right + chart_.Depth3DX;
        break;
      case Side::kTop:
        axis_.AxisPos = plot.top;
        axis_.AxisPos3D = plot.top - chart_.Depth3DY;
        break;
      case Side::kBottom: axis_.AxisPos = axis_.AxisPos3D = plot.bottom; break;
    }
  }
  if (!axis_.Title.Caption().empty()) {
    DrawTitle();
    // The labels and their half-height offsets are measured in the labels'
    // font, not in the title's.
    chart_.UseFont(axis_.Font());
  }
  if (step > 0 && axis_.AxisMaximum >= axis_.AxisMinimum) {
    // Reset so the first label of this paint gets no minor ticks reaching back to the last label
    // of an earlier one.
    hasPrevious_ = false;
    switch (axis_.EffectiveLabelStyle()) {
      case TAxisLabelStyle::talValue:
        if (chart_.OnGetNextAxisLabel) {
          DrawEventLabels(step);
        } else {
          DrawValueLabels(step);
        }
        break;
      case TAxisLabelStyle::talMark: DrawPointLabels(true); break;
      case TAxisLabelStyle::talText: DrawPointLabels(false); break;
      case TAxisLabelStyle::talAuto:
      // These styles draw no labels here; ticks and grid are then skipped as well, since they only
      // follow labels.
      case TAxisLabelStyle::talNone: break;
    }
  }
  // Drawn after the ticks and grid lines, so it lies over their ends.
  if (axis_.Axis.Visible()) DrawAxisLine();
}

ui::Point AxisPainter::Anchor(int along, int across) const {
  // The along coordinate is x on a horizontal axis and y on a vertical one.
  ui::Point at = axis_.Horizontal() ? ui::Point{along, across} : ui::Point{across, along};
  // An axis on the other side stands on the back plane.
  if (axis_.OtherSide()) {
    at.x += chart_.Depth3DX;
    at.y -= chart_.Depth3DY;
  }
  return at;
}

void AxisPainter::DrawTitle() {
  ui::Canvas& canvas = chart_.DrawCanvas();
  chart_.UseFont(axis_.Title.Font());
  canvas.SetBrush({clWhite, ui::BrushStyle::Clear});
  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  // The title is centred on the plot along the axis and stands at TitlePos across it.
  const ui::Point at = Anchor(axis_.Horizontal() ? chart_.PlotXCenter : chart_.PlotYCenter, axis_.TitlePos);
  PlaceText(at.x, at.y, axis_.Title.Angle(), axis_.Title.Caption());
}

void AxisPainter::DrawValueLabels(double step) {
  const double maximum = axis_.AxisMaximum;
  const double minimum = axis_.AxisMinimum;
  // E.g. maximum 1e12 with step 100 gives an index of 1e10, beyond the limit, so no value labels
  // are drawn.
  if (std::fabs(maximum / step) >= kLargestLabelIndex || std::fabs(axis_.AxisRange / step) >= kMostLabelSteps) return;
  double v = maximum;
  // Rounds the maximum towards zero to a multiple of step: maximum 47, step 10 starts at 40;
  // maximum -47 gives -40, which the loops below step down to -50.
  if (minimum != maximum && axis_.RoundFirstLabel()) v = static_cast<double>(base::TruncToward0(maximum / step)) * step;
  // With labels on the axis both ends count: minimum 0, maximum 40, step 10 gives 40, 30, 20, 10,
  // 0; otherwise 30, 20, 10.
  if (axis_.LabelsOnAxis()) {
    while (v > maximum) v -= step;
    while (v >= minimum) {
      EmitValue(v);
      v -= step;
    }
  } else {
    while (v >= maximum) v -= step;
    while (v > minimum) {
      EmitValue(v);
      v -= step;
    }
  }
}

// The chart's event chooses the labels; a stop at the first call leaves
// them to the value loop.
void AxisPainter::DrawEventLabels(double step) {
  double value = axis_.AxisMinimum;
  // The event must clear stop to supply a label; value starts at AxisMinimum and carries whatever
  // the event left in it into the next call.
  bool stop = true;
  for (int index = 0; index <= kMostEventLabels; ++index) {
    chart_.OnGetNextAxisLabel(axis_, index, value, stop);
    if (stop) {
      if (index == 0) DrawValueLabels(step);
      return;
    }
    // A value outside the range ends the event labels entirely rather than skipping that one.
    if (value < axis_.AxisMinimum - kEventLabelTolerance || value > axis_.AxisMaximum + kEventLabelTolerance) return;
    EmitValue(value);
  }
}

void AxisPainter::DrawPointLabels(bool marks) {
  // Only the first active series this axis serves supplies the point labels.
  TChartSeries* first = nullptr;
  for (TChartSeries* series : chart_.SeriesList()) {
    if (series->Active() && axis_.UsedBy(*series)) {
      first = series;
      break;
    }
  }
  if (first == nullptr) return;
  // A negative FirstVisible starts at point 0; a negative LastVisible runs to the last point.
  const int from = std::max(0, first->FirstVisible);
  const int to = first->LastVisible >= 0 ? first->LastVisible : first->PointCount() - 1;
  bool haveLast = false;
  int lastPixel = 0;
  int lastHalf = 0;
  for (int i = from; i <= to; ++i) {
    const double value = axis_.Horizontal() ? first->XValueAt(i) : first->YValueAt(i);
    // Points outside the axis range are skipped before their text is fetched or measured.
    if (value < axis_.AxisMinimum || value > axis_.AxisMaximum) continue;
    std::string text = marks ? first->MarkText(i) : first->LabelAt(i);
    // The event may rewrite the text before it is measured for overlap.
    if (chart_.OnGetAxisLabel) chart_.OnGetAxisLabel(axis_, first, i, text);
    chart_.UseFont(axis_.Font());
    const int p = axis_.ValueToPixel(value);
    const bool along = axis_.Horizontal() == Flat(axis_.LabelsAngle());
    const int size = along ? chart_.TextWidthOf(text) : chart_.CharHeight();
    // Half the label's extent plus LabelsSeparation percent of it: size 40 at separation 10 adds
    // 8, giving (40 + 8) / 2 = 24, so two such labels need centres 48 pixels apart.
    const int half = (size + base::RoundHalfEven<int>(size * 2 * axis_.LabelsSeparation() * 0.01L)) / 2;
    // A label that would overlap the last one drawn is left out.
    if (haveLast && std::abs(p - lastPixel) < half + lastHalf) continue;
    DrawTicksAt(p, value);
    if (axis_.Labels()) {
      const ui::Point at = Anchor(p, axis_.LabelsPos);
      PlaceText(at.x, at.y, axis_.LabelsAngle(), text);
    }
    haveLast = true;
    lastPixel = p;
    lastHalf = half;
  }
}

void AxisPainter::EmitValue(double value) {
  const int p = axis_.ValueToPixel(value);
  // With TickOnLabelsOnly set, ticks follow only after the Labels check, so an axis without labels
  // then draws no ticks either.
  if (!axis_.TickOnLabelsOnly()) DrawTicksAt(p, value);
  if (!axis_.Labels()) return;
  const std::string text = axis_.LabelValue(value);
  if (axis_.TickOnLabelsOnly()) DrawTicksAt(p, value);
  const ui::Point at = Anchor(p, axis_.LabelsPos);
  PlaceText(at.x, at.y, axis_.LabelsAngle(), text);
}

void AxisPainter::DrawTicksAt(int p, double value) {
  ui::Canvas& canvas = chart_.DrawCanvas();
  if (axis_.Ticks.Visible()) {
    canvas.SetPen(axis_.Ticks.Pen());
    DrawTick(p, 1, axis_.TickLength());
  }
  // No grid line is drawn at either end of the range.
  if (axis_.Grid.Visible() && value != axis_.AxisMaximum && value != axis_.AxisMinimum) DrawGridLine(p);
  if (axis_.TicksInner.Visible() && axis_.TickInnerLength() != 0) {
    canvas.SetPen(axis_.TicksInner.Pen());
    // A start of -1 and a negative length turn the inner tick towards the chart.
    DrawTick(p, -1, -axis_.TickInnerLength());
  }
  if (axis_.MinorTicks.Visible() && hasPrevious_) {
    canvas.SetPen(axis_.MinorTicks.Pen());
    const int count = axis_.MinorTickCount();
    for (int i = 1; i <= count; ++i) {
      // Spreads the minor ticks evenly back to the previous label: previous 100, p 200, count 3
      // gives offsets 25, 50, 75 and ticks at 175, 150, 125.
      const double offset = static_cast<double>(p - previousPixel_) / (count + 1) * i;
      DrawTick(p - base::RoundHalfEven<int>(offset), 1, axis_.MinorTickLength());
    }
  }
  hasPrevious_ = true;
  previousPixel_ = p;
}

// Positive starts and lengths point away from the chart rectangle.
void AxisPainter::DrawTick(int p, int start, int length) {
  if (length == 0) return;  // a line of no length sets no pixel
  const int w = OwnWallOffset();
  switch (SideOf(axis_)) {
    case Side::kBottom: {
      // Bottom and left ticks start from AxisPos3D beyond the wall; top and right ones from
      // AxisPos moved by the 3D depth.
      const int y = axis_.AxisPos3D + w + start;
      chart_.VertLine(p, y, y + length);
      break;
    }
    case Side::kLeft: {
      const int x = axis_.AxisPos3D - w - start;
      chart_.HorizLine(x, x - length, p);
      break;
    }
    case Side::kTop: {
      const int y = axis_.AxisPos - chart_.Depth3DY - start;
      chart_.VertLine(p + chart_.Depth3DX, y, y - length);
      break;
    }
    case Side::kRight: {
      const int x = axis_.AxisPos + chart_.Depth3DX + start;
      chart_.HorizLine(x, x + length, p - chart_.Depth3DY);
      break;
    }
  }
}

// In 3D a grid line runs solid across the floor or side wall and in the
// grid's own style across the back wall; the top and right axes, standing on
// the back plane, start theirs with a solid pixel all the same.
void AxisPainter::DrawGridLine(int p) {
  ui::Canvas& canvas = chart_.DrawCanvas();
  ui::Pen pen = PenForDevice(axis_.Grid.Pen(), chart_.IsPrinting());
  // AutoColor grid lines are drawn gray.
  if (pen.color == AutoColor) pen.color = clGray;
  canvas.SetBrush({clWhite, ui::BrushStyle::Clear});
  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  const ui::Rect& plot = chart_.PlotRect;
  const int dx = chart_.Depth3DX;
  const int dy = chart_.Depth3DY;
  const int pos = axis_.AxisPos;
  const Side side = SideOf(axis_);
  // Without depth one line in the grid's style runs from one pixel inside the axis to the far edge
  // of the plot.
  if (dx <= 0) {
    canvas.SetPen(pen);
    switch (side) {
      case Side::kBottom: chart_.VertLine(p, pos - 1, plot.top); break;
      case Side::kTop: chart_.VertLine(p, pos + 1, plot.bottom); break;
      case Side::kLeft: chart_.HorizLine(pos + 1, plot.right, p); break;
      case Side::kRight: chart_.HorizLine(pos - 1, plot.left, p); break;
    }
    return;
  }
  ui::Pen solid = pen;
  solid.style = ui::PenStyle::Solid;
  switch (side) {
    case Side::kBottom:
      canvas.SetPen(solid);
      // The solid piece climbs from the axis to the back plane; LineTo then draws the styled piece
      // across the back wall.
      chart_.LineFromTo(p, pos - 1, p + dx, pos - dy - 1);
      canvas.SetPen(pen);
      canvas.LineTo({p + dx, plot.top - dy});
      break;
    case Side::kTop:
      canvas.SetPen(solid);
      chart_.LineFromTo(p + dx, axis_.AxisPos3D, p + dx, pos - dy - 1);
      canvas.SetPen(pen);
      canvas.LineTo({p + dx, plot.bottom - dy});
      break;
    case Side::kLeft:
      canvas.SetPen(solid);
      chart_.LineFromTo(pos + 1, p, pos + dx + 1, p - dy);
      canvas.SetPen(pen);
      canvas.LineTo({plot.right + dx - 1, p - dy});
      break;
    case Side::kRight:
      canvas.SetPen(solid);
      chart_.LineFromTo(axis_.AxisPos3D, p - dy, pos + dx + 1, p - dy);
      canvas.SetPen(pen);
      canvas.LineTo({plot.left + dx, p - dy});
      break;
  }
}

void AxisPainter::DrawAxisLine() {
  chart_.DrawCanvas().SetPen(axis_.Axis.Pen());
  const ui::Rect& plot = chart_.PlotRect;
  switch (SideOf(axis_)) {
    case Side::kBottom:
      // The bottom line reaches out left by the left wall and sits below the plot by the bottom
      // wall.
      chart_.HorizLine(plot.left - walls_.left, plot.right, axis_.AxisPos + walls_.bottom);
      break;
    case Side::kTop:
      chart_.HorizLine(plot.left + chart_.Depth3DX, plot.right + chart_.Depth3DX, axis_.AxisPos3D);
      break;
    case Side::kLeft:
      chart_.VertLine(axis_.AxisPos - walls_.left, plot.top + 1, plot.bottom + walls_.bottom);
      break;
    case Side::kRight:
      chart_.VertLine(axis_.AxisPos3D, plot.top - chart_.Depth3DY + 1, plot.bottom - chart_.Depth3DY);
      break;
  }
}

// The reference point of the text cell by side and angle; quarter-turned
// texts are centred on the anchor across their height.
void AxisPainter::PlaceText(int x, int y, int angle, std::string_view text) {
  using ui::HAlign;
  using ui::VAlign;
  ui::Canvas& canvas = chart_.DrawCanvas();
  if (chart_.IsPrinting()) {
    ui::Font font = canvas.GetFont();
    // When printing, a white label font is switched to black.
    if (ui::ColorToRGB(font.color) == clWhite) {
      font.color = clBlack;
      canvas.SetFont(font);
    }
  }
  canvas.SetBrush({clWhite, ui::BrushStyle::Clear});
  const Side side = SideOf(axis_);
  ui::TextAlign align{HAlign::Left, VAlign::Top};
  // Measured only for the sides that centre a flat text on the anchor.
  const auto halfChar = [this] { return chart_.CharHeight() / 2; };
  switch (angle) {
    case 0:
      switch (side) {
        case Side::kBottom: align = {HAlign::Center, VAlign::Top}; break;
        case Side::kTop: align = {HAlign::Center, VAlign::Bottom}; break;
        case Side::kLeft: align = {HAlign::Right, VAlign::Top}; y -= halfChar(); break;
        case Side::kRight: align = {HAlign::Left, VAlign::Top}; y -= halfChar(); break;
      }
      break;
    case 90:
      switch (side) {
        // A quarter-turned text is moved by half its height so it centres on the tick across its
        // height.
        case Side::kBottom: align = {HAlign::Right, VAlign::Top}; x -= chart_.TextHeightOf(text) / 2; break;
        case Side::kTop: align = {HAlign::Left, VAlign::Top}; x -= chart_.TextHeightOf(text) / 2; break;
        case Side::kLeft: align = {HAlign::Center, VAlign::Bottom}; break;
        case Side::kRight: align = {HAlign::Center, VAlign::Top}; break;
      }
      break;
    case 180:
      switch (side) {
        case Side::kBottom: align = {HAlign::Center, VAlign::Bottom}; break;
        case Side::kTop: align = {HAlign::Center, VAlign::Top}; break;
        case Side::kLeft: align = {HAlign::Left, VAlign::Top}; y += halfChar(); break;
        case Side::kRight: align = {HAlign::Right, VAlign::Top}; y += halfChar(); break;
      }
      break;
    case 270:
      switch (side) {
        case Side::kBottom: align = {HAlign::Left, VAlign::Top}; x += chart_.TextHeightOf(text) / 2; break;
        case Side::kTop: align = {HAlign::Right, VAlign::Top}; x += chart_.TextHeightOf(text) / 2; break;
        case Side::kLeft: align = {HAlign::Center, VAlign::Top}; break;
        case Side::kRight: align = {HAlign::Center, VAlign::Bottom}; break;
      }
      break;
    // Any other angle keeps the left-top alignment and the anchor unchanged.
    default: break;
  }
  canvas.SetTextAlign(align);
  if (angle == 0) {
    chart_.TextOutAt(x, y, text);
  } else {
    chart_.RotatedTextOut(x, y, angle, text);
  }
  // The alignment goes back to left-top for later text output on the canvas.
  canvas.SetTextAlign({HAlign::Left, VAlign::Top});
}

}  // namespace chart
