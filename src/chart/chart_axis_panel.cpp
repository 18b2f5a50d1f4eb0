/*
 * Builds the four axes and keeps the chart's series bookkeeping: joining and leaving series,
 * colours for series without one, axis range updates, depth levels and 3D depth sizes. AddSeries
 * and RemoveSeries keep series_ and each series' parent pointer in step, and the destructor clears
 * those pointers. CalcZLevels must run before CalcSize3D, which multiplies the depth by MaxZLevel
 * + 1 when ApplyZLevels is set.
 */
#include "chart/chart_axis_panel.h"

#include <algorithm>

#include "base/rounding.h"
#include "chart/chart_errors.h"
#include "chart/chart_series.h"

namespace chart {

namespace {
constexpr int kMin3DPercent = 1;
constexpr int kMax3DPercent = 100;
// Palette colours tried, indices 0 to 16, before giving up.
constexpr int kPaletteTries = 17;
}  // namespace

TCustomAxisPanel::TCustomAxisPanel()
    : BottomAxis(this, true, false),
      TopAxis(this, true, true),
      LeftAxis(this, false, false),
      RightAxis(this, false, true),
      separators_(SystemSeparators()) {
  // The vertical axes' titles are rotated, the two sides turning opposite ways.
  LeftAxis.Title.SetAngle(90);
  RightAxis.Title.SetAngle(270);
  Frame.OnChange = [this] { RequestRepaint(); };
  BufferDirty = true;
}

// The chart goes first: its series stay with their owners, chartless.
TCustomAxisPanel::~TCustomAxisPanel() {
  for (TChartSeries* series : series_) series->parentChart_ = nullptr;
}

void TCustomAxisPanel::SetChart3DPercent(int value) {
  if (value < kMin3DPercent || value > kMax3DPercent) {
    throw ChartException("3D effect percent must be between " + std::to_string(kMin3DPercent) + " and " +
                         std::to_string(kMax3DPercent));
  }
  Set(chart3DPercent_, value);
}

void TCustomAxisPanel::SetSeparators(const NumberSeparators& value) {
  if (separators_.thousands == value.thousands && separators_.decimal == value.decimal) return;
  separators_ = value;
  RequestRepaint();
}

TColor TCustomAxisPanel::FreeSeriesColor() const {
  TColor candidate = PaletteColor(0);
  // A candidate is free when no series, active or not, has it and it differs from Color and
  // BackColor; if all 17 are taken, the last one tried is returned.
  for (int i = 0; i < kPaletteTries; ++i) {
    candidate = PaletteColor(i);
    const bool used = std::any_of(series_.begin(), series_.end(),
                                  [candidate](const TChartSeries* s) { return s->SeriesColor() == candidate; });
    if (!used && candidate != Color() && candidate != backColor_) return candidate;
  }
  return candidate;
}

void TCustomAxisPanel::AddSeries(TChartSeries& series) {
  // A series of another chart leaves that chart first; adding one already here is then a no-op,
  // and its parent is set before RefreshFromDataSource runs.
  if (series.parentChart_ != nullptr && series.parentChart_ != this) series.parentChart_->RemoveSeries(series);
  if (std::find(series_.begin(), series_.end(), &series) != series_.end()) return;
  if (series.seriesColor_ == AutoColor) series.seriesColor_ = FreeSeriesColor();
  series.parentChart_ = this;
  series_.push_back(&series);
  series.RefreshFromDataSource();
  RequestRepaint();
}

void TCustomAxisPanel::RemoveSeries(TChartSeries& series) {
  const auto found = std::find(series_.begin(), series_.end(), &series);
  if (found == series_.end()) return;
  series.DropDataSource();
  series.parentChart_ = nullptr;
  // A series that goes takes the cursor it lent the chart along.
  if (series.Cursor() != crDefault && Cursor() == series.Cursor()) SetCursor(LoadedCursor);
  series_.erase(found);
  RequestRepaint();
}

int TCustomAxisPanel::ActiveSeriesCount() const {
  return static_cast<int>(std::count_if(series_.begin(), series_.end(), [](const TChartSeries* s) { return s->Active(); }));
}

TChartAxis& TCustomAxisPanel::HorizontalAxisOf(const TChartSeries& series) {
  return series.HorizAxis() == THorizAxis::aTopAxis ? TopAxis : BottomAxis;
}

TChartAxis& TCustomAxisPanel::VerticalAxisOf(const TChartSeries& series) {
  return series.VertAxis() == TVertAxis::aRightAxis ? RightAxis : LeftAxis;
}

void TCustomAxisPanel::UpdateAxisRanges() {
  LeftAxis.AdjustMaxMin();
  RightAxis.AdjustMaxMin();
  TopAxis.AdjustMaxMin();
  BottomAxis.AdjustMaxMin();
}

void TCustomAxisPanel::CalcZLevels() {
  if (!view3D_) {
    MaxZLevel = 0;
    for (TChartSeries* series : series_) {
      if (series->Active()) series->ZLevel = 0;
    }
    return;
  }
  MaxZLevel = -1;
  for (TChartSeries* series : series_) {
    // E.g. active series A, B, C get 0, 1, 2 and MaxZLevel 2, then 2, 1, 0; inactive series keep
    // their level, and with none active MaxZLevel stays -1.
    if (series->Active()) series->ZLevel = ++MaxZLevel;
  }
  for (TChartSeries* series : series_) {
    if (series->Active()) series->ZLevel = MaxZLevel - series->ZLevel;
  }
}

void TCustomAxisPanel::CalcSize3D() {
  if (!view3D_) {
    SeriesDepthX = SeriesDepthY = Depth3DX = Depth3DY = 0;
    return;
  }
  // The factor is rounded to a double first: for 15 % it lies just below
  // 0.015, so 500 pixels give a depth of 7, not 8.
  const double factor = static_cast<double>(chart3DPercent_ * 0.001L);
  SeriesDepthX = base::RoundHalfEven<int>(static_cast<long double>(PlotWidth) * factor);
  SeriesDepthY = base::RoundHalfEven<int>(static_cast<long double>(PlotHeight) * factor);
  // The total depth is the per-level depth times the count of levels: 3 levels of 7 pixels give
  // 21; with no active series there is one level.
  const int levels = ApplyZLevels ? std::max(1, MaxZLevel + 1) : 1;
  Depth3DX = levels * SeriesDepthX;
  Depth3DY = levels * SeriesDepthY;
}

std::string TCustomAxisPanel::LegendValueText(const TChartSeries& series, int index) const {
  return FormatFloat(series.ValueFormat(), series.MarkValue(index), separators_) + " " + series.LabelAt(index);
}

}  // namespace chart
