// The loan report as "&Drucken" runs it: what lands on the recorded pages
// after the calculations a user makes, and what happens when the preview is
// closed while the report still runs.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/loan_report_form.h"
#include "app/program.h"
#include "app/string_grid.h"
#include "app_test_support.h"
#include "report/bx_printer.h"
#include "report/preview/preview_view.h"
#include "report/preview/standard_preview.h"
#include "report/preview_window_factory.h"

namespace app {
namespace {

using testing::Click;

// One text drawn on a page, read back from the page's recording.
struct PageText {
  int x = 0;
  int y = 0;
  std::string text;
  bool bold = false;
};

// The texts of a recorded page in drawing order. Texts of the recorded
// chart are drawn into the chart's rectangle and come along too.
std::vector<PageText> TextsOf(const ui::Picture& page) {
  std::vector<PageText> texts;
  std::istringstream dump(page.Dump());
  bool bold = false;
  for (std::string line; std::getline(dump, line);) {
    if (line.starts_with("font ")) {
      bold = line.find(" style=bold") != std::string::npos;
    } else if (line.starts_with("text ")) {
      PageText text;
      std::istringstream fields(line.substr(5));
      fields >> text.x >> text.y;
      const size_t open = line.find('"');
      text.text = line.substr(open + 1, line.size() - open - 2);
      text.bold = bold;
      texts.push_back(text);
    }
  }
  return texts;
}

const PageText* Find(const std::vector<PageText>& texts, const std::string& wanted) {
  for (const PageText& text : texts) {
    if (text.text == wanted) {
      return &text;
    }
  }
  return nullptr;
}

// A printed detail row: its page and the four cells.
struct PrintedRow {
  int page = 0;
  std::vector<std::string> cells;
};

class LoanReportTest : public ::testing::Test {
 protected:
  LoanReportTest() : window(program.Kredit_Rechner), form(program.BXListForm) {
    window.show();
    QCoreApplication::processEvents();
    form.DetailBand1->AfterPrint = [this](report::TBXBand&, bool printed) {
      if (printed) {
        PrintedRow row{form.PageNumber(), {}};
        for (const report::TBXLabel* cell : form.RowLabels) {
          row.cells.push_back(cell->Caption());
        }
        rows.push_back(row);
      }
    };
  }
  ~LoanReportTest() override { report::SetPreviewWindowFactory(nullptr); }

  void Calculate(const char* amount, const char* rate, const char* payment) {
    window.Edit1->setText(amount);
    window.Edit2->setText(rate);
    window.Edit3->setText(payment);
    Click(window.BitBtn1);
  }

  QAction* PrintMenuEntry() {
    for (QAction* menu : window.menuBar()->actions()) {
      for (QAction* entry : menu->menu()->actions()) {
        if (entry->text() == "&Drucken") {
          return entry;
        }
      }
    }
    ADD_FAILURE() << "no menu entry &Drucken";
    return nullptr;
  }

  // Runs "&Drucken" with a preview that only keeps the store, and returns
  // the texts of every finished page.
  std::vector<std::vector<PageText>> Print(QAction* entry = nullptr) {
    rows.clear();
    std::shared_ptr<report::TBXPrinter> store;
    report::SetPreviewWindowFactory([&store](std::shared_ptr<report::TBXPrinter> shown) { store = shown; });
    if (entry != nullptr) {
      entry->trigger();
    } else {
      Click(window.BitBtn3);
    }
    report::SetPreviewWindowFactory(nullptr);
    std::vector<std::vector<PageText>> pages;
    if (store == nullptr) {
      ADD_FAILURE() << "no preview was opened";
      return pages;
    }
    EXPECT_EQ(store->Status(), report::TBXPrinterStatus::Finished);
    for (int page = 1; page <= store->PageCount(); ++page) {
      pages.push_back(TextsOf(*store->GetPage(page)));
    }
    return pages;
  }

  Program program;
  TKredit_Rechner& window;
  TBXListForm& form;
  std::vector<PrintedRow> rows;
};

TEST_F(LoanReportTest, BeforeAnyCalculationTheTypedInputsHeaderAndOneEmptyRowPrint) {
  window.Edit1->setText("50000");
  window.Edit2->setText("6");
  window.Edit3->setText("abc");
  const auto pages = Print(PrintMenuEntry());
  ASSERT_EQ(pages.size(), 1u);
  for (const char* typed : {"50000", "6 %", "abc", "Kreditbetrag:", "Zinssatz:", "monatliche Zahlung:",
                            "Kalvo-Zuzaririduzod V1.0", "grafische Darstellung der Tilgung und Zinsen"}) {
    EXPECT_NE(Find(pages[0], typed), nullptr) << typed;
  }
  EXPECT_EQ(form.Series1.PointCount(), 0);
  EXPECT_EQ(form.Series2.PointCount(), 0);

  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"Jahre", "Kredit", "Tilgung", "Zinsen"}));
  EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"", "", "", ""}));
  const PageText* header = Find(pages[0], "Jahre");
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->bold);
  const PageText* summary1 = Find(pages[0], "...........");
  const PageText* summary2 = Find(pages[0], "..........");
  ASSERT_NE(summary1, nullptr);
  ASSERT_NE(summary2, nullptr);
  EXPECT_FALSE(summary1->bold);
  EXPECT_LT(summary1->y, summary2->y);
}

