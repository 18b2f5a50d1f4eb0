#include "chart/chart_font.h"

#include "chart/chart_panel.h"

namespace chart {

ui::Font DefaultChartFont() { return ui::MakeFont("Arial", 8, ui::clBlack); }

bool IsDefaultChartFont(const ui::Font& font) {
  const ui::Font standard = DefaultChartFont();
  return font.Size() == standard.Size() && font.name == standard.name && font.color == standard.color &&
         font.style.Empty();
}

void TChartFontObject::SetFont(const ui::Font& font) {
  if (font_ == font) return;
  font_ = font;
  Repaint();
}

void TChartFontObject::Repaint() const {
  if (parentChart_ != nullptr) parentChart_->RequestRepaint();
}

}  // namespace chart
