#pragma once
// File dialogs answered without a screen, for every test that meets one.

#include <optional>
#include <string>
#include <vector>

#include "ui/file_dialog.h"

namespace testsupport {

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
  // The filter entry the next answer confirms, from 1.
  int nextFilterIndex = 1;
  std::vector<ui::FileDialogOptions> asked;

 private:
  std::optional<ui::FileChoice> Answer() {
    if (!nextAnswer) {
      return std::nullopt;
    }
    ui::FileChoice choice{*nextAnswer, nextFilterIndex};
    nextAnswer.reset();
    nextFilterIndex = 1;
    return choice;
  }

  ui::FileDialogs* previous_;
};

}  // namespace testsupport
