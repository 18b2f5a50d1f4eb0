/*
 * Draws and drives a read-only text table on a scroll area. Texts sit in a GridCells store, and
 * the counts, fixed row and column, current cell and anchor decide what is drawn and selected. The
 * scroll bar values count whole rows and columns scrolled past the fixed ones, and every pixel
 * position is derived from them. Mouse and key handlers all end in MoveCurrent, which scrolls the
 * cell into view and repaints.
 */
#include "app/string_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

#include "app/window_parts.h"
#include "ui/painter_canvas.h"

namespace app {

TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  UpdateScrollBars();
}

// The text is stored even for cells beyond the counts, so a later SetRowCount shows it; only a
// changed, visible cell is repainted, and only its rectangle.
void TStringGrid::SetCells(int col, int row, const QString& text) {
  if (cells_.Get(col, row) == text) {
    return;
  }
  cells_.Set(col, row, text);
  if (col < colCount_ && row < rowCount_) {
    const QRect rect = CellRect(col, row);
    if (!rect.isEmpty()) {
      viewport()->update(rect);
    }
  }
}

void TStringGrid::SetColCount(int count) {
  count = std::max(count, 1);
  if (count == colCount_) {
    return;
  }
  colCount_ = count;
  // The fixed count stays below the count, leaving at least one scrolling column; a count of 1
  // drops it to 0.
  fixedCols_ = std::min(fixedCols_, colCount_ - 1);
  ClampCurrent();
  UpdateScrollBars();
  viewport()->update();
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(count, 1);
  if (count == rowCount_) {
    return;
  }
  rowCount_ = count;
  fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
  ClampCurrent();
  UpdateScrollBars();
  viewport()->update();
}

// Current cell and anchor are opposite corners; current (1,5) with anchor (3,2) gives left 1, top
// 2, right 3, bottom 5.
GridRect TStringGrid::Selection() const {
  return {std::min(col_, anchorCol_), std::min(row_, anchorRow_), std::max(col_, anchorCol_),
          std::max(row_, anchorRow_)};
}

void TStringGrid::MoveCurrent(int col, int row, bool extend) {
  // Fixed cells and cells outside the table are ignored, leaving current cell, anchor and scroll
  // position unchanged.
  if (col < fixedCols_ || row < fixedRows_ || col >= colCount_ || row >= rowCount_) {
    return;
  }
  col_ = col;
  row_ = row;
  if (!extend) {
    anchorCol_ = col;
    anchorRow_ = row;
  }
  ScrollIntoView(col, row);
  viewport()->update();
}

int TStringGrid::TopRow() const { return fixedRows_ + verticalScrollBar()->value(); }

int TStringGrid::LeftCol() const { return fixedCols_ + horizontalScrollBar()->value(); }

// Along each axis the fixed cells come first, then the cells from the scroll
// position on; every cell is followed by its grid line.
int TStringGrid::ColumnLeft(int col) const {
  const int step = DefaultColWidth() + GridLineWidth();
  if (col < fixedCols_) {
    return col * step;
  }
  // Scrolling columns follow the fixed ones, shifted by the scroll position: with one fixed
  // column, LeftCol 3 and step 121, column 5 starts at (1+5-3)*121 = 363.
  return (fixedCols_ + col - LeftCol()) * step;
}

int TStringGrid::RowTop(int row) const {
  const int step = DefaultRowHeight() + GridLineWidth();
  if (row < fixedRows_) {
    return row * step;
  }
  return (fixedRows_ + row - TopRow()) * step;
}

QRect TStringGrid::CellRect(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) {
    return {};
  }
  // Scrolled-away cells would get positions over the fixed cells, so they count as hidden, as do
  // cells lying beyond the viewport.
  if ((col >= fixedCols_ && col < LeftCol()) || (row >= fixedRows_ && row < TopRow())) {
    return {};
  }
  const QRect rect(ColumnLeft(col), RowTop(row), DefaultColWidth(), DefaultRowHeight());
  return rect.intersects(viewport()->rect()) ? rect : QRect();
}

void TStringGrid::CellAt(QPoint point, int* col, int* row) const {
  // Grid-line pixels belong to the cell before them. With one fixed row, TopRow 4 and step 17, y
  // 40 gives slot 2 and row 4+2-1 = 5.
  auto locate = [](int pixel, int fixed, int first, int count, int step) {
    if (pixel < 0) {
      return -1;
    }
    int index = pixel / step;
    if (index >= fixed) {
      index = first + index - fixed;
    }
    return index < count ? index : -1;
  };
  *col = locate(point.x(), fixedCols_, LeftCol(), colCount_, DefaultColWidth() + GridLineWidth());
  *row = locate(point.y(), fixedRows_, TopRow(), rowCount_, DefaultRowHeight() + GridLineWidth());
}

