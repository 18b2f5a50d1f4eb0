#include "app/string_grid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "ui/color.h"

namespace app {
namespace {

// The table as the main window configures it: four columns, a fixed first
// row and column, and a viewport of 592 x 254 pixels.
class StringGridTest : public ::testing::Test {
 protected:
  StringGridTest() {
    grid.SetColCount(4);
    grid.SetRowCount(2);
    grid.resize(592 + 2 * grid.frameWidth(), 254 + 2 * grid.frameWidth());
    grid.show();
    QCoreApplication::processEvents();
  }

  // The viewport as drawn.
  QImage Pixels() {
    return grid.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  static QRgb Rgb(ui::TColor color) {
    const ui::TColor rgb = ui::ColorToRGB(color);
    return qRgb(ui::RedOf(rgb), ui::GreenOf(rgb), ui::BlueOf(rgb));
  }

  TStringGrid grid;
};

TEST_F(StringGridTest, CellStoreOutlivesRowCount) {
  grid.SetCells(3, 40, "weit unten");  // beyond RowCount: stored, not shown
  EXPECT_EQ(grid.Cells(3, 40), "weit unten");
  EXPECT_TRUE(grid.CellRect(3, 40).isEmpty());
  EXPECT_EQ(grid.Cells(2, 7), "");  // never written

  grid.SetRowCount(41);
  grid.SetRowCount(5);
  EXPECT_EQ(grid.Cells(3, 40), "weit unten");
  grid.SetCells(3, 40, "neu");  // only writing replaces a text
  EXPECT_EQ(grid.Cells(3, 40), "neu");
}

TEST_F(StringGridTest, RowCountBelowOneCountsAsOneAndPullsFixedRowsBelowIt) {
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.FixedRows(), 0);
  grid.SetRowCount(-3);
  EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(StringGridTest, CellsAreFilledAndTextStartsTwoPixelsInside) {
  grid.SetCells(0, 0, "Jahre");
  // Long enough to run past its cell: it must be clipped there.
  grid.SetCells(2, 1, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  QCoreApplication::processEvents();
  const QImage image = Pixels();
  EXPECT_EQ(grid.CellRect(0, 0), QRect(0, 0, 120, 16));
  EXPECT_EQ(grid.CellRect(2, 1), QRect(242, 17, 120, 16));

  const QRgb window = Rgb(ui::clWindow);
  const QRect text = grid.CellRect(2, 1);
  bool inked = false;
  for (int y = text.top(); y < text.top() + 16; ++y) {
    for (int x = text.left(); x < text.right(); ++x) {
      const bool isText = image.pixel(x, y) != window;
      if (x < text.left() + 2 || y < text.top() + 2) {
        EXPECT_FALSE(isText) << "ink at " << x << "," << y;
      }
      inked = inked || isText;
    }
  }
  EXPECT_TRUE(inked);
  // Grid line right of the cell, then the next cell untouched by the text.
  EXPECT_EQ(image.pixel(text.right() + 1, text.top() + 8), Rgb(ui::clSilver));
  for (int y = text.top(); y < text.bottom(); ++y) {
    EXPECT_EQ(image.pixel(text.right() + 2, y), window) << "y " << y;
  }
  // The fixed row has the button face colour.
  EXPECT_EQ(image.pixel(60, 14), Rgb(ui::clBtnFace));
}

TEST_F(StringGridTest, HundredRowsScrollUnderAFixedHeader) {
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
  grid.SetCells(0, 0, "Jahre");
  for (int row = 1; row <= 100; ++row) {
    grid.SetCells(0, row, QString::number(row));
  }
  grid.SetRowCount(101);
  QCoreApplication::processEvents();
  EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());

  grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
  EXPECT_EQ(grid.CellRect(0, 0), QRect(0, 0, 120, 16));  // header stays
  EXPECT_GT(grid.TopRow(), 80);
  EXPECT_TRUE(grid.CellRect(0, 1).isEmpty());
  EXPECT_FALSE(grid.CellRect(0, 100).isEmpty());
  EXPECT_LE(grid.CellRect(0, 100).bottom(), grid.viewport()->height());
}

TEST_F(StringGridTest, MouseAndKeyboardSelectARangeButNeverEdit) {
  grid.SetRowCount(20);
  grid.SetCells(1, 1, "100000.00");
  grid.setFocus();
  EXPECT_EQ(grid.Selection(), (GridRect{1, 1, 1, 1}));

  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(2, 3).center());
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 3);
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(grid.Selection(), (GridRect{2, 3, 3, 4}));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                    grid.CellRect(1, 1).center());
  EXPECT_EQ(grid.Selection(), (GridRect{1, 1, 2, 3}));

  // Fixed cells cannot become current; the keys stop at the edges.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(0, 5).center());
  EXPECT_EQ(grid.Col(), 1);
  QTest::keyClick(&grid, Qt::Key_Up);
  QTest::keyClick(&grid, Qt::Key_Left);
  EXPECT_EQ(grid.Selection(), (GridRect{1, 1, 1, 1}));
  QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.Row(), 19);

  QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClicks(&grid, "42");
  QTest::keyClick(&grid, Qt::Key_Delete);
  EXPECT_EQ(grid.Cells(1, 1), "100000.00");

  // A shrinking table pulls the current cell back inside.
  QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
  grid.SetRowCount(2);
  EXPECT_EQ(grid.Row(), 1);
}

}  // namespace
}  // namespace app
