#pragma once
// The chart's title above the chart rectangle and its foot below it: lines
// of text in their own font, optionally framed, that take their room from
// PlotRect while the chart lays itself out.

#include <string>
#include <vector>

#include "chart/assign_changed.h"
#include "chart/chart_font.h"
#include "chart/chart_pen.h"
#include "ui/canvas.h"

namespace chart {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TChartTitle : public TChartFontObject {
 public:
  // The font starts as the default chart font in blue.
  explicit TChartTitle(TCustomChartPanel* chart);

  // --- Properties ---------------------------------------------------------------
  const std::vector<std::string>& Text() const { return text_; }
  void SetText(const std::vector<std::string>& lines);
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Set(visible_, value); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { Set(alignment_, value); }
  bool AdjustFrame() const { return adjustFrame_; }
  void SetAdjustFrame(bool value) { Set(adjustFrame_, value); }
  TChartHiddenPen Frame;
  // AutoColor: no fill.
  TChartBrush Brush;

  // The rectangle the title took at the last paint (mouse hit tests).
  ui::Rect TitleRect;

  // --- Paint --------------------------------------------------------------------
  // Draws the lines at the top (title) or bottom (foot) of PlotRect and
  // takes their room plus a 5-pixel gap; no lines take no room.
  void Draw(bool onTop);

 private:
  template <typename T>
  void Set(T& field, const T& value) {
    if (AssignChanged(field, value)) Repaint();
  }

  std::vector<std::string> text_;
  bool visible_ = true;
  TAlignment alignment_ = TAlignment::taCenter;
  bool adjustFrame_ = true;
};

}  // namespace chart
