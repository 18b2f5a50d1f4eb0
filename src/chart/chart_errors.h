#pragma once
// The chart engine's errors. Each carries the text the user sees.

#include <string>

#include "base/error.h"

namespace chart {

// Invalid chart, series or pointer settings.
class ChartException : public base::Error {
 public:
  using Error::Error;
};

// Invalid axis settings.
class AxisException : public base::Error {
 public:
  using Error::Error;
};

// An index outside a value list or point list.
class ListIndexError : public base::Error {
 public:
  explicit ListIndexError(int index)
      : Error("Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")") {}
};

}  // namespace chart
