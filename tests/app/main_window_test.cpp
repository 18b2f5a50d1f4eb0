/*
 * Drives the program's main window through its controls and menus and checks what it shows: the
 * start state, layout and tab order, the menus, the loan table with its summary and chart series,
 * the payment proposal, overflow reporting, saving and loading the settings file, the About
 * dialog, the palette grey and keyboard handling. MainWindowTest builds a Program and shows its
 * main window. RecordedMessages collects each message box with its text, title and icon, so tests
 * can read them. FileMenuTest adds a temporary folder, and ScriptedFileDialogs answers file
 * dialogs with a preset path and records what each dialog asked for.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <iterator>
#include <tuple>

#include "app/chart_view.h"
#include "app/program.h"
#include "app/string_grid.h"
#include "app/window_parts.h"
#include "ui/printer.h"
#include "ui/printer_list.h"
#include "app_test_support.h"

namespace app {
namespace {

using testing::Click;
using testing::RecordedMessages;
using testing::ScriptedFileDialogs;

// The program as started, its main window shown.
class MainWindowTest : public ::testing::Test {
 protected:
  // program is declared before window, so it is built before this reference is bound.
  // processEvents lets the show and the pending layout run before any test reads a geometry.
  MainWindowTest() : window(program.Kredit_Rechner) {
    window.show();
    QCoreApplication::processEvents();
  }

  // Types the three inputs and clicks BitBtn1, the calculate button. It checks no result, so each
  // test asserts what it needs afterwards.
  void Calculate(const char* amount, const char* rate, const char* payment) {
    window.Edit1->setText(amount);
    window.Edit2->setText(rate);
    window.Edit3->setText(payment);
    Click(window.BitBtn1);
  }

  // The menu entry with this caption, searched through the whole menu bar.
  QAction* MenuEntry(const QString& caption) {
    // Walks every top-level menu's entries and returns the first entry whose caption matches,
    // mnemonic ampersand included.
    for (QAction* menu : window.menuBar()->actions()) {
      for (QAction* entry : menu->menu()->actions()) {
        if (entry->text() == caption) {
          return entry;
        }
      }
    }
    // Records a non-fatal failure naming the caption, so a renamed entry shows up as a readable
    // failure.
    ADD_FAILURE() << "no menu entry " << caption.toStdString();
    return nullptr;
  }

  // Cell takes the column first and the row second, so this reads columns 0 to 3 of the given row.
  std::vector<std::string> Row(int row) {
    std::vector<std::string> texts;
    for (int col = 0; col < 4; ++col) {
      texts.push_back(window.Cell(col, row));
    }
    return texts;
  }

  // Declared before program, so the recording is already in place while the Program is
  // constructed.
  RecordedMessages messages;
  Program program;
  TKredit_Rechner& window;
};

// At start the grid holds only the header and one empty row, and the summary labels show
// placeholder dots. The print button is disabled while the "&Drucken" menu entry is enabled.
TEST_F(MainWindowTest, StartsWithHeaderOneEmptyRowAndPrintingDisabled) {
  EXPECT_EQ(QCoreApplication::applicationName(), "Kalvo-Kredit");
  EXPECT_EQ(window.windowTitle(), "Kalvo-Zuzaririduzod V1.00");
  // The program's own drawing, not the toolkit's default.
  EXPECT_FALSE(window.windowIcon().pixmap(32).isNull());
  EXPECT_EQ(window.focusWidget(), window.Edit1);
  EXPECT_FALSE(window.BitBtn3->isEnabled());
  EXPECT_TRUE(MenuEntry("&Drucken")->isEnabled());
  EXPECT_EQ(window.PageControl1->currentIndex(), 0);
  EXPECT_EQ(window.PageControl1->tabText(0), "Zahlentabelle");
  EXPECT_EQ(window.PageControl1->tabPosition(), QTabWidget::South);
  EXPECT_EQ(window.StringGrid1->RowCount(), 2);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Jahre", "Kredit", "Tilgung", "Zinsen"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(window.Label5->text(), "...........");
  EXPECT_EQ(window.Label6->text(), "..........");
  EXPECT_TRUE(window.Settings().CurrentFileName().empty());
  EXPECT_TRUE(program.About.isHidden());
}

TEST_F(MainWindowTest, LaysOutPanelsAndControlsAsDesigned) {
  // The central area is 414 high: Panel1 takes the top 91 and Panel2 the bottom 41. The page
  // control gets the 414 - 91 - 41 = 282 in between, starting at y = 91.
  EXPECT_EQ(window.centralWidget()->size(), QSize(600, 414));
  EXPECT_EQ(window.Panel1->geometry(), QRect(0, 0, 600, 91));
  EXPECT_EQ(window.Panel2->geometry(), QRect(0, 373, 600, 41));
  EXPECT_EQ(window.PageControl1->geometry(), QRect(0, 91, 600, 282));
  EXPECT_EQ(window.Edit1->geometry(), QRect(70, 5, 81, 21));
  EXPECT_EQ(window.BitBtn2->geometry(), QRect(390, 62, 141, 22));
  EXPECT_EQ(window.SpeedButton1->geometry(), QRect(10, 60, 251, 25));
  EXPECT_EQ(window.Label6->pos(), QPoint(10, 23));

  // Resizing: the panels keep their heights, the controls their places.
  window.resize(800, 600);
  // Lets the resize reach the layout before the geometries are read.
  QCoreApplication::processEvents();
  EXPECT_EQ(window.Panel1->geometry().size(), QSize(800, 91));
  EXPECT_EQ(window.Panel2->height(), 41);
  // At 800x600 only the page control grows: its height is whatever the central widget leaves after
  // the two fixed panels.
  EXPECT_EQ(window.PageControl1->height(), window.centralWidget()->height() - 91 - 41);
  EXPECT_EQ(window.BitBtn1->geometry(), QRect(390, 5, 141, 25));

  // Tab order: the three fields, "&Berechnung", "&Beenden", "&Drucken".
  EXPECT_EQ(window.Edit1->nextInFocusChain(), window.Edit2);
  // nextInFocusChain follows Qt's focus chain, so these checks fix the order the Tab key visits.
  EXPECT_EQ(window.Edit2->nextInFocusChain(), window.Edit3);
  EXPECT_EQ(window.Edit3->nextInFocusChain(), window.BitBtn1);
  EXPECT_EQ(window.BitBtn1->nextInFocusChain(), window.BitBtn2);
  EXPECT_EQ(window.BitBtn2->nextInFocusChain(), window.BitBtn3);
  EXPECT_EQ(window.SpeedButton1->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(window.Edit2->toolTip(), "Kreditzins in Prozent");
  EXPECT_EQ(window.Label5->toolTip(), "Oh je, das dauert aber lange ...");
}

// The designed place (436, 120) when the window fits there; on a smaller
// free area it moves in just far enough, and on an area smaller than the
// window its top-left corner shows.
TEST(WindowPlace, DesignedPlaceUnlessTheWindowWouldLeaveTheScreen) {
  // The window is 600x438. With an area at (0,0) of 1036x558, 436 + 600 = 1036 and 120 + 438 =
  // 558, so the designed place just fits. At 1035 wide, x moves in to 1035 - 600 = 435. With
  // 800x500 the place is (200, 62). With an area starting at y = 30 and 500 high, y becomes 530 -
  // 438 = 92. On a screen starting at x = 1920, x is pulled right to 1920.
  const QSize window(600, 438);
  struct Case {
    QRect available;
    QPoint place;
  } cases[] = {
      {{0, 0, 1920, 1080}, {436, 120}},
      {{0, 0, 1036, 558}, {436, 120}},   // fits exactly
      {{0, 0, 1035, 1080}, {435, 120}},  // one pixel too narrow
      {{0, 0, 800, 500}, {200, 62}},
      {{0, 30, 700, 500}, {100, 92}},    // a panel above the free area
      {{0, 0, 500, 400}, {0, 0}},        // smaller than the window
      {{1920, 0, 1280, 1024}, {1920, 120}},
  };
  for (const Case& c : cases) {
    // The area's width is streamed so a failure shows which case broke.
    EXPECT_EQ(KeptOnScreen({436, 120}, window, c.available), c.place) << c.available.width();
  }
}

TEST_F(MainWindowTest, StartsWholeOnTheScreen) {
  // frameGeometry includes the window frame and availableGeometry leaves out system panels, so the
  // whole framed window must lie inside the free area.
  const QRect available = window.screen()->availableGeometry();
  const QRect placed = window.frameGeometry();
  EXPECT_TRUE(available.contains(placed))
      << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
}

TEST_F(MainWindowTest, MenusHoldTheirEntriesInOrder) {
  std::vector<std::vector<std::string>> menus;
  for (QAction* menu : window.menuBar()->actions()) {
    std::vector<std::string> entries{menu->text().toStdString()};
    for (QAction* entry : menu->menu()->actions()) {
      // Separators are recorded as "-", so their positions are part of the expected layout.
      entries.push_back(entry->isSeparator() ? "-" : entry->text().toStdString());
    }
    menus.push_back(entries);
  }
  EXPECT_EQ(menus, (std::vector<std::vector<std::string>>{
                       {"&Datei", "&Neu", "-", "&Laden", "&Speichern", "Speichern &unter", "-",
                        "&Drucken", "-", "&Ende"},
                       {"&Auswertung", "&Berechung starten", "-", "&Tilgung auf 1% stellen"},
                       {"&Info", "&Über"}}));
  EXPECT_EQ(window.PopupMenu1->actions().front()->text(), "&Diagramm ausdrucken");
  EXPECT_EQ(window.PopupMenu2->actions().front()->text(), "&Diagramm ausdrucken");

  // A right click on a chart page opens that page's popup menu only.
  window.PageControl1->setCurrentIndex(1);
  // Index 1 is the first chart page. The click lands inside Chart1View at (50, 50).
  QTest::mouseClick(window.Chart1View, Qt::RightButton, {}, QPoint(50, 50));
  EXPECT_TRUE(window.PopupMenu1->isVisible());
  EXPECT_FALSE(window.PopupMenu2->isVisible());
  // The popup is hidden again so it does not stay open after the test.
  window.PopupMenu1->hide();
}

TEST_F(MainWindowTest, CalculationFillsTableSeriesAndSummary) {
  // 100000 at 8 % with 1000 a month pays 12000 a year. In year 1 that is 7850.02 interest and
  // 4149.98 principal, and year 2 starts from 100000 - 4149.98 = 95850.02. Year 14 repays only the
  // remaining 9026.54, so the loan runs 14 years.
  Calculate("100000", "8", "1000");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(window.BitBtn3->isEnabled());
  ASSERT_EQ(window.StringGrid1->RowCount(), 15);
  const std::vector<std::vector<std::string>> expected = {
      {"1", "100000.00", "4149.98", "7850.02"},  {"2", "95850.02", "4494.42", "7505.58"},
      {"3", "91355.60", "4867.46", "7132.54"},   {"4", "86488.15", "5271.45", "6728.55"},
      {"5", "81216.69", "5708.98", "6291.02"},   {"6", "75507.71", "6182.82", "5817.18"},
      {"7", "69324.89", "6695.99", "5304.01"},   {"8", "62628.90", "7251.76", "4748.24"},
      {"9", "55377.14", "7853.65", "4146.35"},   {"10", "47523.49", "8505.50", "3494.50"},
      {"11", "39017.99", "9211.45", "2788.55"},  {"12", "29806.54", "9976.00", "2024.00"},
      {"13", "19830.54", "10804.00", "1196.00"}, {"14", "9026.54", "9026.54", "299.27"},
  };
  for (int row = 1; row <= 14; ++row) {
    EXPECT_EQ(Row(row), expected[row - 1]) << "row " << row;
  }
  EXPECT_EQ(window.Label5->text(), "die Laufzeit beträgt 14 Jahre");
  // The total interest is 65325.81, and 100000 + 65325.81 gives the total of 165325.81.
  EXPECT_EQ(window.Label6->text(),
            "die gesamten Zinsen betragen:65325.81 Gesamtzahllast beträgt: 165325.81");
  // The summary lines grow with their text.
  EXPECT_GE(window.Label6->width(), window.Label6->sizeHint().width());
  for (const chart::TLineSeries* series : {&window.Chart1.Series0, &window.Chart1.Series1,
                                           &window.Chart2.Series0, &window.Chart2.Series1}) {
    EXPECT_EQ(series->PointCount(), 14);
  }
  // The first point of Chart1's first series is the loan amount at the start of year 1.
  EXPECT_EQ(window.Chart1.Series0.YValueAt(0), 100000.0);
  // The report's chart shows the second page's figures, point for point.
  const std::pair<const chart::TLineSeries*, const chart::TLineSeries*> reportAndPage[] = {
      {&program.BXListForm.Series1, &window.Chart2.Series0}, {&program.BXListForm.Series2, &window.Chart2.Series1}};
  // The report's two series must equal Chart2's series in x, y and an empty label at every one of
  // the 14 points.
  for (const auto& [report, page] : reportAndPage) {
    ASSERT_EQ(report->PointCount(), 14);
    for (int i = 0; i < 14; ++i) {
      EXPECT_EQ(report->XValueAt(i), page->XValueAt(i));
      EXPECT_EQ(report->YValueAt(i), page->YValueAt(i));
      EXPECT_EQ(report->LabelAt(i), "");
    }
  }
}

TEST_F(MainWindowTest, ShorterCalculationHidesButKeepsLaterRows) {
  // 734 a month gives 30 rows. row30 keeps a year-30 cell so it can be compared after the shorter
  // run.
  Calculate("100000", "8", "734");
  EXPECT_EQ(window.Label5->text(), "die Laufzeit beträgt 30 Jahre");
  const std::string row30 = window.Cell(1, 30);
  QAction* calculate = MenuEntry("&Berechung starten");
  window.Edit3->setText("1250");
  // The menu entry runs the same calculation as BitBtn1.
  calculate->trigger();
  EXPECT_EQ(window.Label5->text(), "die Laufzeit beträgt 10 Jahre");
  // Ten years show as the header plus 10 rows. Rows 11 to 30 are hidden but their cells are still
  // readable through Cell with their old texts.
  EXPECT_EQ(window.StringGrid1->RowCount(), 11);
  EXPECT_EQ(window.Cell(0, 30), "30");
  EXPECT_EQ(window.Cell(1, 30), row30);
  EXPECT_EQ(window.Cell(0, 11), "11");
}

TEST_F(MainWindowTest, NeuEmptiesInputsRowsAndSeriesButKeepsSummary) {
  Calculate("100000", "8", "1000");
  // "&Neu" empties the fields, the visible rows and all series. Label5 keeps the previous summary
  // and the print button stays enabled.
  MenuEntry("&Neu")->trigger();
  EXPECT_EQ(window.Edit1->text(), "");
  EXPECT_EQ(window.Edit2->text(), "");
  EXPECT_EQ(window.Edit3->text(), "");
  EXPECT_EQ(window.StringGrid1->RowCount(), 2);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Jahre", "Kredit", "Tilgung", "Zinsen"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(window.Cell(0, 2), "2");  // hidden, still in the store
  EXPECT_EQ(window.Chart1.Series0.PointCount(), 0);
  EXPECT_EQ(window.Chart2.Series1.PointCount(), 0);
  EXPECT_EQ(program.BXListForm.Series1.PointCount(), 0);
  EXPECT_EQ(window.Label5->text(), "die Laufzeit beträgt 14 Jahre");
  EXPECT_TRUE(window.BitBtn3->isEnabled());
}

TEST_F(MainWindowTest, PopupEntryPrintsItsPagesChart) {
  QTemporaryDir folder;
  // Each chart page's popup menu must print its own chart, checked through the printer's title and
  // a non-empty PDF file.
  for (auto [menu, chart, name] : {std::tuple{window.PopupMenu1, &window.Chart1, "Chart1"},
                                   std::tuple{window.PopupMenu2, &window.Chart2, "Chart2"}}) {
    const QString file = folder.filePath(QString(name) + ".pdf");
    // A printer that only writes a PDF into the temporary folder, so no real printer is involved.
    ui::Printer printer(ui::PrinterList::PdfOnly(file.toStdString()));
    chart->Chart.SetChartPrinter(&printer);
    menu->actions().front()->trigger();
    // The chart's printer is reset before the local printer is destroyed at the end of the loop
    // body.
    chart->Chart.SetChartPrinter(nullptr);
    EXPECT_EQ(printer.Title(), name);
    EXPECT_GT(QFileInfo(file).size(), 0) << name;
  }
}

TEST_F(MainWindowTest, StandardPaymentFillsPaymentOrAsksForInputs) {
  struct Case {
    const char* amount;
    const char* rate;
    const char* payment;  // nullptr: the message is shown instead
    const char* message;
  };
  // The proposal is amount × (rate + 1) / 100 / 12. For example 100000 × 9 / 100 / 12 = 750.00,
  // and 250000 × 8.5 / 100 / 12 = 1770.83 with a comma typed as the decimal separator.
  const Case cases[] = {
      {"100000", "8", "750.00", nullptr},
      {"250000", "7,5", "1770.83", nullptr},
      {"", "", nullptr, "Geben Sie zuerst den Kreditbetrag ein!"},
      {"100000", "x", nullptr, "Geben Sie zuerst den Zinssatz ein!"},
  };
  for (const Case& c : cases) {
    messages.shown.clear();
    window.Edit1->setText(c.amount);
    window.Edit2->setText(c.rate);
    // A marker text that shows whether the proposal wrote into the payment field.
    window.Edit3->setText("unchanged");
    Click(window.SpeedButton1);
    if (c.payment != nullptr) {
      EXPECT_EQ(window.Edit3->text(), c.payment) << c.amount << " / " << c.rate;
      EXPECT_TRUE(messages.shown.empty());
    } else {
      EXPECT_EQ(window.Edit3->text(), "unchanged");
      // Exactly one message is expected, without an icon. The field must keep its marker.
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.message);
      EXPECT_EQ(messages.shown[0].title, "Kalvo-Kredit");
      EXPECT_EQ(messages.shown[0].icon, ui::MessageIcon::None);
    }
  }
  // The menu entry runs the same proposal.
  window.Edit1->setText("100000");
  window.Edit2->setText("8");
  MenuEntry("&Tilgung auf 1% stellen")->trigger();
  EXPECT_EQ(window.Edit3->text(), "750.00");
}

TEST_F(MainWindowTest, OverflowIsReportedAndTheProgramGoesOn) {
  // 2e38 makes the calculation overflow. The error is shown as a message, the print button still
  // becomes enabled, and Label5 keeps its placeholder dots.
  Calculate("2e38", "8", "1000");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Überlauf bei Fließkommaoperation.");
  EXPECT_EQ(messages.shown[0].title, "Kalvo-Kredit");
  EXPECT_EQ(messages.shown[0].icon, ui::MessageIcon::Error);
  EXPECT_TRUE(window.BitBtn3->isEnabled());
  EXPECT_EQ(window.Label5->text(), "...........");

  Calculate("100000", "8", "1000");
  // messages is not cleared, so a count still at 1 means the second, normal calculation showed no
  // message.
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(window.Label5->text(), "die Laufzeit beträgt 14 Jahre");
}

// The settings file through the file menu, with the dialogs answered here.
class FileMenuTest : public MainWindowTest {
 protected:
  // Builds a path inside the temporary folder, which is removed with the fixture.
  std::string Path(const char* name) { return (folder.path() + "/" + name).toStdString(); }

  void Write(const std::string& path, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, so CRLF and LF endings reach the file exactly as
    // given.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file byte for byte so CRLF endings can be compared exactly.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  QTemporaryDir folder;
  ScriptedFileDialogs dialogs;
};

TEST_F(FileMenuTest, SaveAsksOnceThenWritesToTheSameFile) {
  window.Edit1->setText("100000");
  window.Edit2->setText("8,5");
  window.Edit3->setText("1000");
  const std::string path = Path("kredit.KRD");
  dialogs.nextAnswer = path;
  MenuEntry("&Speichern")->trigger();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].title, "Krediteinstellung speichern");
  EXPECT_EQ(dialogs.asked[0].filter, "Kredit|*.KRD");
  EXPECT_EQ(dialogs.asked[0].defaultExtension, "*.KRD");
  EXPECT_TRUE(dialogs.asked[0].overwritePrompt);
  // The file holds a header line, a section line, the count 3 and then the three field texts
  // exactly as typed, each ended by CRLF.
  EXPECT_EQ(Read(path), "KALVO-KREDIT\r\n[STAMMDATEN]\r\n3\r\n100000\r\n8,5\r\n1000\r\n");
  EXPECT_EQ(window.Settings().CurrentFileName(), path);

  window.Edit3->setText("1200");
  MenuEntry("&Speichern")->trigger();
  // Once a name is known, "&Speichern" writes straight to it.
  EXPECT_EQ(dialogs.asked.size(), 1u);  // no dialog the second time
  EXPECT_EQ(Read(path), "KALVO-KREDIT\r\n[STAMMDATEN]\r\n3\r\n100000\r\n8,5\r\n1200\r\n");

  // "Speichern unter" always asks; cancelling writes nothing.
  MenuEntry("Speichern &unter")->trigger();
  EXPECT_EQ(dialogs.asked.size(), 2u);
  // The cancelled "Speichern unter" keeps the earlier name.
  EXPECT_EQ(window.Settings().CurrentFileName(), path);

  // After "Neu" the name is forgotten and "Speichern" asks again.
  MenuEntry("&Neu")->trigger();
  MenuEntry("&Speichern")->trigger();
  EXPECT_EQ(dialogs.asked.size(), 3u);
}

TEST_F(FileMenuTest, LoadPutsTheTextsIntoTheFieldsOnly) {
  // The earlier calculation leaves 15 grid rows, which must survive loading.
  Calculate("100000", "8", "1000");
  const std::string path = Path("kredit.KRD");
  Write(path, "KALVO-KREDIT\r\n[STAMMDATEN]\r\n3\r\n250000\r\n7,5\r\nabc\r\n");
  dialogs.nextAnswer = path;
  MenuEntry("&Laden")->trigger();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].title, "Krediteinstellung laden");
  EXPECT_TRUE(dialogs.asked[0].fileMustExist);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(window.Edit1->text(), "250000");
  EXPECT_EQ(window.Edit2->text(), "7,5");
  // "abc" is loaded as it stands. Loading does not check whether the texts are numbers.
  EXPECT_EQ(window.Edit3->text(), "abc");
  EXPECT_EQ(window.Settings().CurrentFileName(), path);
  // Nothing is recalculated.
  EXPECT_EQ(window.StringGrid1->RowCount(), 15);
  EXPECT_EQ(window.Label5->text(), "die Laufzeit beträgt 14 Jahre");
}

TEST_F(FileMenuTest, ForeignMissingOrBinaryFilesAreRefused) {
  const std::pair<const char*, std::string> files[] = {
      {"lower.KRD", "kalvo-kredit\r\n[STAMMDATEN]\r\n3\r\n1\r\n2\r\n3\r\n"},
      {"binary.KRD", std::string("\0\xff\x1a\r\n\x80KALVO", 10)},
      {"unix.KRD", "KALVO-KREDIT\n[STAMMDATEN]\n3\n1\n2\n3\n"},
  };
  for (const auto& [name, bytes] : files) {
    Write(Path(name), bytes);
  }
  // A lowercase header, binary bytes, LF-only line endings and a missing file all give the same
  // refusal. The field keeps its text and no file name is stored.
  for (const char* name : {"lower.KRD", "binary.KRD", "unix.KRD", "missing.KRD"}) {
    messages.shown.clear();
    window.Edit1->setText("keep");
    dialogs.nextAnswer = Path(name);
    MenuEntry("&Laden")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u) << name;
    EXPECT_EQ(messages.shown[0].text, "Diese Datei kann nicht gelesen werden!");
    EXPECT_EQ(messages.shown[0].icon, ui::MessageIcon::None);
    EXPECT_EQ(window.Edit1->text(), "keep");
    EXPECT_TRUE(window.Settings().CurrentFileName().empty());
  }
}

TEST_F(FileMenuTest, FailedSaveIsReportedAndKeepsTheName) {
  // A folder that does not exist, so writing must fail.
  dialogs.nextAnswer = Path("no-such-folder/kredit.KRD");
  MenuEntry("Speichern &unter")->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].icon, ui::MessageIcon::Error);
  EXPECT_NE(messages.shown[0].text.find("konnte nicht gespeichert werden"), std::string::npos);
  // A failed save does not take over the chosen name.
  EXPECT_TRUE(window.Settings().CurrentFileName().empty());
}

TEST_F(MainWindowTest, AboutOpensModallyAndOkClosesIt) {
  TAbout& about = program.About;
  EXPECT_EQ(about.windowTitle(), "About");
  EXPECT_TRUE(about.windowFlags() & Qt::Tool);
  EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
  // Minimum and maximum sizes are equal, so the About window cannot be resized.
  EXPECT_EQ(about.minimumSize(), QSize(401, 142));
  EXPECT_EQ(about.maximumSize(), QSize(401, 142));
  EXPECT_TRUE(about.BitBtn1->isDefault());
  EXPECT_EQ(about.BitBtn1->geometry(), QRect(315, 20, 75, 25));
  EXPECT_EQ(about.Label1->text(), "Kalvo-Zuzaririduzod V1.0");
  EXPECT_EQ(about.Label4->text(),
            "Es wird keinerlei Haftung für Fehler und deren Folgen übernommen");

  bool wasModal = false;
  // Triggering "&Über" blocks in the dialog's modal loop. This zero-delay timer runs inside that
  // loop, checks the active modal widget and presses Return to end it.
  QTimer::singleShot(0, [&] {
    wasModal = QApplication::activeModalWidget() == &program.About;
    QTest::keyClick(&program.About, Qt::Key_Return);
  });
  MenuEntry("&Über")->trigger();
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(program.About.isHidden());
}

// The share of a widget's pixels in one colour.
double ShareOf(QWidget* widget, QColor color) {
  // Counts pixels whose RGB equals the colour exactly, ignoring alpha, and divides by the number
  // of pixels grabbed.
  const QImage image = widget->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
    }
  }
  return static_cast<double>(count) / (image.width() * image.height());
}

// One grey, the palette's: the panels and tab pages Qt draws, and the
// table's fixed cells and the chart backgrounds the canvas draws.
TEST_F(MainWindowTest, PanelsTablesAndChartsShowThePalettesGrey) {
  // The application palette is saved and restored at the end. EXPECT does not leave the test
  // early, so the restore always runs.
  const QPalette before = QApplication::palette();
  const QColor grey(0xD4, 0xD0, 0xC8);
  QPalette palette = before;
  palette.setColor(QPalette::Window, grey);
  palette.setColor(QPalette::Button, grey);
  QApplication::setPalette(palette);
  Calculate("100000", "8", "1000");
  window.PageControl1->setCurrentIndex(1);
  QCoreApplication::processEvents();
  // The thresholds allow for text, borders and plot lines: over half of Panel1, a tenth of the
  // grid and three tenths of the chart must show the grey.
  EXPECT_GT(ShareOf(window.Panel1, grey), 0.5);
  EXPECT_GT(ShareOf(window.StringGrid1, grey), 0.1);
  EXPECT_GT(ShareOf(window.Chart1View, grey), 0.3);
  QApplication::setPalette(before);
}

// Both Enter keys press the focused button; Alt+B, the letter of two
// buttons, only moves the focus between them.
TEST_F(MainWindowTest, EnterPressesTheFocusedButtonAndAltBMovesBetweenTwo) {
  window.Edit1->setText("100000");
  window.Edit2->setText("8");
  window.Edit3->setText("1000");
  // Return in a line edit presses nothing, because no button is the default. The print button
  // therefore stays disabled.
  QTest::keyClick(window.Edit3, Qt::Key_Return);
  EXPECT_FALSE(window.BitBtn3->isEnabled());  // no default button: nothing ran

  window.activateWindow();
  window.BitBtn2->setFocus();
  // Alt+B belongs to both BitBtn1 and BitBtn2, so each press only moves the focus to the other
  // one. The unchanged print button and the still visible window show that neither was pressed.
  QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), window.BitBtn1);
  QTest::keyClick(&window, Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), window.BitBtn2);
  EXPECT_FALSE(window.BitBtn3->isEnabled());
  EXPECT_TRUE(window.isVisible());

  window.BitBtn1->setFocus();
  // Return on the focused BitBtn1 runs the calculation.
  QTest::keyClick(window.BitBtn1, Qt::Key_Return);
  EXPECT_TRUE(window.BitBtn3->isEnabled());
  EXPECT_EQ(window.Cell(1, 1), "100000.00");
  window.BitBtn2->setFocus();
  // Keypad Enter on the focused BitBtn2 closes the window.
  QTest::keyClick(window.BitBtn2, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, EnterOnTheAboutWindowsFocusedOkClosesIt) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    // A new timer is set before each trigger, so each key gets its own modal run. The lambda
    // captures key by reference, which stays valid because the dialog's modal loop runs and ends
    // within this iteration.
    QTimer::singleShot(0, [&] {
      program.About.BitBtn1->setFocus();
      QTest::keyClick(program.About.BitBtn1, key);
    });
    MenuEntry("&Über")->trigger();
    EXPECT_TRUE(program.About.isHidden()) << key;
  }
}

TEST_F(MainWindowTest, BeendenClosesTheMainWindow) {
  // BitBtn2 is the "&Beenden" button.
  Click(window.BitBtn2);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace app
