// The floor for a run without a window: a bare Qt program that creates its
// application object on the offscreen platform and exits.

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return 0;
}
