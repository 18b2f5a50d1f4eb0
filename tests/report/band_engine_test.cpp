// The band engine: where bands land on which page, the veto and break rules,
// errors and cancel, measured on the loan report's layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <stdexcept>
#include <vector>

#include "base/rounding.h"
#include "report/bands/report.h"
#include "report/bx_printer.h"
#include "report/controls/label.h"
#include "report/errors.h"
#include "report/preview/standard_preview.h"
#include "report/preview_window_factory.h"
#include "support/loan_report_fixture.h"
#include "support/test_application.h"

namespace report {
namespace {

// Where one band started printing: its name, the page number, and CurrentY in native units rounded
// half to even.
struct Placement {
  std::string band;
  int page = 0;
  int y = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// A page store for the screen whose printer list holds only a PDF printer writing to /dev/null,
// with FixedTextMetrics switched on.
std::shared_ptr<TBXPrinter> ScreenStore() {
  auto store = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList::PdfOnly("/dev/null"));
  store->FixedTextMetrics = true;
  return store;
}

// Records where each band of the report starts printing.
std::vector<Placement>& Track(TBXReport& report) {
  // The list is static and cleared on each call, so the returned reference stays valid after Track
  // returns and only the report tracked last feeds it. Each band's BeforePrint is replaced, which
  // drops any handler the fixture set there. The report is captured by reference and must outlive
  // the run.
  static std::vector<Placement> placements;
  placements.clear();
  for (const auto& band : report.Bands()) {
    band->BeforePrint = [&report](TBXBand& sender, bool&) {
      placements.push_back({sender.Name, report.PageNumber(), base::RoundHalfEven<int>(report.CurrentY())});
    };
  }
  return placements;
}

class BandEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { ui::TestApplication(); }
};

// With 53 units per row and the bottom margin at 2870, page 1 ends after 39 rows: 756 + 39 * 53 =
// 2823, and one more row would reach 2876. After 37 rows y is 2717 and 153 units remain, enough
// for the summary's 135; after 38 rows only 100 remain, so 37 years (38 rows) push the summary to
// page 2. Later pages start at 100 and take 52 rows, up to 2856.
TEST_F(BandEngineTest, LoanReportPlacesTitleRowsAndSummaryByTheRules) {
  struct Case {
    int years;
    std::vector<int> rowsPerPage;
    int summaryPage;
  };
  // Rows are the header row plus one per year. Page 1 holds 39 rows below
  // the title, further pages 52; the summary needs 135 units below the last
  // row, which page 1 has after at most 37 rows.
  const Case cases[] = {
      {14, {15}, 1}, {36, {37}, 1}, {37, {38}, 2}, {38, {39}, 2}, {39, {39, 1}, 2}, {100, {39, 52, 10}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years);
    testsupport::LoanReportFixture fixture(c.years);
    fixture.Report.SetFixedTextMetrics(true);
    std::vector<Placement>& placements = Track(fixture.Report);
    const auto store = ScreenStore();
    fixture.Report.Run(store);

    ASSERT_FALSE(placements.empty());
    EXPECT_EQ(placements.front(), (Placement{"TitleBand1", 1, 100}));
    std::vector<int> rowsPerPage;
    // Index 0 is the title and the last entry is the summary, so only the rows in between are
    // walked. A page number above the list's size opens a new count, which assumes pages follow
    // one another.
    for (size_t i = 1; i + 1 < placements.size(); ++i) {
      const Placement& row = placements[i];
      ASSERT_EQ(row.band, "DetailBand1");
      if (static_cast<int>(rowsPerPage.size()) < row.page) {
        rowsPerPage.push_back(0);
        // Each page's first row: below the title on page 1, at the top
        // margin after it.
        EXPECT_EQ(row.y, row.page == 1 ? 756 : 100);
      }
      // Every row sits 53 units below the previous one on its page.
      EXPECT_EQ(row.y, (row.page == 1 ? 756 : 100) + 53 * rowsPerPage.back());
      ++rowsPerPage.back();
    }
    EXPECT_EQ(rowsPerPage, c.rowsPerPage);
    // The summary band, named PageFooterBand1, starts at 2735, which is 2870 - 135, and the store
    // ends on its page.
    EXPECT_EQ(placements.back(), (Placement{"PageFooterBand1", c.summaryPage, 2735}));
    EXPECT_EQ(store->PageCount(), c.summaryPage);
    EXPECT_EQ(store->Status(), TBXPrinterStatus::Finished);
    EXPECT_TRUE(fixture.Report.Idle());
  }
}

// OnNeedData ends the data on its first call, so no band prints (not even the title), yet the
// store holds one page.
TEST_F(BandEngineTest, NoRowAtAllGivesOneEmptyPage) {
  testsupport::LoanReportFixture fixture;
  fixture.Report.OnNeedData = [](TBXReport&, bool& moreData) { moreData = false; };
  std::vector<Placement>& placements = Track(fixture.Report);
  const auto store = ScreenStore();
  fixture.Report.Run(store);
  EXPECT_TRUE(placements.empty());
  EXPECT_EQ(store->PageCount(), 1);
  ASSERT_TRUE(store->GetPage(1).has_value());
}

TEST_F(BandEngineTest, VetoedBandStillHearsAfterPrintAndKeepsThePosition) {
  testsupport::LoanReportFixture fixture(2);
  std::vector<std::pair<bool, int>> afterPrint;
  int calls = 0;
  // Only the second call vetoes; the fixture prints the header row and two years, three calls in
  // all.
  fixture.Detail->BeforePrint = [&calls](TBXBand&, bool& printBand) { printBand = ++calls != 2; };
  fixture.Detail->AfterPrint = [&](TBXBand&, bool printed) {
    afterPrint.emplace_back(printed, base::RoundHalfEven<int>(fixture.Report.CurrentY()));
  };
  fixture.Report.Run(ScreenStore());
  // Row 2 was vetoed: y stays where row 1 left it, row 3 goes there.
  const std::vector<std::pair<bool, int>> expected{{true, 809}, {false, 809}, {true, 862}};
  EXPECT_EQ(afterPrint, expected);
}

TEST_F(BandEngineTest, ForcedNewPageOnTheFirstDetailLeavesNoEmptyPage) {
  testsupport::LoanReportFixture fixture(1);
  fixture.Detail->ForceNewPage = true;
  std::vector<Placement>& placements = Track(fixture.Report);
  const auto store = ScreenStore();
  fixture.Report.Run(store);
  // The first forced break only marks itself; the second row starts page 2.
  ASSERT_EQ(placements.size(), 4u);
  EXPECT_EQ(placements[1], (Placement{"DetailBand1", 1, 756}));
  EXPECT_EQ(placements[2].page, 1);  // asked on page 1, moved before printing
  EXPECT_EQ(store->PageCount(), 2);
}

TEST_F(BandEngineTest, PageHeaderAndFooterFollowTheFirstAndLastPageOptions) {
  struct Case {
    bool firstPageHeader;
    bool lastPageFooter;
    std::vector<int> headerPages;
    std::vector<int> footerPages;
  };
  const Case cases[] = {
      {false, false, {2}, {1}},
      {true, false, {1, 2}, {1}},
      {false, true, {2}, {1, 2}},
      {true, true, {1, 2}, {1, 2}},
  };
  for (const Case& c : cases) {
    // 50 years give 51 rows, which the test asserts fill exactly two pages even with the added
    // header and footer.
    testsupport::LoanReportFixture fixture(50);
    TBXBand& header = fixture.Report.AddBand(TBXBandType::rbPageHeader);
    header.Name = "PageHeader";
    TBXBand& footer = fixture.Report.AddBand(TBXBandType::rbPageFooter);
    footer.Name = "PageFooter";
    fixture.Report.Options.FirstPageHeader = c.firstPageHeader;
    fixture.Report.Options.LastPageFooter = c.lastPageFooter;
    std::vector<Placement>& placements = Track(fixture.Report);
    const auto store = ScreenStore();
    fixture.Report.Run(store);
    ASSERT_EQ(store->PageCount(), 2);
    std::vector<int> headerPages;
    std::vector<int> footerPages;
    for (const Placement& p : placements) {
      if (p.band == "PageHeader") headerPages.push_back(p.page);
      if (p.band == "PageFooter") {
        footerPages.push_back(p.page);
        // Footers sit on the bottom margin.
        EXPECT_EQ(p.y, base::RoundHalfEven<int>(2870 - footer.NativeHeight()));
      }
    }
    // A header on page 1 needs FirstPageHeader and a footer on the last page needs LastPageFooter;
    // page 2 gets a header and page 1 a footer in every case.
    EXPECT_EQ(headerPages, c.headerPages);
    EXPECT_EQ(footerPages, c.footerPages);
  }
}

TEST_F(BandEngineTest, RowsFillTheNextColumnBeforeANewPage) {
  testsupport::LoanReportFixture fixture(45);
  fixture.Report.Page.SetColumns(2);
  // The column space is given in native units between SaveAndSwitchUnits and RestoreUnits, which
  // puts the page's own units back afterwards.
  fixture.Report.Page.SaveAndSwitchUnits(TBXUnit::Native);
  fixture.Report.Page.SetColumnSpace(100);
  fixture.Report.Page.RestoreUnits();
  std::vector<int> xs;
  std::vector<Placement>& placements = Track(fixture.Report);
  fixture.Detail->AfterPrint = [&](TBXBand&, bool) {
    xs.push_back(base::RoundHalfEven<int>(fixture.Report.CurrentX()));
  };
  const auto store = ScreenStore();
  fixture.Report.Run(store);
  EXPECT_EQ(store->PageCount(), 1);
  // Column width (1900 - 100) / 2 = 900: the second column starts at
  // 100 + 900 + 100, below the title (column top 756).
  ASSERT_EQ(xs.size(), 46u);
  // The 39th row still sits in column 1. The 40th moves right instead of starting page 2, and all
  // 46 rows fit on one page.
  EXPECT_EQ(xs[38], 100);
  EXPECT_EQ(xs[39], 1100);
  // placements[40] is the 40th row, since index 0 is the title.
  EXPECT_EQ(placements[40], (Placement{"DetailBand1", 1, 756}));
}

TEST_F(BandEngineTest, DataSetDrivesTheRowsAndThePrintIfEmptyRule) {
  // Counts records without holding any data: First rewinds, Next advances, and Eof holds once
  // count_ records have been passed.
  class Records : public TBXDataSet {
   public:
    explicit Records(int count) : count_(count) {}
    void First() override { at_ = 0; }
    void Next() override { ++at_; }
    bool Eof() const override { return at_ >= count_; }
    std::optional<int> RecordCount() const override { return count_; }

   private:
    int count_;
    int at_ = 0;
  };
  struct Case {
    bool withDataSet;
    int records;
    bool printIfEmpty;
    std::vector<std::string> bands;
  };
  const std::vector<std::string> empty{"TitleBand1", "DetailBand1", "PageFooterBand1"};
  const Case cases[] = {
      {true, 2, false, {"TitleBand1", "DetailBand1", "DetailBand1", "PageFooterBand1"}},
      {true, 0, true, empty},
      {true, 0, false, {}},
      {false, 0, true, empty},  // neither data set nor OnNeedData
      {false, 0, false, {}},
  };
  for (const Case& c : cases) {
    testsupport::LoanReportFixture fixture;
    // Clearing the fixture's OnNeedData lets the data set, or nothing at all, decide the rows.
    fixture.Report.OnNeedData = nullptr;
    Records records(c.records);
    fixture.Report.DataSet = c.withDataSet ? &records : nullptr;
    fixture.Report.PrintIfEmpty = c.printIfEmpty;
    std::vector<Placement>& placements = Track(fixture.Report);
    const auto store = ScreenStore();
    fixture.Report.Run(store);
    std::vector<std::string> bands;
    for (const Placement& p : placements) bands.push_back(p.band);
    EXPECT_EQ(bands, c.bands) << c.withDataSet << c.records << c.printIfEmpty;
    EXPECT_EQ(store->PageCount(), 1);
    // Progress reaches 100 only when records were read; an empty run leaves it at 0, and every
    // case still produces one page.
    EXPECT_EQ(store->Progress(), c.records > 0 ? 100 : 0);
  }
}

TEST_F(BandEngineTest, ReportControlsAndFrameLieOverEveryPage) {
  testsupport::LoanReportFixture fixture(60);
  auto& stamp = fixture.Report.Add<TBXLabel>();
  // The label belongs to the report rather than to a band, and its caption must show on both
  // pages.
  stamp.SetBoundsPixels(400, 1080, 100, 20);
  stamp.SetCaption("Entwurf");
  // The left frame line runs from 100 to 2870 in native units, which at 96/254 map to 37.8 and
  // 1084.7 and show rounded as 38 and 1085.
  fixture.Report.Frame.DrawLeft = true;
  const auto store = ScreenStore();
  fixture.Report.Run(store);
  ASSERT_EQ(store->PageCount(), 2);
  for (int page = 1; page <= 2; ++page) {
    const std::string dump = store->GetPage(page)->Dump();
    EXPECT_NE(dump.find("\"Entwurf\""), std::string::npos) << page;
    // The left margin line, top to bottom margin: device 38 from 38 to 1085.
    EXPECT_NE(dump.find("polyline (38,38) (38,1085)"), std::string::npos) << page;
  }
}

TEST_F(BandEngineTest, FailingHandlerLeavesTheReportIdleForAnotherRun) {
  testsupport::LoanReportFixture fixture(3);
  const auto rows = fixture.Report.OnNeedData;
  fixture.Report.OnNeedData = [](TBXReport&, bool&) { throw std::runtime_error("Datenfehler"); };
  const auto failed = ScreenStore();
  // The exception leaves Run, yet the report is idle again and the store it used is finished.
  EXPECT_THROW(fixture.Report.Run(failed), std::runtime_error);
  EXPECT_TRUE(fixture.Report.Idle());
  EXPECT_EQ(failed->Status(), TBXPrinterStatus::Finished);

  // Restoring the original handler lets the same report run normally again.
  fixture.Report.OnNeedData = rows;
  std::vector<Placement>& placements = Track(fixture.Report);
  const auto store = ScreenStore();
  fixture.Report.Run(store);
  EXPECT_EQ(placements.size(), 6u);  // title, header row, 3 years, summary
  EXPECT_EQ(store->PageCount(), 1);
}

TEST_F(BandEngineTest, StoreErrorsLeaveTheRunWithTheReportIdle) {
  testsupport::LoanReportFixture fixture(3);
  const auto busy = ScreenStore();
  busy->BeginDoc();
  try {
    // A store already in BeginDoc is busy and refuses the run with kPrinterNotReady.
    fixture.Report.Run(busy);
    FAIL() << "a busy store must refuse the run";
  } catch (const PrinterError& error) {
    EXPECT_STREQ(error.what(), kPrinterNotReady);
  }
  EXPECT_TRUE(fixture.Report.Idle());
  const auto store = ScreenStore();
  fixture.Report.Run(store);
  EXPECT_EQ(store->PageCount(), 1);
}

TEST_F(BandEngineTest, RunStartedDuringARunDoesNothing) {
  testsupport::LoanReportFixture fixture(3);
  const auto second = ScreenStore();
  const auto rows = fixture.Report.OnNeedData;
  fixture.Report.OnNeedData = [&](TBXReport& sender, bool& moreData) {
    // Each data request tries a nested Run on the second store. It is ignored while the first run
    // goes on, so that store never leaves Ready.
    sender.Run(second);
    rows(sender, moreData);
  };
  fixture.Report.Run(ScreenStore());
  EXPECT_EQ(second->Status(), TBXPrinterStatus::Ready);
}

TEST_F(BandEngineTest, ClosingThePreviewCancelsBeforeTheNextRow) {
  // A stand-in preview window: it shows the store and closes as soon as
  // page 1 is finished.
  class ClosingPreview : public TBXProgressReceiver {
   public:
    std::shared_ptr<TBXPrinter> store;
    void PageFinished(int) override {
      // Ending the preview here is what cancels the run.
      if (store) store->SetShowingPreview(false);
    }
  };
  ClosingPreview preview;
  // SetPreviewWindowFactory returns the factory it replaces, which is put back right after
  // StartPreview so later tests get the usual window.
  const TBXPreviewWindowFactory previous = SetPreviewWindowFactory([&preview](std::shared_ptr<TBXPrinter> store) {
    preview.store = store;
    store->SetReceiver(&preview);
    store->SetShowingPreview(true);
  });
  testsupport::LoanReportFixture fixture(100);
  int rowsAsked = 0;
  const auto rows = fixture.Report.OnNeedData;
  fixture.Report.OnNeedData = [&](TBXReport& sender, bool& moreData) {
    ++rowsAsked;
    rows(sender, moreData);
  };
  bool afterPreview = false;
  fixture.Report.AfterPreview = [&afterPreview](TBXReport&) { afterPreview = true; };
  fixture.Report.StartPreview();
  SetPreviewWindowFactory(previous);

  ASSERT_NE(preview.store, nullptr);
  // Page 1 held 39 rows; the 40th row began page 2, whose message closed
  // the preview before row 41.
  EXPECT_EQ(rowsAsked, 41);
  EXPECT_TRUE(preview.store->Cancelled());
  EXPECT_EQ(preview.store->Status(), TBXPrinterStatus::Finished);
  EXPECT_EQ(preview.store->PageCount(), 2);  // the partly drawn page stays
  // AfterPreview still runs when the preview ends by cancel.
  EXPECT_TRUE(afterPreview);
  EXPECT_TRUE(fixture.Report.Idle());
}

TEST_F(BandEngineTest, PreviewWithoutWindowRunsIntoTheReportsStoreAndLetsItGo) {
  std::shared_ptr<TBXPrinter> shown;
  testsupport::LoanReportFixture fixture(14);
  // With an OnPreview handler, the run goes into the report's own store. The handler keeps a
  // reference, because the report lets go of the store after the preview and PageStore becomes
  // null.
  fixture.Report.OnPreview = [&shown](TBXReport& sender) { shown = sender.PageStore(); };
  fixture.Report.StartPreview();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Status(), TBXPrinterStatus::Finished);
  EXPECT_EQ(shown->PageCount(), 1);
  EXPECT_EQ(shown->Title(), "Kreditverlauf");
  EXPECT_EQ(fixture.Report.PageStore(), nullptr);
}

