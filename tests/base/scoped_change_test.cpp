/*
 * Checks that ScopedChange runs its first function at once and its second when the scope ends, and
 * that ScopedValue restores a variable's old value, also when an exception leaves the scope.
 */
#include "base/scoped_change.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace base {
namespace {

TEST(ScopedChange, UndoesAtTheEndOfTheScopeAlsoAfterAnError) {
  std::string log;
  bool flag = false;
  {
    const ScopedChange change([&log] { log += "do "; }, [&log] { log += "undo"; });
    const auto set = ScopedValue(flag, true);
    EXPECT_EQ(log, "do ");
    EXPECT_TRUE(flag);
  }
  EXPECT_EQ(log, "do undo");
  EXPECT_FALSE(flag);

  int depth = 1;
  const auto fail = [&depth] {
    const auto deeper = ScopedValue(depth, 2);
    const auto deepest = ScopedValue(depth, 3);
    throw std::runtime_error("stop");
  };
  EXPECT_THROW(fail(), std::runtime_error);
  // The nested values unwind in reverse, 3 back to 2 and then 2 back to 1.
  EXPECT_EQ(depth, 1);
}

}  // namespace
}  // namespace base
