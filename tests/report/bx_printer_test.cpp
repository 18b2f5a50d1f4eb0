// The page store: document life cycle and its errors, pages kept for the
// preview, a page range printed to the PDF printer, the report file saved,
// loaded (paper guessed from page 1) and printed again.

#include "report/bx_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "report/errors.h"
#include "support/file_size_limit.h"
#include "support/pdf_tools.h"
#include "support/scripted_file_dialogs.h"
#include "support/test_application.h"

namespace report {
namespace {

// The page's text without the blanks around it.
QString PdfPageText(const QString& pdf, int page) { return testsupport::PdfText(pdf, page).trimmed(); }

// Records, in arrival order, the page numbers and percentages the store delivers to its receiver.
class Receiver : public TBXProgressReceiver {
 public:
  void PageFinished(int page) override { pages.push_back(page); }
  void ProgressUpdate(int percent) override { percents.push_back(percent); }
  std::vector<int> pages;
  std::vector<int> percents;
};

// Each test gets a QApplication and a fresh temporary folder, and Path names a file inside that
// folder.
class PageStore : public ::testing::Test {
 protected:
  void SetUp() override { ui::TestApplication(); }

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  // Runs `pages` pages, each showing its number, into the store.
  static void Run(TBXPrinter& store, int pages) {
    store.BeginDoc();
    for (int page = 1; page <= pages; ++page) {
      store.NewPage();
      ui::Canvas& canvas = *store.PageCanvas();
      canvas.SetFont(ui::MakeFont("Arial", 12));
      canvas.TextOut({store.DeviceX(200), store.DeviceY(200)}, "Seite " + std::to_string(page));
      canvas.Rectangle({store.DeviceX(100), store.DeviceY(100), store.DeviceX(2000), store.DeviceY(2870)});
    }
    store.EndDoc();
  }

  QTemporaryDir dir_;
};

TEST_F(PageStore, LifeCycleAndMisuse) {
  // An empty printer list means no printer is present.
  TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
  EXPECT_FALSE(store.PrinterPresent());
  // NewPage before BeginDoc is refused with kIllegalNewPage.
  try {
    store.NewPage();
    ADD_FAILURE();
  } catch (const PrinterError& error) {
    EXPECT_EQ(error.Message(), kIllegalNewPage);
  }
  store.BeginDoc();
  EXPECT_EQ(store.Status(), TBXPrinterStatus::Busy);
  store.NewPage();
  try {
    store.BeginDoc();
    ADD_FAILURE();
  } catch (const PrinterError& error) {
    EXPECT_EQ(error.Message(), kPrinterNotReady);
  }
  EXPECT_NE(store.PageCanvas(), nullptr);  // the open page survives the refusal
  EXPECT_EQ(store.PageCount(), 1);
  EXPECT_FALSE(store.GetPage(1));  // still being drawn
  store.NewPage();
  // Opening page 2 finishes page 1, which becomes readable.
  EXPECT_TRUE(store.GetPage(1));
  store.EndDoc();
  EXPECT_EQ(store.Status(), TBXPrinterStatus::Finished);
  // A finished store takes neither new pages nor a new document, and page numbers outside 1 to the
  // count give nothing.
  EXPECT_THROW(store.NewPage(), PrinterError);
  EXPECT_THROW(store.BeginDoc(), PrinterError);
  for (int n : {0, 3}) {
    EXPECT_FALSE(store.GetPage(n)) << n;
  }
}

TEST_F(PageStore, ScreenPagesAreKeptAndAnnounced) {
  // Each case runs with page compression off and then on, and the kept pages must read back the
  // same way.
  for (bool compression : {false, true}) {
    TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
    store.Compression = compression;
    Receiver receiver;
    store.SetReceiver(&receiver);
    Run(store, 5);
    // A progress above 100 is delivered as 100.
    store.SetProgress(140);
    EXPECT_TRUE(receiver.pages.empty());  // posted, not sent
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.pages, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(receiver.percents, std::vector<int>{100});
    // A4 portrait at the screen's 96 pixels per inch.
    EXPECT_EQ(store.PaperWidth(), 2100);
    EXPECT_EQ(store.PaperLength(), 2970);
    const auto page = store.GetPage(3);
    ASSERT_TRUE(page);
    // 2100 * 96 / 254 = 793.7 and 2970 * 96 / 254 = 1122.5, giving 794 by 1123 pixels.
    EXPECT_EQ(page->Width(), 794);
    EXPECT_EQ(page->Height(), 1123);
    EXPECT_NE(page->Dump().find("Seite 3"), std::string::npos);
    EXPECT_NE(*store.GetPage(2), *page);
  }
}

TEST_F(PageStore, ANewStoreMapsAtScreenResolution) {
  const TBXPrinter store(TBXDestination::Printer, ui::PrinterList{});
  // A fresh store maps 96 pixels per 254 native units even for the printer destination, until a
  // printer is used.
  EXPECT_EQ(store.HorizontalFactor(), 96 / 254.0L);
  EXPECT_EQ(store.VerticalFactor(), 96 / 254.0L);
  EXPECT_EQ(store.DeviceWidth(store.PaperWidth()), 794);
}

// Posted calls reach a receiver only while it lives, and none after the
// store is gone; a destroyed receiver leaves the store.
TEST_F(PageStore, QueuedCallsMissAReceiverOrStoreThatIsGone) {
  // The store is held by shared_ptr so it can be destroyed while a posted call still waits.
  auto store = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList{});
  auto gone = std::make_unique<Receiver>();
  store->SetReceiver(gone.get());
  store->SetProgress(10);
  // Destroying the receiver detaches it, and the progress call posted for it reaches no one.
  gone.reset();
  EXPECT_EQ(store->Receiver(), nullptr);
  QCoreApplication::processEvents();  // the call for the receiver runs into nothing

