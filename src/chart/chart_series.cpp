/*
 * Keeps a series' four point arrays (X, Y, colour, label) in step at the same index through every
 * insertion and deletion, and builds mark texts from them. A series can copy another through
 * SetDataSource: the source lists it in dependents_ and passes on additions, deletions and clears
 * to each dependent whose SourceNotifications allow them, with additions going only to dependents
 * without a function. RefreshFromDataSource rebuilds a dependent completely and then cascades to
 * that dependent's own dependents. Changes end in RequestRepaint, which does nothing without a
 * parent chart.
 */
#include "chart/chart_series.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_axis.h"
#include "chart/chart_errors.h"
#include "chart/chart_axis_panel.h"
#include "chart/number_format.h"
#include "chart/series_function.h"
#include "ui/message_box.h"

namespace chart {

namespace {
const char kValueFormat[] = "#,##0.###";
const char kPercentFormat[] = "##0.## %";
const char kPercentTotalFormat[] = "%s of %s";

// Fills the two %s slots in order; for example, "25 %" and "400" give "25 % of 400".
std::string FillPercentTotal(const std::string& percent, const std::string& total) {
  std::string text = kPercentTotalFormat;
  text.replace(text.find("%s"), 2, percent);
  text.replace(text.find("%s"), 2, total);
  return text;
}
}  // namespace

TChartSeries::TChartSeries()
    : Marks(this),
      xValues_(this, "X"),
      yValues_(this, "Y"),
      valueFormat_(kValueFormat),
      percentFormat_(kPercentFormat) {
  // Points are ordered by X. AddPoint and CopyPointFrom put Y, colour and label at whatever
  // position X received.
  xValues_.SetOrder(TChartListOrder::loAscending);
}

TChartSeries::~TChartSeries() {
  function_.reset();
  DropDataSource();
  // Each dependent loses its source. With dataSource_ null, RefreshFromDataSource returns at once,
  // so dependents keep their points. The loop runs over a copy of the list, so changes to
  // dependents_ during the loop do not disturb it.
  for (TChartSeries* dependent : std::vector<TChartSeries*>(dependents_)) {
    dependent->dataSource_ = nullptr;
    dependent->RefreshFromDataSource();
  }
  // Emptied before ClearPoints so that the clear is not passed on to the detached dependents.
  dependents_.clear();
  ClearPoints();
  // ClearPoints has already requested its repaint while the chart was still set; only now does the
  // series leave the chart.
  SetParentChart(nullptr);
}

void TChartSeries::RequestRepaint() const {
  if (parentChart_ != nullptr) parentChart_->RequestRepaint();
}

bool TChartSeries::ClickSeries(int index, const TChartMouseEvent& event) {
  // Returns false and calls nothing when the chosen handler is empty.
  auto& handler = event.shift.doubleClick ? OnDblClick : OnClick;
  if (!handler) return false;
  handler(*this, index, event);
  return true;
}

int TChartSeries::AddPoint(double x, double y, const std::string& label, TColor color) {
  // x and y are staged before OnBeforeAdd so the handler can read or change them. The stored point
  // uses the staged values, and a refusal stores nothing.
  xValues_.PendingValue = x;
  yValues_.PendingValue = y;
  if (OnBeforeAdd && !OnBeforeAdd(*this)) return -1;
  // For example, with ascending X values 0, 2, 5, an x of 3 gets position 2, and the other three
  // arrays insert at index 2.
  const int position = xValues_.InsertOrdered(xValues_.PendingValue);
  yValues_.InsertAt(position, yValues_.PendingValue);
  colors_.insert(colors_.begin() + position, color);
  labels_.insert(labels_.begin() + position, label);
  AfterAdd(position);
  return position;
}

int TChartSeries::AddValue(double value, const std::string& label, TColor color) {
  // X is the count before the insertion, so the third value gets X = 2.
  return AddPoint(PointCount(), value, label, color);
}

// A gap is a zero value whose colour is clNone.
int TChartSeries::AddGap(const std::string& label) { return AddValue(0, label, clNone); }

void TChartSeries::AfterAdd(int index) {
  if (OnAfterAdd) OnAfterAdd(*this, index);
  for (TChartSeries* dependent : dependents_) {
    // A dependent with a function is not updated here. CopyPointFrom calls AfterAdd in turn, so
    // additions cascade down chains of dependents.
    if (dependent->SourceNotifications.additions && dependent->function_ == nullptr) {
      dependent->CopyPointFrom(*this, index);
    }
  }
  if (active_) RequestRepaint();
}

void TChartSeries::DeletePoint(int index) {
  // An invalid index makes DeleteAt throw ListIndexError before any array changes.
  xValues_.DeleteAt(index);
  yValues_.DeleteAt(index);
  colors_.erase(colors_.begin() + index);
  labels_.erase(labels_.begin() + index);
  for (TChartSeries* dependent : dependents_) {
    if (dependent->SourceNotifications.deletions) dependent->DeletePoint(index);
  }
  RequestRepaint();
}

void TChartSeries::FreeAllValues() {
  xValues_.RemoveAll();
  yValues_.RemoveAll();
  // Swapping with empty vectors releases the storage, not just the elements. Nothing is notified
  // from here.
  std::vector<TColor>().swap(colors_);
  std::vector<std::string>().swap(labels_);
}

void TChartSeries::ClearPoints() {
  FreeAllValues();
  // Runs after the arrays are empty. Dependents that follow clears then clear in turn,
  // recursively.
  if (OnClearValues) OnClearValues(*this);
  for (TChartSeries* dependent : dependents_) {
    if (dependent->SourceNotifications.clears) dependent->ClearPoints();
  }
  RequestRepaint();
}

std::string TChartSeries::LabelAt(int index) const {
  if (index < 0 || index >= static_cast<int>(labels_.size())) return {};
  return labels_[index];
}

TColor TChartSeries::PointColor(int index) const {
  if (index < 0 || index >= static_cast<int>(colors_.size())) return seriesColor_;
  // Resolution order: an explicit colour, then the palette colour for the index when
  // ColorEachPoint is on, else the series colour. For example, index 3 holding AutoColor with
  // ColorEachPoint on gives PaletteColor(3).
  if (colors_[index] != AutoColor) return colors_[index];
  return colorEachPoint_ ? PaletteColor(index) : seriesColor_;
}

void TChartSeries::SetColorEachPoint(bool value) {
  if (colorEachPoint_ == value) return;
  colorEachPoint_ = value;
  if (!value) {
    // Explicit colours are discarded, so every point falls back to the series colour. Switching it
    // on leaves the slots as they are.
    for (TColor& color : colors_) color = AutoColor;
  }
  RequestRepaint();
}

std::string TChartSeries::ValueText(double value) const {
  const NumberSeparators separators = parentChart_ != nullptr ? parentChart_->Separators() : SystemSeparators();
  return FormatFloat(valueFormat_, value, separators);
}

std::string TChartSeries::PercentText(int index) const {
  const double total = MainValues().AbsSum();
  // The share uses absolute values. For Y values 10, -30 and 60, AbsSum is 100, so index 1 gives
  // 30. An all-zero total gives 100.
  const double percent = total == 0 ? 100.0 : std::fabs(MarkValue(index)) * 100.0 / total;
  const NumberSeparators separators = parentChart_ != nullptr ? parentChart_->Separators() : SystemSeparators();
  return FormatFloat(percentFormat_, percent, separators);
}

std::string TChartSeries::LabelOrValueText(int index) const {
  std::string label = LabelAt(index);
  return label.empty() ? ValueText(MarkValue(index)) : label;
}

std::string TChartSeries::MarkText(int index) const {
  std::string text;
  switch (Marks.Style()) {
    case TSeriesMarksStyle::smsValue:
      text = ValueText(MarkValue(index));
      break;
    case TSeriesMarksStyle::smsPercent:
      text = PercentText(index);
      break;
    case TSeriesMarksStyle::smsLabel:
      text = LabelOrValueText(index);
      break;
    case TSeriesMarksStyle::smsLabelPercent:
      text = LabelOrValueText(index) + " " + PercentText(index);
      break;
    case TSeriesMarksStyle::smsLabelValue:
      text = LabelOrValueText(index) + " " + ValueText(MarkValue(index));
      break;
    case TSeriesMarksStyle::smsLegend:
      // Without a chart, the plain label is used.
      text = parentChart_ != nullptr ? parentChart_->LegendValueText(*this, index) : LabelAt(index);
      break;
    case TSeriesMarksStyle::smsPercentTotal:
      text = FillPercentTotal(PercentText(index), ValueText(MainValues().AbsSum()));
      break;
    case TSeriesMarksStyle::smsLabelPercentTotal:
      text = LabelOrValueText(index) + " " + FillPercentTotal(PercentText(index), ValueText(MainValues().AbsSum()));
      break;
    case TSeriesMarksStyle::smsXValue: {
      // With a chart, the value is formatted by the series' horizontal axis; otherwise ValueFormat
      // is used.
      const TChartAxis* axis = parentChart_ != nullptr ? &parentChart_->HorizontalAxisOf(*this) : nullptr;
      text = axis != nullptr ? axis->LabelValue(XValueAt(index)) : ValueText(XValueAt(index));
      break;
    }
  }
  // The handler can replace the text. const_cast is needed because the handler takes a non-const
  // series.
  if (OnGetMarkText) OnGetMarkText(const_cast<TChartSeries&>(*this), index, text);
  return text;
}

void TChartSeries::SetParentChart(TCustomAxisPanel* chart) {
  if (chart == parentChart_) return;
  // The old chart's RemoveSeries runs before the new chart's AddSeries.
  if (parentChart_ != nullptr) parentChart_->RemoveSeries(*this);
  if (chart != nullptr) chart->AddSeries(*this);
}

void TChartSeries::DropDataSource() {
  if (dataSource_ == nullptr) return;
  auto& list = dataSource_->dependents_;
  // Erase-remove drops every occurrence of this series from the source's list.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  dataSource_ = nullptr;
}

void TChartSeries::SetDataSource(TChartSeries* source) {
  if (source == dataSource_) return;
  // Both checks run before anything changes: without a chart, the user is told and the call
  // returns; a rejected source throws and the old source stays.
  if (parentChart_ == nullptr) {
    ui::ShowMessage("No ParentChart to validate DataSource");
    return;
  }
  if (source != nullptr && !AcceptsSource(*source)) {
    throw ChartException("No valid DataSource: " + source->Name());
  }
  DropDataSource();
  dataSource_ = source;
  // A null source only detaches. RefreshFromDataSource then returns early, so the current points
  // remain.
  if (source != nullptr) source->dependents_.push_back(this);
  RefreshFromDataSource();
}

void TChartSeries::SetFunction(std::unique_ptr<TSeriesFunction> function) {
  // Replaces any previous function and recalculates at once, but only when a data source is set.
  function_ = std::move(function);
  RefreshFromDataSource();
}

void TChartSeries::CopyPointFrom(const TChartSeries& source, int index) {
  // XValueAt and YValueAt return the source's values already multiplied by its Multiplier; they
  // are stored here as raw values.
  const int position = xValues_.InsertOrdered(source.XValueAt(index));
  yValues_.InsertAt(position, source.YValueAt(index));
  // The source may have fewer colour slots than points; missing slots become AutoColor.
  colors_.insert(colors_.begin() + position, index < static_cast<int>(source.colors_.size()) ? source.colors_[index] : AutoColor);
  labels_.insert(labels_.begin() + position, source.LabelAt(index));
  AfterAdd(position);
}

void TChartSeries::RefreshFromDataSource() {
  if (dataSource_ == nullptr) return;
  // Clearing also clears dependents that follow clears. Each copied point then reaches them as an
  // addition through AfterAdd, before NotifyDependentsChanged rebuilds those that follow changes.
  ClearPoints();
  if (function_ != nullptr) {
    function_->Calculate(*this, *dataSource_);
  } else {
    for (int i = 0; i < dataSource_->PointCount(); ++i) CopyPointFrom(*dataSource_, i);
  }
  NotifyDependentsChanged();
}

void TChartSeries::NotifyDependentsChanged() {
  // The loop runs over a copy of the list, so it is unaffected if dependents_ changes during a
  // refresh.
  for (TChartSeries* dependent : std::vector<TChartSeries*>(dependents_)) {
    if (dependent->SourceNotifications.changes) dependent->RefreshFromDataSource();
  }
}

}  // namespace chart
