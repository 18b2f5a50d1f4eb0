// The printer layer: a PDF printed page by page and read back with the
// poppler tools, the save dialog of the PDF printer, paper codes, and the
// errors when there is no printer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSpinBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/file_dialog.h"
#include "ui/printer.h"
#include "ui/printer_dialog.h"
#include "ui/printer_error.h"
#include "support/pdf_tools.h"
#include "support/scripted_file_dialogs.h"
#include "support/test_application.h"

namespace ui {
namespace {

using testsupport::ScriptedFileDialogs;

class PrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    ASSERT_TRUE(dir_.isValid());
  }
  // Joins a bare name to the temporary folder without creating anything, so the tests use it both
  // for files to be written and for paths that must stay absent.
  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

  QTemporaryDir dir_;
};

TEST_F(PrinterTest, PrintsTwoPagesOfTheAskedPaperIntoAPdf) {
  const std::string file = PathOf("zwei.pdf");
  Printer printer(PrinterList::PdfOnly(file));
  ASSERT_EQ(printer.Current().name, "PDF-Datei");
  printer.SetPaperCode(11);  // A5
  printer.SetOrientation(Orientation::Landscape);
  EXPECT_EQ(printer.PaperCode(), 11);
  EXPECT_EQ(printer.GetOrientation(), Orientation::Landscape);

  // A5 landscape (210 x 148 mm) at 600 pixels per inch; a file has no
  // unprintable border.
  EXPECT_EQ(printer.PixelsPerInchX(), 600);
  EXPECT_EQ(printer.PixelsPerInchY(), 600);
  const Size sheet = printer.PhysicalPageSize();
  // Turns device pixels back into millimetres as pixels × 25.4 / 600; about 4961 pixels give 210
  // mm, and the half-millimetre tolerance absorbs the rounding to whole pixels.
  EXPECT_NEAR(sheet.width * 25.4 / 600, 210, 0.5);
  EXPECT_NEAR(sheet.height * 25.4 / 600, 148, 0.5);
  // Together with the zero offset, this means the printable area is the whole sheet.
  EXPECT_EQ(printer.PageSize(), printer.PhysicalPageSize());
  EXPECT_EQ(printer.PrintableOffset(), (Point{0, 0}));

  printer.SetTitle("Kreditverlauf");
  printer.BeginDoc();
  ASSERT_TRUE(printer.Printing());
  Font font;
  font.name = "Arial";
  font.SetSize(12);
  printer.PageCanvas().SetFont(font);
  printer.PageCanvas().TextOut({600, 600}, "Seite eins");
  // NewPage closes page one, so the text drawn after it must appear only on page two, as the
  // per-page text checks below require.
  printer.NewPage();
  printer.PageCanvas().TextOut({600, 600}, "Zweite Seite: Zinsen 8,5 %");
  printer.EndDoc();
  EXPECT_FALSE(printer.Printing());

  const QString pdf = QString::fromStdString(file);
  EXPECT_EQ(testsupport::PdfPageCount(pdf), 2);
  EXPECT_TRUE(testsupport::PdfInfo(pdf).contains("Title:           Kreditverlauf"));
  // 210 x 148 mm in points.
  const QSizeF size = testsupport::PdfPageSizePoints(pdf);
  // 210 mm is 210 / 25.4 × 72 ≈ 595.28 points and 148 mm ≈ 419.53 points; one point of tolerance
  // covers rounding of the page size.
  EXPECT_NEAR(size.width(), 595.28, 1.0);
  EXPECT_NEAR(size.height(), 419.53, 1.0);

  EXPECT_TRUE(testsupport::PdfText(pdf, 1).contains("Seite eins"));
  EXPECT_FALSE(testsupport::PdfText(pdf, 1).contains("Zinsen"));
  EXPECT_TRUE(testsupport::PdfText(pdf, 2).contains("Zweite Seite: Zinsen 8,5 %"));
}

TEST_F(PrinterTest, PdfPrinterAsksForTheFileBeforeTheDocumentAndACancelPrintsNothing) {
  Printer printer(PrinterList::PdfOnly());
  printer.SetTitle("Kreditverlauf");
  {
    ScriptedFileDialogs dialogs;
    // With no nextAnswer set, the scripted dialog answers as a cancel, so ChooseOutputFile returns
    // false but still records what it proposed.
    EXPECT_FALSE(printer.ChooseOutputFile());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // Only the file name part is compared: the proposed name is the title plus the pdf extension,
    // and its folder is checked by a separate test.
    EXPECT_EQ(QFileInfo(QString::fromStdString(dialogs.asked[0].fileName)).fileName(), "Kreditverlauf.pdf");
    EXPECT_EQ(dialogs.asked[0].defaultExtension, "pdf");
    EXPECT_TRUE(dialogs.asked[0].overwritePrompt);
    // The document never asks by itself.
    EXPECT_THROW(printer.BeginDoc(), PrinterError);
    // Still one request: BeginDoc threw without opening a dialog of its own.
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_FALSE(printer.Printing());
  }
  const std::string file = PathOf("gewaehlt.pdf");
  ScriptedFileDialogs dialogs;
  dialogs.nextAnswer = file;
  ASSERT_TRUE(printer.ChooseOutputFile());
  printer.BeginDoc();
  printer.PageCanvas().TextOut({100, 100}, "gewählt");
  printer.EndDoc();
  EXPECT_TRUE(testsupport::PdfText(QString::fromStdString(file), 1).contains("gewählt"));

  // Every document asks anew; an aborted one leaves no file behind.
  EXPECT_THROW(printer.BeginDoc(), PrinterError);
  const std::string second = PathOf("abgebrochen.pdf");
  ScriptedFileDialogs again;
  again.nextAnswer = second;
  ASSERT_TRUE(printer.ChooseOutputFile());
  printer.BeginDoc();
  // Aborting a begun document must end printing and leave no file at the chosen path.
  printer.Abort();
  EXPECT_EQ(again.asked.size(), 1u);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(second)));
}

