// The loan report exported as text: the report run hands every label line
// to the text filter, which lays the page out on its character grid.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "report/export/ascii_export_filter.h"
#include "support/loan_report_fixture.h"
#include "support/test_application.h"

namespace report {
namespace {

std::vector<std::string> FileLines(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    if (end == std::string::npos) {
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(TextExportRun, FourteenYearLoanIsOnePageOfTextInTheOrderOfItsLines) {
  ui::TestApplication();
  testsupport::LoanReportFixture fixture(14);
  fixture.Report.ShowProgress = false;
  QTemporaryDir folder;
  const std::string fileName = folder.filePath("kredit.txt").toStdString();
  TBXAsciiExportFilter filter(fileName);
  fixture.Report.ExportRun(filter);

  const std::vector<std::string> lines = FileLines(fileName);
  // Title, three inputs, the header and 14 years, two summary lines.
  ASSERT_EQ(lines.size(), 1u + 3 + 15 + 2);
  EXPECT_NE(lines[0].find("Kalvo-Zuzaririduzod V1.0"), std::string::npos);
  EXPECT_EQ(lines[1], std::string(6, ' ') + "Kreditbetrag:" + std::string(5, ' ') + "100000");
  EXPECT_EQ(lines[2].substr(6, 9), "Zinssatz:");
  // The payment starts at column 25 too, on the caption's colon.
  EXPECT_EQ(lines[3].substr(6), "monatliche Zahlung1000");
  for (int row = 0; row <= 14; ++row) {
    const std::string& line = lines[4 + row];
    const auto& cells = fixture.Rows[static_cast<size_t>(row)];
    EXPECT_EQ(line.substr(10, cells[0].size()), cells[0]) << line;
    EXPECT_EQ(line.substr(28, cells[1].size()), cells[1]) << line;
    EXPECT_EQ(line.substr(47, cells[2].size()), cells[2]) << line;
    EXPECT_EQ(line.substr(62), cells[3]) << line;
  }
  EXPECT_EQ(lines[19], std::string(10, ' ') + "Der Kredit ist nach 14 Jahren getilgt.");
  EXPECT_EQ(lines[20], std::string(10, ' ') + "Zinsen gesamt: 67890.12 DM");
}

}  // namespace
}  // namespace report
