#pragma once
// Series that draw their points as lines: TCustomSeries maps points through
// the chart's axes, finds the points in view, clips, and draws each segment
// as a ribbon one depth step deep (3D view) or as a pen line (flat view),
// with optional point markers and marks; TLineSeries is the plain line of
// the program's charts. It also draws the series' legend symbol and finds
// the point under the mouse.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "chart/chart_pen.h"
#include "chart/chart_series.h"
#include "chart/figure_clip.h"
#include "chart/series_pointer.h"
#include "ui/canvas.h"

namespace chart {

class TChartAxis;

class TCustomSeries : public TChartSeries {
 public:
  TCustomSeries();

  // --- Properties ---------------------------------------------------------------
  bool Stairs() const { return stairs_; }
  void SetStairs(bool value) { Set(stairs_, value); }
  bool InvertedStairs() const { return invertedStairs_; }
  void SetInvertedStairs(bool value) { Set(invertedStairs_, value); }
  bool DrawLine() const { return drawLine_; }
  void SetDrawLine(bool value) { Set(drawLine_, value); }
  // Area series fill below the line; line series never do.
  bool DrawArea() const { return drawArea_; }
  void SetDrawArea(bool value) { Set(drawArea_, value); }
  TColor AreaColor() const { return areaColor_; }
  void SetAreaColor(TColor value) { Set(areaColor_, value); }
  ui::BrushStyle LineBrush() const { return lineBrush_; }
  void SetLineBrush(ui::BrushStyle value) { Set(lineBrush_, value); }
  ui::BrushStyle AreaBrush() const { return areaBrush_; }
  void SetAreaBrush(ui::BrushStyle value) { Set(areaBrush_, value); }
  // Mouse hits between two points count as the earlier point.
  bool ClickableLine = true;

  TSeriesPointer Pointer;
  TChartPen LinePen;
  TChartPen AreaLinesPen;

  // --- Events -------------------------------------------------------------------
  std::function<void(TCustomSeries&, int, int, int)> OnClickPointer;  // index, x, y
  std::function<TSeriesPointerStyle(TCustomSeries&, int)> OnGetPointerStyle;

  // --- Drawing state of the current paint -----------------------------------------
  int BaseY = 0;
  int PrevBaseY = 0;
  int PrevX = 0;
  int PrevY = 0;
  TColor PrevColor = 0;

  // --- Mapping ------------------------------------------------------------------
  TChartAxis& GetHorizAxis() const;
  TChartAxis& GetVertAxis() const;
  // Through the axes, shifted by the series' depth level in the 3D view.
  int XValueToPixel(double value) const;
  int YValueToPixel(double value) const;
  int PointX(int index) const { return XValueToPixel(XValueAt(index)); }
  int PointY(int index) const { return YValueToPixel(YValueAt(index)); }

  // --- Paint (called by the chart's paint) ------------------------------------------
  // Room the series asks to keep inside PlotRect: (left, right), (top, bottom).
  virtual std::pair<int, int> ExtraMarginsH() const;
  virtual std::pair<int, int> ExtraMarginsV() const;
  // Sets FirstVisible and LastVisible.
  void FindVisibleRange();
  // Draws the points in view; `clipBase` is PlotRect as the axes left it.
  void DrawSeries(const ui::Rect& clipBase);
  virtual void DrawPoint(int index);
  void DrawPointer(int x, int y, TColor color, int index);
  // The symbol of the legend item (index -1: the whole series) over a box
  // of colour `background`.
  virtual void PaintLegendSymbol(int index, const ui::Rect& rect, TColor background);

  // --- Mouse --------------------------------------------------------------------
  // The point at the pixel by the last paint's visible range, or -1.
  int Clicked(int x, int y) override;

 private:
  void SetClipRegion(const ui::Rect& clipBase);
  std::vector<ui::Point> ScreenClipPolygon(const ui::Rect& clipBase) const;
  // Within ScreenClipPolygon: the band from the back's top to the front's
  // bottom between the back's left and the front's right edge, the front
  // face and the back face.
  std::array<ui::Rect, 3> ClipFaces(const ui::Rect& clipBase) const;
  // On screen in 3D the clip polygon is selected only for figures that are
  // not wholly inside it: the picture is the same, and a clipped figure's
  // every pixel is tested against the clip.
  void ClipFor(std::span<const ui::Point> figure, int penWidth);
  void DrawSegment(int x, int y, TColor color, int index, bool withPointers);
  void DrawRibbon(int x, int y, TColor color);
  void DrawFlatLine(int x, int y, TColor color);
  void DrawMarks();
  // The height the line has at X value `value` between points i-1 and i.
  int InterpolatedY(int index, double value) const;
  // The pen as drawn: on paper a styled hairline becomes the thinnest line.
  ui::Pen PrintedPen(const TChartPen& pen) const;
  bool Is3D() const;

  bool stairs_ = false;
  bool invertedStairs_ = false;
  bool drawLine_ = false;
  bool drawArea_ = false;
  TColor areaColor_ = AutoColor;
  ui::BrushStyle lineBrush_ = ui::BrushStyle::Solid;
  ui::BrushStyle areaBrush_ = ui::BrushStyle::Solid;
  // While points are drawn on screen in 3D: the clip polygon, and whether
  // the canvas clips to it now.
  std::optional<FigureClip> figureClip_;
  bool clipOn_ = false;
};

// The line of the program's charts: draws lines, no point markers.
class TLineSeries : public TCustomSeries {
 public:
  TLineSeries();
};

}  // namespace chart
