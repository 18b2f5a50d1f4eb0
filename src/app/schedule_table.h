#pragma once
// ScheduleTable: the schedule table and the summary lines without a window,
// for the program run from the command line. It receives the calculation's
// cells, row count and captions by the same rules as the main window's
// table (its cell store; the row count never below 1; rows beyond it
// hidden, not lost) and ignores the buttons. The yearly figures go to the
// report chart of a loan report form, when one is given, as the window hands
// them on. Like the window after it is shown, it starts with the header row
// and one empty row.

#include <string>

#include "app/grid_cells.h"
#include "app/table_rows.h"
#include "loan/schedule_target.h"

namespace app {

class TBXListForm;

class ScheduleTable : public loan::ScheduleTarget, public TableRows {
 public:
  // `report`: the form whose chart takes the yearly figures; null for none.
  explicit ScheduleTable(TBXListForm* report = nullptr);

  int RowCount() const override { return rowCount_; }
  const std::string& Summary(loan::SummaryLine line) const;

  // The rows shown, header first, one per line, cells separated by ";",
  // lines ending in "\n". A cell holding ";", a quote or a line end is
  // quoted (never one the calculation writes).
  std::string CsvText() const;

  // ---- loan::ScheduleTarget
  void SetCell(int column, int row, const std::string& text) override;
  std::string Cell(int column, int row) const override;
  void SetRowCount(int rowCount) override;
  void ClearYearFigures(loan::YearFigure figure) override;
  void AddYearFigure(loan::YearFigure figure, int year, double value) override;
  void SetSummary(loan::SummaryLine line, const std::string& text) override;
  void EnablePrintButton() override {}
  void SetPaymentText(const std::string&) override {}
  void ShowMessage(const std::string&) override {}

 private:
  static constexpr int kColumns = 4;

  TBXListForm* report_;
  GridCells cells_;
  int rowCount_ = 2;
  std::string term_;
  std::string totals_;
};

}  // namespace app
