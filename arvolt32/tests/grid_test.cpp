// The table grid: headings of the first row and column, cells that travel with a moved row or column,
// editing, the colour and alignment hooks, the owner's drawing and the raised edge.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "app/Ustrgrid.h"
#include "testing/keys.h"
#include "testing/paints.h"
#include "testing/script.h"
#include "testing/wait.h"

namespace arvolt32 {
namespace {

using platform::testing::processEvents;

TEST(ArvoltXStrGrid, HeadingsFillTheFirstRowAndColumn) {
  TXStrGrid grid;
  grid.setColCount(4);
  grid.setRowCount(3);
  // Item c goes into column c of row 0; missing items empty the cell, extra ones are ignored.
  grid.setCells(3, 0, "old");
  grid.setHCol({"corner", "A", "B"});
  EXPECT_EQ(grid.Cells(0, 0), "corner");
  EXPECT_EQ(grid.Cells(1, 0), "A");
  EXPECT_EQ(grid.Cells(2, 0), "B");
  EXPECT_EQ(grid.Cells(3, 0), "");
  // Item r - 1 goes into row r of column 0; row 0 is never touched.
  grid.setHRow({"one", "two", "three"});
  EXPECT_EQ(grid.Cells(0, 0), "corner");
  EXPECT_EQ(grid.Cells(0, 1), "one");
  EXPECT_EQ(grid.Cells(0, 2), "two");
  EXPECT_EQ(grid.HRow().size(), 3);
  // Headings are applied only when written: a grid grown later has empty heading cells.
  grid.setHCol({"c", "A", "B", "C", "D", "E"});
  grid.setColCount(6);
  EXPECT_EQ(grid.Cells(3, 0), "C");
  EXPECT_EQ(grid.Cells(4, 0), "");
  grid.Loaded();
  EXPECT_EQ(grid.Cells(5, 0), "E");
  // A grid of one row takes no row heading.
  TXStrGrid single;
  single.setRowCount(1);
  single.setHRow({"x"});
  EXPECT_EQ(single.RowCount(), 1);
  EXPECT_EQ(single.Cells(0, 0), "");
}

TEST(ArvoltXStrGrid, CellsTravelWithAMovedRowOrColumn) {
  TXStrGrid grid;
  grid.setColCount(3);
  grid.setRowCount(4);
  grid.setOptions(grid.Options() | goRowMoving | goColMoving);
  for (int r = 1; r < 4; ++r)
    for (int c = 1; c < 3; ++c) grid.setCells(c, r, QStringLiteral("%1%2").arg(r).arg(c));
  grid.setHRow({"h1", "h2", "h3"});
  grid.setRowHeights(1, 30);
  // The user drags row 1 below row 3.
  grid.verticalHeader()->moveSection(0, 2);
  EXPECT_EQ(grid.Cells(1, 1), "21");
  EXPECT_EQ(grid.Cells(2, 2), "32");
  EXPECT_EQ(grid.Cells(1, 3), "11");
  EXPECT_EQ(grid.Cells(0, 3), "h1");
  EXPECT_EQ(grid.RowHeights(3), 30);
  EXPECT_EQ(grid.verticalHeader()->logicalIndex(2), 2);  // places and indexes stay one
  // Column 2 dragged before column 1.
  grid.horizontalHeader()->moveSection(1, 0);
  EXPECT_EQ(grid.Cells(1, 1), "22");
  EXPECT_EQ(grid.Cells(2, 1), "21");
  // Fewer rows drop the last ones as shown.
  grid.setRowCount(3);
  EXPECT_EQ(grid.Cells(2, 2), "31");
  EXPECT_EQ(grid.Cells(1, 3), "");
}

TEST(ArvoltXStrGrid, TypingEditsTheCurrentCell) {
  TXStrGrid grid;
  grid.setColCount(3);
  grid.setRowCount(3);
  grid.setOptions(grid.Options() | goEditing | goTabs);
  grid.resize(300, 200);
  platform::testing::activate(&grid);
  grid.setCurrentCell(0, 0);
  // The first key opens the cell's editor, which takes the keyboard and the rest.
  platform::testing::type("H");
  auto* editor = grid.viewport()->findChild<QLineEdit*>();
  ASSERT_TRUE(editor);
  EXPECT_EQ(platform::testing::focused(), editor);
  platform::testing::type("ello");
  // Still editing: the cell takes the text when the editing ends.
  grid.endEdit();
  EXPECT_EQ(grid.Cells(1, 1), "Hello");
  // Without goEditing typing changes nothing.
  grid.setOptions(grid.Options() & ~goEditing);
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 1)).center());
  ASSERT_EQ(grid.currentRow(), 1);
  ASSERT_EQ(platform::testing::focused(), &grid);
  platform::testing::type("x");
  grid.endEdit();
  EXPECT_EQ(grid.Cells(2, 2), "");
}

