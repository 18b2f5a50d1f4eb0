/*
 * Runs a window handler and passes anything it throws to ui::ReportCurrentException.
 */
#include "app/handler_guard.h"

#include "ui/error_report.h"

namespace app {

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ui::ReportCurrentException();
  }
}

}  // namespace app
