#pragma once
// A function computes a series' points from its data sources instead of
// copying them. The program attaches none; the arithmetic of the function
// kinds is not part of this engine, only their period setting.

#include <string>
#include <utility>

namespace chart {

class TChartSeries;

class TSeriesFunction {
 public:
  explicit TSeriesFunction(std::string kind = "Add") : kind_(std::move(kind)) {}
  virtual ~TSeriesFunction() = default;

  // "Add", "Subtract", "Multiply", "Divide", "High", "Low" or "Average".
  const std::string& Kind() const { return kind_; }
  int Period() const { return period_; }
  void SetPeriod(int value);  // ChartException below 0

  // Fills the target series from its source; the base adds nothing.
  virtual void Calculate(TChartSeries& /*target*/, const TChartSeries& /*source*/) {}

 private:
  std::string kind_;
  int period_ = 0;
};

}  // namespace chart