// The proposed PDF name lies in a folder that exists: the documents folder
// when there is one, else the home folder.
TEST_F(PrinterTest, ProposedPdfNameLiesInAnExistingFolder) {
  // Both variables are saved for restoring after the loop; isNull tells an unset XDG_CONFIG_HOME
  // apart from an empty one.
  const QByteArray oldHome = qgetenv("HOME");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  const QString home = dir_.filePath("home");
  ASSERT_TRUE(QDir().mkpath(home));
  qputenv("HOME", home.toUtf8());
  // With the config folder inside the fake home, the documents folder is looked up only within
  // that home.
  qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
  Printer printer(PrinterList::PdfOnly());
  printer.SetTitle("Chart2");
  std::vector<std::string> proposed;
  // The first pass runs without a Documents folder and the second after creating one; each pass
  // has its own scripted dialogs, so each records exactly one request.
  for (bool documents : {false, true}) {
    if (documents) {
      ASSERT_TRUE(QDir(home).mkdir("Documents"));
    }
    ScriptedFileDialogs dialogs;
    EXPECT_FALSE(printer.ChooseOutputFile());
    ASSERT_EQ(dialogs.asked.size(), 1u);
    proposed.push_back(dialogs.asked[0].fileName);
  }
  qputenv("HOME", oldHome);
  if (oldConfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", oldConfig);
  }
  EXPECT_EQ(proposed, (std::vector<std::string>{(home + "/Chart2.pdf").toStdString(),
                                                 (home + "/Documents/Chart2.pdf").toStdString()}));
}

// A PDF file that cannot be written is named with the reason, in German,
// and the toolkit writes no warning of its own.
TEST_F(PrinterTest, PdfFileErrorsNameTheFileAndTheReason) {
  const std::string readOnly = PathOf("fest.pdf");
  {
    QFile file(QString::fromStdString(readOnly));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("alt");
  }
  // The three cases cover a missing parent folder, a file the owner may only read, and a path that
  // names a folder.
  QFile::setPermissions(QString::fromStdString(readOnly), QFile::ReadOwner);
  ASSERT_TRUE(QDir(dir_.path()).mkdir("ordner"));
  const std::pair<std::string, std::string> cases[] = {
      {PathOf("fehlt/bericht.pdf"), "Der Ordner existiert nicht"},
      {readOnly, "Die Datei ist schreibgeschützt"},
      {PathOf("ordner"), "Unter diesem Namen steht ein Ordner"},
  };
  // Static so that a capture-less lambda, which converts to QtMessageHandler, can reach it; it
  // collects every message logged while the printers fail.
  static std::vector<QString> warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.push_back(text); });
  for (const auto& [file, reason] : cases) {
    SCOPED_TRACE(file);
    Printer printer(PrinterList::PdfOnly(file));
    try {
      printer.BeginDoc();
      ADD_FAILURE() << "no error";
    } catch (const PrinterError& error) {
      // The message joins a fixed prefix, the full path as given and the reason.
      EXPECT_EQ(error.Message(), "Die PDF-Datei " + file + " kann nicht geschrieben werden: " + reason);
    }
    EXPECT_FALSE(printer.Printing());
  }
  qInstallMessageHandler(previous);
  // front() is reached only when the check fails, which is when warnings is not empty.
  EXPECT_TRUE(warnings.empty()) << warnings.front().toStdString();
  QFile kept(QString::fromStdString(readOnly));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  // The read-only file keeps its old contents, and the missing folder is not created while the
  // printer fails.
  EXPECT_EQ(kept.readAll(), "alt");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("fehlt"))));
}

TEST_F(PrinterTest, WithoutAPrinterEveryAccessReportsTheMissingDefault) {
  SetPrinterList(PrinterList{});
  Printer& printer = SharedPrinter();
  EXPECT_FALSE(printer.HasPrinter());
  // Every access, getters included, must throw the same missing-default error.
  const std::vector<std::function<void()>> accesses = {
      [&] { printer.GetOrientation(); },
      [&] { printer.SetOrientation(Orientation::Landscape); },
      [&] { printer.PaperCode(); },
      [&] { printer.PageSize(); },
      [&] { printer.PixelsPerInchX(); },
      [&] { printer.BeginDoc(); },
  };
  for (const auto& access : accesses) {
    try {
      access();
      ADD_FAILURE() << "no error";
    } catch (const PrinterError& error) {
      EXPECT_STREQ(error.what(), "Zur Zeit ist kein Standard-Drucker gewählt");
    }
  }
  // Passing nullopt replaces the empty list set above, so it does not carry over to later tests.
  SetPrinterList(std::nullopt);
}

