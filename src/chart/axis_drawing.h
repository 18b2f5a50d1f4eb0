#pragma once
// The drawing side of an axis in a chart paint: reserving the band beside
// PlotRect for the axis' title, labels and ticks, and drawing title, value
// labels from the top of the range down, ticks, grid lines and the axis
// line. One painter serves one axis for one paint.

#include <string_view>

#include "ui/canvas.h"

namespace chart {

class TChartAxis;
class TCustomAxisPanel;

// The thickness of the walls the axes stand on (0 without 3D walls).
struct WallOffsets {
  int left = 0;    // the left wall: left axis
  int bottom = 0;  // the floor: bottom axis
};

class AxisPainter {
 public:
  AxisPainter(TChartAxis& axis, const WallOffsets& walls);

  // Takes the room for title, labels, ticks and wall from the rectangle on
  // the axis' side and sets TitlePos and LabelsPos.
  void ReserveSpace(ui::Rect& rect);
  // Draws title, labels with their ticks and grid lines, and the axis line;
  // with setPosition, AxisPos and AxisPos3D come from PlotRect first.
  void Draw(bool setPosition);

 private:
  int OwnWallOffset() const;
  void DrawTitle();
  void DrawValueLabels(double step);
  void DrawEventLabels(double step);
  void DrawPointLabels(bool marks);
  void EmitValue(double value);
  void DrawTicksAt(int p, double value);
  void DrawTick(int p, int start, int length);
  void DrawGridLine(int p);
  void DrawAxisLine();
  // Places a text at the anchor by the axis' side and the angle.
  // The point at `along` on the axis' direction and `across` from it,
  // moved onto the back plane for an axis on the other side.
  ui::Point Anchor(int along, int across) const;
  void PlaceText(int x, int y, int angle, std::string_view text);

  TChartAxis& axis_;
  TCustomAxisPanel& chart_;
  WallOffsets walls_;
  bool hasPrevious_ = false;
  int previousPixel_ = 0;
};

}  // namespace chart
