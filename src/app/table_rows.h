#pragma once
// TableRows: the schedule table's texts as the loan report prints them, row
// by row, header row first. The main window's table and the window-free
// table of the command line both offer their rows this way, so one report
// form prints either.

#include <string>

namespace app {

class TableRows {
 public:
  virtual ~TableRows() = default;
  // Header row included.
  virtual int RowCount() const = 0;
  virtual std::string Cell(int column, int row) const = 0;
};

}  // namespace app
