#pragma once
// What the ui benchmarks share: the one application object that fonts and
// images need, made by whichever benchmark runs first, and the A4 page at
// 96 pixels per inch they draw on.

#include <QGuiApplication>

namespace bench {

inline constexpr int kPageWidth = 794;
inline constexpr int kPageHeight = 1123;

inline QGuiApplication& TheApplication() {
  static int argc = 1;
  static char name[] = "ui_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* const app = new QGuiApplication(argc, argv);
  return *app;
}

}  // namespace bench
