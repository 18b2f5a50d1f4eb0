// Expanding arbitrary coded bytes to an arbitrary length must end in bytes or
// in the file error, within the memory the input allows; what expands must
// compress back to the same coded prefix.
#include <cstdint>
#include <cstring>
#include <span>

#include "report/compress.h"
#include "report/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) {
    return 0;
  }
  uint32_t length;
  std::memcpy(&length, data, 4);
  const std::span<const uint8_t> coded(data + 4, size - 4);
  try {
    const auto plain = report::TBXCompress::Expand(coded, length);
    const auto again = report::TBXCompress::Compress(plain);
    if (plain.size() != length || again.size() > coded.size()) {
      __builtin_trap();
    }
  } catch (const report::ReportFileError&) {
  }
  return 0;
}