  Receiver receiver;
  store->SetReceiver(&receiver);
  store->SetProgress(20);
  // The store is gone before the posted call runs, and that call then delivers nothing.
  store.reset();
  QCoreApplication::processEvents();
  EXPECT_TRUE(receiver.percents.empty());
}

// A preview holds the store it shows while the report starts on a new one.
TEST_F(PageStore, AHeldStoreKeepsItsPagesWhenTheReportMovesOn) {
  auto reportStore = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList{});
  reportStore->Compression = true;
  Run(*reportStore, 2);
  // The second pointer keeps the first store alive after reportStore moves to a new one, and its
  // compressed pages still read back.
  std::shared_ptr<TBXPrinter> previewStore = reportStore;
  reportStore = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList{});
  Run(*reportStore, 1);
  ASSERT_TRUE(previewStore->GetPage(2));
  EXPECT_NE(previewStore->GetPage(2)->Dump().find("Seite 2"), std::string::npos);
  EXPECT_EQ(reportStore->PageCount(), 1);
}

TEST_F(PageStore, PdfFileIsChosenBeforeTheRunAndACancelRunsNothing) {
  // PdfOnly without a file name leaves the output file to be chosen through a dialog.
  TBXPrinter store(TBXDestination::Printer, ui::PrinterList::PdfOnly());
  store.SetTitle("Kreditverlauf");
  {
    testsupport::ScriptedFileDialogs dialogs;
    // With no scripted answer the dialog counts as cancelled; the proposed name is the title with
    // .pdf.
    EXPECT_FALSE(store.ChooseOutputFile());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(dialogs.asked[0].fileName).endsWith("/Kreditverlauf.pdf"));
  }
  const QString pdf = Path("bericht.pdf");
  testsupport::ScriptedFileDialogs dialogs;
  dialogs.nextAnswer = pdf.toStdString();
  ASSERT_TRUE(store.ChooseOutputFile());
  Run(store, 2);  // the run itself asks nothing
  EXPECT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(testsupport::PdfPageCount(pdf), 2);

  // Stored pages print to a file chosen at that moment; a cancel prints none.
  TBXPrinter screen(TBXDestination::Screen, ui::PrinterList::PdfOnly());
  Run(screen, 1);
  // This asks a second time, the answer counts as a cancel, and the printer never starts.
  screen.PrintStoredPages();
  EXPECT_EQ(dialogs.asked.size(), 2u);
  EXPECT_FALSE(screen.Printer().Printing());
  EXPECT_TRUE(TBXPrinter(TBXDestination::Screen, ui::PrinterList::PdfOnly()).ChooseOutputFile());
}

