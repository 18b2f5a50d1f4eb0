// The export run: every label line goes to the filter, page by page, with
// its native position; nothing else of the report changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "report/bx_printer.h"
#include "report/export_filter.h"
#include "support/loan_report_fixture.h"
#include "support/test_application.h"

namespace report {
namespace {

// Writes down every call as a line of text.
class RecordingFilter : public TBXExportFilter {
 public:
  // Every override below appends one line to calls, in call order, so the tests can check the
  // whole sequence and count each kind of call.
  RecordingFilter() : TBXExportFilter("bericht.txt") {}
  std::vector<std::string> calls;
  // When set, the first TextOut throws, which aborts the export part-way through a page.
  bool failOnText = false;

  void Start(int width, int length, const ui::Font& font) override {
    calls.push_back("start " + std::to_string(width) + " " + std::to_string(length) + " " + font.name + " " +
                    std::to_string(font.Size()));
  }
  void NewPage() override { calls.push_back("new page"); }
  void EndPage() override { calls.push_back("end page"); }
  void Finish() override { calls.push_back("finish"); }
  void TextOut(long double x, long double y, const ui::Font&, ui::TColor, ui::HAlign, const std::string& text) override {
    if (failOnText) {
      throw std::runtime_error("Schreibfehler");
    }
    char position[64];
    // Two decimals make native positions comparable as exact strings, such as 219.06 756.00 in the
    // first test.
    std::snprintf(position, sizeof position, "%.2Lf %.2Lf", x, y);
    calls.push_back(std::string("text ") + position + " " + text);
  }

  size_t Count(const std::string& prefix) const {
    // rfind starting at 0 can only match at position 0, so this counts the lines that begin with
    // prefix; Count("text ") counts every TextOut.
    return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
};

class ExportRunTest : public ::testing::Test {
 protected:
  void SetUp() override { ui::TestApplication(); }
};

TEST_F(ExportRunTest, LabelsHandTheirLinesToTheFilterPageByPage) {
  testsupport::LoanReportFixture fixture(100);
  fixture.Report.ShowProgress = false;
  RecordingFilter filter;
  fixture.Report.ExportRun(filter);

  // Indexing calls[0], calls[1] and back() below needs at least start, a new page, some text and
  // finish.
  ASSERT_GE(filter.calls.size(), 4u);
  EXPECT_EQ(filter.calls[0], "start 2100 2970 Arial 10");
  EXPECT_EQ(filter.calls[1], "new page");
  EXPECT_EQ(filter.calls.back(), "finish");
  // Each of the three pages opens with new page and closes with end page.
  EXPECT_EQ(filter.Count("new page"), 3u);
  EXPECT_EQ(filter.Count("end page"), 3u);
  // 7 title labels, 4 per row, 2 summary lines.
  EXPECT_EQ(filter.Count("text "), 7u + 4 * 101 + 2);
  // True if that exact line was recorded anywhere, whatever its page or order.
  const auto at = [&filter](const std::string& call) {
    return std::find(filter.calls.begin(), filter.calls.end(), call) != filter.calls.end();
  };
  // The detail labels' columns and the first two rows' lines.
  EXPECT_TRUE(at("text 219.06 756.00 Jahr"));
  EXPECT_TRUE(at("text 602.71 756.00 Anfangsbetrag"));
  // Row 1's cells sit at y 809.00, 53 native units below the column titles at 756.00.
  EXPECT_TRUE(at("text 986.35 809.00 " + fixture.Rows[1][2]));
  EXPECT_TRUE(at("text 1303.85 809.00 " + fixture.Rows[1][3]));
  EXPECT_TRUE(at("text 219.06 2748.23 Der Kredit ist nach 14 Jahren getilgt."));
}

TEST_F(ExportRunTest, ExportLeavesThePreviewStoreAndTheReportAsTheyWere) {
  testsupport::LoanReportFixture fixture(3);
  fixture.Report.ShowProgress = false;
  std::shared_ptr<TBXPrinter> shown;
  fixture.Report.OnPreview = [&shown](TBXReport& sender) { shown = sender.PageStore(); };
  fixture.Report.StartPreview();
  ASSERT_NE(shown, nullptr);
  const int pages = shown->PageCount();

  RecordingFilter failing;
  failing.failOnText = true;
  ASSERT_TRUE(shown->Actions().exportTo);
  // The throw from the first TextOut must come out of exportTo with Finish never called, the
  // report idle again and its export filter cleared.
  EXPECT_THROW(shown->Actions().exportTo(failing), std::runtime_error);
  EXPECT_EQ(failing.Count("finish"), 0u);
  EXPECT_TRUE(fixture.Report.Idle());
  EXPECT_EQ(fixture.Report.ExportFilter(), nullptr);

  RecordingFilter filter;
  // A second export over the same store then runs to Finish, and the store keeps its page count
  // and Finished status.
  shown->Actions().exportTo(filter);
  EXPECT_EQ(filter.Count("finish"), 1u);
  EXPECT_EQ(shown->PageCount(), pages);
  EXPECT_EQ(shown->Status(), TBXPrinterStatus::Finished);

  // And the report still prints onto pages afterwards.
  const auto store = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList::PdfOnly("/dev/null"));
  // Running onto a new store shows the report is still usable after both exports; with 3 rows it
  // fits on one page.
  fixture.Report.Run(store);
  EXPECT_EQ(store->PageCount(), 1);
  ASSERT_TRUE(store->GetPage(1).has_value());
  EXPECT_NE(store->GetPage(1)->Dump().find("\"Zinssatz:\""), std::string::npos);
}

}  // namespace
}  // namespace report
