#pragma once
// TBXShape: a rectangle, circle or line on a report page, drawn with its
// own pen and brush. Its frame is not drawn on a page.

#include "report/controls/printable.h"

namespace report {

enum class TBXShapeType {
  bxsRectangle = 0, bxsCircle, bxsVertLine, bxsHorLine, bxsTopAndBottom, bxsRightAndLeft
};

class TBXShape : public TBXPrintable {
 public:
  TBXShape();

  TBXShapeType Shape = TBXShapeType::bxsRectangle;
  ui::Pen Pen{ui::clBlack, 1, ui::PenStyle::Solid, ui::PenMode::Copy};
  ui::Brush Brush{ui::clWhite, ui::BrushStyle::Solid};

  void RenderOnPage(long double offsetX, long double offsetY) override;
};

}  // namespace report
