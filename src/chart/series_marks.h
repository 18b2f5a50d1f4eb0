#pragma once
// The marks of a series: the little boxes with a point's value, label or
// percentage. What the text says is the series' MarkText; this object holds
// how marks look. Every setter stores and repaints when the value changed.

#include "chart/assign_changed.h"
#include "chart/chart_font.h"
#include "chart/chart_pen.h"

namespace chart {

class TChartSeries;

enum class TSeriesMarksStyle {
  smsValue,
  smsPercent,
  smsLabel,
  smsLabelPercent,
  smsLabelValue,
  smsLegend,
  smsPercentTotal,
  smsLabelPercentTotal,
  smsXValue
};

class TSeriesMarks {
 public:
  explicit TSeriesMarks(TChartSeries* owner);
  TSeriesMarks(const TSeriesMarks&) = delete;
  TSeriesMarks& operator=(const TSeriesMarks&) = delete;

  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Set(visible_, value); }
  TSeriesMarksStyle Style() const { return style_; }
  void SetStyle(TSeriesMarksStyle value) { Set(style_, value); }
  TColor BackColor() const { return backColor_; }
  void SetBackColor(TColor value) { Set(backColor_, value); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { Set(transparent_, value); }
  bool Clip() const { return clip_; }
  void SetClip(bool value) { Set(clip_, value); }
  int ArrowLength() const { return arrowLength_; }
  void SetArrowLength(int value) { Set(arrowLength_, value); }
  const ui::Font& Font() const { return font_; }
  void SetFont(const ui::Font& value) { Set(font_, value); }

  TChartArrowPen Arrow;
  TChartPen Frame;

 private:
  template <typename T>
  void Set(T& field, const T& value) {
    if (AssignChanged(field, value)) Changed();
  }
  void Changed();

  TChartSeries* owner_;
  bool visible_ = false;
  TSeriesMarksStyle style_ = TSeriesMarksStyle::smsLabel;
  TColor backColor_ = 0x0080FFFF;
  bool transparent_ = false;
  bool clip_ = false;
  int arrowLength_ = 8;
  ui::Font font_ = DefaultChartFont();
};

}  // namespace chart
