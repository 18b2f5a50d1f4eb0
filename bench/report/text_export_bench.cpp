// The text export of the 100-year loan report: the title block, 101 detail
// rows (the header and 100 years) over three A4 pages and the two summary
// lines, fed to the text filter at the positions the report's labels print
// at, then written to a file.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "report/export/ascii_export_filter.h"

namespace report {
namespace {

constexpr long double kNativePerPixel = 254.0L / 96;
constexpr long double kMargin = 100;
constexpr long double kPageBottom = 2870;
constexpr long double kTitleHeight = 248 * kNativePerPixel;
constexpr long double kRowHeight = 20 * kNativePerPixel;
constexpr long double kSummaryHeight = 51 * kNativePerPixel;

struct Line {
  int page;
  long double x, y;
  std::string text;
};

long double Left(int pixels) { return kMargin + pixels * kNativePerPixel; }

std::string Amount(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// Every label line of the report, page by page.
std::vector<Line> LoanReportLines() {
  std::vector<Line> lines;
  lines.push_back({0, Left(210), kMargin + 5 * kNativePerPixel, "Kalvo-Zuzaririduzod V1.0"});
  const char* captions[] = {"Kreditbetrag:", "Zinssatz:", "monatliche Zahlung:"};
  const char* values[] = {"100000", "8 %", "666.90"};
  const int tops[] = {85, 130, 185};
  for (int i = 0; i < 3; ++i) {
    lines.push_back({0, Left(15), kMargin + tops[i] * kNativePerPixel, captions[i]});
    lines.push_back({0, Left(155), kMargin + tops[i] * kNativePerPixel, values[i]});
  }
  int page = 0;
  long double y = kMargin + kTitleHeight;
  double balance = 100000;
  for (int row = 0; row <= 100; ++row) {
    if (y + kRowHeight > kPageBottom) {
      ++page;
      y = kMargin;
    }
    const std::vector<std::string> cells =
        row == 0 ? std::vector<std::string>{"Jahre", "Kredit", "Tilgung", "Zinsen"}
                 : std::vector<std::string>{std::to_string(row), Amount(balance),
                                            Amount(1000 + row * 3.5), Amount(7000 - row * 2.25)};
    const int lefts[] = {45, 190, 335, 455};
    for (int column = 0; column < 4; ++column) {
      lines.push_back({page, Left(lefts[column]), y, cells[column]});
    }
    balance -= 1000 + row * 3.5;
    y += kRowHeight;
  }
  const long double summary = kPageBottom - kSummaryHeight;
  lines.push_back({page, Left(45), summary + 5 * kNativePerPixel, "Kredit nicht möglich!"});
  lines.push_back({page, Left(45), summary + 30 * kNativePerPixel,
                   "Erhöhen Sie die monatlichen Zahlungen!"});
  return lines;
}

// Argument 1: the file is written (beside its name, flushed to the disk,
// renamed); 0: the layout alone.
void BM_TextExportHundredYearReport(benchmark::State& state) {
  const bool writeFile = state.range(0) == 1;
  const std::vector<Line> lines = LoanReportLines();
  const ui::Font font = ui::MakeFont("Arial", 10);
  QTemporaryDir folder;
  const std::string fileName = folder.filePath("bericht.txt").toStdString();
  for (auto _ : state) {
    TBXAsciiExportFilter filter(fileName);
    filter.Start(2100, 2970, font);
    filter.NewPage();
    int page = 0;
    for (const Line& line : lines) {
      if (line.page != page) {
        filter.EndPage();
        filter.NewPage();
        page = line.page;
      }
      filter.TextOut(line.x, line.y, font, ui::clWhite, ui::HAlign::Left, line.text);
    }
    filter.EndPage();
    if (writeFile) {
      filter.Finish();
    }
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_TextExportHundredYearReport)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace report
