/*
 * Builds printer lists from the toolkit's print queues plus the PDF file printer, or hands out a
 * list installed in their place.
 */
#include "ui/printer_list.h"

#include <QPrinterInfo>

#include "ui/printer.h"

namespace ui {
namespace {

// Empty until SetPrinterList installs a list; while empty, AvailablePrinters asks the system
// afresh on every call.
std::optional<PrinterList>& InstalledList() {
  static std::optional<PrinterList> list;
  return list;
}

}  // namespace

PrinterList PrinterList::PdfOnly(std::string outputFile) {
  return {{{kPdfPrinterName, true, std::move(outputFile)}}, 0};
}

PrinterList SystemPrinters() {
  PrinterList list;
  const QString defaultName = QPrinterInfo::defaultPrinterName();
  for (const QString& name : QPrinterInfo::availablePrinterNames()) {
    if (name == defaultName) {
      // Taken before the push, so it is the index the matching entry is about to get.
      list.defaultIndex = static_cast<int>(list.printers.size());
    }
    list.printers.push_back({name.toStdString(), false, {}});
  }
  list.printers.push_back({kPdfPrinterName, true, {}});
  if (list.defaultIndex < 0) {
    // No queue matched the default name, so the PDF printer, last in the list, becomes the
    // default: with two queues, index 2.
    list.defaultIndex = static_cast<int>(list.printers.size()) - 1;
  }
  return list;
}

PrinterList AvailablePrinters() {
  return InstalledList() ? *InstalledList() : SystemPrinters();
}

void SetPrinterList(std::optional<PrinterList> list) {
  InstalledList() = std::move(list);
  // The shared printer holds its own copy of the list it was made from, so it is dropped to pick
  // up this one.
  ResetSharedPrinter();
}

}  // namespace ui