TEST_F(BandEngineTest, StandardPreviewWindowShowsTheRunUntilItCloses) {
  testsupport::LoanReportFixture fixture(60);
  TBXStandardPreview* window = nullptr;
  const auto rows = fixture.Report.OnNeedData;
  fixture.Report.OnNeedData = [&](TBXReport& sender, bool& moreData) {
    rows(sender, moreData);
    if (!moreData) {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = dynamic_cast<TBXStandardPreview*>(widget); preview != nullptr && preview->isVisible()) {
          window = preview;
        }
      }
      // The user closes the window once the run is over.
      ASSERT_NE(window, nullptr);
      // The close is queued with a zero timer, so it happens once control is back in the event
      // loop, not inside the data handler. The store is captured only in AfterPreview, which has
      // run by the time StartPreview returns.
      QTimer::singleShot(0, window, [window] { window->close(); });
    }
  };
  std::shared_ptr<TBXPrinter> store;
  fixture.Report.AfterPreview = [&store](TBXReport& sender) { store = sender.PageStore(); };
  fixture.Report.StartPreview();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(store, nullptr);
  // Closing after the run finished does not count as a cancel; 61 rows make two pages.
  EXPECT_FALSE(store->Cancelled());
  EXPECT_EQ(store->Status(), TBXPrinterStatus::Finished);
  EXPECT_EQ(store->PageCount(), 2);
  EXPECT_EQ(fixture.Report.PageStore(), nullptr);
  EXPECT_TRUE(fixture.Report.Idle());
}

}  // namespace
}  // namespace report