TEST_F(LoanReportTest, FourteenYearLoanPrintsHeaderAndFourteenRowsAndItsSummary) {
  Calculate("100000", "8", "1000");
  const auto pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows[1].cells[0], "1");
  EXPECT_EQ(rows[1].cells[1], window.Cell(1, 1));
  EXPECT_EQ(rows[14].cells[0], "14");
  EXPECT_NE(Find(pages[0], "8 %"), nullptr);
  EXPECT_TRUE(Find(pages[0], "Jahre")->bold);
  // Rows after the header print regular.
  const PageText* year1 = Find(pages[0], window.Cell(1, 1));
  ASSERT_NE(year1, nullptr);
  EXPECT_FALSE(year1->bold);
  EXPECT_NE(Find(pages[0], "die Laufzeit beträgt 14 Jahre"), nullptr);
  EXPECT_NE(Find(pages[0], window.Label6->text().toStdString()), nullptr);
  // The report's chart got the calculation's yearly principal and interest,
  // and its amounts read as on the chart pages.
  EXPECT_EQ(form.Series1.PointCount(), 14);
  EXPECT_EQ(form.Series2.PointCount(), 14);
  EXPECT_NE(Find(pages[0], "10.000"), nullptr);
}

TEST_F(LoanReportTest, ShorterCalculationPrintsOnlyItsOwnRows) {
  Calculate("100000", "8", "734");
  ASSERT_EQ(window.StringGrid1->RowCount(), 31);
  Calculate("100000", "8", "1250");
  Print();
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows.back().cells[0], "10");
}

TEST_F(LoanReportTest, RatePrintsAsTyped) {
  for (const char* rate : {"7,5", "7.50", " 8"}) {
    SCOPED_TRACE(rate);
    Calculate("100000", rate, "1000");
    const auto pages = Print();
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(Find(pages[0], std::string(rate) + " %"), nullptr);
  }
}

TEST_F(LoanReportTest, HundredYearReportRunsOverPagesWithTheSummaryAtTheFootOfTheLast) {
  Calculate("100000", "8", "666,90");
  ASSERT_EQ(window.Label5->text(), "Kredit nicht möglich!");
  const auto pages = Print();
  ASSERT_EQ(rows.size(), 101u);
  ASSERT_GT(pages.size(), 1u);
  EXPECT_EQ(rows.back().page, static_cast<int>(pages.size()));
  EXPECT_EQ(rows.back().cells[0], "100");
  for (size_t page = 0; page + 1 < pages.size(); ++page) {
    EXPECT_EQ(Find(pages[page], "Kredit nicht möglich!"), nullptr) << page + 1;
  }
  const PageText* summary = Find(pages.back(), "Kredit nicht möglich!");
  ASSERT_NE(summary, nullptr);
  EXPECT_NE(Find(pages.back(), "Erhöhen Sie die monatlichen Zahlungen!"), nullptr);
  // At the foot: below every row of its page and within the last 60 pixels
  // above the bottom margin (297 mm at 96 dpi is 1123 pixels, 10 mm margin).
  const PageText* lastRow = Find(pages.back(), "100");
  ASSERT_NE(lastRow, nullptr);
  EXPECT_GT(summary->y, lastRow->y + 100);
  EXPECT_GT(summary->y, 1123 - 38 - 60);
}

// The standard preview window while the report runs into it.
report::TBXStandardPreview* OpenPreview() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* preview = dynamic_cast<report::TBXStandardPreview*>(window); preview != nullptr && preview->isVisible()) {
      return preview;
    }
  }
  return nullptr;
}

TEST_F(LoanReportTest, PreviewPagesAndZoomsWhileTheReportRunsAndClosingItStopsTheRun) {
  Calculate("100000", "8", "666,90");
  int pageShownWhileRunning = 0;
  int zoomWhileRunning = 0;
  int rowsPrinted = 0;
  form.DetailBand1->AfterPrint = [&](report::TBXBand&, bool printed) {
    rowsPrinted += printed ? 1 : 0;
    report::TBXStandardPreview* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(window.isEnabled());  // no second report, no recalculation meanwhile
    if (rowsPrinted == 60) {
      // Page 1 is done, page 2 is being built.
      preview->NextPageClick();
      pageShownWhileRunning = preview->Preview().PageNumber();
      preview->ZoomTo100Click();
      zoomWhileRunning = preview->Preview().Zoom();
      preview->close();
    }
  };
  Click(window.BitBtn3);
  EXPECT_EQ(pageShownWhileRunning, 2);
  EXPECT_EQ(zoomWhileRunning, 100);
  EXPECT_EQ(rowsPrinted, 60);  // the run stopped with the window
  EXPECT_TRUE(form.Idle());
  EXPECT_EQ(form.PageStore(), nullptr);
  EXPECT_EQ(OpenPreview(), nullptr);
  EXPECT_TRUE(window.isEnabled());

  // The next "&Drucken" runs the whole report again.
  form.DetailBand1->AfterPrint = [this](report::TBXBand&, bool printed) {
    if (printed) {
      rows.push_back({form.PageNumber(), {}});
    }
  };
  const auto pages = Print();
  EXPECT_EQ(rows.size(), 101u);
  EXPECT_GT(pages.size(), 1u);
}

}  // namespace
}  // namespace app
