// The report's print and printer-setup entry points and the progress window,
// against the PDF file printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "report/bands/progress_form.h"
#include "report/bx_printer.h"
#include "report/preview_window_factory.h"
#include "support/loan_report_fixture.h"
#include "support/pdf_tools.h"
#include "support/test_application.h"
#include "ui/file_dialog.h"
#include "ui/printer_dialog.h"

namespace report {
namespace {

// Each test gets a fresh temporary directory for its output files and leaves the printer list
// unset for the next test.
class EntryPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TestApplication();
    ASSERT_TRUE(dir_.isValid());
  }
  // Clearing the printer list keeps one test's PDF printer from reaching later tests.
  void TearDown() override { ui::SetPrinterList(std::nullopt); }

  QString Path(const char* name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

TEST_F(EntryPointsTest, PrintRunGivesAPdfHoldingEveryRow) {
  const QString pdf = Path("bericht.pdf");
  ui::SetPrinterList(ui::PrinterList::PdfOnly(pdf.toStdString()));
  testsupport::LoanReportFixture fixture(100);
  bool afterPrint = false;
  fixture.Report.AfterPrint = [&afterPrint](TBXReport&) { afterPrint = true; };
  fixture.Report.StartPrint();
  EXPECT_TRUE(afterPrint);
  EXPECT_TRUE(fixture.Report.Idle());
  // 100 rows fill three pages. The first, fortieth and last rows are checked cell by cell against
  // the whole text.
  ASSERT_EQ(testsupport::PdfPageCount(pdf), 3);
  const QString text = testsupport::PdfText(pdf);
  for (const auto& row : {fixture.Rows.front(), fixture.Rows[39], fixture.Rows.back()}) {
    for (const std::string& cell : row) {
      EXPECT_TRUE(text.contains(QString::fromStdString(cell))) << cell;
    }
  }
  // The totals print on the last page and the loan header on the first.
  EXPECT_TRUE(testsupport::PdfText(pdf, 3).contains("Zinsen gesamt"));
  EXPECT_TRUE(testsupport::PdfText(pdf, 1).contains("Kreditbetrag:"));
}

TEST_F(EntryPointsTest, CancelInTheProgressWindowAbortsThePrint) {
  const QString pdf = Path("abgebrochen.pdf");
  ui::SetPrinterList(ui::PrinterList::PdfOnly(pdf.toStdString()));
  testsupport::LoanReportFixture fixture(100);
  int rowsAsked = 0;
  // The fixture's own row source is kept, so the wrapper only adds the cancel and still serves
  // every row it is asked for.
  const auto rows = fixture.Report.OnNeedData;
  fixture.Report.OnNeedData = [&](TBXReport& sender, bool& moreData) {
    if (++rowsAsked == 5) {
      // On the fifth request the visible progress window among the top-level widgets is found and
      // its Cancel clicked, before that row is served.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<TBXProgressForm*>(window); progress != nullptr && progress->isVisible()) {
          progress->CancelButton().click();
        }
      }
    }
    rows(sender, moreData);
  };
  fixture.Report.StartPrint();
  EXPECT_EQ(rowsAsked, 5);  // the fifth row was asked for, and never printed
  EXPECT_TRUE(fixture.Report.Idle());
  EXPECT_FALSE(QFile::exists(pdf));  // an aborted PDF leaves no file
}

TEST_F(EntryPointsTest, CancelledFileChoicePrintsNothing) {
  class CancellingDialogs : public ui::FileDialogs {
   public:
    // Both dialogs return no choice, as Cancel would.
    std::optional<ui::FileChoice> Open(const ui::FileDialogOptions&) override { return std::nullopt; }
    std::optional<ui::FileChoice> Save(const ui::FileDialogOptions&) override { return std::nullopt; }
  } dialogs;
  ui::FileDialogs* previous = ui::SetFileDialogs(&dialogs);
  // No file path is given to the PDF printer, so any file has to come from the dialogs swapped in
  // above.
  ui::SetPrinterList(ui::PrinterList::PdfOnly());
  testsupport::LoanReportFixture fixture(3);
  bool ran = false;
  fixture.Report.BeforePrint = [&ran](TBXReport&, bool&) { ran = true; };
  EXPECT_NO_THROW(fixture.Report.StartPrint());
  ui::SetFileDialogs(previous);
  // BeforePrint never ran, so the report stopped before printing began.
  EXPECT_FALSE(ran);
  EXPECT_TRUE(fixture.Report.Idle());
}

