/*
 * Converts the frame's point width into a count of device lines and draws each chosen side as that
 * many one-pixel lines, stepping inwards from the rectangle's edges.
 */
#include "report/controls/frame.h"

#include "base/rounding.h"

namespace report {

int TBXFrame::Thickness(long double factor) const {
  // Points times 254/72 give native units, which the factor turns into pixels; for example, Width
  // 1 at factor 0.3 gives 1.06, which rounds to 1.
  const int lines = base::RoundHalfEven<int>(factor * (1.0L / 72) * 254 * Width);
  // A positive width that rounds to zero still draws one line, while Width 0 draws none.
  if (Width == kOnePixel || (lines <= 0 && Width > 0)) {
    return 1;
  }
  return lines;
}

void TBXFrame::Draw(ui::Canvas& canvas, const ui::Rect& rect, long double horizontalFactor,
                    long double verticalFactor) const {
  const int across = Thickness(horizontalFactor);
  const int down = Thickness(verticalFactor);
  canvas.SetPen({Color, 1, Style, ui::PenMode::Copy});
  canvas.SetBrush({Color, ui::BrushStyle::Solid});
  const auto line = [&canvas](int x0, int y0, int x1, int y1) {
    canvas.MoveTo({x0, y0});
    canvas.LineTo({x1, y1});
  };
  const auto& [l, t, r, b] = rect;
  if (DrawTop) {
    for (int i = 0; i < down; ++i) line(l, t + i, r, t + i);
  }
  if (DrawBottom) {
    for (int i = 0; i < down; ++i) line(l, b - i, r, b - i);
  }
  if (DrawLeft) {
    for (int i = 0; i < across; ++i) line(l + i, t, l + i, b);
  }
  if (DrawRight) {
    for (int i = 0; i < across; ++i) line(r - i, t, r - i, b);
  }
  canvas.SetBrush({Color, ui::BrushStyle::Clear});
}

}  // namespace report
