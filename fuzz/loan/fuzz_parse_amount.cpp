// Any bytes as an amount text: ParseAmount gives a value or the overflow
// error, and whatever value it gives can be formatted.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/error.h"
#include "loan/amount.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const loan::SixByteReal value = loan::ParseAmount(text);
    (void)loan::FormatAmount(value, 2);
  } catch (const base::OverflowError&) {
    // A number of magnitude 2^127 or more.
  }
  return 0;
}