TEST_F(EntryPointsTest, PrinterSetupTakesOverTheChoicesOnOkOnly) {
  class AnsweringDialogs : public ui::PrintDialogs {
   public:
    bool answer = true;
    ui::PrintSetup seen;
    // Records the setup the report offers. When answering OK, it then writes three copies,
    // landscape and pages 2 to 3 into that setup.
    bool Run(const ui::PrinterList&, ui::PrintSetup& setup) override {
      seen = setup;
      if (answer) {
        setup.copies = 3;
        setup.orientation = ui::Orientation::Landscape;
        setup.allPages = false;
        setup.fromPage = 2;
        setup.toPage = 3;
      }
      return answer;
    }
  } dialogs;
  ui::PrintDialogs* previous = ui::SetPrintDialogs(&dialogs);
  ui::SetPrinterList(ui::PrinterList::PdfOnly(Path("x.pdf").toStdString()));
  testsupport::LoanReportFixture fixture(3);

  fixture.Report.ShowPrinterSetup();
  // Without a preview, the offered range is 0 to 9999 and the tag stays 0.
  EXPECT_EQ(dialogs.seen.minPage, 0);
  EXPECT_EQ(dialogs.seen.maxPage, 9999);
  EXPECT_EQ(fixture.Report.Tag, 0);
  EXPECT_EQ(fixture.Report.PrinterSettings.Copies, 3);
  EXPECT_EQ(fixture.Report.PrinterSettings.FirstPage, 2);
  EXPECT_EQ(fixture.Report.PrinterSettings.LastPage, 3);
  EXPECT_EQ(fixture.Report.Page.Orientation(), TBXOrientation::poLandscape);

  // From an open preview of finished pages the dialog offers exactly those;
  // Cancel changes nothing but the tag.
  class SetupFromPreview : public TBXProgressReceiver {
   public:
    TBXReport* report = nullptr;
    std::shared_ptr<TBXPrinter> store;
    // Once a preview is showing and the report is idle, this opens the setup on the finished
    // pages. Clearing the flag stops it from running a second time.
    void PageFinished(int) override {
      if (report->Idle() && store->ShowingPreview()) {
        report->ShowPrinterSetup();
        store->SetShowingPreview(false);
      }
    }
  } preview;
  preview.report = &fixture.Report;
  // The replaced factory makes StartPreview hand its store to this receiver instead of opening a
  // window. The previous factory is restored right after.
  const TBXPreviewWindowFactory previousWindow = SetPreviewWindowFactory([&preview](std::shared_ptr<TBXPrinter> store) {
    preview.store = store;
    store->SetReceiver(&preview);
    store->SetShowingPreview(true);
  });
  // This time the dialog answers Cancel.
  dialogs.answer = false;
  fixture.Report.StartPreview();
  SetPreviewWindowFactory(previousWindow);
  EXPECT_EQ(dialogs.seen.minPage, 1);
  EXPECT_EQ(dialogs.seen.maxPage, 1);
  EXPECT_EQ(dialogs.seen.toPage, 1);
  // The offered range is the single finished page. Cancel sets the tag to 1, and the copies stay
  // at 3 from the first run.
  EXPECT_EQ(fixture.Report.Tag, 1);
  EXPECT_EQ(fixture.Report.PrinterSettings.Copies, 3);
  ui::SetPrintDialogs(previous);
}

TEST_F(EntryPointsTest, ProgressWindowShowsEveryFifthPercentAndCancels) {
  TBXProgressForm form;
  EXPECT_EQ(form.windowTitle(), "Printing progress");
  EXPECT_EQ(form.size(), QSize(147, 84));
  EXPECT_EQ(form.CancelButton().text(), "Cancel");
  EXPECT_EQ(form.CancelButton().geometry(), QRect(36, 52, 75, 25));
  EXPECT_EQ(form.ProgressBar().geometry(), QRect(10, 10, 127, 15));
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);

  // The bar moves in steps of five percent: 45 shows, while 47 leaves it at 45.
  form.ProgressUpdate(45);
  EXPECT_EQ(form.ProgressBar().value(), 45);
  EXPECT_EQ(form.Info().text(), "45%  Completed");
  form.ProgressUpdate(47);
  EXPECT_EQ(form.ProgressBar().value(), 45);

  TBXPrinter store(TBXDestination::Screen, ui::PrinterList::PdfOnly("/dev/null"));
  // Clicking Cancel calls OnCancel, which is wired here to the store.
  form.OnCancel = [&store] { store.Cancel(); };
  form.CancelButton().click();
  EXPECT_TRUE(store.Cancelled());
}

TEST_F(EntryPointsTest, NewPreviewStoreKeepsTheEarlierStoresProgressWindow) {
  TBXReport report;
  TBXProgressForm progress;
  std::vector<TBXProgressReceiver*> seen;
  // The first call sees a store with no receiver, gives it the progress window and starts a second
  // preview from inside the handler. The store made for that second preview must keep the same
  // window.
  report.OnPreview = [&](TBXReport& sender) {
    seen.push_back(sender.PageStore()->Receiver());
    if (seen.size() == 1) {
      sender.PageStore()->SetReceiver(&progress);
      sender.StartPreview();
    }
  };
  report.StartPreview();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], nullptr);
  EXPECT_EQ(seen[1], &progress);
  EXPECT_TRUE(report.Idle());
}

}  // namespace
}  // namespace report
