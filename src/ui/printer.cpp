#include "ui/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "base/rounding.h"
#include "base/safe_file.h"
#include "ui/file_dialog.h"
#include "ui/painter_canvas.h"
#include "ui/printer_error.h"

namespace ui {
namespace {

// A PDF page is drawn at this resolution: fine enough for print, small
// enough that page coordinates stay far from integer limits.
constexpr int kPdfPixelsPerInch = 600;

// The paper source the PDF printer reports: it has none to choose, and says
// it takes the paper automatically.
constexpr int kAutomaticPaperSource = 7;

// Our codes of the paper sources, in the order of Qt's enumeration
// (the upper tray is Qt's only one).
constexpr std::array<std::pair<QPrinter::PaperSource, int>, 13> kPaperSources{{
    {QPrinter::OnlyOne, 1},
    {QPrinter::Lower, 2},
    {QPrinter::Middle, 3},
    {QPrinter::Manual, 4},
    {QPrinter::Envelope, 5},
    {QPrinter::EnvelopeManual, 6},
    {QPrinter::Auto, 7},
    {QPrinter::Tractor, 8},
    {QPrinter::SmallFormat, 9},
    {QPrinter::LargeFormat, 10},
    {QPrinter::LargeCapacity, 11},
    {QPrinter::Cassette, 14},
    {QPrinter::FormSource, 15},
}};

std::unique_ptr<QPrinter> MakeQueueDevice(const PrinterEntry& entry) {
  return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(QString::fromStdString(entry.name)),
                                    QPrinter::HighResolution);
}

// The PDF printer's writer with its page setup and resolution; with an
// empty file name it only holds the setup.
std::unique_ptr<QPdfWriter> MakePdfWriter(const QString& file, const QPageLayout& layout) {
  auto writer = std::make_unique<QPdfWriter>(file);
  writer->setResolution(kPdfPixelsPerInch);
  writer->setPageLayout(layout);
  return writer;
}

// The PDF printer's setup before any change: the paper of the user's
// measurement system, and no unprintable border (the page canvas covers
// the sheet).
QPageLayout DefaultPdfLayout() {
  const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageLayout(QPageSize(us ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The job title as a file name in the user's documents folder, or in the
// home folder when there is no documents folder; characters a file name
// cannot hold become "_".
QString ProposedPdfName(const std::string& title) {
  QString name = QString::fromStdString(title).trimmed();
  for (QChar& c : name) {
    if (c == u'/' || c == u'\\' || c.unicode() < 0x20) {
      c = u'_';
    }
  }
  name = (name.isEmpty() ? QStringLiteral("Dokument") : name) + QStringLiteral(".pdf");
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString folder = !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
  return QDir(folder).filePath(name);
}

[[noreturn]] void ThrowPdfFileError(const std::string& file, const std::string& reason) {
  throw PrinterError("Die PDF-Datei " + file + " kann nicht geschrieben werden: " + reason);
}

// The reason of a file error the toolkit reports without one.
std::string LastFileErrorReason() {
  return base::FileErrorReason(errno != 0 ? errno : EIO);
}

// Why the PDF file cannot be written, or empty when it can. Asked before the
// painter opens the file, so that a failure we report leaves no warning of
// the toolkit on the console, and a pipe or a device is never opened.
std::string PdfFileProblem(const std::string& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) {
    if (std::string refusal = base::OverwriteRefusal(info.st_mode); !refusal.empty()) {
      return refusal;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
      return base::FileErrorReason(errno);
    }
    ::close(fd);
    return {};
  }
  if (errno != ENOENT) {
    return base::FileErrorReason(errno);
  }
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    return base::FileErrorReason(errno);
  }
  ::close(fd);
  ::unlink(file.c_str());
  return {};
}

}  // namespace

Printer::Printer(PrinterList list) : list_(std::move(list)) { Select(-1); }

Printer::~Printer() { Abort(); }

void Printer::Select(int index) {
  RequireIdle();
  const int count = static_cast<int>(list_.printers.size());
  if (index != -1 && (index < 0 || index >= count)) {
    throw PrinterError(kPrinterIndexOutOfRange);
  }
  const int chosen = index == -1 ? list_.defaultIndex : index;
  queue_.reset();
  pdf_.reset();
  if (chosen >= 0 && chosen < count) {
    index_ = chosen;
    const PrinterEntry& entry = list_.printers[static_cast<size_t>(chosen)];
    if (entry.pdfFile) {
      pdf_ = MakePdfWriter(QString(), DefaultPdfLayout());
    } else {
      queue_ = MakeQueueDevice(entry);
    }
  } else {
    index_ = -1;
  }
  outputFile_.clear();
}

const PrinterEntry& Printer::Current() const {
  if (index_ < 0) {
    throw PrinterError(kNoDefaultPrinter);
  }
  return list_.printers[static_cast<size_t>(index_)];
}

QPagedPaintDevice& Printer::Device() const {
  if (index_ < 0) {
    throw PrinterError(kNoDefaultPrinter);
  }
  if (pdf_) {
    return *pdf_;
  }
  return Queue();
}

QPrinter& Printer::Queue() const {
  if (!queue_->isValid()) {
    // A queue that has gone since the list was read.
    throw PrinterError(kPrinterOperationUnavailable);
  }
  return *queue_;
}

void Printer::RequireIdle() const {
  if (Printing()) {
    throw PrinterError(kPrinterBusy);
  }
}

void Printer::RequirePrinting() const {
  if (!Printing()) {
    throw PrinterError(kPrinterNotPrinting);
  }
}

// ---- Settings ---------------------------------------------------------------

Orientation Printer::GetOrientation() const {
  return Device().pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                        : Orientation::Portrait;
}

void Printer::SetOrientation(Orientation orientation) {
  QPagedPaintDevice& device = Device();
  RequireIdle();
  device.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
}

int Printer::PaperCode() const {
  const QPageSize pageSize = Device().pageLayout().pageSize();
  const int code = PaperCodeOfPageSize(pageSize);
  return code == kDefaultPaperCode && pageSize.id() == QPageSize::Custom ? kCustomPaperCode : code;
}

void Printer::SetPaperCode(int code) {
  QPagedPaintDevice& device = Device();
  RequireIdle();
  if (SupportsPaperCode(code)) {
    device.setPageSize(PageSizeOfPaperCode(code));
  }
}

bool Printer::SupportsCustomPaper() const {
  Device();
  return PdfFile() || QPrinterInfo(Queue()).supportsCustomPageSizes();
}

void Printer::SetCustomPaper(double widthMm, double lengthMm) {
  QPagedPaintDevice& device = Device();
  RequireIdle();
  if (SupportsCustomPaper() && widthMm > 0 && lengthMm > 0) {
    device.setPageSize(QPageSize(QSizeF(widthMm, lengthMm), QPageSize::Millimeter, QString(),
                                 QPageSize::ExactMatch));
  }
}

std::vector<int> Printer::SupportedPaperCodes() const {
  Device();
  const bool pdf = PdfFile();
  std::vector<int> codes;
  const QList<QPageSize> fed = pdf ? QList<QPageSize>() : QPrinterInfo(Queue()).supportedPageSizes();
  for (int code = kFirstPaperCode; code <= kLastPaperCode; ++code) {
    const QPageSize pageSize = PageSizeOfPaperCode(code);
    if (pdf || std::any_of(fed.begin(), fed.end(), [&](const QPageSize& size) {
          return size.isEquivalentTo(pageSize);
        })) {
      codes.push_back(code);
    }
  }
  return codes;
}

bool Printer::SupportsPaperCode(int code) const {
  const std::vector<int> codes = SupportedPaperCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A file is written once: the PDF printer makes one copy, one-sided.
bool Printer::SupportsCopies() const {
  Device();
  return !PdfFile() && Queue().supportsMultipleCopies();
}

int Printer::Copies() const {
  Device();
  return PdfFile() ? 1 : Queue().copyCount();
}

void Printer::SetCopies(int copies) {
  Device();
  RequireIdle();
  if (copies >= 1 && SupportsCopies()) {
    Queue().setCopyCount(copies);
  }
}

bool Printer::SupportsDuplex() const {
  Device();
  return !PdfFile() &&
         QPrinterInfo(Queue()).supportedDuplexModes().contains(QPrinter::DuplexShortSide);
}

bool Printer::Duplex() const {
  Device();
  return !PdfFile() && Queue().duplex() != QPrinter::DuplexNone;
}

void Printer::SetDuplex(bool on) {
  Device();
  RequireIdle();
  if (SupportsDuplex()) {
    Queue().setDuplex(on ? QPrinter::DuplexShortSide : QPrinter::DuplexNone);
  }
}

bool Printer::SupportsPaperSource() const {
  Device();
  return !PdfFile();
}

int Printer::PaperSource() const {
  Device();
  if (PdfFile()) {
    return kAutomaticPaperSource;
  }
  const QPrinter::PaperSource source = Queue().paperSource();
  for (const auto& [qtSource, code] : kPaperSources) {
    if (qtSource == source) {
      return code;
    }
  }
  return kPaperSources.front().second;
}

void Printer::SetPaperSource(int code) {
  Device();
  RequireIdle();
  if (!SupportsPaperSource()) {
    return;
  }
  for (const auto& [qtSource, sourceCode] : kPaperSources) {
    if (sourceCode == code) {
      Queue().setPaperSource(qtSource);
      return;
    }
  }
}

// ---- Device metrics ---------------------------------------------------------------

int Printer::PixelsPerInchX() const { return Device().logicalDpiX(); }

int Printer::PixelsPerInchY() const { return Device().logicalDpiY(); }

Size Printer::PageSize() const {
  const QPagedPaintDevice& device = Device();
  return {device.width(), device.height()};
}

Size Printer::PhysicalPageSize() const {
  const QPagedPaintDevice& device = Device();
  const QRectF paper = PdfFile() ? device.pageLayout().fullRectPixels(device.logicalDpiX())
                                 : Queue().paperRect(QPrinter::DevicePixel);
  return {base::RoundHalfEven<int>(paper.width()), base::RoundHalfEven<int>(paper.height())};
}

Point Printer::PrintableOffset() const {
  // The page rectangle is given in the paper's coordinates.
  const QPagedPaintDevice& device = Device();
  const QRectF page = PdfFile() ? device.pageLayout().paintRectPixels(device.logicalDpiX())
                                : Queue().pageRect(QPrinter::DevicePixel);
  return {base::RoundHalfEven<int>(page.left()), base::RoundHalfEven<int>(page.top())};
}

// ---- The print document --------------------------------------------------------------

bool Printer::ChooseOutputFile() {
  const PrinterEntry& entry = Current();
  if (!entry.pdfFile) {
    return true;
  }
  if (!entry.outputFile.empty()) {
    outputFile_ = entry.outputFile;
    return true;
  }
  FileDialogOptions options;
  options.title = "PDF-Datei speichern";
  options.filter = "PDF-Datei|*.pdf";
  options.defaultExtension = "pdf";
  options.fileName = ProposedPdfName(title_).toStdString();
  options.overwritePrompt = true;
  const std::optional<FileChoice> choice = RunSaveDialog(options);
  if (!choice) {
    return false;
  }
  outputFile_ = choice->fileName;
  return true;
}

void Printer::BeginDoc() {
  Device();
  RequireIdle();
  const bool pdf = PdfFile();
  if (pdf) {
    if (outputFile_.empty()) {
      outputFile_ = Current().outputFile;
    }
    if (outputFile_.empty()) {
      throw PrinterError(kNoPdfFileChosen);
    }
    if (const std::string problem = PdfFileProblem(outputFile_); !problem.empty()) {
      const std::string file = std::exchange(outputFile_, {});
      ThrowPdfFileError(file, problem);
    }
    // A writer of its own for this file, with the setup made so far.
    pdf_ = MakePdfWriter(QString::fromStdString(outputFile_), pdf_->pageLayout());
    pdf_->setTitle(QString::fromStdString(title_));
  } else {
    Queue().setDocName(QString::fromStdString(title_));
  }
  errno = 0;
  auto canvas = std::make_unique<PainterCanvas>(Device());
  if (!canvas->Painter().isActive()) {
    const std::string file = std::exchange(outputFile_, {});
    if (pdf) {
      ThrowPdfFileError(file, LastFileErrorReason());
    }
    throw PrinterError(kPrinterOperationUnavailable);
  }
  canvas_ = std::move(canvas);
}

void Printer::NewPage() {
  RequirePrinting();
  if (!Device().newPage()) {
    throw PrinterError(kPrinterOperationUnavailable);
  }
}

void Printer::EndDoc() {
  RequirePrinting();
  // Ended here rather than by the canvas, to learn whether the output was
  // finished.
  errno = 0;
  const bool ended = canvas_->Painter().end();
  const std::string reason = LastFileErrorReason();
  canvas_.reset();
  const std::string file = std::exchange(outputFile_, {});
  if (!ended) {
    if (PdfFile()) {
      ThrowPdfFileError(file, reason);
    }
    throw PrinterError(kPrinterOperationUnavailable);
  }
}

void Printer::Abort() {
  if (!Printing()) {
    return;
  }
  // A file has no job to cancel: the painter's end finishes it, and it is
  // removed below.
  if (queue_) {
    queue_->abort();
  }
  canvas_.reset();
  if (PdfFile()) {
    // No half document stays behind under the name the user chose.
    QFile::remove(QString::fromStdString(outputFile_));
  }
  outputFile_.clear();
}

Canvas& Printer::PageCanvas() {
  RequirePrinting();
  return *canvas_;
}

// ---- The shared printer object ------------------------------------------------------------

namespace {
std::unique_ptr<Printer>& SharedSlot() {
  static std::unique_ptr<Printer> printer;
  return printer;
}
}  // namespace

Printer& SharedPrinter() {
  std::unique_ptr<Printer>& printer = SharedSlot();
  if (!printer) {
    printer = std::make_unique<Printer>();
  }
  return *printer;
}

void ResetSharedPrinter() { SharedSlot().reset(); }

}  // namespace ui
