#pragma once
// What the chart engine knows of the mouse: the buttons, the shift state,
// one mouse event as the chart receives it, the panning modes and the parts
// of a chart a click can hit. The hosting widget turns its own events into
// these.

#include "ui/cursors.h"

namespace chart {

class TChartAxis;
class TChartSeries;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and buttons held during a mouse event; doubleClick marks the second
// press of a double click.
struct TShiftState {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool left = false;
  bool right = false;
  bool middle = false;
  bool doubleClick = false;
};

// A mouse event in the chart's own pixels. The button is the one pressed or
// released; a move reports mbLeft and only the shift state counts.
struct TChartMouseEvent {
  TMouseButton button = TMouseButton::mbLeft;
  TShiftState shift;
  int x = 0;
  int y = 0;
};

// Which axes a right drag scrolls.
enum class TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };

enum class TChartClickedPartStyle { cpNone, cpLegend, cpAxis, cpSeries, cpTitle, cpFoot, cpChartRect };

// The part of the chart under a pixel; axis and series only for their kind.
struct TChartClickedPart {
  TChartClickedPartStyle part = TChartClickedPartStyle::cpNone;
  TChartAxis* axis = nullptr;
  TChartSeries* series = nullptr;
  int pointIndex = -1;
};

// Cursor ids are the program's (ui/cursors.h); the engine registers its
// hand cursor under this id.
using ui::crDefault;
inline constexpr int crChartHand = 2020;

}  // namespace chart
