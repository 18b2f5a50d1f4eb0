// Arbitrary bytes as a recorded picture, played onto a small 32-bit image
// through the direct writer: every parsed picture replays without a crash,
// and in time (libFuzzer's per-input timeout catches a replay whose cost
// grows faster than the picture).
#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "ui/painter_canvas.h"
#include "ui/picture.h"

namespace {

void StartApplication() {
  if (QGuiApplication::instance() != nullptr) {
    return;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "fuzz_picture_replay";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace

// Text rendering loads the system's font configuration once and keeps it
// to the end; the leak checker at exit is not to count it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ui::Picture picture;
  try {
    picture = ui::Picture::Parse(std::span<const uint8_t>(data, size));
  } catch (const ui::PictureError&) {
    return 0;
  }
  StartApplication();
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  ui::PainterCanvas canvas(image);
  // Partly outside the image, so clipping at its edges is replayed too.
  picture.Replay(canvas, {-8, -6, 72, 54});
  return 0;
}
