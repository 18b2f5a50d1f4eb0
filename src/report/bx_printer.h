#pragma once
// TBXPrinter, the page store: what a report run draws into, and where the
// preview reads the finished pages from.
//
// Two destinations. Screen: each page is recorded as a ui::Picture and kept
// in the page list (memory first, a temporary file beyond 100000 bytes),
// optionally compressed. Printer: pages inside the page range go straight
// onto the printer's page canvas; pages outside it are drawn into a picture
// that is thrown away.
//
// The store also owns the mapping from native units (tenths of a
// millimetre) to device pixels, the printer settings, the report file (save
// and a checked load), and printing the stored pages again.
//
// Status runs ready -> busy (BeginDoc) -> finished (EndDoc, AbortDoc or a
// load). Everything runs on the user-interface thread.
//
// A page that cannot be stored (the temporary file fails) ends the run with
// ReportFileError from NewPage or EndDoc. The page is not counted, the pages
// before it stay readable, and the store keeps that Failure: it stays busy
// (never finished), refuses further pages and refuses to be saved.
//
// A store is shared (std::shared_ptr): the report holds the store of its
// current run, an open preview the store it shows, so the report can start a
// new run on a new store while the preview keeps its pages. The store lives
// until the last holder lets go, and takes its temporary file with it.

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "report/page.h"
#include "report/page_list.h"
#include "report/printer_settings.h"
#include "report/progress_receiver.h"
#include "ui/picture.h"
#include "ui/printer.h"
#include "ui/recording_canvas.h"

namespace report {

class TBXExportFilter;

enum class TBXDestination { Screen = 0, Printer = 1 };
enum class TBXPrinterStatus { Ready = 0, Busy = 1, Finished = 2 };

inline constexpr const char* kPrinterNotReady = "BXPrinter not ready";
inline constexpr const char* kIllegalNewPage = "Illegal call to NewPage";
// The stream of a page list stays in memory up to this many bytes.
inline constexpr size_t kPageMemoryLimit = 100000;

// What the report attaches to its page store; each one is optional.
struct TBXPrinterActions {
  std::function<void()> afterPreview;
  std::function<void()> afterPrint;
  // Printing from the preview (a running report prints itself again).
  std::function<void()> print;
  std::function<void()> printerSetup;
  // Export through a filter made for the chosen file (the report runs once
  // more and hands the filter its texts).
  std::function<void(TBXExportFilter& filter)> exportTo;
  // Shows the pages in place of the standard preview window.
  std::function<void()> onPreview;
};

class TBXPrinter {
 public:
  // The printer object is made from `printers` (the platform's list unless a
  // test installs another); its settings are read once here.
  explicit TBXPrinter(TBXDestination destination, ui::PrinterList printers = ui::AvailablePrinters());
  ~TBXPrinter();
  TBXPrinter(const TBXPrinter&) = delete;
  TBXPrinter& operator=(const TBXPrinter&) = delete;

  // ---- State -------------------------------------------------------------

  TBXDestination Destination() const { return destination_; }
  TBXPrinterStatus Status() const { return status_; }
  bool Cancelled() const { return cancelled_; }
  // Pages begun so far; the page being drawn counts.
  int PageCount() const { return pageCount_; }
  int LastFinishedPage() const { return lastFinished_; }
  int Progress() const { return progress_; }
  // Why a page could not be stored; empty while all went well.
  const std::string& Failure() const { return failure_; }
  // Sets the progress (0 to 100) and posts it to the receiver.
  void SetProgress(int percent);

  // ---- Printer and its settings ------------------------------------------

  bool PrinterPresent() const { return printer_.HasPrinter(); }
  ui::Printer& Printer() { return printer_; }
  TPrinterSettings& Settings() { return settings_; }
  // Selects printer `index` (-1: the default) with its driver's defaults and
  // reads the settings again.
  void SelectPrinter(int index);
  void SetPaperSize(TBXPaperSize size) { settings_.SetPaperSize(size); }
  void SetPaperWidth(int native) { settings_.SetPaperWidth(native); }
  void SetPaperLength(int native) { settings_.SetPaperLength(native); }
  void SetOrientation(TBXOrientation orientation) { settings_.SetOrientation(orientation); }
  void SetCopies(int copies) { settings_.SetCopies(copies); }
  void SetOutputBin(TBXBin bin) { settings_.SetOutputBin(bin); }
  // The oriented paper in native units.
  int PaperWidth() const;
  int PaperLength() const;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  // The page range of a print (0: no limit).
  int FirstPage = 0;
  int LastPage = 0;
  // Whether the pages of the next document are stored compressed.
  bool Compression = false;
  // Where the pages of the next document go beyond kPageMemoryLimit bytes;
  // the system's temporary folder when empty.
  void SetTemporaryFolder(std::string folder) { temporaryFolder_ = std::move(folder); }
  // Recorded pages measure text with fixed metrics (every character half
  // the font height wide), for exact layout in tests.
  bool FixedTextMetrics = false;

