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

}  // namespace testsupport
