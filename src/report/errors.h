#pragma once
// The report engine's errors. Each carries the text the user sees.

#include "base/error.h"

namespace report {

// Misuse of the page store: a document begun twice, a page asked for while no
// document is open.
class PrinterError : public base::Error {
 public:
  using base::Error::Error;
};

// A report file that cannot be written, or one that is not a sound report
// file (damaged, cut short or foreign).
class ReportFileError : public base::IoError {
 public:
  using base::IoError::IoError;
};

// The refusal text for any report file that fails a check.
inline constexpr const char* kInvalidReportFile = "Die Datei ist keine gültige Bandix-Datei";

}  // namespace report
