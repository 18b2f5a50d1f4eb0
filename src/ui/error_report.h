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

// Shown for an exception that carries no message of ours.
inline constexpr const char* kUnknownError = "Unbekannter Fehler";

// To be called inside a catch block: shows the report for the exception
// being handled; an exception without a message of ours shows
// kUnknownError.
void ReportCurrentException();

}  // namespace ui
