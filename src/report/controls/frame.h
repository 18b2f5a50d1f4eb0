#pragma once
// TBXFrame: the lines a printable control, a band or the report draws around
// itself, and the one routine that draws them on a device.

#include "ui/canvas.h"
#include "ui/color.h"

namespace report {

struct TBXFrame {
  // Thickness in points (1/72 inch); -1 is one device pixel.
  static constexpr int kOnePixel = -1;

  ui::TColor Color = ui::clBlack;
  bool DrawTop = false;
  bool DrawBottom = false;
  bool DrawLeft = false;
  bool DrawRight = false;
  ui::PenStyle Style = ui::PenStyle::Solid;
  int Width = 1;

  // A frame is there when at least one side is drawn.
  bool Present() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }

  // The thickness of the left and right lines (factor: device pixels per
  // native unit across) or of the top and bottom lines (down): never below
  // one pixel while the frame has a width at all.
  int Thickness(long double factor) const;

  // Draws the drawn sides over the device rectangle, each as parallel
  // one-pixel lines: top, bottom, left, right. The rectangle's right and
  // bottom are the outermost lines.
  void Draw(ui::Canvas& canvas, const ui::Rect& rect, long double horizontalFactor,
            long double verticalFactor) const;
};

}  // namespace report
