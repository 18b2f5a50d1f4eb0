/*
 * Stores the table's texts in a hash map with one 64-bit key per cell; an empty text is never
 * stored.
 */
#include "app/grid_cells.h"

namespace app {

uint64_t GridCells::Key(int col, int row) {
  // Column 1, row 2 gives the key 2^32 + 2.
  return (static_cast<uint64_t>(static_cast<uint32_t>(col)) << 32) | static_cast<uint32_t>(row);
}

QString GridCells::Get(int col, int row) const {
  const auto found = texts_.find(Key(col, row));
  return found == texts_.end() ? QString() : found->second;
}

void GridCells::Set(int col, int row, const QString& text) {
  if (text.isEmpty()) {
    texts_.erase(Key(col, row));
  } else {
    texts_[Key(col, row)] = text;
  }
}

}  // namespace app
