#pragma once
// A change for the length of a scope: the variable takes the new value at
// construction and gets its old one back at destruction, also when the scope
// is left by an exception.

#include <utility>

namespace base {

template <typename T>
class ScopedValue {
 public:
  ScopedValue(T& target, T value) : target_(target), old_(std::exchange(target, std::move(value))) {}
  ~ScopedValue() { target_ = std::move(old_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& target_;
  T old_;
};

}  // namespace base
