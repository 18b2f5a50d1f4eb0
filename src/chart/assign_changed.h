#pragma once
// The rule every chart property setter keeps: a value equal to the one held
// changes nothing, so only a real change repaints or raises a change event.

namespace chart {

// Stores the value; true when it differed from the one held.
template <typename T>
bool AssignChanged(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace chart
