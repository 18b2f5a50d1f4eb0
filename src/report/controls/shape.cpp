/*
 * Draws one of six figures inside the control's bounds on the run's page canvas with the shape's
 * own pen and brush, turning the native corners into device pixels through the page store. Nothing
 * is drawn while the control is disabled, outside a run, without a page canvas, or while the host
 * has an export filter.
 */
#include "report/controls/shape.h"

#include "report/bx_printer.h"

namespace report {
namespace {

constexpr int kDefaultShapePixels = 65;

}  // namespace

TBXShape::TBXShape() { SetBoundsPixels(0, 0, kDefaultShapePixels, kDefaultShapePixels); }

void TBXShape::RenderOnPage(long double offsetX, long double offsetY) {
  TBXPrinter* store = RunStore();
  // An export run hands texts to its filter instead of drawing on a canvas, so a shape adds
  // nothing to it.
  if (!Enabled || store == nullptr || store->PageCanvas() == nullptr ||
      (Host() != nullptr && Host()->ExportFilter() != nullptr)) {
    return;
  }
  ui::Canvas& canvas = *store->PageCanvas();
  canvas.SetPen(Pen);
  canvas.SetBrush(Brush);
  const long double left = offsetX + NativeLeft();
  const long double top = offsetY + NativeTop();
  const int x0 = store->DeviceX(left);
  const int x1 = store->DeviceX(left + NativeWidth());
  const int y0 = store->DeviceY(top);
  const int y1 = store->DeviceY(top + NativeHeight());
  // Draws one segment by moving the pen to the first point and drawing a line to the second.
  const auto line = [&canvas](int ax, int ay, int bx, int by) {
    canvas.MoveTo({ax, ay});
    canvas.LineTo({bx, by});
  };
  switch (Shape) {
    case TBXShapeType::bxsRectangle:
      canvas.Rectangle({x0, y0, x1, y1});
      break;
    case TBXShapeType::bxsCircle:
      canvas.Ellipse({x0, y0, x1, y1});
      break;
    case TBXShapeType::bxsVertLine: {
      // The line runs through the middle of the width: left 100 and width 50 native put it at
      // native 125.
      const int x = store->DeviceX(left + NativeWidth() / 2);
      line(x, y0, x, y1);
      break;
    }
    case TBXShapeType::bxsHorLine: {
      const int y = store->DeviceY(top + NativeHeight() / 2);
      line(x0, y, x1, y);
      break;
    }
    case TBXShapeType::bxsTopAndBottom:
      line(x0, y0, x1, y0);
      line(x0, y1, x1, y1);
      break;
    case TBXShapeType::bxsRightAndLeft:
      line(x0, y0, x0, y1);
      line(x1, y0, x1, y1);
      break;
  }
}

}  // namespace report
