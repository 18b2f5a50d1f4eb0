#pragma once
// The application object of the tests: the program's own, made once per
// test process on first use, so widgets, fonts, printers, posted calls and
// the guard around event handlers work as in the program. It carries the
// classic palette, so system colours draw the same whatever the style.

#include <QCoreApplication>
#include <QPalette>

#include "ui/application.h"
#include "ui/color.h"

namespace ui {

// Makes the application object when there is none yet. Null only when
// some other kind of application object was made first.
inline Application* TestApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "kalvo_tests";
    static char* argv[] = {name, nullptr};
    static Application* application = [] {
      auto* made = new Application(argc, argv);
      made->setPalette(ClassicPalette());
      return made;
    }();
    return application;
  }
  return dynamic_cast<Application*>(QCoreApplication::instance());
}

}  // namespace ui
