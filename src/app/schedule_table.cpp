/*
 * Collects the calculation's output without a window. Cells go to a GridCells store, the row count
 * is kept at 1 or more, and the two summary lines are kept as two strings. Yearly figures go to
 * the report form's chart series, but only when a form was given. CsvText reads back the first
 * rowCount_ rows of four columns.
 */
#include "app/schedule_table.h"

#include <algorithm>

#include "app/loan_report_form.h"
#include "loan/loan_schedule.h"

namespace app {
namespace {

// Quotes only when needed: a text holding ';', a quote or a line end is wrapped in quotes with
// each inner quote doubled, so a"b becomes "a""b".
std::string CsvCell(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) {
    return text;
  }
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  }
  return quoted + "\"";
}

}  // namespace

// Writing the header here, with rowCount_ starting at 2, gives the header row plus one empty row
// before any calculation.
ScheduleTable::ScheduleTable(TBXListForm* report) : report_(report) {
  loan::WriteScheduleHeader(*this);
}

const std::string& ScheduleTable::Summary(loan::SummaryLine line) const {
  return line == loan::SummaryLine::kTerm ? term_ : totals_;
}

std::string ScheduleTable::CsvText() const {
  std::string text;
  for (int row = 0; row < rowCount_; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (column > 0) {
        text += ';';
      }
      text += CsvCell(Cell(column, row));
    }
    text += '\n';
  }
  return text;
}

void ScheduleTable::SetCell(int column, int row, const std::string& text) {
  cells_.Set(column, row, QString::fromStdString(text));
}

std::string ScheduleTable::Cell(int column, int row) const {
  return cells_.Get(column, row).toStdString();
}

// A count of 0 or less becomes 1, keeping the header row; cells beyond the count stay stored.
void ScheduleTable::SetRowCount(int rowCount) { rowCount_ = std::max(1, rowCount); }

void ScheduleTable::ClearYearFigures(loan::YearFigure figure) {
  if (chart::TLineSeries* series = report_ ? report_->SeriesOf(figure) : nullptr) {
    series->ClearPoints();
  }
}

void ScheduleTable::AddYearFigure(loan::YearFigure figure, int year, double value) {
  if (chart::TLineSeries* series = report_ ? report_->SeriesOf(figure) : nullptr) {
    series->AddPoint(year, value);
  }
}

void ScheduleTable::SetSummary(loan::SummaryLine line, const std::string& text) {
  (line == loan::SummaryLine::kTerm ? term_ : totals_) = text;
}

}  // namespace app
