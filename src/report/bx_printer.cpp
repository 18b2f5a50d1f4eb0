/*
 * Stores the pages a report run draws, and shows or prints them. BeginDoc opens a document, each
 * NewPage closes the open page and opens the next, and EndDoc or AbortDoc ends the document. On
 * the screen, each page is recorded on a RecordingCanvas and its serialized picture is added to
 * the page list. On a printer, pages in range draw on the printer's canvas and the rest on a
 * recording that is dropped. Progress and finished pages reach the receiver as queued calls, while
 * GetPage, SaveToFile, LoadFromFile and PrintStoredPages work on the stored list.
 */
#include "report/bx_printer.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "base/rounding.h"
#include "report/errors.h"
#include "report/stream.h"

namespace report {

// printer_ is declared before settings_, so it exists when settings_ takes its address. The screen
// factors set here hold until BeginDoc.
TBXPrinter::TBXPrinter(TBXDestination destination, ui::PrinterList printers)
    : destination_(destination),
      printer_(std::move(printers)),
      settings_(&printer_),
      poster_(std::make_unique<QObject>()) {
  settings_.ReadFromPrinter();
  SetScreenFactors();
}

TBXPrinter::~TBXPrinter() {
  try {
    Reset();
  } catch (...) {
    // Releasing the store must not throw; the temporary file goes with it.
  }
}

void TBXPrinter::SetReceiver(TBXProgressReceiver* receiver) {
  // Only the receiver's shared link is kept. Queued calls check link->receiver when they run, so a
  // receiver that is gone by then gets nothing.
  receiver_ = receiver != nullptr ? receiver->ReceiverLink() : nullptr;
}

void TBXPrinter::PostToReceiver(std::function<void(TBXProgressReceiver&)> call) {
  if (Receiver() == nullptr) {
    return;
  }
  // Each call is queued on poster_, which the store owns, so nothing posted runs once the store is
  // destroyed.
  QMetaObject::invokeMethod(
      poster_.get(),
      [link = receiver_, call = std::move(call)] {
        if (link->receiver != nullptr) {
          call(*link->receiver);
        }
      },
      Qt::QueuedConnection);
}

void TBXPrinter::SetProgress(int percent) {
  // Out-of-range values are clamped, so 150 posts 100.
  progress_ = std::clamp(percent, 0, 100);
  PostToReceiver([value = progress_](TBXProgressReceiver& receiver) { receiver.ProgressUpdate(value); });
}

void TBXPrinter::PostPageFinished(int page) {
  PostToReceiver([page](TBXProgressReceiver& receiver) { receiver.PageFinished(page); });
}

bool TBXPrinter::ChooseOutputFile() {
  if (destination_ != TBXDestination::Printer || !PrinterPresent()) {
    return true;
  }
  printer_.SetTitle(title_);
  return printer_.ChooseOutputFile();
}

void TBXPrinter::SelectPrinter(int index) {
  if (PrinterPresent()) {
    printer_.Select(index);
    settings_.ReadFromPrinter();
  }
}

int TBXPrinter::PaperWidth() const {
  const bool landscape = settings_.Orientation() == TBXOrientation::poLandscape;
  if (const auto table = PaperTableSize(settings_.PaperSize())) {
    // Table sizes are in millimetres and are multiplied by 10 for native units. A 210 × 297 mm
    // entry gives a width of 2100 upright and 2970 in landscape.
    return base::RoundHalfEven<int>((landscape ? table->lengthMM : table->widthMM) * 10);
  }
  return landscape ? settings_.PaperLength() : settings_.PaperWidth();
}

int TBXPrinter::PaperLength() const {
  const bool landscape = settings_.Orientation() == TBXOrientation::poLandscape;
  if (const auto table = PaperTableSize(settings_.PaperSize())) {
    return base::RoundHalfEven<int>((landscape ? table->widthMM : table->lengthMM) * 10);
  }
  return landscape ? settings_.PaperWidth() : settings_.PaperLength();
}

int TBXPrinter::DeviceX(long double x) const {
  // The printer's unprintable offset is taken off first. At 600 pixels per inch the factor is
  // 600/254, so 254 native units (one inch) become 600 pixels.
  return base::RoundHalfEven<int>((x - leftOffset_) * horizontalFactor_);
}

int TBXPrinter::DeviceY(long double y) const {
  return base::RoundHalfEven<int>((y - topOffset_) * verticalFactor_);
}

int TBXPrinter::DeviceWidth(long double w) const {
  return base::RoundHalfEven<int>(w * horizontalFactor_);
}

int TBXPrinter::DeviceHeight(long double h) const {
  return base::RoundHalfEven<int>(h * verticalFactor_);
}

void TBXPrinter::SetScreenFactors() {
  horizontalFactor_ = kScreenPixelsPerInch / 254.0L;
  verticalFactor_ = horizontalFactor_;
}

bool TBXPrinter::InPageRange(int page) const {
  // A value of 0 or less leaves that end open; FirstPage 3 with LastPage 0 takes page 3 onward.
  return (FirstPage <= 0 || page >= FirstPage) && (LastPage <= 0 || page <= LastPage);
}

void TBXPrinter::BeginDoc() {
  // Checked first: a document that is still open keeps its page.
  if (status_ != TBXPrinterStatus::Ready) {
    throw PrinterError(kPrinterNotReady);
  }
  // Per-document state is cleared here. Only a printer destination uses the printer's unprintable
  // offsets.
  recorder_.reset();
  canvas_ = nullptr;
  lastFinished_ = 0;
  cancelled_ = false;
  if (destination_ == TBXDestination::Printer) {
    settings_.ApplyToPrinter();
    leftOffset_ = settings_.LeftOffset();
    topOffset_ = settings_.TopOffset();
  } else {
    leftOffset_ = 0;
    topOffset_ = 0;
  }
  pageCount_ = 0;
  if (destination_ == TBXDestination::Screen) {
    // A new page list is made for each document, so earlier stored pages go. Compression is read
    // at this point.
    pages_ = std::make_unique<TBXPageList>(std::make_unique<TBXStream>(kPageMemoryLimit, temporaryFolder_),
                                           Compression);
    SetScreenFactors();
  } else if (PrinterPresent()) {
    horizontalFactor_ = printer_.PixelsPerInchX() / 254.0L;
    verticalFactor_ = printer_.PixelsPerInchY() / 254.0L;
  } else {
    SetScreenFactors();
  }
  status_ = TBXPrinterStatus::Busy;
}

void TBXPrinter::OpenRecordingPage() {
  ui::RecordingCanvas::Options options;
  options.width = DeviceWidth(PaperWidth());
  options.height = DeviceHeight(PaperLength());
  if (FixedTextMetrics) {
    options.fixedMetrics = ui::FixedTextMetrics{};
  }
  recorder_ = std::make_unique<ui::RecordingCanvas>(options);
  canvas_ = recorder_.get();
}

void TBXPrinter::FinishOpenPage() {
  if (canvas_ == nullptr) {
    return;
  }
  if (destination_ == TBXDestination::Screen && recorder_) {
    // The recorder is moved out and the canvas cleared before storing. After a failure, no page is
    // open and the count matches the list.
    const std::unique_ptr<ui::RecordingCanvas> recorder = std::move(recorder_);
    canvas_ = nullptr;
    try {
      pages_->Add(recorder->Finish().Serialize());
    } catch (const base::Error& error) {
      // The page is not stored, so it does not count; the pages before it
      // stay readable, but this document can no longer be finished.
      pageCount_ = pages_->PageCount();
      failure_ = error.Message();
      throw;
    }
  }
  // A printer page inside the range stays on the printer until the next
  // page or the end of the document moves it on.
  recorder_.reset();
  canvas_ = nullptr;
}

void TBXPrinter::NewPage() {
  if (status_ != TBXPrinterStatus::Busy) {
    throw PrinterError(kIllegalNewPage);
  }
  if (!failure_.empty()) {
    throw ReportFileError(failure_);
  }
  if (canvas_ != nullptr) {
    FinishOpenPage();
    // The number of the page just finished goes to the receiver.
    PostPageFinished(++lastFinished_);
  }
  ++pageCount_;
  // The range counts pages begun. With a range of 3 to 4 out of 5, pages 1, 2 and 5 are drawn on
  // recordings and dropped. Page 3 begins the printer's document and page 4 adds a page to it.
  if (destination_ == TBXDestination::Screen || !InPageRange(pageCount_) || !PrinterPresent()) {
    OpenRecordingPage();
    return;
  }
  if (printer_.Printing()) {
    printer_.NewPage();
  } else {
    printer_.SetTitle(title_);
    printer_.BeginDoc();
  }
  canvas_ = &printer_.PageCanvas();
}

void TBXPrinter::EndDoc() {
  // After a storage failure nothing happens here, so the store stays busy and cannot be saved.
  if (status_ != TBXPrinterStatus::Busy || !failure_.empty()) {
    return;
  }
  const bool pageOpen = canvas_ != nullptr;
  FinishOpenPage();
  status_ = TBXPrinterStatus::Finished;
  if (destination_ == TBXDestination::Printer && printer_.Printing()) {
    printer_.EndDoc();
  }
  // Only a page still open adds to the count, and the last number is posted either way.
  if (pageOpen) {
    ++lastFinished_;
  }
  PostPageFinished(lastFinished_);
  if (destination_ == TBXDestination::Screen) {
    pages_->WriteHeader();
  } else if (actions_.afterPrint) {
    actions_.afterPrint();
  }
}

void TBXPrinter::AbortDoc() {
  if (status_ != TBXPrinterStatus::Busy) {
    return;
  }
  if (!failure_.empty()) {
    // Nothing more is stored, and the document stays unfinished.
    recorder_.reset();
    canvas_ = nullptr;
    return;
  }
  status_ = TBXPrinterStatus::Finished;
  // A printer job is aborted with its pages. A screen document keeps its pages, the open page
  // included, and its header is written as at EndDoc.
  if (destination_ == TBXDestination::Printer) {
    recorder_.reset();
    canvas_ = nullptr;
    printer_.Abort();
    return;
  }
  if (canvas_ != nullptr) {
    FinishOpenPage();
    ++lastFinished_;
  }
  pages_->WriteHeader();
}

void TBXPrinter::SetShowingPreview(bool showing) {
  if (showingPreview_ && !showing) {
    if (status_ == TBXPrinterStatus::Busy) {
      Cancel();
    }
    if (actions_.afterPreview) {
      actions_.afterPreview();
    }
  }
  showingPreview_ = showing;
}

bool TBXPrinter::ShowPreview() {
  if (!actions_.onPreview) {
    return false;
  }
  actions_.onPreview();
  return true;
}

std::optional<ui::Picture> TBXPrinter::GetPage(int n) {
  // The Ready status means there is no document and so no pages. A page found unreadable once
  // returns nothing without being read again.
  if (status_ == TBXPrinterStatus::Ready || pages_ == nullptr || n < 1 || n > pageCount_ || unreadable_.contains(n)) {
    return std::nullopt;
  }
  try {
    const auto bytes = pages_->Get(n);
    if (!bytes) {
      return std::nullopt;
    }
    return ui::Picture::Parse(*bytes);
  } catch (const base::Error& error) {
    unreadable_.insert(n);
    // Only the first failure is kept, and none is kept once a failure has been handed out, until
    // Reset.
    if (readError_.empty() && !readErrorReported_) {
      readError_ = "Seite " + std::to_string(n) + " kann nicht gelesen werden: " + error.Message();
    }
    return std::nullopt;
  }
}

std::string TBXPrinter::TakeReadError() {
  if (!readError_.empty()) {
    readErrorReported_ = true;
  }
  return std::exchange(readError_, {});
}

void TBXPrinter::Reset() {
  if (status_ == TBXPrinterStatus::Busy) {
    Cancel();
  }
  recorder_.reset();
  canvas_ = nullptr;
  if (printer_.Printing()) {
    printer_.Abort();
  }
  pages_.reset();
  pageCount_ = 0;
  lastFinished_ = 0;
  failure_.clear();
  unreadable_.clear();
  readError_.clear();
  readErrorReported_ = false;
  status_ = TBXPrinterStatus::Ready;
}

void TBXPrinter::SaveToFile(const std::string& fileName) {
  if (!failure_.empty()) {
    throw ReportFileError("Der Bericht ist unvollständig und kann nicht gespeichert werden: " + failure_);
  }
  if (status_ != TBXPrinterStatus::Finished || pages_ == nullptr) {
    throw ReportFileError("Der Bericht ist noch nicht fertig und kann nicht gespeichert werden");
  }
  pages_->Save(fileName);
}

void TBXPrinter::LoadFromFile(const std::string& fileName) {
  // Check everything before the store lets go of what it shows now.
  // Of page 1 only the size is kept, so that the load holds one page at a
  // time.
  std::optional<ui::Size> firstPage;
  // TBXPageList::Open parses every page through the callback before anything changes, so a throw
  // there leaves the current pages, status and settings as they were. Only the first page's size
  // is kept.
  auto loaded = TBXPageList::Open(std::make_unique<TBXStream>(fileName), [&firstPage](std::span<const uint8_t> page) {
    const ui::Picture picture = ui::Picture::Parse(page);
    if (!firstPage) {
      firstPage = ui::Size{picture.Width(), picture.Height()};
    }
  });
  if (status_ != TBXPrinterStatus::Ready) {
    Reset();
  }
  pages_ = std::move(loaded);
  pageCount_ = pages_->PageCount();
  lastFinished_ = pageCount_;
  SetScreenFactors();
  leftOffset_ = 0;
  topOffset_ = 0;
  if (firstPage) {
    // Sizes in units of 4 mm; later table entries win, so an A4 page reads
    // as A4Small and a letter page as Note.
    const int64_t w4 = base::TruncToward0(firstPage->width / horizontalFactor_ * 0.025L);
    const int64_t h4 = base::TruncToward0(firstPage->height / verticalFactor_ * 0.025L);
    for (int i = kFirstTableSize; i <= kLastTableSize; ++i) {
      const auto size = static_cast<TBXPaperSize>(i);
      const PaperDimensions table = *PaperTableSize(size);
      const int64_t tw = base::TruncToward0(table.widthMM * 0.25L);
      const int64_t tl = base::TruncToward0(table.lengthMM * 0.25L);
      if (w4 == tw && h4 == tl) {
        settings_.TakeLoadedPaper(size, TBXOrientation::poPortrait);
      } else if (w4 == tl && h4 == tw) {
        settings_.TakeLoadedPaper(size, TBXOrientation::poLandscape);
      }
    }
  }
  status_ = TBXPrinterStatus::Finished;
  // These actions are dropped for loaded pages.
  actions_.print = nullptr;
  actions_.printerSetup = nullptr;
  actions_.exportTo = nullptr;
}

void TBXPrinter::PrintStoredPages() {
  if (actions_.print) {
    actions_.print();
    return;
  }
  // Without a print action, only finished pages print, and only when a printer is present.
  if (status_ != TBXPrinterStatus::Finished || !PrinterPresent()) {
    return;
  }
  printer_.SetTitle(title_);
  if (printer_.Printing()) {
    printer_.Abort();
  }
  if (!printer_.ChooseOutputFile()) {
    return;
  }
  printer_.BeginDoc();
  try {
    for (int i = 1; i <= pageCount_; ++i) {
      // Events run between pages so that Cancel can stop the job, which is then aborted.
      QCoreApplication::processEvents();
      if (cancelled_) {
        printer_.Abort();
        break;
      }
      // An unreadable page is left blank. The page break still follows every page except the last.
      if (const auto page = GetPage(i)) {
        const ui::Size area = printer_.PageSize();
        page->Replay(printer_.PageCanvas(), {0, 0, area.width, area.height});
      }
      if (i < pageCount_) {
        printer_.NewPage();
      }
    }
  } catch (...) {
    // On a throw, the printer document is ended before the error is thrown on.
    if (printer_.Printing()) {
      printer_.EndDoc();
    }
    throw;
  }
  if (printer_.Printing()) {
    printer_.EndDoc();
  }
}

}  // namespace report
