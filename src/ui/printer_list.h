#pragma once
// The printers the program can print on: the system's print queues and the
// PDF file printer, which is always listed, so printing works on a machine
// without print queues. The list is replaceable, so tests print to a known
// PDF file or run with no printer at all.

#include <optional>
#include <string>
#include <vector>

namespace ui {

// The name of the PDF file printer in printer lists.
inline constexpr const char* kPdfPrinterName = "PDF-Datei";

struct PrinterEntry {
  std::string name;
  bool pdfFile = false;
  // PDF file printer only: the file every document goes to. Empty: a save
  // dialog asks when a document begins, proposing the job title as name.
  std::string outputFile;
};

struct PrinterList {
  std::vector<PrinterEntry> printers;
  int defaultIndex = -1;  // -1: no default printer

  // A list holding only the PDF file printer, as its default.
  static PrinterList PdfOnly(std::string outputFile = {});
};

// The system's print queues in the toolkit's order, then the PDF file
// printer. The default is the system's default queue; without one the PDF
// printer, so a print never fails for want of a default.
PrinterList SystemPrinters();

// The list that new printer objects use: the one installed by
// SetPrinterList, otherwise SystemPrinters().
PrinterList AvailablePrinters();

// Installs a list in place of the system's (std::nullopt: back to the
// system's). The shared printer object is made anew on the next use.
void SetPrinterList(std::optional<PrinterList> list);

}  // namespace ui
