/*
 * The receiver's link is created pointing at it and cleared in the destructor, so holders then see
 * null.
 */
#include "report/progress_receiver.h"

namespace report {

TBXProgressReceiver::TBXProgressReceiver() : link_(std::make_shared<Link>(Link{this})) {}

TBXProgressReceiver::~TBXProgressReceiver() { link_->receiver = nullptr; }

}  // namespace report
