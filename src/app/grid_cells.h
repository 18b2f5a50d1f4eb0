#pragma once
// The text store of the schedule table: a sparse map from (column, row) to
// text. It knows nothing of how many rows the table shows: a cell may be
// written at any row, and lowering the row count hides texts without losing
// them. A cell that was never written reads as the empty text.

#include <QString>
#include <cstdint>
#include <unordered_map>

namespace app {

class GridCells {
 public:
  QString Get(int col, int row) const;
  // Writing the empty text forgets the cell; it reads as empty either way.
  void Set(int col, int row, const QString& text);
  int StoredCount() const { return static_cast<int>(texts_.size()); }

 private:
  static uint64_t Key(int col, int row);

  std::unordered_map<uint64_t, QString> texts_;
};

}  // namespace app