TEST(ArvoltXStrGrid, AnEqualAlignmentOrEdgeDoesNotRepaint) {
  TXStrGrid grid;
  grid.resize(200, 150);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid, platform::testing::kPatienceMs));
  processEvents();
  const platform::testing::PaintCount paints(grid.viewport());
  grid.setAlignment(taLeftJustify);
  grid.setGrid3D(false);
  processEvents();
  EXPECT_EQ(paints.count(), 0);
  grid.setAlignment(taCenter);
  processEvents();
  EXPECT_GT(paints.count(), 0);
  EXPECT_EQ(grid.Alignment(), taCenter);
}

// Draws cell (ACol, ARow) into a picture (40 by 20 unless told) filled white, with a blue brush.
QImage drawCell(TXStrGrid& grid, int ACol, int ARow, int state = 0, int width = 40) {
  QImage image(width, 20, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  TGridCanvas canvas;
  canvas.Painter = &p;
  canvas.Brush = QBrush(Qt::blue);
  canvas.Font = grid.font();
  canvas.FontColor = Qt::black;
  grid.DrawCell(ACol, ARow, QRect(0, 0, width, 20), state, canvas);
  return image;
}

TEST(ArvoltXStrGrid, TheHooksAreAskedRowFirstAndBeforeTheOwnersDrawing) {
  TXStrGrid grid;
  QStringList calls;
  grid.OnGetCellColor = [&](TXStrGrid* sender, int row, int col, int state, QBrush& brush, QFont&) {
    EXPECT_EQ(sender, &grid);
    calls << QStringLiteral("colour %1,%2 %3").arg(row).arg(col).arg(state);
    brush = QBrush(Qt::green);
  };
  grid.OnGetAlignment = [&](TXStrGrid*, int row, int col, TAlignment& a) {
    calls << QStringLiteral("align %1,%2").arg(row).arg(col);
    a = taRightJustify;
  };
  grid.OnDrawCell = [&](TXStrGrid*, int col, int row, const QRect&, int, TGridCanvas& canvas) {
    calls << QStringLiteral("draw %1,%2").arg(col).arg(row);
    EXPECT_EQ(canvas.Brush.color(), QColor(Qt::green));  // as the colour hook left it
  };
  // Default drawing: colour, then alignment; the owner's drawing is never asked.
  QImage image = drawCell(grid, 2, 1, gdSelected);
  EXPECT_EQ(calls, QStringList({"colour 1,2 1", "align 1,2"}));
  EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::green));  // the cell is filled with the hook's brush
  calls.clear();
  grid.DefaultDrawing = false;
  image = drawCell(grid, 2, 1);
  EXPECT_EQ(calls, QStringList({"colour 1,2 0", "draw 2,1"}));
  EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::white));  // nothing drawn by the grid
}

TEST(ArvoltXStrGrid, TheRaisedEdgeNeedsBothKindsOfGridLines) {
  TXStrGrid grid;
  const QColor edge = grid.palette().color(QPalette::HighlightedText);
  ASSERT_NE(edge, QColor(Qt::blue));
  EXPECT_EQ(drawCell(grid, 1, 1).pixelColor(0, 5), QColor(Qt::blue));  // off
  grid.setGrid3D(true);
  QImage image = drawCell(grid, 1, 1);
  EXPECT_EQ(image.pixelColor(0, 19), edge);   // left, from the bottom
  EXPECT_EQ(image.pixelColor(0, 0), edge);
  EXPECT_EQ(image.pixelColor(39, 0), edge);   // top, to the right
  EXPECT_EQ(image.pixelColor(39, 19), QColor(Qt::blue));
  EXPECT_EQ(drawCell(grid, 0, 0, gdFixed).pixelColor(0, 0), edge);  // fixed cells too
  grid.setOptions(grid.Options() & ~goHorzLine);
  EXPECT_EQ(drawCell(grid, 1, 1).pixelColor(0, 5), QColor(Qt::blue));
}

TEST(ArvoltXStrGrid, CellTextIsAlignedAndItsTabsExpanded) {
  TXStrGrid grid;
  grid.setColCount(2);
  grid.setRowCount(2);
  grid.setCells(1, 1, "i");
  const auto inkColumns = [](const QImage& image) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y).blue() < 128) {  // text on the blue brush
          if (first < 0) first = x;
          last = x;
        }
    return std::make_pair(first, last);
  };
  const auto left = inkColumns(drawCell(grid, 1, 1));
  grid.setAlignment(taRightJustify);
  const auto right = inkColumns(drawCell(grid, 1, 1));
  grid.setAlignment(taCenter);
  const auto centre = inkColumns(drawCell(grid, 1, 1));
  ASSERT_GE(left.first, 2);  // indented by 2
  EXPECT_LT(left.first, centre.first);
  EXPECT_LT(centre.first, right.first);
  EXPECT_LE(right.second, 37);
  // A tab is expanded: the text after it stands further right than after a blank.
  grid.setAlignment(taLeftJustify);
  grid.setCells(1, 1, "\ti");
  EXPECT_GT(inkColumns(drawCell(grid, 1, 1, 0, 200)).first, left.first + 8);
}

}  // namespace
}  // namespace arvolt32
