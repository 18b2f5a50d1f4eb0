#pragma once
// The one application object of the window benchmarks, on Qt's offscreen
// platform unless another is asked for.

#include <cstdlib>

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

}  // namespace bench
