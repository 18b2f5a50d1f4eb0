#pragma once
// What can go wrong on the way to paper: the printer errors the user sees,
// and the quiet end of a print whose output file the user did not choose.

#include <exception>

#include "base/error.h"

namespace ui {

// The printer layer's errors, shown by the default error report.
class PrinterError : public base::Error {
 public:
  using Error::Error;
};

// The messages of the printer layer.
inline constexpr const char* kNoDefaultPrinter = "Zur Zeit ist kein Standard-Drucker gewählt";
inline constexpr const char* kPrinterOperationUnavailable =
    "Operation auf ausgewähltem Drucker nicht verfügbar";
inline constexpr const char* kPrinterIndexOutOfRange = "Druckerindex außerhalb des gültigen Bereichs";
inline constexpr const char* kPrinterBusy = "Der Drucker druckt bereits";
inline constexpr const char* kPrinterNotPrinting = "Der Drucker druckt gerade nicht";
inline constexpr const char* kPdfFileNotWritable = "Die PDF-Datei kann nicht geschrieben werden";

// The user cancelled the dialog that asks where a PDF goes. Not an error:
// nothing was printed because the user chose so, and no report is shown
// (ui::Application drops it). Deliberately outside base::Error so that a
// handler of errors does not mistake it for one.
class PrintCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "print cancelled"; }
};

}  // namespace ui
