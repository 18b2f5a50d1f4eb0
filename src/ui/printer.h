#pragma once
// A printer object: one printer of the printer list at a time, its settings,
// and a print document drawn page by page through a ui::Canvas.
//
// Settings and metrics need a printer: on an empty list (or a list without
// a default) they throw PrinterError "Zur Zeit ist kein Standard-Drucker
// gewählt". Selecting a printer starts it with its driver's defaults.
// Settings change only while no document is open; a setting the printer
// does not support (copies on the PDF printer, say) is left as it is.
//
// Device units are the printer's pixels. The page canvas has its origin at
// the corner of the printable area; PrintableOffset() tells how far that
// lies from the paper's corner.
//
// The PDF file printer writes through a PDF writer of its own and never
// asks the print system anything, so printing to a file costs no print
// system and works where none runs.

#include <memory>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/printer_list.h"
#include "ui/printer_paper.h"

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace ui {

class PainterCanvas;

enum class Orientation { Portrait, Landscape };

class Printer {
 public:
  // Bound to the default printer of the list (none when it has no default).
  explicit Printer(PrinterList list = AvailablePrinters());
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // ---- Choice of printer -------------------------------------------------

  const std::vector<PrinterEntry>& Printers() const { return list_.printers; }
  // The selected printer's index; -1 when there is none.
  int Index() const { return index_; }
  bool HasPrinter() const { return index_ >= 0; }
  // Selects a printer with its driver's default settings; -1 selects the
  // default printer. Not while a document is open.
  void Select(int index);
  const PrinterEntry& Current() const;

  // ---- Settings -----------------------------------------------------------

  Orientation GetOrientation() const;
  void SetOrientation(Orientation orientation);

  // Paper by paper code (see printer_paper.h): 0 when the
  // printer's paper is none of the known sizes, 256 for a custom paper.
  int PaperCode() const;
  // A known code the printer supports; other codes change nothing.
  void SetPaperCode(int code);
  // A custom paper, portrait width and length in millimetres, when the
  // printer takes custom sizes.
  void SetCustomPaper(double widthMm, double lengthMm);
  bool SupportsCustomPaper() const;
  // The known codes the printer feeds, ascending.
  std::vector<int> SupportedPaperCodes() const;
  bool SupportsPaperCode(int code) const;

  bool SupportsCopies() const;
  int Copies() const;
  void SetCopies(int copies);

  bool SupportsDuplex() const;
  bool Duplex() const;
  // On: both sides, turned at the short edge.
  void SetDuplex(bool on);

  // The paper source ("output bin") by its code: 1 the upper or
  // only tray, 2 lower, 3 middle, 4 manual, 5 envelope, 6 manual envelope,
  // 7 automatic, 8 tractor, 9 small format, 10 large format, 11 large
  // capacity, 14 cassette, 15 form source. The PDF printer has none.
  bool SupportsPaperSource() const;
  int PaperSource() const;
  // Unknown codes are ignored.
  void SetPaperSource(int code);

  // ---- Device metrics (printer pixels, following the orientation) ---------

  int PixelsPerInchX() const;
  int PixelsPerInchY() const;
  // The printable area: the page canvas' extent.
  Size PageSize() const;
  // The whole sheet.
  Size PhysicalPageSize() const;
  // From the sheet's corner to the printable area's corner.
  Point PrintableOffset() const;

  // ---- The print document ---------------------------------------------------

  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Title() const { return title_; }

  // The PDF file printer without a preset file asks here where the document
  // goes (the title with ".pdf", in the documents folder when there is one,
  // else in the home folder, is the proposed name). False when the user
  // cancelled: the caller then prints nothing and reports nothing. Other
  // printers need no answer and return true at once. Called before any work
  // of a print starts; BeginDoc never asks.
  bool ChooseOutputFile();

  // Opens the document with the title as the job name; the first page is
  // the current page. On the PDF file printer the file must be chosen first
  // (a preset file counts as chosen); a file that cannot be written throws
  // PrinterError "Die PDF-Datei <name> kann nicht geschrieben werden:
  // <reason>" before anything is opened, as does EndDoc when the file
  // could not be finished.
  void BeginDoc();
  // Ends the current page and starts the next one.
  void NewPage();
  // Finishes the document and hands it to the printer (or the file).
  void EndDoc();
  // Drops the document: the job is cancelled, a PDF file removed. Does
  // nothing when no document is open.
  void Abort();
  bool Printing() const { return canvas_ != nullptr; }

  // The canvas of the current page; only while printing. Its state (pen,
  // font, mapping, ...) carries over to the next page.
  Canvas& PageCanvas();

 private:
  // The selected printer's paint device; throws when there is none.
  QPagedPaintDevice& Device() const;
  // The print queue's device; only when a queue, not the PDF printer, is
  // selected.
  QPrinter& Queue() const;
  bool PdfFile() const { return Current().pdfFile; }
  void RequireIdle() const;
  void RequirePrinting() const;

  PrinterList list_;
  int index_ = -1;
  // One of the two, after the selected printer: a print queue, or the PDF
  // writer that holds the PDF printer's page setup and, while a document
  // is open, writes its file.
  std::unique_ptr<QPrinter> queue_;
  std::unique_ptr<QPdfWriter> pdf_;
  std::string title_;
  std::string outputFile_;  // the PDF file of the coming or open document
  std::unique_ptr<PainterCanvas> canvas_;  // open while a document is
};

// The program's printer object: the one the print dialog sets up and the
// chart prints on. Made on first use from AvailablePrinters().
Printer& SharedPrinter();
// Drops the shared printer object; the next use makes it anew.
void ResetSharedPrinter();

}  // namespace ui