int TStringGrid::FullyVisibleRows() const {
  const int step = DefaultRowHeight() + GridLineWidth();
  // The last grid line need not fit: a 101-pixel viewport with one fixed row has room 101-17+1 =
  // 85, five rows of 17.
  const int room = viewport()->height() - fixedRows_ * step + GridLineWidth();
  return std::max(room / step, 1);
}

int TStringGrid::FullyVisibleCols() const {
  const int step = DefaultColWidth() + GridLineWidth();
  const int room = viewport()->width() - fixedCols_ * step + GridLineWidth();
  return std::max(room / step, 1);
}

// The scroll bars count whole rows and columns; a bar whose range is empty
// is hidden, so it shows only when the content does not fit.
void TStringGrid::UpdateScrollBars() {
  const int rows = FullyVisibleRows();
  const int cols = FullyVisibleCols();
  // The range is how far the first scrolling row can move: 30 rows, one fixed and 5 fitting give 0
  // to 24, where the last rows fill the view exactly.
  verticalScrollBar()->setRange(0, std::max(rowCount_ - fixedRows_ - rows, 0));
  verticalScrollBar()->setPageStep(rows);
  horizontalScrollBar()->setRange(0, std::max(colCount_ - fixedCols_ - cols, 0));
  horizontalScrollBar()->setPageStep(cols);
}

void TStringGrid::ScrollIntoView(int col, int row) {
  QScrollBar* vertical = verticalScrollBar();
  // Fixed rows never scroll. A row below the view becomes the last fully visible one: row 12 with
  // one fixed row and 5 fitting sets value 7, TopRow 8, showing rows 8 to 12.
  if (row >= fixedRows_) {
    if (row < TopRow()) {
      vertical->setValue(row - fixedRows_);
    } else if (row >= TopRow() + FullyVisibleRows()) {
      vertical->setValue(row - fixedRows_ - FullyVisibleRows() + 1);
    }
  }
  QScrollBar* horizontal = horizontalScrollBar();
  if (col >= fixedCols_) {
    if (col < LeftCol()) {
      horizontal->setValue(col - fixedCols_);
    } else if (col >= LeftCol() + FullyVisibleCols()) {
      horizontal->setValue(col - fixedCols_ - FullyVisibleCols() + 1);
    }
  }
}

// A shrinking table pulls the current cell and the anchor back inside.
void TStringGrid::ClampCurrent() {
  auto clamp = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
  // The fixed counts are kept below the counts, so these ranges are never empty.
  col_ = clamp(col_, fixedCols_, colCount_ - 1);
  anchorCol_ = clamp(anchorCol_, fixedCols_, colCount_ - 1);
  row_ = clamp(row_, fixedRows_, rowCount_ - 1);
  anchorRow_ = clamp(anchorRow_, fixedRows_, rowCount_ - 1);
}

void TStringGrid::paintEvent(QPaintEvent* event) {
  // Cells are visited in screen order, fixed ones first, then from the scroll position on, until
  // one starts past the viewport; only cells whose slot meets the dirty area are drawn.
  ui::PainterCanvas canvas(*viewport());
  canvas.SetFont(WindowFont());
  canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
  const QRect dirty = event->rect();
  const QRect area = viewport()->rect();
  const GridRect selection = Selection();
  int contentRight = 0;
  int contentBottom = 0;
  for (int row = 0; row < rowCount_; ++row) {
    if (row == fixedRows_) {
      row = std::max(row, TopRow());
    }
    const int top = RowTop(row);
    if (top >= area.height()) {
      break;
    }
    for (int col = 0; col < colCount_; ++col) {
      if (col == fixedCols_) {
        col = std::max(col, LeftCol());
      }
      const int left = ColumnLeft(col);
      if (left >= area.width()) {
        break;
      }
      const QRect rect(left, top, DefaultColWidth(), DefaultRowHeight());
      contentRight = std::max(contentRight, rect.right() + 1 + GridLineWidth());
      contentBottom = std::max(contentBottom, rect.bottom() + 1 + GridLineWidth());
      if (rect.adjusted(0, 0, GridLineWidth(), GridLineWidth()).intersects(dirty)) {
        PaintCell(canvas, col, row, rect, selection);
      }
    }
  }
  // Beyond the last row and column the table shows its own colour.
  canvas.SetBrush({ui::clWindow, ui::BrushStyle::Solid});
  // The right strip spans the full height; the bottom strip stops at contentRight so the two do
  // not overlap.
  canvas.FillRect({contentRight, 0, area.width(), area.height()});
  canvas.FillRect({0, contentBottom, contentRight, area.height()});
}

