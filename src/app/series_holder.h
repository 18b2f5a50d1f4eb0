#pragma once
// The points of one chart series as the calculation hands them over. It
// holds the two series of the report chart until the report form has a
// chart of its own to carry them.

#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct SeriesPoint {
  double x = 0;
  double y = 0;
  std::string label;
  uint32_t color = 0;
};

class SeriesHolder {
 public:
  void Clear() { points_.clear(); }
  void Add(double x, double y, const std::string& label, uint32_t color) {
    points_.push_back({x, y, label, color});
  }
  const std::vector<SeriesPoint>& Points() const { return points_; }

 private:
  std::vector<SeriesPoint> points_;
};

}  // namespace app
