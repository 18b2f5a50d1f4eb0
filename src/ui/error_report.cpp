#include "ui/error_report.h"

#include <exception>

#include "ui/message_box.h"

namespace ui {

std::string ErrorReportText(const std::string& message) {
  // Compared as unsigned bytes: in UTF-8 every byte of a character beyond
  // ASCII is above ".", as the character itself is.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

void ShowErrorReport(const std::string& message) {
  ShowMessageWindow({kApplicationTitle, ErrorReportText(message), MessageIcon::Error});
}

void ReportCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowErrorReport(error.what());
  } catch (...) {
    ShowErrorReport(kUnknownError);
  }
}

}  // namespace ui
