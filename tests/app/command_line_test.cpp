/*
 * Tests the command-line run that writes a loan's table and reports to files without opening a
 * window. ParseCommandLine turns the arguments into a mode, a settings file and a list of outputs,
 * and RunWithoutWindow writes those outputs, reporting problems to a stream and returning an exit
 * code. The files are compared with what the main window, its print preview and the preview's
 * export make from the same settings file. Bad input or an unwritable target must leave no file
 * behind. A last test starts the built program as a child process with no display and a print
 * server that it must never contact.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/file_outputs.h"
#include "app/program.h"
#include "app/string_grid.h"
#include "report/bx_printer.h"
#include "report/export/ascii_export_filter.h"
#include "report/preview_window_factory.h"
#include "support/pdf_tools.h"
#include "ui/printer_list.h"

namespace app {
namespace {

using Mode = CommandLine::Mode;

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each case gives the arguments and the expected mode, settings file and output count; an error
// text must be set exactly when the mode is kUsageError.
TEST(CommandLine, ParsesOutputsSettingsFileAndMistakes) {
  struct Case {
    std::vector<std::string> arguments;
    Mode mode;
    std::string settingsFile;
    size_t outputs;
  } cases[] = {
      {{}, Mode::kWindow, "", 0},
      {{"a.KRD"}, Mode::kWindow, "a.KRD", 0},
      {{"--csv", "t.csv", "a.KRD"}, Mode::kFiles, "a.KRD", 1},
      {{"a.KRD", "--pdf=b.pdf", "--txt", "b.txt", "--bxp", "b.BXP", "--csv", "b.csv"},
       Mode::kFiles, "a.KRD", 4},
      {{"--csv", "t.csv", "--", "-a.KRD"}, Mode::kFiles, "-a.KRD", 1},
      {{"--csv", "a.csv", "--help"}, Mode::kHelp, "", 0},
      {{"--version"}, Mode::kVersion, "", 0},
      {{"--csv"}, Mode::kUsageError, "", 0},           // no output file
      {{"--csv", "t.csv"}, Mode::kUsageError, "", 0},  // no settings file
      {{"--csv", "a", "--csv", "b", "a.KRD"}, Mode::kUsageError, "", 0},
      {{"--xls", "t.xls", "a.KRD"}, Mode::kUsageError, "", 0},
      {{"a.KRD", "b.KRD"}, Mode::kUsageError, "", 0},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    // The printed argument list labels each failure with its case.
    const std::string call = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(line.mode, c.mode) << call;
    EXPECT_EQ(line.settingsFile, c.settingsFile) << call;
    EXPECT_EQ(line.outputs.size(), c.outputs) << call;
    EXPECT_EQ(line.error.empty(), c.mode != Mode::kUsageError) << call;
  }
}

class FileOutputTest : public ::testing::Test {
 protected:
  // All files go into a temporary folder that is removed along with the fixture.
  std::string Path(const std::string& name) { return folder.filePath(name.c_str()).toStdString(); }

  // Writes a settings file with CRLF line ends: a header line, a section line, a count of 3 and
  // the three values as given, so tests can supply values the calculation rejects.
  std::string SettingsFile(const std::string& name, const std::string& amount,
                           const std::string& rate, const std::string& payment) {
    std::ofstream(Path(name), std::ios::binary)
        << "KALVO-KREDIT\r\n[STAMMDATEN]\r\n3\r\n" << amount << "\r\n" << rate << "\r\n" << payment << "\r\n";
    return Path(name);
  }

  // The error text is cleared first so each run's messages stand alone, and the arguments must
  // parse to the file mode before running.
  int Run(const std::vector<std::string>& arguments) {
    errors.str("");
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_EQ(line.mode, Mode::kFiles);
    return RunWithoutWindow(line, errors);
  }

  QTemporaryDir folder;
  std::ostringstream errors;
};

// The command line's four files against what the windows make of the same
// settings file: the table shown, the PDF printed from the preview, the text
// exported from the preview and the preview's own pages.
TEST_F(FileOutputTest, OutputsHoldWhatTheWindowsProduce) {
  const std::string settings = SettingsFile("haus.KRD", "100000", "8", "1000");
  const std::string csv = Path("plan.csv");
  const std::string txt = Path("bericht.txt");
  const std::string bxp = Path("bericht.BXP");
  const std::string pdf = Path("bericht.pdf");
  // All four outputs are written in one run; on failure the error text shows why.
  ASSERT_EQ(Run({"--pdf", pdf, "--txt", txt, "--bxp", bxp, "--csv", csv, settings}), kExitOk)
      << errors.str();
  EXPECT_EQ(errors.str(), "");

  Program program;
  TKredit_Rechner& window = program.Kredit_Rechner;
  window.show();
  // The window loads the same settings file, and after BitBtn1Click its grid holds the table the
  // CSV is compared with.
  window.OpenSettingsFile(settings);
  window.BitBtn1Click();
  std::string shown;
  // Each grid row, header included, becomes one semicolon-separated line, the form the CSV must
  // match byte for byte.
  for (int row = 0; row < window.StringGrid1->RowCount(); ++row) {
    shown += window.Cell(0, row) + ";" + window.Cell(1, row) + ";" + window.Cell(2, row) + ";" +
             window.Cell(3, row) + "\n";
  }
  const std::string written = ReadFile(csv);
  EXPECT_EQ(written, shown);
  // The first data row holds year 1, balance 100000.00, principal 4149.98 and interest 7850.02,
  // which sum to 12000.00.
  EXPECT_TRUE(written.starts_with("Jahre;Kredit;Tilgung;Zinsen\n1;100000.00;4149.98;7850.02\n"));
  // In year 14 the principal equals the remaining balance 9026.54, so the table ends there.
  EXPECT_TRUE(written.ends_with("\n14;9026.54;9026.54;299.27\n"));

  // "&Drucken" with the PDF printer chosen, whose page the command line
  // lays its reports out on, and a preview that keeps its store; its print
  // and save buttons then call the store's actions.
  const std::string previewPdf = Path("vorschau.pdf");
  // Until SetPrinterList(std::nullopt) below, the program sees only a PDF printer writing to
  // vorschau.pdf.
  ui::SetPrinterList(ui::PrinterList::PdfOnly(previewPdf));
  std::shared_ptr<report::TBXPrinter> preview;
  // The factory takes the place of a preview window and keeps the printer store, so its actions
  // can be called; it is unset right after BitBtn3Click so it is not used again.
  report::SetPreviewWindowFactory([&preview](std::shared_ptr<report::TBXPrinter> shown) { preview = shown; });
  window.BitBtn3Click();
  report::SetPreviewWindowFactory(nullptr);
  ASSERT_NE(preview, nullptr);

  // The BXP file is loaded into a new screen printer, and its pages, numbered from 1, are compared
  // by dump with the preview's.
  report::TBXPrinter loaded(report::TBXDestination::Screen);
  loaded.LoadFromFile(bxp);
  ASSERT_EQ(loaded.PageCount(), preview->PageCount());
  for (int page = 1; page <= preview->PageCount(); ++page) {
    EXPECT_EQ(loaded.GetPage(page)->Dump(), preview->GetPage(page)->Dump()) << "page " << page;
  }

  const std::string previewTxt = Path("vorschau.txt");
  report::TBXAsciiExportFilter filter(previewTxt);
  // The preview is exported through the text filter, and the command line's text file must equal
  // that export byte for byte.
  preview->Actions().exportTo(filter);
  const std::string text = ReadFile(txt);
  EXPECT_EQ(text, ReadFile(previewTxt));
  // One page: the title, the three inputs with their values, the header and
  // 14 years, the two summary lines, in that order and without blank lines.
  std::vector<std::string> lines;
  // Splits on CRLF; text after the last CRLF is dropped, so only terminated lines are counted.
  for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  // 1 title + 3 inputs + 15 for the header and 14 years + 2 summary lines = 21 lines.
  ASSERT_EQ(lines.size(), 1u + 3 + 15 + 2) << text;
  EXPECT_NE(lines[0].find("Kalvo-Zuzaririduzod V1.0"), std::string::npos);
  EXPECT_NE(lines[1].find("Kreditbetrag:"), std::string::npos);
  EXPECT_TRUE(lines[1].ends_with("100000"));
  EXPECT_NE(lines[2].find("Zinssatz:"), std::string::npos);
  EXPECT_TRUE(lines[2].ends_with("8 %"));
  EXPECT_NE(lines[3].find("1000"), std::string::npos);
  EXPECT_NE(lines[4].find("Jahre"), std::string::npos);
  EXPECT_NE(lines[18].find("14"), std::string::npos);
  EXPECT_NE(lines[19].find("die Laufzeit beträgt 14 Jahre"), std::string::npos);
  EXPECT_NE(lines[20].find("die gesamten Zinsen betragen:65325.81"), std::string::npos);
  // find_first_not_of(' ') finds a character in every line, so no line is blank or spaces only.
  for (const std::string& line : lines) {
    EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << text;
  }

  // Printing from the preview writes vorschau.pdf, whose text must equal that of the command
  // line's PDF.
  preview->Actions().print();
  ui::SetPrinterList(std::nullopt);
  const QString printed = testsupport::PdfText(QString::fromStdString(previewPdf));
  ASSERT_TRUE(printed.contains("die Laufzeit beträgt 14 Jahre")) << printed.toStdString();
  EXPECT_EQ(testsupport::PdfText(QString::fromStdString(pdf)).toStdString(), printed.toStdString());
}

TEST_F(FileOutputTest, BadInputAndUnwritableOutputsWriteNothing) {
  // fremd.KRD lacks the settings header, leer.KRD holds only the header, and fehlt.KRD is never
  // created.
  std::ofstream(Path("fremd.KRD")) << "Einkaufsliste\r\nBrot\r\n";
  std::ofstream(Path("leer.KRD")) << "KALVO-KREDIT\r\n";
  const std::string good = SettingsFile("gut.KRD", "100000", "8", "1000");
  struct Case {
    std::string settings;
    std::string option;
    std::string output;  // in the test's folder
    int exitCode;
    std::string named;   // the file the message names
  } cases[] = {
      {Path("fehlt.KRD"), "--csv", "a.csv", kExitBadInput, "fehlt.KRD"},
      {Path("fremd.KRD"), "--pdf", "a.pdf", kExitBadInput, "fremd.KRD"},
      {Path("leer.KRD"), "--txt", "a.txt", kExitBadInput, "leer.KRD"},
      {SettingsFile("riesig.KRD", "1e39", "8", "1000"), "--bxp", "a.BXP", kExitBadInput, "riesig.KRD"},
      {SettingsFile("wachsend.KRD", "100000", "8", "600"), "--pdf", "a.pdf", kExitBadInput, "wachsend.KRD"},
      {good, "--csv", "fehlt/a.csv", kExitCannotWrite, "a.csv"},
      {good, "--txt", "fehlt/a.txt", kExitCannotWrite, "a.txt"},
      {good, "--bxp", "fehlt/a.BXP", kExitCannotWrite, "a.BXP"},
      {good, "--pdf", "fehlt/a.pdf", kExitCannotWrite, "a.pdf"},
  };
  // Each case must give its exit code, a message naming the file at fault and no output file. A
  // payment of 600 fails because twelve of them, 7200, are less than a year's 8 per cent on
  // 100000, 8000; the last four rows write into a missing folder.
  for (const Case& c : cases) {
    const std::string output = Path(c.output);
    EXPECT_EQ(Run({c.option, output, c.settings}), c.exitCode) << c.settings << " " << c.option;
    EXPECT_NE(errors.str().find(c.named), std::string::npos) << errors.str();
    EXPECT_FALSE(std::filesystem::exists(output)) << output;
  }
  // After all cases the folder holds no output and no temporary file; only the settings files
  // remain.
  EXPECT_TRUE(QDir(folder.path()).entryList({"*.pdf", "*.txt", "*.BXP", "*.csv", "*.tmp*"}).isEmpty());

  // A read-only report target stays as it was, byte for byte.
  for (const char* option : {"--pdf", "--txt", "--bxp"}) {
    // The path is alt followed by the option, for example alt--pdf.
    const std::string kept = Path(std::string("alt") + option);
    std::ofstream(kept) << "alt";
    // With owner read only, writing to the file fails; the run must name the path and leave the
    // three bytes "alt" as they were.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    EXPECT_EQ(Run({option, kept, good}), kExitCannotWrite) << option;
    EXPECT_NE(errors.str().find(kept), std::string::npos) << errors.str();
    EXPECT_EQ(ReadFile(kept), "alt") << option;
  }
}

TEST_F(FileOutputTest, ImpossibleLoanSaysSo) {
  const std::string settings = SettingsFile("wachsend.KRD", "100000", "8", "600");
  EXPECT_EQ(Run({"--csv", Path("a.csv"), settings}), kExitBadInput);
  EXPECT_NE(errors.str().find("Kredit nicht möglich!"), std::string::npos) << errors.str();
}

// The program itself, started as a script would: no display at all, and a
// print server (here one that only listens) that it has no reason to ask.
TEST_F(FileOutputTest, ProgramWritesWithoutDisplayNorPrintServer) {
  const std::string settings = SettingsFile("haus.KRD", "100000", "8", "1000");
  const std::string csv = Path("plan.csv");
  const std::string pdf = Path("bericht.pdf");
  // The server listens but never accepts, so any connection from the child stays pending and is
  // found below.
  QTcpServer printServer;
  ASSERT_TRUE(printServer.listen(QHostAddress::LocalHost));
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With the display variables and the platform choice removed, the run cannot rely on a window
  // system.
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  // The print system is pointed at the listening server, so any query from the program would reach
  // it.
  environment.insert("CUPS_SERVER", QString("127.0.0.1:%1").arg(printServer.serverPort()));
  program.setProcessEnvironment(environment);
  program.start(KK_PROGRAM, {"--csv", QString::fromStdString(csv), "--pdf", QString::fromStdString(pdf),
                             "--txt", QString::fromStdString(Path("bericht.txt")), "--bxp",
                             QString::fromStdString(Path("bericht.BXP")), QString::fromStdString(settings)});
  // The child gets up to 30 seconds to finish.
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), kExitOk) << program.readAllStandardError().toStdString();
  EXPECT_EQ(program.readAllStandardError(), "");
  EXPECT_EQ(ReadFile(csv).substr(0, 28), "Jahre;Kredit;Tilgung;Zinsen\n");
  EXPECT_EQ(testsupport::PdfPageCount(QString::fromStdString(pdf)), 1);
  // waitForNewConnection(0) returns at once; true would mean the program connected to the server
  // during its run.
  EXPECT_FALSE(printServer.waitForNewConnection(0)) << "the run asked the print server";

  // A lone --csv has neither an output file nor a settings file, so the program exits with the
  // usage code.
  program.start(KK_PROGRAM, {"--csv"});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), kExitUsage);
}

}  // namespace
}  // namespace app
