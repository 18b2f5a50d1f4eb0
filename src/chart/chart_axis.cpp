/*
 * Chooses label steps and implements the axis: setters that validate and repaint on change, a
 * working range gathered from the active series the axis places, the linear or logarithmic mapping
 * between values and PlotRect pixels, and label texts and widths. AdjustMaxMin or AdjustMaxMinRect
 * must set AxisMinimum, AxisMaximum and AxisRange before the mapping, the label step or the label
 * widths read them.
 */
#include "chart/chart_axis.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/rounding.h"
#include "chart/chart_errors.h"
#include "chart/chart_axis_panel.h"
#include "chart/chart_series.h"
#include "chart/number_format.h"

namespace chart {

namespace {

constexpr double kMinimumStep = 0.00001;
// A quotient of range by step this large is not rounded; the step is just enlarged.
constexpr double kLargestCount = 2147483647.0;

std::string AngleMessage(const char* what) {
  return std::string(what) + " Angle must be between 0 and 359 degrees";
}

// 0..360, with a full turn stored as no turn.
int CheckedAngle(int value, const char* what) {
  // 360 is accepted and stored as 0; -1 or 361 throw.
  if (value < 0 || value > 360) throw ChartException(AngleMessage(what));
  return value == 360 ? 0 : value;
}

}  // namespace

// Only exact table values follow the table; any other value from 5 up doubles, and one between 1
// and 5 jumps to 5: 3 gives 5, 7 gives 14, 0.3 gives 0.6.
double NextLabelStep(double step) {
  if (step < 1) return 2 * step;
  if (step == 1) return 2;
  if (step < 5) return 5;
  if (step == 5) return 10;
  if (step == 10) return 50;
  if (step == 50) return 100;
  if (step == 100) return 200;
  if (step == 200) return 500;
  if (step == 500) return 1000;
  if (step == 1000) return 5000;
  return 2 * step;
}

double LabelStepFor(double range, int length, int labelSize, int separation, double increment) {
  long double size = labelSize;
  // The gap is a rounded percentage of one label: 10 % of 20 pixels adds 2, so a label takes 22
  // pixels and 220 pixels hold 10 labels.
  if (separation > 0) size += base::RoundHalfEven(separation * 0.01L * size);
  const int64_t maxLabels = size <= 0 ? 1 : base::RoundHalfEven(length / size);
  // A range that is not a number has no sensible step; the smallest keeps
  // the label loops finite.
  if (maxLabels <= 0 || !std::isfinite(range)) return kMinimumStep;
  double step = increment;
  // Without an increment the search starts at 1, or at the minimum step for a range under 1 in
  // size, which doubling then grows.
  if (step <= 0) step = std::fabs(range) >= 1 ? 1 : kMinimumStep;
  // With no separation the starting step is returned without a crowding check.
  if (separation > 0) {
    for (;;) {
      const double q = range / step;
      if (std::fabs(q) >= kLargestCount) {
        step = NextLabelStep(step);
        continue;
      }
      // For the example above, a range of 100 tries 1 (100 labels), 2 (50), 5 (20), then 10 (10
      // labels), which fits.
      if (base::RoundHalfEven(q) <= maxLabels) break;
      step = NextLabelStep(step);
    }
  }
  return std::max(step, kMinimumStep);
}

void TChartAxisTitle::SetAngle(int value) {
  value = CheckedAngle(value, "Axis Title");
  // Compared after normalising, so 360 on a title already at 0 neither stores nor repaints.
  if (angle_ == value) return;
  angle_ = value;
  Repaint();
}

void TChartAxisTitle::SetCaption(const std::string& value) {
  if (caption_ == value) return;
  caption_ = value;
  Repaint();
}

TChartAxis::TChartAxis(TCustomAxisPanel* chart, bool horizontal, bool otherSide)
    : TChartFontObject(chart), Title(chart), chart_(chart), horizontal_(horizontal), otherSide_(otherSide) {
  for (TChartPen* pen : {static_cast<TChartPen*>(&Ticks), static_cast<TChartPen*>(&MinorTicks),
                         static_cast<TChartPen*>(&TicksInner), static_cast<TChartPen*>(&Axis),
                         static_cast<TChartPen*>(&Grid)}) {
    pen->OnChange = [this] { Repaint(); };
  }
}

void TChartAxis::SetAutomatic(bool value) {
  const bool bounds = !chart_->Loading;
  // While the chart loads, only the flag itself is set and the bound flags keep their loaded
  // values; otherwise it returns early only if all three flags already match.
  if (automatic_ == value && (!bounds || (automaticMinimum_ == value && automaticMaximum_ == value))) return;
  automatic_ = value;
  if (bounds) {
    automaticMinimum_ = value;
    automaticMaximum_ = value;
  }
  Repaint();
}

void TChartAxis::SetAutomaticMaximum(bool value) {
  // AdjustMaxMin treats a bound as automatic when either this flag or Automatic is set, so a false
  // bound would have no effect unless Automatic is cleared too.
  if (!value) automatic_ = false;
  Set(automaticMaximum_, value);
}

void TChartAxis::SetAutomaticMinimum(bool value) {
  if (!value) automatic_ = false;
  Set(automaticMinimum_, value);
}

void TChartAxis::SetLabelsAngle(int value) { Set(labelsAngle_, CheckedAngle(value, "Axis Labels")); }

void TChartAxis::SetLabelsSeparation(int value) {
  if (value < 0) throw AxisException("Labels Separation % must be greater than 0");
  Set(labelsSeparation_, value);
}

void TChartAxis::SetMaximum(double value) {
  // Checked against the stored Minimum, not the working range, and skipped while the chart loads.
  if (!chart_->Loading && value < minimum_) throw AxisException("Axis Maximum Value must be >= Minimum");
  Set(maximum_, value);
}

void TChartAxis::SetMinimum(double value) {
  if (!chart_->Loading && value > maximum_) throw AxisException("Axis Minimum Value must be <= Maximum");
  Set(minimum_, value);
}

void TChartAxis::SetIncrement(double value) {
  if (value < 0) throw AxisException("Axis increment must be >= 0");
  Set(increment_, value);
}

void TChartAxis::SetLogarithmic(bool value) {
  if (value) {
    if (IsDateTime()) throw AxisException("DateTime Axis cannot be Logarithmic");
    // AdjustMaxMin runs for the check, which also refreshes the working range and any automatic
    // bound; turning the scale off is not checked.
    AdjustMaxMin();
    if (AxisMinimum < 0 || AxisMaximum < 0) {
      throw AxisException("Logarithmic Axis Min and Max values should be >= 0");
    }
  }
  Set(logarithmic_, value);
}

bool TChartAxis::UsedBy(const TChartSeries& series) const {
  if (horizontal_) return series.HorizAxis() == (otherSide_ ? THorizAxis::aTopAxis : THorizAxis::aBottomAxis);
  return series.VertAxis() == (otherSide_ ? TVertAxis::aRightAxis : TVertAxis::aLeftAxis);
}

bool TChartAxis::IsDateTime() const {
  for (const TChartSeries* series : chart_->SeriesList()) {
    if (series->Active() && UsedBy(*series)) {
      return horizontal_ ? series->XValues().DateTime() : series->YValues().DateTime();
    }
  }
  return false;
}

void TChartAxis::AdjustMaxMin() {
  const bool autoMax = automatic_ || automaticMaximum_;
  const bool autoMin = automatic_ || automaticMinimum_;
  // With no active, non-empty series on the axis both bounds come out 0; automatic bounds are
  // written back into Maximum and Minimum.
  if (autoMax || autoMin) {
    bool first = true;
    double lowest = 0;
    double highest = 0;
    for (const TChartSeries* series : chart_->SeriesList()) {
      if (!series->Active() || series->PointCount() == 0 || !UsedBy(*series)) continue;
      const double low = horizontal_ ? series->XMinimum() : series->YMinimum();
      const double high = horizontal_ ? series->XMaximum() : series->YMaximum();
      if (first || low < lowest) lowest = low;
      if (first || high > highest) highest = high;
      first = false;
    }
    if (autoMax) maximum_ = highest;
    if (autoMin) minimum_ = lowest;
  }
  AxisMaximum = maximum_;
  AxisMinimum = minimum_;
  AxisRange = AxisMaximum - AxisMinimum;
}

void TChartAxis::AdjustMaxMinRect(int firstMargin, int secondMargin) {
  TCustomChartPanel& chart = *chart_;
  const ui::Rect remembered = chart.PlotRect;
  if (horizontal_) {
    chart.PlotRect.left += firstMargin;
    chart.PlotRect.right -= secondMargin;
  } else {
    chart.PlotRect.top += firstMargin;
    chart.PlotRect.bottom -= secondMargin;
  }
  chart.RecalcWidthHeight();
  // Both ends map through the range in force before either changes.
  const double newMinimum = PixelToValue(horizontal_ ? remembered.left : remembered.bottom);
  const double newMaximum = PixelToValue(horizontal_ ? remembered.right : remembered.top);
  // E.g. a horizontal axis over 0..100 on pixels 0 to 100, with margins 10 and 10 and PlotWidth 80
  // after the shrink: pixel 0 maps to -12.5 and pixel 100 to 112.5.
  AxisMinimum = newMinimum;
  AxisMaximum = newMaximum;
  chart.PlotRect = remembered;
  chart.RecalcWidthHeight();
  // On an inverted axis the left or bottom edge maps to the larger value, so the two come out
  // reversed.
  if (AxisMinimum > AxisMaximum) std::swap(AxisMinimum, AxisMaximum);
  AxisRange = AxisMaximum - AxisMinimum;
}

// The pixel at `fraction` pixels from the axis start (left or bottom, the
// other end when inverted), halves to even.
inline int TChartAxis::LinearPixel(long double fraction) const {
  // Values far outside the range (extreme zoom) stay far outside the chart
  // instead of overflowing; the series skip such points.
  constexpr long double kFarAway = 1e9L;
  // NaN would pass the clamp unchanged, so it becomes the axis start first.
  if (std::isnan(fraction)) fraction = 0;
  fraction = std::clamp(fraction, -kFarAway, kFarAway);
  const TCustomChartPanel& chart = *chart_;
  const int f = base::RoundHalfEven<int>(fraction);
  if (horizontal_) return inverted_ ? chart.PlotRect.right - f : chart.PlotRect.left + f;
  return inverted_ ? chart.PlotRect.top + f : chart.PlotRect.bottom - f;
}

int TChartAxis::ValueToPixel(double value) const {
  const TCustomChartPanel& chart = *chart_;
  const int length = horizontal_ ? chart.PlotWidth : chart.PlotHeight;
  const int centre = horizontal_ ? chart.PlotXCenter : chart.PlotYCenter;
  if (logarithmic_) {
    // Values of 0 or less go to the axis start; a bound of 0 or less counts as ln 0, as 1 would;
    // equal logarithms put every value at the centre.
    if (value <= 0) return LinearPixel(0);
    const long double lnMin = AxisMinimum > 0 ? std::log(static_cast<long double>(AxisMinimum)) : 0;
    const long double lnMax = AxisMaximum > 0 ? std::log(static_cast<long double>(AxisMaximum)) : 0;
    const long double span = lnMax - lnMin;
    if (span == 0) return centre;
    return LinearPixel(length * (std::log(static_cast<long double>(value)) - lnMin) / span);
  }
  if (AxisRange == 0) return centre;
  // E.g. 0..100 on 200 pixels with the left edge at 10 maps 25 to 10 + 50 = 60.
  return LinearPixel(length * (static_cast<long double>(value) - AxisMinimum) / AxisRange);
}

double TChartAxis::PixelToValue(int pixel) const {
  const TCustomChartPanel& chart = *chart_;
  const int length = horizontal_ ? chart.PlotWidth : chart.PlotHeight;
  if (length <= 0) return 0;
  int d;
  if (horizontal_) {
    d = inverted_ ? chart.PlotRect.right - pixel : pixel - chart.PlotRect.left;
  } else {
    // A vertical axis measures from the top (from the bottom when inverted) and subtracts from the
    // maximum: top 0, 200 pixels and 0..100 turn pixel 50 into 100 - 25 = 75.
    d = inverted_ ? chart.PlotRect.bottom - pixel : pixel - chart.PlotRect.top;
  }
  if (logarithmic_) {
    const long double lnMin = AxisMinimum > 0 ? std::log(static_cast<long double>(AxisMinimum)) : 0;
    const long double lnMax = AxisMaximum > 0 ? std::log(static_cast<long double>(AxisMaximum)) : 0;
    const long double span = lnMax - lnMin;
    if (horizontal_) return static_cast<double>(std::exp(lnMin + span * d / length));
    return static_cast<double>(std::exp(lnMax - d * span / length));
  }
  if (horizontal_) return static_cast<double>(static_cast<long double>(AxisRange) * d / length + AxisMinimum);
  return static_cast<double>(AxisMaximum - d * static_cast<long double>(AxisRange) / length);
}

// The room one label takes along the axis: its text width when the text
// runs along the axis, else the character height.
int TChartAxis::LabelExtent(double value, bool across) const {
  return across ? chart_->CharHeight() : chart_->TextWidthOf(LabelValue(value));
}

int TChartAxis::LabelSize() const {
  chart_->UseFont(Font());
  const bool flat = labelsAngle_ == 0 || labelsAngle_ == 180;
  // Labels at 0 or 180 degrees run along a horizontal axis and across a vertical one; a label
  // across the axis takes the character height, one along it the wider text of the two bounds.
  const bool across = horizontal_ ? !flat : flat;
  if (across) return chart_->CharHeight();
  return std::max(LabelExtent(AxisMaximum, false), LabelExtent(AxisMinimum, false));
}

double TChartAxis::ComputeLabelStep() const {
  const int length = horizontal_ ? chart_->PlotWidth : chart_->PlotHeight;
  return LabelStepFor(AxisRange, length, LabelSize(), labelsSeparation_, increment_);
}

std::string TChartAxis::LabelValue(double value) const {
  // Date-time axes are labelled as value axes, save that no date precedes 0.
  if (IsDateTime() && value < 0) return {};
  std::string text = FormatFloat(axisValuesFormat_, value, chart_->Separators());
  // A null series and index -1 mark a value label; labelEventOff_ keeps the event out while widths
  // are measured.
  if (chart_->OnGetAxisLabel && !labelEventOff_) {
    chart_->OnGetAxisLabel(const_cast<TChartAxis&>(*this), nullptr, -1, text);
  }
  return text;
}

int TChartAxis::MaxLabelsWidth() const {
  switch (EffectiveLabelStyle()) {
    case TAxisLabelStyle::talValue: {
      const double step = ComputeLabelStep();
      double lo = AxisMinimum;
      double hi = AxisMaximum;
      // Bounds are cut toward zero to multiples of the step: 13 with step 5 gives 10, and -13
      // gives -10.
      if ((IsDateTime() && exactDateTime_) || roundFirstLabel_) {
        lo = std::trunc(AxisMinimum / step) * step;
        hi = std::trunc(AxisMaximum / step) * step;
      }
      labelEventOff_ = true;
      const std::string loText = LabelValue(lo);
      const std::string hiText = LabelValue(hi);
      labelEventOff_ = false;
      return std::max(chart_->TextWidthOf(hiText), chart_->TextWidthOf(loText)) + chart_->TextWidthOf(" ");
    }
    case TAxisLabelStyle::talMark: {
      int widest = 0;
      // Mark texts come from every active series and text labels from every series, whichever axis
      // places them.
      for (const TChartSeries* series : chart_->SeriesList()) {
        if (!series->Active()) continue;
        for (int i = 0; i < series->PointCount(); ++i) {
          widest = std::max(widest, chart_->TextWidthOf(series->MarkText(i)));
        }
      }
      return widest;
    }
    case TAxisLabelStyle::talText: {
      int widest = 0;
      for (const TChartSeries* series : chart_->SeriesList()) {
        for (int i = 0; i < series->PointCount(); ++i) {
          widest = std::max(widest, chart_->TextWidthOf(series->LabelAt(i)));
        }
      }
      return widest;
    }
    case TAxisLabelStyle::talAuto:
    case TAxisLabelStyle::talNone:
      break;
  }
  return 0;
}

TAxisLabelStyle TChartAxis::EffectiveLabelStyle() const {
  if (labelStyle_ != TAxisLabelStyle::talAuto) return labelStyle_;
  // Only a horizontal axis turns to text labels, through the first active series on it with a
  // label at point 0; other axes with a series show values.
  bool anySeries = false;
  for (const TChartSeries* series : chart_->SeriesList()) {
    if (!series->Active() || !UsedBy(*series)) continue;
    anySeries = true;
    // Point labels stand along the axis across from the main (Y) values.
    if (horizontal_ && !series->LabelAt(0).empty()) return TAxisLabelStyle::talText;
  }
  return anySeries ? TAxisLabelStyle::talValue : TAxisLabelStyle::talNone;
}

void TChartAxis::SetMinMax(double minimum, double maximum) {
  automatic_ = automaticMinimum_ = automaticMaximum_ = false;
  // Either argument order works; a span under 0.001 keeps the arguments unsorted and adds 0.001 to
  // the maximum, so (5, 5) gives 5..5.001.
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  if (maximum_ - minimum_ < 0.001) {
    minimum_ = minimum;
    maximum_ = maximum + 0.001;
  }
  Repaint();
}

}  // namespace chart
