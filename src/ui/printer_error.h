#pragma once
// What can go wrong on the way to paper: the printer errors the user sees.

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
// A document begun on the PDF printer before its file was chosen.
inline constexpr const char* kNoPdfFileChosen = "Für das PDF-Dokument wurde keine Datei gewählt";

}  // namespace ui
