#include "ui/application.h"

#include <exception>

#include "ui/error_report.h"
#include "ui/message_box.h"
#include "ui/printer_error.h"

namespace ui {

// Shown for an exception that carries no message of ours.
static constexpr const char* kUnknownError = "Unbekannter Fehler";

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Only the name: a display name would be appended to every window caption.
  setApplicationName(kApplicationTitle);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const PrintCancelled&) {
    // The user chose not to print: nothing to report.
  } catch (const std::exception& error) {
    ShowErrorReport(error.what());
  } catch (...) {
    ShowErrorReport(kUnknownError);
  }
  return false;
}

}  // namespace ui
