/*
 * Maintains one coordinate's stored values and updates the sums and extremes incrementally on
 * every insertion and deletion. The extremes are rescanned only after a removal or a new
 * multiplier. A new multiplier also rebuilds dependents and repaints the owner, and a new value
 * source refreshes the owner from its data source.
 */
#include "chart/chart_value_list.h"

#include <cmath>
#include <utility>

#include "chart/chart_errors.h"
#include "chart/chart_series.h"

namespace chart {

TChartValueList::TChartValueList(TChartSeries* owner, std::string name)
    : owner_(owner), name_(std::move(name)) {}

void TChartValueList::SetDateTime(bool value) {
  if (dateTime_ == value) return;
  dateTime_ = value;
  if (owner_ != nullptr) owner_->RequestRepaint();
}

void TChartValueList::SetMultiplier(double value) {
  if (multiplier_ == value) return;
  multiplier_ = value;
  RescanMinMax();
  if (owner_ != nullptr) {
    owner_->NotifyDependentsChanged();
    owner_->RequestRepaint();
  }
}

void TChartValueList::SetValueSource(const std::string& value) {
  if (valueSource_ == value) return;
  valueSource_ = value;
  if (owner_ != nullptr) owner_->RefreshFromDataSource();
}

void TChartValueList::ThrowIndexError(int index) { throw ListIndexError(index); }

void TChartValueList::AddToSums(double raw) {
  const double s = Scaled(raw);
  valueSum_ += s;
  absSum_ += std::fabs(s);
  // Size 1 means this is the first value, which sets both extremes instead of comparing them with
  // the zeros left by RemoveAll. For example, inserting 4 and then -2 with multiplier 2 gives a
  // sum of 4, an absolute sum of 12, a lowest of -4 and a highest of 8.
  if (values_.size() == 1) {
    lowest_ = highest_ = s;
  } else {
    if (s < lowest_) lowest_ = s;
    if (s > highest_) highest_ = s;
  }
}

int TChartValueList::InsertOrdered(double x) {
  // For example, inserting 3 into ascending [1, 3, 3, 5] walks back to position 3, after both 3s.
  // With loNone the value always goes last.
  int position = ValueCount();
  // Values arriving in order cost one comparison; equal values go after
  // those already stored.
  if (order_ == TChartListOrder::loAscending) {
    while (position > 0 && values_[position - 1] > x) --position;
  } else if (order_ == TChartListOrder::loDescending) {
    while (position > 0 && values_[position - 1] < x) --position;
  }
  values_.insert(values_.begin() + position, x);
  AddToSums(x);
  return position;
}

void TChartValueList::InsertAt(int index, double x) {
  if (index < 0 || index > ValueCount()) throw ListIndexError(index);
  values_.insert(values_.begin() + index, x);
  AddToSums(x);
}

void TChartValueList::DeleteAt(int index) {
  CheckIndex(index);
  const double s = Scaled(values_[index]);
  values_.erase(values_.begin() + index);
  // The sums are adjusted directly, but the removed value may have been an extreme, so the
  // extremes are rescanned.
  valueSum_ -= s;
  absSum_ -= std::fabs(s);
  RescanMinMax();
}

void TChartValueList::RemoveAll() {
  std::vector<double>().swap(values_);
  valueSum_ = absSum_ = highest_ = lowest_ = 0;
}

void TChartValueList::RescanMinMax() {
  // An empty list leaves both extremes at 0.
  lowest_ = highest_ = 0;
  for (size_t i = 0; i < values_.size(); ++i) {
    const double v = Scaled(values_[i]);
    if (i == 0 || v < lowest_) lowest_ = v;
    if (i == 0 || v > highest_) highest_ = v;
  }
}

void TChartValueList::CopyFrom(const TChartValueList& other) {
  order_ = other.order_;
  dateTime_ = other.dateTime_;
  multiplier_ = other.multiplier_;
  valueSource_ = other.valueSource_;
}

}  // namespace chart
