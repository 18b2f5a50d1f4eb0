/*
 * Defines the default chart font and a font setter that repaints the owning chart only when the
 * font really changes.
 */
#include "chart/chart_font.h"

#include "chart/chart_panel.h"

namespace chart {

ui::Font DefaultChartFont() { return ui::MakeFont("Arial", 8, ui::clBlack); }

void TChartFontObject::SetFont(const ui::Font& font) {
  if (font_ == font) return;
  font_ = font;
  Repaint();
}

void TChartFontObject::Repaint() const {
  if (parentChart_ != nullptr) parentChart_->RequestRepaint();
}

}  // namespace chart
