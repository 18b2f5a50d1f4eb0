#pragma once
// TStringGrid: a read-only table of texts with a fixed first row and column.
//
// The texts live in a sparse store (GridCells) independent of RowCount, so
// shrinking the table hides rows without losing them. Cells are
// DefaultColWidth x DefaultRowHeight pixels with GridLineWidth-pixel lines to
// their right and below. Every cell is drawn the same way: its rectangle
// filled with the background colour (fixed, normal or highlighted), its text
// left-aligned 2 pixels right of and below the top-left corner, clipped to
// the rectangle. The fixed row and column stay in place; the rest scrolls by
// whole rows and columns. The user moves the current cell and selects a
// rectangular range with the mouse and the keyboard; nothing can be edited.

#include <QAbstractScrollArea>
#include <QString>

#include "app/grid_cells.h"

namespace ui {
class Canvas;
}

namespace app {

// A rectangular range of cells, both corners included.
struct GridRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Contains(int col, int row) const {
    return col >= left && col <= right && row >= top && row <= bottom;
  }
  bool operator==(const GridRect&) const = default;
};

class TStringGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  // --- Texts
  QString Cells(int col, int row) const { return cells_.Get(col, row); }
  void SetCells(int col, int row, const QString& text);

  // --- Dimensions
  int ColCount() const { return colCount_; }
  void SetColCount(int count);
  int RowCount() const { return rowCount_; }
  // A count below 1 counts as 1; FixedRows shrinks to stay below it.
  void SetRowCount(int count);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  int DefaultColWidth() const { return 120; }
  int DefaultRowHeight() const { return 16; }
  int GridLineWidth() const { return 1; }

  // --- Current cell, selection and scroll position
  int Col() const { return col_; }
  int Row() const { return row_; }
  GridRect Selection() const;
  // Makes (col, row) the current cell; with extend the range from the anchor
  // grows or shrinks to it, otherwise the range is that cell alone. Cells of
  // the fixed row or column are refused.
  void MoveCurrent(int col, int row, bool extend);
  int TopRow() const;
  int LeftCol() const;

  // --- Geometry in viewport pixels
  // The rectangle of a cell on screen, without its grid lines; empty when
  // the cell is scrolled away or outside the table.
  QRect CellRect(int col, int row) const;
  // The cell under a viewport point; col or row is -1 outside the cells.
  void CellAt(QPoint point, int* col, int* row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Cell positions along one axis: the pixel start of each visible index.
  int ColumnLeft(int col) const;
  int RowTop(int row) const;
  // How many scrolling rows (columns) fit completely below (beside) the
  // fixed ones in the current viewport.
  int FullyVisibleRows() const;
  int FullyVisibleCols() const;
  void UpdateScrollBars();
  void ScrollIntoView(int col, int row);
  void ClampCurrent();
  // One cell and the grid lines to its right and below it.
  void PaintCell(ui::Canvas& canvas, int col, int row, const QRect& rect, const GridRect& selection) const;

  GridCells cells_;
  int colCount_ = 5;
  int rowCount_ = 5;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  // The current cell is one corner of the selected range, the anchor the other.
  int col_ = 1;
  int row_ = 1;
  int anchorCol_ = 1;
  int anchorRow_ = 1;
  bool dragging_ = false;
};

}  // namespace app
