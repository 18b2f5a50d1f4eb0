#pragma once
// A change that lasts for one scope: made when the guard is constructed and
// undone when it is destroyed, also when the scope is left by an error.
//
//   const base::ScopedChange turned([&] { painter.save(); }, [&] { painter.restore(); });
//   const auto printing = base::ScopedValue(isPrinting_, true);

#include <type_traits>
#include <utility>

namespace base {

template <typename Undo>
class [[nodiscard]] ScopedChange {
 public:
  template <typename Change>
  ScopedChange(Change&& change, Undo undo) : undo_(std::move(undo)) {
    std::forward<Change>(change)();
  }
  ~ScopedChange() { undo_(); }
  ScopedChange(const ScopedChange&) = delete;
  ScopedChange& operator=(const ScopedChange&) = delete;

 private:
  Undo undo_;
};

template <typename Change, typename Undo>
ScopedChange(Change&&, Undo) -> ScopedChange<Undo>;

// `variable` holds `value` until the end of the scope, then its old value.
template <typename T>
[[nodiscard]] auto ScopedValue(T& variable, std::type_identity_t<T> value) {
  return ScopedChange([&variable, &value] { variable = std::move(value); },
                      [&variable, old = variable] { variable = old; });
}

}  // namespace base
