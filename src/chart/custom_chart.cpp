/*
 * Paints the chart's backdrop: a gradient or the panel colour, then an optional back image that is
 * stretched, tiled or centred, then bevels with a border between them. DrawBackground runs these
 * in that order. Each frame shrinks the rectangle for the next, so the border sits inside the
 * outer bevel and the inner bevel inside the border. Setting the image or changing the gradient
 * asks for a repaint.
 */
#include "chart/custom_chart.h"

namespace chart {

TCustomChart::TCustomChart()
    : Title(this), Foot(this), LeftWall(this, 0x0080FFFF), BottomWall(this, clWhite), Legend(this) {
  Gradient.OnChange = [this] { RequestRepaint(); };
}

void TCustomChart::SetBackImage(const QImage& image) {
  backImage_ = image;
  RequestRepaint();
}

void TCustomChart::FillBackground(const ui::Rect& rect) {
  ui::Canvas& canvas = DrawCanvas();
  if (Gradient.Visible()) {
    Gradient.Draw(canvas, rect);
  } else if (!IsPrinting()) {
    // On paper the background stays white.
    canvas.SetBrush({Color(), ui::BrushStyle::Solid});
    canvas.FillRect(rect);
  }
}

void TCustomChart::DrawBackImage(const ui::Rect& rect) {
  ui::Canvas& canvas = DrawCanvas();
  const int w = backImage_.width();
  const int h = backImage_.height();
  switch (backImageMode_) {
    case TBackImageMode::pbmStretch:
      canvas.DrawImage(rect, backImage_);
      break;
    case TBackImageMode::pbmTile: {
      // With an empty image the loops below would never advance.
      if (w <= 0 || h <= 0) break;
      ui::Canvas::SavedState saved(canvas);
      // The clip cuts the last tiles where they run past the right or bottom edge. For example, a
      // 100 pixel wide rectangle with 40 pixel tiles draws them at 0, 40 and 80, and the last one
      // is cut at 100.
      canvas.ClipToRect(rect, ui::ClipCombine::Intersect);
      for (int y = rect.top; y < rect.bottom; y += h) {
        for (int x = rect.left; x < rect.right; x += w) canvas.DrawImage({x, y, x + w, y + h}, backImage_);
      }
      break;
    }
    case TBackImageMode::pbmCenter: {
      FillBackground(rect);
      // A 40 pixel image in a 100 pixel rectangle starts 30 pixels in. A larger image gets a
      // negative offset and hangs over both sides.
      const int x = rect.left + (rect.Width() - w) / 2;
      const int y = rect.top + (rect.Height() - h) / 2;
      canvas.DrawImage({x, y, x + w, y + h}, backImage_);
      break;
    }
  }
}

// bvLowered: shadow at the top and left, highlight at the bottom and right;
// bvRaised the other way round.
void TCustomChart::DrawBevel(ui::Rect& rect, TPanelBevel bevel) {
  if (bevel == TPanelBevel::bvNone || BevelWidth() <= 0) return;
  const bool lowered = bevel == TPanelBevel::bvLowered;
  // The rectangle that Frame3D returns replaces rect, so the next frame is drawn from it.
  rect = DrawCanvas().Frame3D(rect, lowered ? clBtnShadow : clBtnHighlight, lowered ? clBtnHighlight : clBtnShadow,
                              BevelWidth());
}

void TCustomChart::DrawBackground(const ui::Rect& bounds) {
  FillBackground(bounds);
  if (!backImage_.isNull() && !backImageInside_) DrawBackImage(bounds);
  if (IsPrinting()) return;
  ui::Canvas& canvas = DrawCanvas();
  canvas.SetPen({clBlack, 1, ui::PenStyle::Solid, ui::PenMode::Copy});
  canvas.SetBrush({Color(), ui::BrushStyle::Clear});
  ui::Rect rect = bounds;
  DrawBevel(rect, BevelOuter());
  if (BorderWidth() > 0) rect = canvas.Frame3D(rect, Color(), Color(), BorderWidth());
  DrawBevel(rect, BevelInner());
}

}  // namespace chart