  // ---- Device mapping ----------------------------------------------------
  // A new store maps at the screen's resolution, so a preview can lay out
  // before the first run; a printer run takes the printer's at BeginDoc.

  long double HorizontalFactor() const { return horizontalFactor_; }
  long double VerticalFactor() const { return verticalFactor_; }
  int LeftOffset() const { return leftOffset_; }
  int TopOffset() const { return topOffset_; }
  // Native positions and lengths to device pixels, halves to even.
  int DeviceX(long double x) const;
  int DeviceY(long double y) const;
  int DeviceWidth(long double w) const;
  int DeviceHeight(long double h) const;

  // ---- The document --------------------------------------------------------

  // Asks where the document goes when the store prints to the PDF file
  // printer and no file is preset; the job title gives the proposed name.
  // False when the user cancelled: the caller then runs nothing and reports
  // nothing. Called before a run, as BeginDoc never asks; true at once for
  // the screen, other printers and a store without a printer.
  bool ChooseOutputFile();
  // Throws PrinterError "BXPrinter not ready" unless the status is ready.
  void BeginDoc();
  // Throws PrinterError "Illegal call to NewPage" unless a document is open.
  void NewPage();
  void EndDoc();
  void AbortDoc();
  // The run stops at its next check.
  void Cancel() { cancelled_ = true; }
  // The canvas of the page being drawn; null when no page is open.
  ui::Canvas* PageCanvas() { return canvas_; }

  // ---- Preview and stored pages ----------------------------------------------

  TBXPrinterActions& Actions() { return actions_; }
  // The receiver of the posted progress calls; nullptr for none. A receiver
  // that is destroyed leaves the store by itself.
  void SetReceiver(TBXProgressReceiver* receiver);
  TBXProgressReceiver* Receiver() const { return receiver_ ? receiver_->receiver : nullptr; }
  bool ShowingPreview() const { return showingPreview_; }
  // Going from true to false cancels a running document and calls the
  // after-preview handler.
  void SetShowingPreview(bool showing);
  // Calls the OnPreview replacement; false when none is attached (the
  // caller then opens the standard preview window).
  bool ShowPreview();

  // Page n while busy or finished; nothing outside 1 .. page count, for the
  // page still being drawn, and for a page that cannot be read (a loaded
  // file changed or damaged on disk afterwards). Never throws, as the
  // preview asks from its paint; the reason of the first unreadable page is
  // kept for TakeReadError, and a page found unreadable is not read again.
  std::optional<ui::Picture> GetPage(int n);
  // Why a page could not be read, handed out once: empty afterwards, and
  // while every page read well.
  std::string TakeReadError();

  // File names are UTF-8.
  // Saves the finished pages as a report file ("BXP"); throws
  // ReportFileError when the store is not finished or the file cannot be
  // written (an existing file then stays as it was).
  void SaveToFile(const std::string& fileName);
  // Loads a report file. The whole file is checked first; a damaged or
  // foreign one is refused with ReportFileError and the store keeps what it
  // had.
  void LoadFromFile(const std::string& fileName);
  // Prints the stored pages, each stretched over the printable area; calls
  // the print action instead when one is attached.
  void PrintStoredPages();

 private:
  bool InPageRange(int page) const;
  // Completes the open page: stored (screen), or handed on / dropped
  // (printer).
  void FinishOpenPage();
  void OpenRecordingPage();
  void PostPageFinished(int page);
  // Queues `call` for the receiver as it is now; it runs from the event loop
  // when that receiver still exists, and not at all once the store is gone.
  void PostToReceiver(std::function<void(TBXProgressReceiver&)> call);
  void Reset();
  void SetScreenFactors();

  TBXDestination destination_;
  TBXPrinterStatus status_ = TBXPrinterStatus::Ready;
  bool cancelled_ = false;
  int pageCount_ = 0;
  int lastFinished_ = 0;
  int progress_ = 0;
  long double horizontalFactor_ = 0;
  long double verticalFactor_ = 0;
  int leftOffset_ = 0;
  int topOffset_ = 0;
  ui::Printer printer_;
  TPrinterSettings settings_;
  std::string title_;
  std::string temporaryFolder_;
  std::string failure_;
  std::set<int> unreadable_;
  std::string readError_;
  bool readErrorReported_ = false;
  std::unique_ptr<TBXPageList> pages_;
  std::unique_ptr<ui::RecordingCanvas> recorder_;
  ui::Canvas* canvas_ = nullptr;
  bool showingPreview_ = false;
  std::shared_ptr<TBXProgressReceiver::Link> receiver_;
  // The object the queued calls are posted to; they die with it.
  std::unique_ptr<QObject> poster_;
  TBXPrinterActions actions_;
};

}  // namespace report
