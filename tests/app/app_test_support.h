#pragma once
// What the window tests share: message windows and file dialogs answered
// without a screen, and real mouse clicks.

#include <QAbstractButton>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_file_dialogs.h"
#include "ui/message_box.h"

namespace app::testing {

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

using testsupport::ScriptedFileDialogs;

// A real mouse click: press and release delivered through the application.
inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace app::testing
