#pragma once
// What the screenshot helpers share: a window grabbed as it paints itself,
// after the pending paints, saved as a PNG; a file that cannot be written
// ends the helper with an error.

#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace testsupport {

inline void SaveGrab(QWidget& window, const QString& file) {
  QApplication::processEvents();
  if (!window.grab().save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    std::exit(1);
  }
  std::printf("saved %s\n", qPrintable(file));
}

}  // namespace testsupport
