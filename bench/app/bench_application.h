#pragma once
// The one application object of the window benchmarks, on Qt's offscreen
// platform unless another is asked for, and the main window with the
// longest run entered.

#include <QLineEdit>
#include <cstdlib>

#include "app/program.h"
#include "ui/application.h"

namespace bench {

inline ui::Application& TheApplication() {
  static int argc = 1;
  static char name[] = "app_bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static ui::Application application(argc, argv);
  return application;
}

// The main window shown, with 100000 / 8 / 666.90 in its fields: the
// 100-year schedule, the longest the program computes.
inline app::TKredit_Rechner& ShowWithLongestRun(app::Program& program) {
  app::TKredit_Rechner& window = program.Kredit_Rechner;
  window.show();
  window.Edit1->setText("100000");
  window.Edit2->setText("8");
  window.Edit3->setText("666.90");
  return window;
}

}  // namespace bench
