#pragma once
// What the window tests share: message windows and file dialogs answered
// without a screen, and real mouse clicks.

#include <QAbstractButton>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "ui/file_dialog.h"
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

// Answers the file dialogs with prepared names (none: the user cancels) and
// records what they were asked.
class ScriptedFileDialogs : public ui::FileDialogs {
 public:
  ScriptedFileDialogs() : previous_(ui::SetFileDialogs(this)) {}
  ~ScriptedFileDialogs() override { ui::SetFileDialogs(previous_); }

  std::optional<ui::FileChoice> Open(const ui::FileDialogOptions& options) override {
    asked.push_back(options);
    return Answer();
  }
  std::optional<ui::FileChoice> Save(const ui::FileDialogOptions& options) override {
    asked.push_back(options);
    return Answer();
  }

  std::optional<std::string> nextAnswer;
  std::vector<ui::FileDialogOptions> asked;

 private:
  std::optional<ui::FileChoice> Answer() {
    if (!nextAnswer) {
      return std::nullopt;
    }
    ui::FileChoice choice{*nextAnswer, 1};
    nextAnswer.reset();
    return choice;
  }

  ui::FileDialogs* previous_;
};

// A real mouse click: press and release delivered through the application.
inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace app::testing
