#pragma once
// One coordinate of a series' points: the stored (raw) values in point order,
// with a running sum, a running sum of absolute values and the extremes, all
// of the values scaled by Multiplier. Ordering decisions compare raw values.

#include <string>
#include <vector>

namespace chart {

class TChartSeries;

enum class TChartListOrder { loNone, loAscending, loDescending };

class TChartValueList {
 public:
  TChartValueList(TChartSeries* owner, std::string name);
  TChartValueList(const TChartValueList&) = delete;
  TChartValueList& operator=(const TChartValueList&) = delete;

  // Properties.
  TChartSeries* Owner() const { return owner_; }
  TChartListOrder Order() const { return order_; }
  void SetOrder(TChartListOrder value) { order_ = value; }  // later insertions only
  const std::string& Name() const { return name_; }
  void SetName(const std::string& value) { name_ = value; }
  bool DateTime() const { return dateTime_; }
  void SetDateTime(bool value);
  double Multiplier() const { return multiplier_; }
  // Rescans the extremes; the sums stay as they were.
  void SetMultiplier(double value);
  const std::string& ValueSource() const { return valueSource_; }
  void SetValueSource(const std::string& value);

  double PendingValue = 0;  // staged by the series for its next insertion

  double ValueSum() const { return valueSum_; }
  double AbsSum() const { return absSum_; }
  double LowestValue() const { return lowest_; }
  double HighestValue() const { return highest_; }

  // Operations. Index errors raise ListIndexError.
  int ValueCount() const { return static_cast<int>(values_.size()); }
  double RawValueAt(int index) const {
    CheckIndex(index);
    return values_[index];
  }
  double ValueAt(int index) const { return Scaled(RawValueAt(index)); }
  double LastValue() const { return ValueAt(ValueCount() - 1); }
  // Stores x where Order puts it, after equal values; returns its position.
  int InsertOrdered(double x);
  void InsertAt(int index, double x);
  void DeleteAt(int index);
  // Forgets every value and releases the storage.
  void RemoveAll();
  void RescanMinMax();
  // Order, DateTime, Multiplier and ValueSource; not Name, not the values.
  void CopyFrom(const TChartValueList& other);

 private:
  // The product is taken in extended precision and rounded once to double.
  double Scaled(double raw) const { return static_cast<double>(static_cast<long double>(raw) * multiplier_); }
  void AddToSums(double raw);
  void CheckIndex(int index) const {
    if (index < 0 || index >= ValueCount()) ThrowIndexError(index);
  }
  [[noreturn]] static void ThrowIndexError(int index);

  TChartSeries* owner_;
  std::vector<double> values_;
  TChartListOrder order_ = TChartListOrder::loNone;
  bool dateTime_ = false;
  double multiplier_ = 1.0;
  std::string name_;
  std::string valueSource_;
  double valueSum_ = 0;
  double absSum_ = 0;
  double highest_ = 0;
  double lowest_ = 0;
};

}  // namespace chart
