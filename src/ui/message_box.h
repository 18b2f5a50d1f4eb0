#pragma once
// Modal message windows: the system's own short notices ("Diese Datei kann
// nicht gelesen werden!") and, with the error icon, the default error report.
// Every window is titled with the application title, carries one OK button
// and is centred on the screen.
//
// Tests cannot click a modal window, so the windows are shown through a
// replaceable presenter: a test installs its own and reads what would have
// been shown.

#include <string>

namespace ui {

// The title of the application: the task bar and every message window show it.
inline constexpr const char* kApplicationTitle = "Kalvo-Kredit";

enum class MessageIcon { None, Error };

struct Message {
  std::string title;
  std::string text;
  MessageIcon icon = MessageIcon::None;
};

// Shows a message window and returns when the user has closed it.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void Show(const Message& message) = 0;
};

// Installs a presenter for all message windows and returns the one it
// replaces; nullptr puts back the modal window of the toolkit. The caller
// keeps ownership.
MessagePresenter* SetMessagePresenter(MessagePresenter* presenter);

// Shows a message of the system's own operations: no icon.
void ShowMessage(const std::string& text);

// Shows a message window through the installed presenter.
void ShowMessageWindow(const Message& message);

}  // namespace ui
