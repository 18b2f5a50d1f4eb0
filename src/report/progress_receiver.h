#pragma once
// The window that follows a report run: the preview or the progress window.
// The page store posts to it (queued calls, run by the event loop later);
// a receiver destroyed before a call runs simply misses it.

#include <QObject>

namespace report {

class TBXProgressReceiver : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Page `page` is finished and can be read from the store.
  virtual void PageFinished(int page) { (void)page; }
  // The run has done `percent` of its data.
  virtual void ProgressUpdate(int percent) { (void)percent; }
};

}  // namespace report