// A page that the temporary file cannot take is not counted, the pages
// before it stay readable, and the store can no longer be finished or saved.
TEST_F(PageStore, PageTheTemporaryFileCannotTakeLeavesTheEarlierPages) {
  struct Case {
    const char* what;
    std::string folder;
    rlim_t fileSizeLimit;
    const char* reason;
  };
  const Case cases[] = {
      {"no temporary folder", Path("fehlt").toStdString(), RLIM_INFINITY, "Der Ordner existiert nicht"},
      {"the temporary file stops growing", dir_.path().toStdString(), 150000, "Die Datei wird zu groß"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case uses a fresh store pointed at its own temporary folder before BeginDoc.
    TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
    store.SetTemporaryFolder(c.folder);
    store.BeginDoc();
    std::string message;
    {
      // The 150000-byte file size limit applies only while pages are drawn, inside the scope of
      // FileSizeLimit.
      testsupport::FileSizeLimit limit(c.fileSizeLimit);
      try {
        for (int page = 1; page <= 20; ++page) {
          store.NewPage();
          ui::Canvas& canvas = *store.PageCanvas();
          canvas.TextOut({10, 10}, "Seite " + std::to_string(page));
          // 800 lines per page make each page large enough for the limit to be reached within 20
          // pages.
          for (int line = 0; line < 800; ++line) {
            canvas.TextOut({line, line}, "Zeile " + std::to_string(line));
          }
        }
        store.EndDoc();
      } catch (const ReportFileError& error) {
        message = error.Message();
      }
    }
    EXPECT_EQ(message, std::string("Die temporäre Seitendatei kann nicht geschrieben werden: ") + c.reason);
    const int stored = store.PageCount();
    ASSERT_GT(stored, 0);
    // Every counted page reads back with its own number.
    for (int page = 1; page <= stored; ++page) {
      const auto picture = store.GetPage(page);
      ASSERT_TRUE(picture) << page;
      EXPECT_NE(picture->Dump().find("Seite " + std::to_string(page)), std::string::npos);
    }
    // The page being drawn when the write failed is not counted.
    EXPECT_FALSE(store.GetPage(stored + 1));
    EXPECT_THROW(store.NewPage(), ReportFileError);
    // Neither AbortDoc nor EndDoc finishes a failed store: it stays Busy and keeps the failure
    // message.
    store.AbortDoc();
    store.EndDoc();
    EXPECT_EQ(store.Status(), TBXPrinterStatus::Busy);
    EXPECT_EQ(store.Failure(), message);
    // Saving a failed store is refused without creating the file.
    EXPECT_THROW(store.SaveToFile(Path("teil.bxp").toStdString()), ReportFileError);
    EXPECT_FALSE(QFile::exists(Path("teil.bxp")));
  }
}

TEST_F(PageStore, ClosingThePreviewCancelsTheRun) {
  TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
  int afterPreview = 0;
  store.Actions().afterPreview = [&] { ++afterPreview; };
  store.SetShowingPreview(true);
  store.BeginDoc();
  store.NewPage();
  store.NewPage();
  store.SetShowingPreview(false);
  EXPECT_TRUE(store.Cancelled());
  EXPECT_EQ(afterPreview, 1);
  // AbortDoc after a cancel finishes the store, unlike after a write failure.
  store.AbortDoc();
  EXPECT_EQ(store.Status(), TBXPrinterStatus::Finished);
  EXPECT_TRUE(store.GetPage(2));  // the page drawn so far stays
  // The header counts both pages, so the saved file loads again.
  store.SaveToFile(Path("aborted.bxp").toStdString());
  TBXPrinter loaded(TBXDestination::Screen, ui::PrinterList{});
  loaded.LoadFromFile(Path("aborted.bxp").toStdString());
  EXPECT_EQ(loaded.PageCount(), 2);
}

TEST_F(PageStore, PrintsOnlyThePageRange) {
  const QString pdf = Path("range.pdf");
  // With a PDF file named in the printer list, no dialog is needed.
  TBXPrinter store(TBXDestination::Printer, ui::PrinterList::PdfOnly(pdf.toStdString()));
  ASSERT_TRUE(store.PrinterPresent());
  // Only pages 2 and 3 of the five reach the PDF, and afterPrint fires once for the whole run.
  store.FirstPage = 2;
  store.LastPage = 3;
  store.SetTitle("Kreditverlauf");
  int afterPrint = 0;
  store.Actions().afterPrint = [&] { ++afterPrint; };
  Run(store, 5);
  EXPECT_EQ(afterPrint, 1);
  // After printing, the store maps at the printer's resolution, finer than the screen's 96 per
  // inch.
  EXPECT_GT(store.HorizontalFactor(), 96 / 254.0L);
  ASSERT_EQ(testsupport::PdfPageCount(pdf), 2);
  EXPECT_EQ(PdfPageText(pdf, 1), "Seite 2");
  EXPECT_EQ(PdfPageText(pdf, 2), "Seite 3");
}

TEST_F(PageStore, SettingsReachThePrinter) {
  struct Case {
    TBXPaperSize paper;
    TBXOrientation orientation;
    int customWidth;
    int customLength;
    int width;   // oriented, native units
    int length;
    QSizeF pdfPoints;
  };
  // PDF sizes in points are native tenths of a millimetre times 72 / 254, so 1000 gives 283.5 and
  // 1500 gives 425.2. Zero custom sizes leave the named papers as they are, and landscape swaps
  // width and length.
  const Case cases[] = {
      {TBXPaperSize::Letter, TBXOrientation::poLandscape, 0, 0, 2794, 2159, {792, 612}},
      {TBXPaperSize::A5, TBXOrientation::poPortrait, 0, 0, 1480, 2100, {420, 595}},
      {TBXPaperSize::Custom, TBXOrientation::poPortrait, 1000, 1500, 1000, 1500, {283, 425}},
      {TBXPaperSize::Custom, TBXOrientation::poLandscape, 1000, 1500, 1500, 1000, {425, 283}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const QString pdf = Path("settings.pdf");
    TBXPrinter store(TBXDestination::Printer, ui::PrinterList::PdfOnly(pdf.toStdString()));
    EXPECT_GT(store.Settings().PixelsPerInchX(), 0);
    EXPECT_TRUE(store.Settings().Supports(c.paper));
    store.SetPaperSize(c.paper);
    store.SetPaperWidth(c.customWidth);
    store.SetPaperLength(c.customLength);
    store.SetOrientation(c.orientation);
    EXPECT_EQ(store.PaperWidth(), c.width);
    EXPECT_EQ(store.PaperLength(), c.length);
    Run(store, 1);
    const QSizeF points = testsupport::PdfPageSizePoints(pdf);
    EXPECT_NEAR(points.width(), c.pdfPoints.width(), 1.0);
    EXPECT_NEAR(points.height(), c.pdfPoints.height(), 1.0);
  }
}

TEST_F(PageStore, CancelStopsPrintingStoredPages) {
  const QString pdf = Path("cancelled.pdf");
  TBXPrinter store(TBXDestination::Screen, ui::PrinterList::PdfOnly(pdf.toStdString()));
  Run(store, 3);
  // Runs while the print lets messages through before the first page.
  QMetaObject::invokeMethod(QCoreApplication::instance(), [&store] { store.Cancel(); }, Qt::QueuedConnection);
  store.PrintStoredPages();
  EXPECT_FALSE(store.Printer().Printing());
  // The cancel stops the print before a single page, so no PDF is written.
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PageStore, SavedReportLoadsWithItsPaperAndPrintsAgain) {
  struct Case {
    TBXOrientation orientation;
    TBXPaperSize paper;
    TBXPaperSize expected;
  };
  // Loading guesses the paper from page 1: A4 comes back as A4Small and Letter as Note, while the
  // orientation comes back as saved.
  const Case cases[] = {
      {TBXOrientation::poPortrait, TBXPaperSize::A4, TBXPaperSize::A4Small},
      {TBXOrientation::poLandscape, TBXPaperSize::A4, TBXPaperSize::A4Small},
      {TBXOrientation::poPortrait, TBXPaperSize::Letter, TBXPaperSize::Note},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.paper) * 10 + static_cast<int>(c.orientation));
    const QString file = Path("report.bxp");
    {
      // The store's settings take the paper and orientation as if they had been loaded, before the
      // run.
      TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
      store.Settings().TakeLoadedPaper(c.paper, c.orientation);
      Run(store, 3);
      store.SaveToFile(file.toStdString());
    }
    const QString pdf = Path("again.pdf");
    TBXPrinter loaded(TBXDestination::Screen, ui::PrinterList::PdfOnly(pdf.toStdString()));
    // Loading must not call the print action; the loaded pages print through PrintStoredPages
    // instead.
    loaded.Actions().print = [] { FAIL() << "a loaded report prints its stored pages"; };
    loaded.LoadFromFile(file.toStdString());
    EXPECT_EQ(loaded.Status(), TBXPrinterStatus::Finished);
    EXPECT_EQ(loaded.PageCount(), 3);
    EXPECT_EQ(loaded.Settings().PaperSize(), c.expected);
    EXPECT_EQ(loaded.Settings().Orientation(), c.orientation);
    // Reading from last to first shows that pages need not be read in order.
    for (int page = 3; page >= 1; --page) {
      ASSERT_TRUE(loaded.GetPage(page));
      EXPECT_NE(loaded.GetPage(page)->Dump().find("Seite " + std::to_string(page)), std::string::npos);
    }
    loaded.PrintStoredPages();
    ASSERT_EQ(testsupport::PdfPageCount(pdf), 3);
    EXPECT_EQ(PdfPageText(pdf, 3), "Seite 3");
  }
}

