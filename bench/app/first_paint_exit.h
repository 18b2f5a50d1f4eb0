#pragma once
// Ends a start-up probe the moment its main window has been painted for the
// first time: the paint event is let through, and the process exits from the
// next turn of the event loop, before any teardown.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

class FirstPaintExit : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QTimer::singleShot(0, [] { _exit(0); });
    }
    return false;
  }
};
