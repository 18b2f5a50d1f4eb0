#include "report/compress.h"

#include <gtest/gtest.h>

#include <random>

#include "report/errors.h"

namespace report {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(Compress, KnownCodes) {
  struct Case {
    const char* name;
    Bytes plain;
    Bytes coded;
  };
  const Case cases[] = {
      {"abc", {'a', 'b', 'c'}, {0x46, 0x3D, 0x01}},
      {"byte 0", {0}, {0x80}},
      {"byte 255 (nine bits)", {255}, {0x00, 0x00}},
      {"empty", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TBXCompress::Compress(c.plain), c.coded);
    EXPECT_EQ(TBXCompress::Expand(c.coded, c.plain.size()), c.plain);
  }
}

TEST(Compress, RoundTripsRandomAndSkewedData) {
  std::mt19937 random(7);
  for (size_t size : {1u, 2u, 255u, 4096u, 100000u}) {
    Bytes uniform(size);
    Bytes skewed(size);
    for (size_t i = 0; i < size; ++i) {
      uniform[i] = static_cast<uint8_t>(random());
      skewed[i] = static_cast<uint8_t>(random() % 5 == 0 ? random() : 0);
    }
    for (const Bytes* data : {&uniform, &skewed}) {
      const Bytes coded = TBXCompress::Compress(*data);
      EXPECT_EQ(TBXCompress::Expand(coded, data->size()), *data) << size;
      // Fed in parts, codes cut at every possible place go on in the next.
      for (size_t partSize : {size_t{1}, size_t{3}, size_t{1000}}) {
        TBXCompress expander;
        Bytes out;
        for (size_t at = 0; at < coded.size(); at += partSize) {
          const auto part = std::span(coded).subspan(at, std::min(partSize, coded.size() - at));
          EXPECT_EQ(expander.ExpandPart(part, data->size() - out.size(), out), part.size());
        }
        EXPECT_EQ(out, *data) << size << " in parts of " << partSize;
      }
    }
    // Mostly zeros code into fewer bytes.
    EXPECT_LT(TBXCompress::Compress(skewed).size(), size / 2 + 2);
  }
}

TEST(Compress, ExpandRefusesShortOrImpossibleInput) {
  // "abc" coded, asked for one byte more than it holds.
  EXPECT_THROW(TBXCompress::Expand(Bytes{0x46, 0x3D, 0x01}, 4), ReportFileError);
  // More than eight bytes out per byte in cannot be, whatever the length says.
  EXPECT_THROW(TBXCompress::Expand(Bytes{0x00}, 0xFFFFFFFFu), ReportFileError);
  // Eight left steps and one right step reach the leaf beside byte 255,
  // which codes no byte.
  EXPECT_THROW(TBXCompress::Expand(Bytes{0x00, 0x01}, 1), ReportFileError);
}

}  // namespace
}  // namespace report