TEST_F(PrinterTest, DocumentCallsOutOfOrderAreErrors) {
  Printer printer(PrinterList::PdfOnly(PathOf("reihenfolge.pdf")));
  EXPECT_THROW(printer.NewPage(), PrinterError);
  EXPECT_THROW(printer.EndDoc(), PrinterError);
  EXPECT_THROW(printer.PageCanvas(), PrinterError);
  // The PDF-only list has a single entry, so index 1 does not exist.
  EXPECT_THROW(printer.Select(1), PrinterError);  // no such index
  printer.BeginDoc();
  // While a document is open, a second BeginDoc, a change of orientation and a change of printer
  // all throw; Select(0) throws even though index 0 exists.
  EXPECT_THROW(printer.BeginDoc(), PrinterError);
  EXPECT_THROW(printer.SetOrientation(Orientation::Landscape), PrinterError);
  EXPECT_THROW(printer.Select(0), PrinterError);
  printer.EndDoc();
}

TEST(PrinterListTest, TheSystemListEndsWithThePdfPrinterAndHasADefault) {
  // The list depends on the machine's real printers, so only its shape is checked: the PDF printer
  // last and a default index within range.
  const PrinterList list = SystemPrinters();
  ASSERT_FALSE(list.printers.empty());
  EXPECT_EQ(list.printers.back().name, "PDF-Datei");
  EXPECT_TRUE(list.printers.back().pdfFile);
  EXPECT_GE(list.defaultIndex, 0);
  EXPECT_LT(list.defaultIndex, static_cast<int>(list.printers.size()));
}

TEST_F(PrinterTest, PrintDialogOffersTheListAndReturnsTheChoices) {
  // Two entries, the second a PDF file, with index 1 as the default.
  const PrinterList printers{{{"Büro", false, {}}, {"PDF-Datei", true, {}}}, 1};
  PrintSetup setup;
  setup.orientation = Orientation::Landscape;
  setup.minPage = 1;
  setup.maxPage = 7;
  PrintSetupDialog dialog(printers, setup);
  ASSERT_EQ(dialog.PrinterBox().count(), 2);
  EXPECT_EQ(dialog.PrinterBox().itemText(1), "PDF-Datei");
  EXPECT_EQ(dialog.PrinterBox().currentIndex(), 1);  // the default printer
  EXPECT_TRUE(dialog.LandscapeButton().isChecked());
  EXPECT_EQ(dialog.Result().printerIndex, 1);
  EXPECT_TRUE(dialog.Result().allPages);

  dialog.PrinterBox().setCurrentIndex(0);
  dialog.CopiesBox().setValue(3);
  dialog.PagesButton().setChecked(true);
  // The expected result limits From to maxPage 7 and returns the reversed pair in order, as pages
  // 2 to 7.
  dialog.FromBox().setValue(9);  // beyond the last page
  dialog.ToBox().setValue(2);
  const PrintSetup chosen = dialog.Result();
  EXPECT_EQ(chosen.printerIndex, 0);
  EXPECT_EQ(chosen.orientation, Orientation::Landscape);
  EXPECT_EQ(chosen.copies, 3);
  EXPECT_FALSE(chosen.allPages);
  EXPECT_EQ(chosen.fromPage, 2);
  EXPECT_EQ(chosen.toPage, 7);
}

TEST(PaperCodeTest, CodesReadBackAsTheFirstCodeOfTheSamePaper) {
  struct Case {
    int code;
    int readBack;
  };
  const Case cases[] = {
      {1, 1}, {2, 1},    // Letter small is letter paper
      {9, 9}, {10, 9},   // so is A4 small A4
      {11, 11}, {13, 13}, {14, 14},
      {17, 3},           // 11x17 is the tabloid sheet
      {18, 1},           // note paper is letter paper
      {26, 26},
  };
  for (const Case& c : cases) {
    // Streaming the code names the failing case.
    EXPECT_EQ(PaperCodeOfPageSize(PageSizeOfPaperCode(c.code)), c.readBack) << c.code;
  }
  EXPECT_NEAR(PageSizeOfPaperCode(13).size(QPageSize::Millimeter).width(), 182, 0.5);
  // 0, 256 and 27 give invalid page sizes; a 100 mm square matches no code and maps back to 0.
  EXPECT_FALSE(PageSizeOfPaperCode(0).isValid());
  EXPECT_FALSE(PageSizeOfPaperCode(256).isValid());
  EXPECT_FALSE(PageSizeOfPaperCode(27).isValid());
  EXPECT_EQ(PaperCodeOfPageSize(QPageSize(QSizeF(100, 100), QPageSize::Millimeter)), 0);
}

}  // namespace
}  // namespace ui
