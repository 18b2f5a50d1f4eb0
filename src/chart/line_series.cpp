/*
 * Draws a line, area or stairs series one point at a time: flat lines in 2D, or ribbons with the
 * series depth in 3D. It also draws pointers, marks and the legend symbol, and finds the point or
 * segment under a pixel. DrawSeries finds the visible range and sets a clip, then calls DrawPoint
 * for each index in order. DrawPoint passes each segment to DrawRibbon or DrawFlatLine and each
 * pointer to DrawPointer. PrevX, PrevY and PrevColor carry the last point from one DrawPoint call
 * to the next, so the points must come in index order. Clicked reads the range that the last paint
 * found.
 */
#include "chart/line_series.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "base/rounding.h"
#include "chart/chart_axis.h"
#include "chart/chart_axis_panel.h"

namespace chart {

namespace {
// Pixel positions beyond this are skipped: the platform's coordinates are
// 16-bit.
constexpr int kPixelLimit = 32766;

// For example, 32766 and -32766 pass and 40000 does not.
bool OutOfRange(int v) { return v < -kPixelLimit || v > kPixelLimit; }

// Even-odd rule: a ray to the right crosses the edges an odd number of times.
bool InsidePolygon(std::span<const ui::Point> polygon, int x, int y) {
  // Each edge counts only for rows low to high - 1, so a row through a shared vertex crosses once.
  // A horizontal edge (low equal to high) is always skipped, which keeps the division below from
  // dividing by zero.
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const ui::Point& a = polygon[i];
    const ui::Point& b = polygon[j];
    const int low = std::min(a.y, b.y);
    const int high = std::max(a.y, b.y);
    if (y < low || y >= high) continue;
    // This is where the edge meets row y: for an edge from (0, 0) to (10, 10) and y 5, crossX is
    // 5.
    const double crossX = a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (x < crossX) inside = !inside;
  }
  return inside;
}

// The clip base's edges and the chart's 3D depth, which every clip shape
// of a series is made of.
struct ClipBox {
  int l;
  int t;
  int r;
  int b;
  int dx;
  int dy;
};

ClipBox ClipBoxOf(const ui::Rect& clipBase, const TCustomAxisPanel& chart) {
  return {clipBase.left, clipBase.top, clipBase.right, clipBase.bottom, chart.Depth3DX, chart.Depth3DY};
}

// Not strictly beyond one end on the side away from the other end.
bool WithinSpan(int v, int a, int b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// Less than about a pixel from the segment (p, q) and within its extent.
bool NearSegment(int x, int y, int px, int py, int qx, int qy) {
  const long long dx = qx - px;
  const long long dy = qy - py;
  // cross is the distance from the segment's line times the segment's length. The larger of |dx|
  // and |dy| lies between 0.7 and 1 times that length, so the test keeps the distance under about
  // a pixel. For (0, 0) to (10, 0), the point (5, 1) gives 10 and misses. A segment of a single
  // point never hits, because nothing is below 0.
  const long long cross = std::llabs(dy * (x - px) - (y - py) * dx);
  return cross < std::max(std::llabs(dx), std::llabs(dy)) && WithinSpan(x, px, qx) && WithinSpan(y, py, qy);
}
}  // namespace

TCustomSeries::TCustomSeries() : Pointer(this) {
  LinePen.OnChange = [this] { RequestRepaint(); };
  AreaLinesPen.OnChange = [this] { RequestRepaint(); };
}

TLineSeries::TLineSeries() {
  SetDrawLine(true);
  Pointer.SetVisible(false);
}

TChartAxis& TCustomSeries::GetHorizAxis() const { return ParentChart()->HorizontalAxisOf(*this); }

TChartAxis& TCustomSeries::GetVertAxis() const { return ParentChart()->VerticalAxisOf(*this); }

bool TCustomSeries::Is3D() const { return ParentChart()->View3D(); }

// In 3D each Z level moves the point SeriesDepthX to the right, so ZLevel 2 with depth 10 adds 20
// pixels. YValueToPixel moves the point up by SeriesDepthY in the same way.
int TCustomSeries::XValueToPixel(double value) const {
  const int pixel = GetHorizAxis().ValueToPixel(value);
  return Is3D() ? pixel + ZLevel * ParentChart()->SeriesDepthX : pixel;
}

int TCustomSeries::YValueToPixel(double value) const {
  const int pixel = GetVertAxis().ValueToPixel(value);
  return Is3D() ? pixel - ZLevel * ParentChart()->SeriesDepthY : pixel;
}

ui::Pen TCustomSeries::PrintedPen(const TChartPen& pen) const {
  ui::Pen result = pen.Pen();
  // This applies only on paper: a non-solid pen of width 1 gets width 0, and every other pen is
  // left as it is.
  if (ParentChart()->IsPrinting() && result.style != ui::PenStyle::Solid && result.width == 1) result.width = 0;
  return result;
}

std::pair<int, int> TCustomSeries::ExtraMarginsH() const {
  if (!Pointer.Visible() || !Pointer.InflateMargins()) return {0, 0};
  // A pointer with HorizSize 4 asks for 5 pixels on each side.
  return {Pointer.HorizSize() + 1, Pointer.HorizSize() + 1};
}

std::pair<int, int> TCustomSeries::ExtraMarginsV() const {
  if (!Pointer.Visible() || !Pointer.InflateMargins()) return {0, 0};
  return {Pointer.VertSize() + 1, Pointer.VertSize() + 1};
}

void TCustomSeries::FindVisibleRange() {
  // -1 in both marks an empty range, which DrawSeries and Clicked skip. The range stays -1 when
  // there are no points or when every X value lies below low.
  FirstVisible = LastVisible = -1;
  const int count = PointCount();
  if (count == 0) return;
  if (!VisibleRangeEnabled) {
    FirstVisible = 0;
    LastVisible = count - 1;
    return;
  }
  const TChartAxis& axis = GetHorizAxis();
  const ui::Rect& plot = ParentChart()->PlotRect;
  const double low = axis.PixelToValue(axis.Inverted() ? plot.right : plot.left);
  // The scans take X values as rising with the index. For example, X 0 to 10 in steps of 1 with
  // low 2.5 and high 7.5 gives first 3 and last 8.
  int first = 0;
  while (first < count && XValueAt(first) < low) ++first;
  if (first == count) return;
  FirstVisible = first;
  const double high = axis.PixelToValue(axis.Inverted() ? plot.left : plot.right);
  if (XValueAt(count - 1) <= high) {
    LastVisible = count - 1;
    return;
  }
  // The first point beyond the right edge stays in range so that the line
  // runs out to the edge, where clipping cuts it.
  int last = first;
  while (last < count - 1 && XValueAt(last) < high) ++last;
  LastVisible = last;
}

// This is the clip base and its copy moved dx right and dy up, outlined as a single hexagon. With
// a non-negative depth the hexagon is convex, as FigureClip needs.
std::vector<ui::Point> TCustomSeries::ScreenClipPolygon(const ui::Rect& clipBase) const {
  const auto [l, t, r, b, dx, dy] = ClipBoxOf(clipBase, *ParentChart());
  return {{l + 1, b - 1}, {l + 1, t}, {l + dx, t - dy + 1}, {r + dx, t - dy + 1}, {r + dx, b - dy + 1}, {r, b}};
}

// These are three rectangles within that hexagon. The first is the band from the back's left edge
// to the front's right edge over the full height, the second is the front and the third is the
// back. FigureClip shrinks them so that most figures pass without the per-edge test.
std::array<ui::Rect, 3> TCustomSeries::ClipFaces(const ui::Rect& clipBase) const {
  const auto [l, t, r, b, dx, dy] = ClipBoxOf(clipBase, *ParentChart());
  // The faces are drawn with their far edges: their last pixels included.
  return {{ui::Rect::FromInclusive(l + dx, t - dy + 1, r, b - 1), ui::Rect::FromInclusive(l + 1, t, r, b - 1),
           ui::Rect::FromInclusive(l + dx, t - dy + 1, r + dx, b - dy + 1)}};
}

void TCustomSeries::ClipFor(std::span<const ui::Point> figure, int penWidth) {
  if (!figureClip_) return;
  const bool inside = figureClip_->Holds(figure, penWidth);
  // clipOn_ records whether the polygon clip is set. The clip changes only when a figure crosses
  // from inside to outside or back, not for every figure.
  if (inside && clipOn_) {
    ParentChart()->ClipToDevice();
    clipOn_ = false;
  } else if (!inside && !clipOn_) {
    ParentChart()->ClipToPolygon(figureClip_->Polygon());
    clipOn_ = true;
  }
}

void TCustomSeries::SetClipRegion(const ui::Rect& clipBase) {
  TCustomAxisPanel& chart = *ParentChart();
  const auto [l, t, r, b, dx, dy] = ClipBoxOf(clipBase, chart);
  // Printing and recording take one rectangle that covers the base and its depth. On screen, 3D
  // uses the hexagon, and 2D uses a rectangle inside the frame: a frame of width 3 takes 2 pixels
  // off the right and bottom.
  if (chart.IsPrinting() || chart.IsRecording()) {
    chart.ClipToRect({l, t - dy, r + dx, b});
  } else if (chart.View3D()) {
    chart.ClipToPolygon(ScreenClipPolygon(clipBase));
  } else {
    const int inset = chart.Frame.Visible() ? chart.Frame.Width() - 1 : 0;
    chart.ClipToRect({l + 1, t + 1, r - inset, b - 1 - inset});
  }
}

void TCustomSeries::DrawSeries(const ui::Rect& clipBase) {
  if (!Active() || ParentChart() == nullptr) return;
  FindVisibleRange();
  if (FirstVisible == -1) return;
  if (BeforeDrawValues) BeforeDrawValues(*this);
  TCustomAxisPanel& chart = *ParentChart();
  const bool clip = chart.ClipPoints();
  // The per-figure clip is used only on screen in 3D. Otherwise a region set once covers all
  // points.
  const bool clipByFigure = clip && chart.View3D() && !chart.IsPrinting() && !chart.IsRecording();
  if (clipByFigure) {
    figureClip_.emplace(ScreenClipPolygon(clipBase), ClipFaces(clipBase));
    // No clip is set yet; ClipFor sets the polygon the first time a figure is not held inside.
    clipOn_ = false;
  } else if (clip) {
    SetClipRegion(clipBase);
  }
  for (int i = FirstVisible; i <= LastVisible; ++i) DrawPoint(i);
  // The polygon clip may still be on from the last figure, so it is removed before the marks are
  // drawn.
  if (clipByFigure) {
    figureClip_.reset();
    if (clipOn_) chart.ClipToDevice();
    clipOn_ = false;
  } else if (clip) {
    chart.ClipToDevice();
  }
  // Marks come after all points, so no segment or pointer covers them. Each mark is drawn under
  // its own clip when Marks.Clip is set.
  if (Marks.Visible()) {
    if (Marks.Clip()) SetClipRegion(clipBase);
    DrawMarks();
    if (Marks.Clip()) chart.ClipToDevice();
  }
  if (AfterDrawValues) AfterDrawValues(*this);
}

int TCustomSeries::InterpolatedY(int index, double value) const {
  // This needs index >= 1. Stairs keep the previous point's height, and equal X values do too,
  // which avoids dividing by zero. For example, from (0, 0) to (10, 20), value 5 gives a Y value
  // of 10, which is then turned into a pixel.
  if (stairs_) return PointY(index - 1);
  const double x0 = XValueAt(index - 1);
  const double y0 = YValueAt(index - 1);
  const double x1 = XValueAt(index);
  const double y1 = YValueAt(index);
  if (x1 - x0 == 0) return PointY(index - 1);
  return YValueToPixel(y0 + (value - x0) * (y1 - y0) / (x1 - x0));
}

void TCustomSeries::DrawPoint(int index) {
  TCustomAxisPanel& chart = *ParentChart();
  ui::Canvas& canvas = chart.DrawCanvas();
  const TColor c = PointColor(index);
  ui::Pen pen = canvas.GetPen();
  pen.color = clBlack;
  canvas.SetPen(pen);
  canvas.SetBrush({c, canvas.GetBrush().style});
  const int x = PointX(index);
  const int y = PointY(index);
  // No segment can start at a gap.
  if (PrevColor == clNone) {
    // Starting from this point itself gives the next segment no movement, so no line is drawn out
    // of the gap.
    PrevX = x;
    PrevY = y;
  }
  // A point past the pixel limit draws nothing and leaves the Prev fields alone, so the next
  // segment starts from the last point in range.
  if (OutOfRange(x) || OutOfRange(y)) return;
  BaseY = chart.PlotRect.bottom - chart.SeriesDepthY * ZLevel;
  // The first visible point also draws the segment entering from the point before it. Its own
  // pointer is drawn later by the next point's DrawSegment, or here when it is the only visible
  // point.
  if (index == FirstVisible) {
    if (index > 0) {
      if (drawArea_) {
        PrevX = PointX(index - 1);
        PrevY = PointY(index - 1);
      } else {
        // The line enters at the axis minimum, at the height it has there.
        const double minimum = GetHorizAxis().AxisMinimum;
        PrevX = XValueToPixel(minimum);
        PrevY = InterpolatedY(index, minimum);
      }
      if (PointColor(index - 1) != clNone) DrawSegment(x, y, c, index, false);
    }
    if (index == LastVisible && Pointer.Visible()) DrawPointer(x, y, c, index);
  } else {
    DrawSegment(x, y, c, index, true);
  }
  // These fields hand this point to the next DrawPoint call.
  PrevX = x;
  PrevY = y;
  PrevBaseY = BaseY;
  PrevColor = c;
}

void TCustomSeries::DrawRibbon(int x, int y, TColor color) {
  TCustomAxisPanel& chart = *ParentChart();
  TColor fill = color;
  // An area uses its own colour unless that colour is AutoColor or each point has its own colour.
  if (drawArea_ && areaColor_ != AutoColor && !ColorEachPoint()) fill = areaColor_;
  ui::Canvas& canvas = chart.DrawCanvas();
  canvas.SetBrush({fill, drawArea_ ? areaBrush_ : lineBrush_});
  canvas.SetPen(LinePen.Visible() ? PrintedPen(LinePen) : kClearPen);
  const int d = chart.SeriesDepthX;
  const int h = chart.SeriesDepthY;
  // Stairs draw the tread at the previous height from PrevX to x, then the riser at x to y.
  // Inverted stairs draw the riser at PrevX first and then run across at y. Each face is given the
  // clip test before it is filled.
  if (stairs_ && !invertedStairs_) {
    const std::array<ui::Point, 4> flat{{{x, PrevY}, {PrevX, PrevY}, {PrevX + d, PrevY - h}, {x + d, PrevY - h}}};
    const std::array<ui::Point, 4> riser{{{x, y}, {x, PrevY}, {x + d, PrevY - h}, {x + d, y - h}}};
    ClipFor(flat, LinePen.Width());
    chart.FillPolygon(flat);
    ClipFor(riser, LinePen.Width());
    chart.FillPolygon(riser);
  } else if (invertedStairs_) {
    const std::array<ui::Point, 4> riser{{{PrevX, PrevY}, {PrevX, y}, {PrevX + d, y - h}, {PrevX + d, PrevY - h}}};
    const std::array<ui::Point, 4> flat{{{x, y}, {PrevX, y}, {PrevX + d, y - h}, {x + d, y - h}}};
    ClipFor(riser, LinePen.Width());
    chart.FillPolygon(riser);
    ClipFor(flat, LinePen.Width());
    chart.FillPolygon(flat);
  } else {
    // For example, from (10, 50) to (20, 40) with depths 5 and 3, the band runs through (20, 40),
    // (10, 50), (15, 47) and (25, 37).
    const std::array<ui::Point, 4> band{{{x, y}, {PrevX, PrevY}, {PrevX + d, PrevY - h}, {x + d, y - h}}};
    ClipFor(band, LinePen.Width());
    chart.FillPolygon(band);
  }
}

// Draws the segment in the point's colour from the previous point. Stairs go across to x first and
// inverted stairs go to y first; both then finish at (x, y).
void TCustomSeries::DrawFlatLine(int x, int y, TColor color) {
  TCustomAxisPanel& chart = *ParentChart();
  ui::Canvas& canvas = chart.DrawCanvas();
  ui::Pen pen = PrintedPen(LinePen);
  pen.color = color;
  canvas.SetPen(pen);
  canvas.SetBrush({color, ui::BrushStyle::Clear});
  canvas.MoveTo({PrevX, PrevY});
  if (invertedStairs_) {
    canvas.LineTo({PrevX, y});
  } else if (stairs_) {
    canvas.LineTo({x, PrevY});
  }
  canvas.LineTo({x, y});
}

void TCustomSeries::DrawSegment(int x, int y, TColor color, int index, bool withPointers) {
  const bool moved = x != PrevX || y != PrevY;
  if (moved && color != clNone) {
    // In 3D only areas, and lines with a non-clear brush, get a ribbon. In 2D only a line that is
    // not an area is drawn here.
    if (Is3D()) {
      if (drawArea_ || (drawLine_ && lineBrush_ != ui::BrushStyle::Clear)) DrawRibbon(x, y, color);
    } else if (drawLine_ && !drawArea_) {
      DrawFlatLine(x, y, color);
    }
  }
  // A pointer comes after the segments that touch it, so lines never cover it.
  if (!withPointers || !Pointer.Visible()) return;
  if (PrevColor != clNone) DrawPointer(PrevX, PrevY, PrevColor, index - 1);
  // The last visible point has no later segment to draw its pointer, so it draws the pointer now.
  if (index == LastVisible && color != clNone) DrawPointer(x, y, color, index);
}

void TCustomSeries::DrawPointer(int x, int y, TColor color, int index) {
  if (!Pointer.Visible()) return;
  TCustomAxisPanel& chart = *ParentChart();
  ui::Canvas& canvas = chart.DrawCanvas();
  ui::Pen pen = Pointer.Pen.PenOrClear();
  if (pen.color == AutoColor) pen.color = color;
  ui::Brush brush = Pointer.Brush.Brush();
  if (brush.color == AutoColor) brush.color = color;
  canvas.SetPen(pen);
  canvas.SetBrush(brush);
  // When OnGetPointerStyle is set, it picks the style for each point.
  const TSeriesPointerStyle style = OnGetPointerStyle ? OnGetPointerStyle(*this, index) : Pointer.Style();
  const int hs = Pointer.HorizSize();
  const int vs = Pointer.VertSize();
  // The box spans 2 × size + 1 pixels centred on the point: HorizSize 4 at x 100 gives left 96 and
  // an exclusive right of 105.
  const ui::Rect box{x - hs, y - vs, x + hs + 1, y + vs + 1};
  const int d = chart.SeriesDepthX;
  const int h = chart.SeriesDepthY;
  // The hull is the box plus its copy shifted by the depth, so the clip test covers a 3D
  // rectangle's faces whatever the style.
  const std::array<ui::Point, 6> hull{{{box.left, box.top},
                                       {box.left, box.bottom},
                                       {box.right, box.bottom},
                                       {box.right + d, box.bottom - h},
                                       {box.right + d, box.top - h},
                                       {box.left + d, box.top - h}}};
  ClipFor(hull, pen.width);
  switch (style) {
    case TSeriesPointerStyle::psRectangle: {
      chart.DrawRect(box);
      if (Is3D() && Pointer.Draw3D() && d > 0) {
        const std::array<ui::Point, 4> top{{{box.left, box.top}, {box.left + d, box.top - h},
                                            {box.right + d, box.top - h}, {box.right, box.top}}};
        const std::array<ui::Point, 4> right{{{box.right, box.top}, {box.right + d, box.top - h},
                                              {box.right + d, box.bottom - h}, {box.right, box.bottom}}};
        chart.FillPolygon(top);
        chart.FillPolygon(right);
      }
      break;
    }
    case TSeriesPointerStyle::psCircle:
      canvas.Ellipse(box);
      break;
    case TSeriesPointerStyle::psTriangle: {
      const std::array<ui::Point, 3> triangle{{{box.left, box.bottom}, {x, box.top}, {box.right, box.bottom}}};
      chart.FillPolygon(triangle);
      break;
    }
    case TSeriesPointerStyle::psDownTriangle: {
      const std::array<ui::Point, 3> triangle{{{box.left, box.top}, {box.right, box.top}, {x, box.bottom}}};
      chart.FillPolygon(triangle);
      break;
    }
    case TSeriesPointerStyle::psCross:
      chart.HorizLine(box.left, box.right, y);
      chart.VertLine(x, box.top, box.bottom);
      break;
    case TSeriesPointerStyle::psDiagCross:
      chart.LineFromTo(box.left, box.top, box.right, box.bottom);
      chart.LineFromTo(box.left, box.bottom - 1, box.right, box.top - 1);
      break;
    case TSeriesPointerStyle::psStar:
      chart.HorizLine(box.left, box.right, y);
      chart.VertLine(x, box.top, box.bottom);
      chart.LineFromTo(box.left, box.top, box.right, box.bottom);
      chart.LineFromTo(box.left, box.bottom - 1, box.right, box.top - 1);
      break;
    case TSeriesPointerStyle::psDiamond: {
      const std::array<ui::Point, 4> diamond{{{box.left, y}, {x, box.top}, {box.right - 1, y}, {x, box.bottom - 1}}};
      chart.FillPolygon(diamond);
      break;
    }
    case TSeriesPointerStyle::psSmallDot:
      canvas.SetPixel({x, y}, brush.color);
      break;
  }
}

void TCustomSeries::DrawMarks() {
  TCustomAxisPanel& chart = *ParentChart();
  ui::Canvas& canvas = chart.DrawCanvas();
  for (int i = FirstVisible; i <= LastVisible; ++i) {
    const TColor color = PointColor(i);
    const std::string text = MarkText(i);
    if (color == clNone || text.empty()) continue;
    chart.UseFont(Marks.Font());
    const int frame = Marks.Frame.Visible() ? Marks.Frame.Width() : 0;
    const int w = chart.TextWidthOf(text + "W") + 2 * frame;
    const int h = chart.TextHeightOf("W") + 2 * frame;
    const int x = PointX(i);
    const int y = PointY(i);
    // The width adds one W to the text and one frame width to each side. For example, w 30, h 14
    // and ArrowLength 8 at (100, 100) give the box 85, 85, 115, 99, and the arrow runs from the
    // point up to the box's bottom.
    const ui::Rect box{x - w / 2, y - h / 2 - Marks.ArrowLength(), x - w / 2 + w, y - h / 2 + h - Marks.ArrowLength()};
    if (Marks.Arrow.Visible()) {
      ui::Pen arrow = Marks.Arrow.Pen();
      // An arrow in the point's colour or the chart's colour turns black, or white on a black
      // chart.
      if (arrow.color == color || arrow.color == chart.Color()) arrow.color = chart.Color() == clBlack ? clWhite : clBlack;
      canvas.SetPen(arrow);
      chart.LineFromTo(x, y, x, box.bottom);
    }
    if (Marks.Frame.Visible()) {
      canvas.SetPen(Marks.Frame.Pen());
      canvas.SetBrush({Marks.BackColor(), Marks.Transparent() ? ui::BrushStyle::Clear : ui::BrushStyle::Solid});
      chart.DrawRect(box);
    } else if (!Marks.Transparent()) {
      canvas.SetBrush({Marks.BackColor(), ui::BrushStyle::Solid});
      canvas.FillRect(box);
    }
    canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
    canvas.SetTextAlign({ui::HAlign::Center, ui::VAlign::Top});
    chart.TextOutAt(x, box.top + frame, text);
    canvas.SetTextAlign({});
  }
}

void TCustomSeries::PaintLegendSymbol(int index, const ui::Rect& rect, TColor background) {
  // Index -1 stands for the whole series, which has no single colour when each point has its own.
  if (index == -1 && ColorEachPoint()) return;
  const TColor fill = index == -1 ? SeriesColor() : PointColor(index);
  if (fill == clNone) return;
  TCustomAxisPanel& chart = *ParentChart();
  ui::Canvas& canvas = chart.DrawCanvas();
  const ui::Pen linePen = LinePen.Visible() ? PrintedPen(LinePen) : kClearPen;
  canvas.SetPen(linePen);
  chart.PrepareBrush(fill, background, lineBrush_);
  if (Pointer.Visible()) {
    canvas.SetPen({fill, linePen.width, linePen.style});
    chart.HorizLine(rect.left, rect.right, (rect.top + rect.bottom) / 2);
    // A pointer of at most a third of the box beside a line, half plus one
    // without it, centred.
    const int limit = LinePen.Visible() ? 3 : 2;
    // For example, a box 30 pixels wide caps HorizSize at 10 beside a line and at 16 without one.
    const int hs = std::min(Pointer.HorizSize(), rect.Width() / limit + (limit == 2 ? 1 : 0));
    const int vs = std::min(Pointer.VertSize(), rect.Height() / limit + (limit == 2 ? 1 : 0));
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    canvas.SetPen(Pointer.Pen.PenOrClear());
    canvas.SetBrush({fill, ui::BrushStyle::Solid});
    chart.DrawRect({cx - hs, cy - vs, cx + hs + 1, cy + vs + 1});
    return;
  }
  if (Is3D()) {
    chart.DrawRect(rect);
  } else {
    canvas.SetBrush({fill, ui::BrushStyle::Clear});
    canvas.SetPen({fill, linePen.width, linePen.style});
    chart.HorizLine(rect.left, rect.right, (rect.top + rect.bottom) / 2);
  }
}

int TCustomSeries::Clicked(int x, int y) {
  if (FirstVisible == -1 || LastVisible == -1 || LastVisible < FirstVisible) return -1;
  const int d = ParentChart()->SeriesDepthX;
  const int h = ParentChart()->SeriesDepthY;
  int qx = 0;
  int qy = 0;
  for (int i = FirstVisible; i <= LastVisible; ++i) {
    const int px = PointX(i);
    const int py = PointY(i);
    // For each point the tests run in this order: inside the pointer (strictly closer than its
    // sizes), then exactly on the point, then on the segment from the previous point (qx, qy). A
    // hit on the segment returns the previous point's index.
    if (Pointer.Visible() && std::abs(px - x) < Pointer.HorizSize() && std::abs(py - y) < Pointer.VertSize()) {
      if (OnClickPointer) OnClickPointer(*this, i, x, y);
      return i;
    }
    if (px == x && py == y) return i;
    if (i > FirstVisible && ClickableLine) {
      if (!Is3D()) {
        if (NearSegment(x, y, px, py, qx, qy)) return i - 1;
      } else {
        // In 3D the segment is the ribbon between the two points and their copies moved by the
        // depth, and it is tested by the even-odd rule.
        const std::array<ui::Point, 4> ribbon{{{px, py}, {px + d, py - h}, {qx + d, qy - h}, {qx, qy}}};
        if (InsidePolygon(ribbon, x, y)) return i - 1;
      }
    }
    qx = px;
    qy = py;
  }
  return -1;
}

}  // namespace chart
