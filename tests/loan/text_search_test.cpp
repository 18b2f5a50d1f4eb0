#include "loan/text_search.h"

#include <gtest/gtest.h>

#include <string>

namespace loan {
namespace {

TEST(PosFrom, OneBasedSearchFromAStart) {
  EXPECT_EQ(PosFrom(",", "a,b,c", 1), 2u);
  EXPECT_EQ(PosFrom(",", "a,b,c", 3), 4u);
  EXPECT_EQ(PosFrom(",", "a,b,c", 4), 4u);
  EXPECT_EQ(PosFrom(",", "a,b,c", 5), 0u);
  EXPECT_EQ(PosFrom(",", "a,b,c", -7), 2u);  // below 1 counts as 1
  EXPECT_EQ(PosFrom(",", "a,b,c", 99), 0u);
  EXPECT_EQ(PosFrom("", "abc", 1), 0u);
  EXPECT_EQ(PosFrom("bc", "abc", 1), 2u);
}

TEST(ReplaceAll, ReplacesEveryOccurrence) {
  EXPECT_EQ(ReplaceAll("a,b", ",", "."), "a.b");
  EXPECT_EQ(ReplaceAll("1,2,3", ",", "."), "1.2.3");
  EXPECT_EQ(ReplaceAll("abc", ",", "."), "abc");
  EXPECT_EQ(ReplaceAll("", ",", "."), "");
  EXPECT_EQ(ReplaceAll("a,,b", ",", ""), "ab");
  // An occurrence that forms across a replacement is replaced as well.
  EXPECT_EQ(ReplaceAll("aabb", "ab", "a"), "aa");
}

TEST(ReplaceAll, KeepsAtMost200CharactersAfterAnOccurrence) {
  const std::string after(300, 'x');
  EXPECT_EQ(ReplaceAll("a," + after, ",", "."), "a." + after.substr(0, 200));
  EXPECT_EQ(ReplaceAll("a," + after.substr(0, 200), ",", "."), "a." + after.substr(0, 200));
  // The limit applies after every replacement in turn: the first keeps 150
  // characters, the comma and 49 more; the second keeps those 49.
  EXPECT_EQ(ReplaceAll("," + std::string(150, 'x') + "," + after, ",", "."),
            "." + std::string(150, 'x') + "." + after.substr(0, 49));
  // Characters are counted, not bytes: 200 two-byte characters stay whole.
  std::string umlauts;
  for (int i = 0; i < 250; ++i) {
    umlauts += "\xC3\xA4";
  }
  EXPECT_EQ(ReplaceAll("," + umlauts, ",", "."), "." + umlauts.substr(0, 400));
}

}  // namespace
}  // namespace loan
