// Arbitrary bytes as a settings file: a result or the refusal, never a crash,
// a hang or memory beyond the input's size. Every accepted text must be valid
// UTF-8 that writes back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "loan/settings_file.h"
#include "loan/windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const loan::SettingsLoadResult result = loan::ReadSettings(in);
  if (!result.refusal.empty() && result.inputs.has_value()) {
    std::abort();
  }
  if (result.inputs) {
    for (const std::string* text : {&result.inputs->amount, &result.inputs->rate, &result.inputs->payment}) {
      if (loan::DecodeWindows1252(loan::EncodeWindows1252(*text)) != *text) {
        std::abort();
      }
    }
  }
  return 0;
}
