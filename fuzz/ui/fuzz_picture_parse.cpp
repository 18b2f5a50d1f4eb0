// Arbitrary bytes as a recorded picture: parsing gives a picture or the
// picture error, never a crash or an unbounded allocation; a parsed picture
// serialises to the same bytes, dumps, and plays into a recording canvas,
// whose new recording parses again.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "ui/picture.h"
#include "ui/recording_canvas.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  ui::Picture picture;
  try {
    picture = ui::Picture::Parse(bytes);
  } catch (const ui::PictureError&) {
    return 0;
  }
  const std::vector<uint8_t> again = picture.Serialize();
  Check(again.size() == size && std::equal(again.begin(), again.end(), data));
  Check(ui::Picture::EncodedSize(bytes) == size);
  Check(!picture.Dump().empty());

  ui::RecordingCanvas canvas({.width = 64, .height = 48, .fixedMetrics = ui::FixedTextMetrics{}});
  picture.Replay(canvas, {0, 0, 64, 48});
  const ui::Picture replayed = canvas.Finish();
  Check(ui::Picture::Parse(replayed.Serialize()) == replayed);
  return 0;
}
