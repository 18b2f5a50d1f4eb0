#pragma once
// Message windows recorded instead of shown, for every test that meets one.

#include <vector>

#include "ui/message_box.h"

namespace testsupport {

// Records every message window instead of showing it.
class RecordedMessages : public ui::MessagePresenter {
 public:
  RecordedMessages() : previous_(ui::SetMessagePresenter(this)) {}
  ~RecordedMessages() override { ui::SetMessagePresenter(previous_); }
  void Show(const ui::Message& message) override { shown.push_back(message); }

  std::vector<ui::Message> shown;

 private:
  ui::MessagePresenter* previous_;
};

}  // namespace testsupport
