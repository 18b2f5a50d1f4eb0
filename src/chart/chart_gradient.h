#pragma once
// The colour run a chart's background can show instead of its plain colour:
// at most 256 bands from one colour to the other.

#include <functional>
#include <vector>

#include "chart/assign_changed.h"
#include "chart/colors.h"
#include "ui/canvas.h"

namespace chart {

enum class TGradientDirection { gdTopBottom, gdBottomTop, gdLeftRight, gdRightLeft };

struct TGradientBand {
  ui::Rect rect;
  TColor color;  // RGB
};

// The bands that fill `rect`. The base colour lies at the bottom (or right)
// edge, the target colour at the top (or left) edge: gdTopBottom and
// gdLeftRight start from `start`, the other two from `end`.
std::vector<TGradientBand> GradientBands(const ui::Rect& rect, TGradientDirection direction, TColor start,
                                         TColor end);

class TChartGradient {
 public:
  TChartGradient() = default;
  TChartGradient(const TChartGradient&) = delete;
  TChartGradient& operator=(const TChartGradient&) = delete;

  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Set(visible_, value); }
  TGradientDirection Direction() const { return direction_; }
  void SetDirection(TGradientDirection value) { Set(direction_, value); }
  TColor StartColor() const { return startColor_; }
  void SetStartColor(TColor value) { Set(startColor_, value); }
  TColor EndColor() const { return endColor_; }
  void SetEndColor(TColor value) { Set(endColor_, value); }

  // Fills the rectangle band by band.
  void Draw(ui::Canvas& canvas, const ui::Rect& rect) const;

  std::function<void()> OnChange;

 private:
  template <typename T>
  void Set(T& field, T value) {
    if (AssignChanged(field, value) && OnChange) OnChange();
  }

  bool visible_ = false;
  TGradientDirection direction_ = TGradientDirection::gdTopBottom;
  TColor startColor_ = clWhite;
  TColor endColor_ = clYellow;
};

}  // namespace chart
