#pragma once
// The default error report: every error that no operation handles ends the
// running event and is shown here, in a modal message window with the error
// icon; the program then goes on (ui::Application routes the errors here).

#include <string>

namespace ui {

// The text the report shows: the message with a full stop added when its
// last character sorts after "." ("Fehler" gets one, "Fehler!" and "" do not).
std::string ErrorReportText(const std::string& message);

// Shows the report for an error message and returns when the user closed it.
void ShowErrorReport(const std::string& message);

}  // namespace ui
