/*
 * Drives TBXAsciiExportFilter the way a report would. Start opens the file and fixes a character
 * grid from the paper size and the font. TextOut writes strings into the current page's line
 * buffer at a column and line derived from the native position. EndPage passes the page's
 * non-empty lines on with CR LF, and only Finish makes them the file's content. The fixture starts
 * every filter on A4 with the report font, and further tests cover grid growth for small fonts,
 * file errors raised at Start, and the export filter registry.
 */
#include "report/export/ascii_export_filter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/error.h"
#include "report/export/export_filter_library.h"
#include "report/preview/standard_preview.h"

namespace report {
namespace {

// The loan report: Arial 10 points on A4 portrait, in tenths of a millimetre.
constexpr int kA4Width = 2100;
constexpr int kA4Length = 2970;
const ui::Font kReportFont = ui::MakeFont("Arial", 10);

// Reads the whole file as bytes, so CR LF stays visible to the comparisons; a file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class AsciiExportTest : public ::testing::Test {
 protected:
  void SetUp() override { filter.Start(kA4Width, kA4Length, kReportFont); }
  void Text(long double x, long double y, const std::string& text,
            ui::HAlign alignment = ui::HAlign::Left) {
    filter.TextOut(x, y, kReportFont, ui::clWhite, alignment, text);
  }
  std::string Finished() {
    filter.EndPage();
    filter.Finish();
    return ReadFile(fileName);
  }

  QTemporaryDir folder;
  // The folder member is declared before the file name and the filter, so it exists before either
  // is built.
  std::string fileName = folder.filePath("bericht.txt").toStdString();
  TBXAsciiExportFilter filter{fileName};
};

TEST_F(AsciiExportTest, ReportFontOnA4GivesTheLoanReportsGrid) {
  // 10 points are 10/72 inch, and 254 * 10 / 72 = 35.28 tenths of a millimetre; 2970 / 35.28 =
  // 84.2 gives 84 lines.
  EXPECT_NEAR(static_cast<double>(filter.LineHeight()), 35.2777777, 1e-6);
  EXPECT_EQ(filter.CharWidth(), filter.LineHeight());
  EXPECT_EQ(filter.LineCount(), 84);
}

TEST_F(AsciiExportTest, NativePositionsGoToTheirColumnAndLine) {
  struct Case {
    long double x, y;
    int column, line;  // column 1-based
  } cases[] = {
      {219.06L, 756, 11, 21},   // the detail row's four columns
      {602.71L, 756, 29, 21},
      {986.35L, 809, 48, 23},   // the next detail row, two lines further down
      {1303.85L, 809, 63, 23},
  };
  for (const Case& c : cases) {
    filter.NewPage();
    Text(c.x, c.y, "X");
    EXPECT_EQ(filter.Line(c.line), std::string(c.column - 1, ' ') + "X") << "x " << c.x;
  }
}

TEST_F(AsciiExportTest, AmountFollowsItsCaptionOnTheTitleLine) {
  // Left margin 100 plus the labels' 15 and 155 design pixels; top margin
  // 100 plus 85 pixels.
  const long double y = 100 + 85 * 254.0L / 96;
  Text(100 + 15 * 254.0L / 96, y, "Kreditbetrag:");
  Text(100 + 155 * 254.0L / 96, y, "100000");
  EXPECT_EQ(filter.Line(9), std::string(6, ' ') + "Kreditbetrag:" + std::string(5, ' ') + "100000");
}

TEST_F(AsciiExportTest, LaterTextOverwritesWithoutShifting) {
  Text(219.06L, 756, "die Laufzeit beträgt 14 Jahre");
  Text(602.71L, 756, "XY");  // column 29, inside the earlier text
  Text(100, 756, "ab");      // column 5: overwrites blanks
  // XY lands 18 characters into the text and replaces "gt", so ä counts as one column although it
  // takes two bytes.
  EXPECT_EQ(filter.Line(21), "    ab    die Laufzeit beträXY 14 Jahre");
  Text(986.35L, 756, "Z", ui::HAlign::Right);  // its own length left of column 48
  // Right alignment ends the text before column 48, so Z takes column 47, after the 39 characters
  // and 7 blanks.
  EXPECT_EQ(filter.Line(21), "    ab    die Laufzeit beträXY 14 Jahre" + std::string(7, ' ') + "Z");
}

TEST_F(AsciiExportTest, PagesWriteOnlyTheirNonEmptyLinesWithCrLf) {
  Text(219.06L, 756, "1");
  Text(219.06L, 200, "Titel");
  Text(219.06L, 1500, "");  // an empty label line leaves its blanks
  filter.EndPage();
  filter.NewPage();
  // NewPage starts from an empty buffer.
  EXPECT_EQ(filter.Line(21), "");
  Text(602.71L, 809, "2");
  // Lines without text are left out, and the two pages follow each other with no separator.
  EXPECT_EQ(Finished(), std::string(10, ' ') + "Titel\r\n" + std::string(10, ' ') + "1\r\n" +
                            std::string(11, ' ') + "\r\n" + std::string(28, ' ') + "2\r\n");
}

TEST(AsciiExportGrid, SmallFontsGrowTheBufferAndLoseNoLine) {
  QTemporaryDir folder;
  const std::string fileName = folder.filePath("klein.txt").toStdString();
  TBXAsciiExportFilter filter(fileName);
  const ui::Font tiny = ui::MakeFont("Arial", 1);
  filter.Start(kA4Width, kA4Length, tiny);
  // At 1 point a line is about 3.53 tenths of a millimetre, and 2970 / 3.53 ≈ 841.9 gives 842
  // lines.
  EXPECT_EQ(filter.LineCount(), 842);
  filter.TextOut(0, 2960, tiny, ui::clWhite, ui::HAlign::Left, "unten");
  filter.TextOut(0, 9000, tiny, ui::clWhite, ui::HAlign::Left, "unter dem Papier");
  filter.EndPage();
  filter.Finish();
  // Text far below the paper's 842 lines still reaches the file, so the buffer grows instead of
  // dropping it.
  EXPECT_EQ(ReadFile(fileName), "unten\r\nunter dem Papier\r\n");
}

TEST(AsciiExportFile, FailedWritesReportTheFileAndLeaveNothingHalfWritten) {
  QTemporaryDir folder;
  const std::string missingFolder = folder.filePath("fehlt/bericht.txt").toStdString();
  const std::string readOnly = folder.filePath("geschützt.txt").toStdString();
  std::ofstream(readOnly) << "alt";
  ::chmod(readOnly.c_str(), 0444);
  for (const std::string& name : {missingFolder, readOnly}) {
    // Refused when the file is opened, at the start of the run.
    TBXAsciiExportFilter filter(name);
    try {
      filter.Start(kA4Width, kA4Length, kReportFont);
      ADD_FAILURE() << name << " was opened";
    } catch (const base::IoError& error) {
      EXPECT_NE(error.Message().find("Die Datei " + name + " konnte nicht gespeichert werden: "),
                std::string::npos)
          << error.Message();
    }
  }
  // Neither refusal leaves a file behind: the missing folder stays missing, the read-only file
  // keeps its content, and the folder holds only that one file.
  EXPECT_FALSE(std::filesystem::exists(missingFolder));
  EXPECT_EQ(ReadFile(readOnly), "alt");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path().toStdString()), {}), 1);
}

