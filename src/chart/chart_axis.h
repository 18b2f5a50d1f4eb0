#pragma once
// One of the four axes of a chart: the value range its edge of PlotRect
// shows, the mapping between values and pixels, the distance between two
// labels and the label texts. Reserving room and drawing belong to the paint.
//
// The label step is a function of (range, pixel length, label size) alone:
// LabelStepFor and NextLabelStep can be used and tested without a chart.

#include <string>

#include "chart/assign_changed.h"
#include "chart/chart_font.h"
#include "chart/chart_pen.h"
#include "ui/canvas.h"

namespace chart {

class TCustomAxisPanel;
class TChartSeries;

enum class TAxisLabelStyle { talAuto, talNone, talValue, talMark, talText };

// The step tried after s when labels of step s crowd: 1, 2, 5, 10, 50, 100,
// 200, 500, 1000, 5000, then doubling; below 1 it doubles.
double NextLabelStep(double step);

// The distance between two labels for a range shown on `length` pixels when
// one label takes `labelSize` pixels plus `separation` percent of it. A
// positive increment is the first candidate; the search only enlarges it.
double LabelStepFor(double range, int length, int labelSize, int separation, double increment);

class TChartAxisTitle : public TChartFontObject {
 public:
  explicit TChartAxisTitle(TCustomChartPanel* chart) : TChartFontObject(chart) {}
  int Angle() const { return angle_; }
  // 0..360 (360 is stored as 0), else ChartException.
  void SetAngle(int value);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& value);

 private:
  int angle_ = 0;
  std::string caption_;
};

class TChartAxis : public TChartFontObject {
 public:
  TChartAxis(TCustomAxisPanel* chart, bool horizontal, bool otherSide);

  // --- Properties -----------------------------------------------------------------
  const ui::Font& LabelsFont() const { return Font(); }
  void SetLabelsFont(const ui::Font& font) { SetFont(font); }
  bool Visible() const { return visible_; }
  void SetVisible(bool value) { Set(visible_, value); }
  bool Automatic() const { return automatic_; }
  void SetAutomatic(bool value);  // also both automatic bounds
  bool AutomaticMaximum() const { return automaticMaximum_; }
  void SetAutomaticMaximum(bool value);  // false clears Automatic
  bool AutomaticMinimum() const { return automaticMinimum_; }
  void SetAutomaticMinimum(bool value);  // false clears Automatic
  bool Labels() const { return labels_; }
  void SetLabels(bool value) { Set(labels_, value); }
  int LabelsAngle() const { return labelsAngle_; }
  void SetLabelsAngle(int value);  // 0..360, 360 stored as 0
  int LabelsSeparation() const { return labelsSeparation_; }
  void SetLabelsSeparation(int value);  // >= 0
  int TitleSize() const { return titleSize_; }
  void SetTitleSize(int value) { Set(titleSize_, value); }
  int LabelsSize() const { return labelsSize_; }
  void SetLabelsSize(int value) { Set(labelsSize_, value); }
  bool LabelsOnAxis() const { return labelsOnAxis_; }
  void SetLabelsOnAxis(bool value) { Set(labelsOnAxis_, value); }
  TAxisLabelStyle LabelStyle() const { return labelStyle_; }
  void SetLabelStyle(TAxisLabelStyle value) { Set(labelStyle_, value); }
  int TickInnerLength() const { return tickInnerLength_; }
  void SetTickInnerLength(int value) { Set(tickInnerLength_, value); }
  int MinorTickLength() const { return minorTickLength_; }
  void SetMinorTickLength(int value) { Set(minorTickLength_, value); }
  int MinorTickCount() const { return minorTickCount_; }
  void SetMinorTickCount(int value) { Set(minorTickCount_, value); }
  int TickLength() const { return tickLength_; }
  void SetTickLength(int value) { Set(tickLength_, value); }
  double Maximum() const { return maximum_; }
  void SetMaximum(double value);  // >= Minimum
  double Minimum() const { return minimum_; }
  void SetMinimum(double value);  // <= Maximum
  double Increment() const { return increment_; }
  void SetIncrement(double value);  // >= 0; 0 chooses the step
  const std::string& AxisValuesFormat() const { return axisValuesFormat_; }
  void SetAxisValuesFormat(const std::string& value) { Set(axisValuesFormat_, value); }
  const std::string& DateTimeFormat() const { return dateTimeFormat_; }
  void SetDateTimeFormat(const std::string& value) { Set(dateTimeFormat_, value); }
  bool Inverted() const { return inverted_; }
  void SetInverted(bool value) { Set(inverted_, value); }
  bool Logarithmic() const { return logarithmic_; }
  void SetLogarithmic(bool value);
  bool ExactDateTime() const { return exactDateTime_; }
  void SetExactDateTime(bool value) { Set(exactDateTime_, value); }
  bool RoundFirstLabel() const { return roundFirstLabel_; }
  void SetRoundFirstLabel(bool value) { Set(roundFirstLabel_, value); }
  bool TickOnLabelsOnly() const { return tickOnLabelsOnly_; }
  void SetTickOnLabelsOnly(bool value) { Set(tickOnLabelsOnly_, value); }