TEST_F(PageStore, SavingOverAReadOnlyFileIsRefused) {
  TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
  Run(store, 1);
  const QString file = Path("fest.bxp");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
  }
  // The file is made read-only for everyone before the save.
  QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
  try {
    store.SaveToFile(file.toStdString());
    ADD_FAILURE() << "no error";
  } catch (const ReportFileError& error) {
    EXPECT_EQ(error.Message(),
              "Die Datei " + file.toStdString() + " konnte nicht gespeichert werden: Die Datei ist schreibgeschützt");
  }
  QFile old(file);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "alt");
  // Hidden entries are listed too, so no leftover file from the save may remain beside the old
  // one.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A pipe would hold the open call for ever; nothing but a plain file is read.
TEST_F(PageStore, OnlyAPlainFileIsLoaded) {
  const std::string fifo = Path("pipe.bxp").toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // A FIFO, a directory and /dev/zero are each refused with the same message, and the store stays
  // Ready.
  for (const std::string& name : {fifo, dir_.path().toStdString(), std::string("/dev/zero")}) {
    SCOPED_TRACE(name);
    TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
    try {
      store.LoadFromFile(name);
      ADD_FAILURE() << "loaded";
    } catch (const ReportFileError& error) {
      EXPECT_EQ(error.Message(), "Die Datei kann nicht geöffnet werden: " + name);
    }
    EXPECT_EQ(store.Status(), TBXPrinterStatus::Ready);
  }
}

