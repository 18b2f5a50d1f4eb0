#pragma once
// The window that follows a report run: the preview or the progress window.
// A plain interface, so that a widget can take it on beside its Qt base.
//
// The page store posts to its receiver: each call is queued and runs later
// from the event loop. A receiver destroyed before a call runs simply misses
// it; it also leaves every store it was given to, which from then on has no
// receiver.

#include <memory>

namespace report {

class TBXProgressReceiver {
 public:
  TBXProgressReceiver();
  TBXProgressReceiver(const TBXProgressReceiver&) = delete;
  TBXProgressReceiver& operator=(const TBXProgressReceiver&) = delete;

  // Page `page` is finished and can be read from the store.
  virtual void PageFinished(int page) { (void)page; }
  // The run has done `percent` of its data.
  virtual void ProgressUpdate(int percent) { (void)percent; }

  // The link a store and its queued calls hold instead of the receiver
  // itself: it points to the receiver while that lives and to nothing after.
  struct Link {
    TBXProgressReceiver* receiver;
  };
  const std::shared_ptr<Link>& ReceiverLink() const { return link_; }

 protected:
  // Not through this interface: the window that is the receiver owns itself.
  virtual ~TBXProgressReceiver();

 private:
  std::shared_ptr<Link> link_;
};

}  // namespace report
