#pragma once
// The table grid (TXStrGrid): a string grid with heading texts for the first row and the first column, a
// colour hook asked before each cell is drawn, an alignment for the cell texts with a hook of its own,
// and an optional light edge on the left and top of every cell that gives it a raised look.
//
// Cells are addressed as the string grid addresses them: column and row from 0, where row 0 and column 0
// are the fixed row and column (at most one of each; here they are the view's headers, whose sections
// move and resize the rows and columns). A row or column the user drags elsewhere takes its cells with
// it, so cell (c, r) is always the cell shown in place c, r.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTableWidget>
#include <functional>

class QPainter;

namespace arvolt32 {

// Options of the grid, as the string grid names them.
enum TGridOption : int {
  goFixedVertLine = 0x1,
  goFixedHorzLine = 0x2,
  goVertLine = 0x4,
  goHorzLine = 0x8,
  goRangeSelect = 0x10,
  goRowSizing = 0x40,
  goColSizing = 0x80,
  goRowMoving = 0x100,
  goColMoving = 0x200,
  goEditing = 0x400,
  goTabs = 0x800,
};

// The drawing state of a cell: a set of these.
enum TGridDrawStateFlag : int { gdSelected = 0x1, gdFocused = 0x2, gdFixed = 0x4 };

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TXStrGrid;

// The brush, font and pens a cell is drawn with; the hooks may change the brush and the font.
struct TGridCanvas {
  QPainter* Painter = nullptr;
  QBrush Brush;
  QFont Font;
  QColor FontColor;
};

// Asked before each cell is drawn (note: the row before the column).
using TGridColorEvent =
    std::function<void(TXStrGrid* Sender, int ARow, int ACol, int AState, QBrush& ABrush, QFont& AFont)>;
// Asked before a cell's text is drawn; may replace the alignment.
using TGridAlignEvent = std::function<void(TXStrGrid* Sender, int ARow, int ACol, TAlignment& AAlignment)>;
// The owner's drawing of a cell while DefaultDrawing is off.
using TDrawCellEvent =
    std::function<void(TXStrGrid* Sender, int ACol, int ARow, const QRect& ARect, int AState, TGridCanvas& Canvas)>;

class TXStrGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TXStrGrid(QWidget* parent = nullptr);
  ~TXStrGrid() override;

  // After the grid's description is read: the headings are applied.
  void Loaded();

  // ----- the string grid
  int ColCount() const;
  void setColCount(int n);
  int RowCount() const;
  void setRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int n);  // 0 or 1
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int n);  // 0 or 1
  QString Cells(int ACol, int ARow) const;
  void setCells(int ACol, int ARow, const QString& text);
  void setColWidths(int ACol, int width);
  int RowHeights(int ARow) const;
  void setRowHeights(int ARow, int height);
  void setDefaultRowHeight(int height);
  // Ends the editing of a cell, keeping what was typed.
  void endEdit();
  int Options() const { return options_; }
  void setOptions(int options);
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): a property and an event its owner sets
  bool DefaultDrawing = true;
  TDrawCellEvent OnDrawCell;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  // ----- additions
  QStringList HCol() const { return hCol_; }
  void setHCol(const QStringList& headings);
  QStringList HRow() const { return hRow_; }
  void setHRow(const QStringList& headings);
  TAlignment Alignment() const { return alignment_; }
  void setAlignment(TAlignment a);
  bool Grid3D() const { return grid3D_; }
  void setGrid3D(bool on);
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): events its owner sets
  TGridColorEvent OnGetCellColor;
  TGridAlignEvent OnGetAlignment;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  void ApplyHCol();
  void ApplyHRow();

  // Draws one cell: the colour hook, then the text (or the owner's drawing), then the raised edge. The
  // canvas comes with the brush, font and text colour of the cell's state.
  void DrawCell(int ACol, int ARow, const QRect& ARect, int AState, TGridCanvas& Canvas);
  // The default drawing of a cell's text, aligned and centred vertically, tabs expanded.
  void DrawCellText(int ACol, int ARow, const QRect& ARect, TGridCanvas& Canvas);

  // Paints one cell as the view does (grid lines, state colours, DrawCell).
  void paintCell(QPainter& painter, int ACol, int ARow, const QRect& section, int AState);

 private:
  class Delegate;
  class Header;
  void moveSection(Qt::Orientation orientation, int from, int to);
  void applyOptions();

  QStringList hCol_;
  QStringList hRow_;
  QString corner_;  // cell (0, 0)
  TAlignment alignment_ = taLeftJustify;
  bool grid3D_ = false;
  int fixedCols_ = 1;
  int fixedRows_ = 1;
  int options_ = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
  bool moving_ = false;
};

}  // namespace arvolt32
