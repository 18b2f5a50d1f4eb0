#pragma once
// The default font of chart texts and the base of the chart objects that
// own a font (titles, legend, axes): changing the font repaints the chart.

#include "ui/font.h"

namespace chart {

class TCustomChartPanel;

// "Arial", 8 points, black, no style.
ui::Font DefaultChartFont();

class TChartFontObject {
 public:
  explicit TChartFontObject(TCustomChartPanel* parentChart) : parentChart_(parentChart) {}
  TChartFontObject(const TChartFontObject&) = delete;
  TChartFontObject& operator=(const TChartFontObject&) = delete;
  virtual ~TChartFontObject() = default;

  TCustomChartPanel* ParentChart() const { return parentChart_; }
  const ui::Font& Font() const { return font_; }
  // Copies the font and repaints when it changed.
  void SetFont(const ui::Font& font);
  void Assign(const TChartFontObject& other) { SetFont(other.font_); }

 protected:
  void Repaint() const;

 private:
  TCustomChartPanel* parentChart_;
  ui::Font font_ = DefaultChartFont();
};

}  // namespace chart
