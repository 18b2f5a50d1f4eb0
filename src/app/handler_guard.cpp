#include "app/handler_guard.h"

#include <exception>

#include "ui/error_report.h"
#include "ui/printer_error.h"

namespace app {

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const ui::PrintCancelled&) {
    // The user chose not to print: nothing to report.
  } catch (const std::exception& error) {
    ui::ShowErrorReport(error.what());
  }
}

}  // namespace app
