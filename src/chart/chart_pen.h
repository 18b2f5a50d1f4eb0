#pragma once
// The pens and brushes of chart sub-objects: a ui pen with a Visible flag
// and a change notification, and its variants that differ only in their
// starting values. Every change that alters a value calls OnChange, which the
// owner points at its repaint request.

#include <functional>

#include "chart/assign_changed.h"
#include "chart/colors.h"
#include "ui/canvas.h"

namespace chart {

// The pen of a line that is not drawn.
inline constexpr ui::Pen kClearPen{clBlack, 1, ui::PenStyle::Clear};

class TChartPen {
 public:
  TChartPen() = default;
  TChartPen(const TChartPen&) = delete;
  TChartPen& operator=(const TChartPen&) = delete;
  virtual ~TChartPen() = default;

  const ui::Pen& Pen() const { return pen_; }
  // The pen to draw with: the pen when visible, else kClearPen.
  ui::Pen PenOrClear() const { return visible_ ? pen_ : kClearPen; }
  TColor Color() const { return pen_.color; }
  int Width() const { return pen_.width; }
  ui::PenStyle Style() const { return pen_.style; }
  ui::PenMode Mode() const { return pen_.mode; }
  bool Visible() const { return visible_; }

  void SetColor(TColor value) { Set(pen_.color, value); }
  void SetWidth(int value) { Set(pen_.width, value); }
  void SetStyle(ui::PenStyle value) { Set(pen_.style, value); }
  void SetMode(ui::PenMode value) { Set(pen_.mode, value); }
  void SetVisible(bool value) { Set(visible_, value); }

  // Copies Visible and the pen.
  void Assign(const TChartPen& other);

  std::function<void()> OnChange;

 protected:
  TChartPen(const ui::Pen& pen, bool visible) : pen_(pen), visible_(visible) {}

 private:
  template <typename T>
  void Set(T& field, T value) {
    if (AssignChanged(field, value) && OnChange) OnChange();
  }

  ui::Pen pen_{clBlack, 1, ui::PenStyle::Solid, ui::PenMode::Copy};
  bool visible_ = true;
};

// Starts invisible (title frames that are off until asked for).
class TChartHiddenPen : public TChartPen {
 public:
  TChartHiddenPen() : TChartPen(ui::Pen{}, false) {}
};

class TChartArrowPen : public TChartPen {
 public:
  TChartArrowPen() : TChartPen(ui::Pen{.color = clWhite}, true) {}
};

class TChartAxisPen : public TChartPen {
 public:
  TChartAxisPen() : TChartPen(ui::Pen{.width = 2}, true) {}
};

class TChartTickPen : public TChartPen {
 public:
  TChartTickPen() : TChartPen(ui::Pen{.color = clGray}, true) {}
};

class TChartGridPen : public TChartPen {
 public:
  TChartGridPen() : TChartPen(ui::Pen{.color = clGray, .style = ui::PenStyle::Dot}, true) {}
};

class TChartBrush {
 public:
  explicit TChartBrush(TColor color = clWhite, ui::BrushStyle style = ui::BrushStyle::Solid)
      : brush_{color, style} {}
  TChartBrush(const TChartBrush&) = delete;
  TChartBrush& operator=(const TChartBrush&) = delete;

  const ui::Brush& Brush() const { return brush_; }
  TColor Color() const { return brush_.color; }
  ui::BrushStyle Style() const { return brush_.style; }
  void SetColor(TColor value);
  void SetStyle(ui::BrushStyle value);
  void Assign(const TChartBrush& other);

  std::function<void()> OnChange;

 private:
  ui::Brush brush_;
};

}  // namespace chart