TEST(AsciiExportFile, AnExportThatNeverFinishesKeepsTheOldFile) {
  QTemporaryDir folder;
  const std::string name = folder.filePath("bericht.txt").toStdString();
  std::ofstream(name) << "alt";
  {
    TBXAsciiExportFilter filter(name);
    filter.Start(kA4Width, kA4Length, kReportFont);
    filter.TextOut(0, 0, kReportFont, ui::clWhite, ui::HAlign::Left, "neu");
    filter.EndPage();
  }
  // Without Finish the old contents stay, even after EndPage handled a page.
  EXPECT_EQ(ReadFile(name), "alt");
}

TEST(ExportFilterLibrary, OffersTheTextFileAfterTheReportFile) {
  RegisterStandardExportFilters();
  // Registering twice adds the text entry only once, as the save filter string shows.
  RegisterStandardExportFilters();
  EXPECT_EQ(TBXStandardPreview::SaveFilter(), "Bandix file(*.BXP)|*.BXP|Text file (*.TXT)|*.TXT");
  const std::unique_ptr<TBXExportFilter> filter = ExportChoices().at(0).make("a.txt");
  // The filter already made outlives clearing the choices.
  SetExportChoices({});
  EXPECT_EQ(filter->FileName(), "a.txt");
  EXPECT_EQ(filter->Description(), "Text export (ASCII) filter");
  EXPECT_FALSE(filter->Active);
}

}  // namespace
}  // namespace report