// The preview reads pages from its paint: a loaded file changed on disk
// afterwards yields no page and one error to show, not one per paint.
TEST_F(PageStore, FileChangedAfterTheLoadGivesNoPageAndOneError) {
  const QString file = Path("report.bxp");
  {
    TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
    Run(store, 3);
    store.SaveToFile(file.toStdString());
  }
  TBXPrinter loaded(TBXDestination::Screen, ui::PrinterList{});
  loaded.LoadFromFile(file.toStdString());
  // A fresh load reads page 1 and records no read error.
  ASSERT_TRUE(loaded.GetPage(1));
  EXPECT_EQ(loaded.TakeReadError(), "");
  {
    QFile changed(file);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    // Cutting off the last 10 bytes makes page 3 unreadable.
    ASSERT_TRUE(changed.resize(changed.size() - 10));
  }
  for (int paint = 0; paint < 3; ++paint) {
    EXPECT_FALSE(loaded.GetPage(3));
    loaded.GetPage(2);  // whole on disk, but found through the damaged end or not
  }
  // The read error is reported once for all the failed reads and cleared by TakeReadError; later
  // failures of the same page add none.
  EXPECT_EQ(loaded.TakeReadError(), std::string("Seite 3 kann nicht gelesen werden: ") + kInvalidReportFile);
  EXPECT_FALSE(loaded.GetPage(3));
  EXPECT_EQ(loaded.TakeReadError(), "");
}

TEST_F(PageStore, DamagedFileIsRefusedAndTheShownPagesStay) {
  TBXPrinter store(TBXDestination::Screen, ui::PrinterList{});
  // A store with no run behind it has nothing to save.
  EXPECT_THROW(store.SaveToFile(Path("early.bxp").toStdString()), ReportFileError);
  Run(store, 2);
  const QString file = Path("report.bxp");
  store.SaveToFile(file.toStdString());
  QFile damaged(file);
  ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
  damaged.seek(124 + 8 + 30);  // inside the first picture
  damaged.write("\xFF\xFF\xFF\xFF", 4);
  damaged.close();
  try {
    store.LoadFromFile(file.toStdString());
    ADD_FAILURE();
  } catch (const ReportFileError& error) {
    EXPECT_EQ(error.Message(), kInvalidReportFile);
  }
  EXPECT_THROW(store.LoadFromFile(Path("missing.bxp").toStdString()), ReportFileError);
  // Both failed loads leave the two pages already shown in place.
  EXPECT_EQ(store.PageCount(), 2);
  EXPECT_TRUE(store.GetPage(2));
}

}  // namespace
}  // namespace report