  TChartTickPen Ticks;
  TChartTickPen MinorTicks;
  TChartTickPen TicksInner;
  TChartAxisPen Axis;
  TChartGridPen Grid;
  TChartAxisTitle Title;

  // --- Working state of the current paint -----------------------------------
  double AxisMinimum = 0;
  double AxisMaximum = 0;
  double AxisRange = 0;
  int LabelsPos = 0;
  int TitlePos = 0;
  int AxisPos = 0;
  int AxisPos3D = 0;

  TCustomAxisPanel& Chart() const { return *chart_; }
  bool Horizontal() const { return horizontal_; }
  bool OtherSide() const { return otherSide_; }
  // The first active series on the axis has date-time values on it.
  bool IsDateTime() const;
  // Whether the series places its points by this axis.
  bool UsedBy(const TChartSeries& series) const;

  // --- Operations -------------------------------------------------------------
  // Automatic bounds from the series, then AxisMinimum/Maximum/Range.
  void AdjustMaxMin();
  // Widens the working range so that the margins (pixels inside PlotRect,
  // first/second: left/right for a horizontal axis, top/bottom for a
  // vertical one) stay inside the chart rectangle.
  void AdjustMaxMinRect(int firstMargin, int secondMargin);
  int ValueToPixel(double value) const;
  double PixelToValue(int pixel) const;
  // Measured with LabelsFont on the chart's drawing canvas.
  int LabelSize() const;
  double ComputeLabelStep() const;
  std::string LabelValue(double value) const;
  int MaxLabelsWidth() const;
  TAxisLabelStyle EffectiveLabelStyle() const;
  // Fixes the range (zoom and scroll): no longer automatic.
  void SetMinMax(double minimum, double maximum);

 private:
  template <typename T>
  void Set(T& field, const T& value) {
    if (AssignChanged(field, value)) Repaint();
  }
  int LinearPixel(long double fraction) const;
  int LabelExtent(double value, bool across) const;

  TCustomAxisPanel* chart_;
  bool horizontal_;
  bool otherSide_;

  bool visible_ = true;
  bool automatic_ = true;
  bool automaticMaximum_ = true;
  bool automaticMinimum_ = true;
  bool labels_ = true;
  int labelsAngle_ = 0;
  int labelsSeparation_ = 10;
  int titleSize_ = 0;
  int labelsSize_ = 0;
  bool labelsOnAxis_ = true;
  TAxisLabelStyle labelStyle_ = TAxisLabelStyle::talAuto;
  int tickInnerLength_ = 0;
  int minorTickLength_ = 2;
  int minorTickCount_ = 3;
  int tickLength_ = 4;
  double maximum_ = 0;
  double minimum_ = 0;
  double increment_ = 0;
  std::string axisValuesFormat_ = "#,##0.###";
  std::string dateTimeFormat_;
  bool inverted_ = false;
  bool logarithmic_ = false;
  bool exactDateTime_ = true;
  bool roundFirstLabel_ = true;
  bool tickOnLabelsOnly_ = true;
  mutable bool labelEventOff_ = false;
};

}  // namespace chart
