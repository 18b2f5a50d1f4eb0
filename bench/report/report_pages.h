#pragma once
// What the report benchmarks share: the application object, and a page as
// the loan report draws it.

#include <QCoreApplication>
#include <string>

#include "report/bx_printer.h"
#include "ui/application.h"

namespace report {

inline void EnsureApplication() {
  if (QCoreApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "report_bench";
    static char* argv[] = {name, nullptr};
    static ui::Application* application = new ui::Application(argc, argv);
    (void)application;
  }
}

// One page as the loan report draws it: a frame and about 40 table rows of
// three texts each, about 120 calls.
inline void DrawPage(TBXPrinter& store, int page) {
  ui::Canvas& canvas = *store.PageCanvas();
  canvas.SetFont(ui::MakeFont("Arial", 10));
  canvas.Rectangle({store.DeviceX(100), store.DeviceY(100), store.DeviceX(2000), store.DeviceY(2870)});
  for (int row = 0; row < 39; ++row) {
    const int y = store.DeviceY(756 + row * 52.92L);
    canvas.TextOut({store.DeviceX(150), y}, std::to_string(page * 100 + row));
    canvas.TextOut({store.DeviceX(600), y}, std::to_string(100000 - row * 2345) + ".00");
    canvas.TextOut({store.DeviceX(1200), y}, std::to_string(row * 717) + ".50");
  }
}

}  // namespace report
