#pragma once
// The application object of the report tests, made once per process on
// first use, so fonts, printers and posted calls work as in the program.

#include <QCoreApplication>

#include "ui/application.h"

namespace report {

inline void EnsureApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "report_tests";
    static char* argv[] = {name, nullptr};
    static ui::Application* application = new ui::Application(argc, argv);
    (void)application;
  }
}

}  // namespace report