void TStringGrid::PaintCell(ui::Canvas& canvas, int col, int row, const QRect& rect,
                            const GridRect& selection) const {
  const bool fixed = col < fixedCols_ || row < fixedRows_;
  // The current cell of the focused table is marked by the focus frame, the
  // rest of the range (and the current cell without focus) by the highlight.
  const bool focused = hasFocus() && col == col_ && row == row_;
  const bool selected = !fixed && !focused && selection.Contains(col, row);
  // Right and bottom here lie one past the cell, where its grid lines start.
  const ui::Rect cell{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};

  ui::TColor background = ui::clWindow;
  ui::TColor textColor = ui::clWindowText;
  if (fixed) {
    background = ui::clBtnFace;
  } else if (selected) {
    background = ui::clHighlight;
    textColor = ui::clHighlightText;
  }
  canvas.SetBrush({background, ui::BrushStyle::Solid});
  canvas.FillRect(cell);

  const QString text = cells_.Get(col, row);
  if (!text.isEmpty()) {
    ui::Font font = canvas.GetFont();
    font.color = textColor;
    canvas.SetFont(font);
    // Clipping keeps a long text out of the next cell; ClipToDevice lifts it again for the frames
    // and lines.
    canvas.ClipToRect(cell);
    canvas.SetTextAlign({ui::HAlign::Left, ui::VAlign::Top});
    const QByteArray utf8 = text.toUtf8();
    canvas.TextOut({cell.left + 2, cell.top + 2}, {utf8.constData(), static_cast<size_t>(utf8.size())});
    canvas.ClipToDevice();
  }
  if (fixed) {
    // Fixed cells get a raised frame; the focused cell gets a dotted frame with a clear brush, so
    // its fill stays.
    canvas.Frame3D(cell, ui::clBtnHighlight, ui::clBtnShadow, 1);
  } else if (focused) {
    canvas.SetPen({ui::clWindowText, 1, ui::PenStyle::Dot});
    canvas.SetBrush({ui::clWindow, ui::BrushStyle::Clear});
    canvas.Rectangle(cell);
  }

  const int line = GridLineWidth();
  canvas.SetBrush({fixed ? ui::clBlack : ui::clSilver, ui::BrushStyle::Solid});
  // The lines lie just outside the cell, the right one reaching down over the corner; black for
  // fixed cells, silver for others.
  canvas.FillRect({cell.right, cell.top, cell.right + line, cell.bottom + line});
  canvas.FillRect({cell.left, cell.bottom, cell.right, cell.bottom + line});
}

void TStringGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The viewport size decides how many rows fit, so the bar ranges follow each resize.
  UpdateScrollBars();
}

// Positions are computed from the scroll values, so scrolling only needs a full repaint.
void TStringGrid::scrollContentsBy(int, int) { viewport()->update(); }

void TStringGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  int col = -1;
  int row = -1;
  CellAt(event->position().toPoint(), &col, &row);
  // Clicks on fixed cells or empty space select nothing and start no drag; Shift extends the range
  // from the anchor.
  if (col >= fixedCols_ && row >= fixedRows_) {
    MoveCurrent(col, row, event->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
  }
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
  // A move without the left button held ends the drag, even if the release went elsewhere;
  // dragging always extends from the pressed cell.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) {
    dragging_ = false;
    return;
  }
  int col = -1;
  int row = -1;
  CellAt(event->position().toPoint(), &col, &row);
  if (col >= fixedCols_ && row >= fixedRows_) {
    MoveCurrent(col, row, true);
  }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragging_ = false;
    event->accept();
  }
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  // Page keys move by the rows that fit fully, matching the scroll bar's page step.
  const int page = FullyVisibleRows();
  int col = col_;
  int row = row_;
  switch (event->key()) {
    case Qt::Key_Up: row -= 1; break;
    case Qt::Key_Down: row += 1; break;
    case Qt::Key_Left: col -= 1; break;
    case Qt::Key_Right: col += 1; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home:
      col = fixedCols_;
      if (control) row = fixedRows_;
      break;
    case Qt::Key_End:
      col = colCount_ - 1;
      if (control) row = rowCount_ - 1;
      break;
    default:
      // Typing into a cell does nothing: the table cannot be edited.
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // Moves past an edge stop at the edge instead of being refused by MoveCurrent: Up from row 1
  // with one fixed row stays on row 1.
  col = std::max(fixedCols_, std::min(col, colCount_ - 1));
  row = std::max(fixedRows_, std::min(row, rowCount_ - 1));
  MoveCurrent(col, row, extend);
}

void TStringGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  // Focus decides between the dotted frame and the highlight on the current cell, so the view is
  // redrawn.
  viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

}  // namespace app
