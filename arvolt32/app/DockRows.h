#pragma once
// The rows of a dock area, apart from its widget: the records of its docked toolbars, inserting and
// removing them, opening a row, arranging the rows (with the compaction of an overflowing row), the
// area's thickness, and the row a dropped toolbar snaps to.
//
// Rectangles are QRects; "right" and "bottom" below mean left + width and top + height.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include "app/DToolBarLayout.h"

namespace arvolt32 {

// The across position of row `rowNo` (counted from 1) of toolbars `th` thick. `etched`: the area draws
// lines beside its toolbars (the top area, or the bottom and right areas when the lines are on).
int rowAcross(int rowNo, int th, int border, bool newLook, bool etched, bool plainCustom);

// What a dock area needs of a docked toolbar.
class TDockedBar {
 public:
  virtual ~TDockedBar() = default;
  // Bounds in the area's coordinates.
  virtual QRect barBounds() const = 0;
  // Moves the toolbar and remembers the place as its docked shape.
  virtual void moveBarTo(const QPoint& topLeft) = 0;
  virtual int BarBorder() const = 0;
  virtual bool barLines() const = 0;  // Ctl3DLines
  virtual bool barPlainCustom() const = 0;
  // How far a row moves when a row is opened before it: ControlHeight + 2 x TBSpace - BarBorder.
  virtual int barRowStep() const = 0;
  // The section of the INI file in which the area keeps the toolbar's row and column when it goes;
  // empty when they are not kept (floating, not saving its place, not yet initialized).
  virtual QString rowColSection() const = 0;
};

struct TDockRecord {
  TDockedBar* ToolBar = nullptr;
  int Row = 1;
  int Col = 1;
  int Start = 0;
  int Stop = 0;
};

// The records of one dock area, in row order and within a row in column order.
class TDockRows {
 public:
  explicit TDockRows(TDockStatus edge) : Edge(edge) {}

  TDockStatus Edge;
  QList<TDockRecord> Items;

  bool horizontal() const { return isHorizontal(Edge); }
  int IndexOf(const TDockedBar* bar) const;

  void InsertByPosition(TDockedBar* bar);
  void InsertByRowCol(TDockedBar* bar, int row, int col);
  void Remove(TDockedBar* bar);
  // Every record from the first of row k on moves one row on.
  void OpenRow(int k);

  // Places the toolbars of the area `length` long (width of a horizontal area, height of a vertical
  // one) in their rows and renumbers the rows 1, 2, 3 ...; `topAreaFilled`: the form's top area has
  // toolbars (the left and right areas then start under its lines).
  void Arrange(int length, bool newLook, bool topAreaFilled);
  // The area's thickness for its toolbars: 0 when it has none.
  int thickness(bool newLook) const;

 private:
  int minPos(const TDockedBar* bar, bool newLook, bool topAreaFilled) const;
  void placeAt(TDockRecord& r, int p);
  void compactRow(int i, int length, int rowNo, bool newLook, bool topAreaFilled);
  bool onLine(const QRect& u, const QRect& t) const;
  bool lineBefore(const QRect& u, const QRect& t) const;
  int along(const QRect& r) const { return horizontal() ? r.left() : r.top(); }
  int extent(const QRect& r) const { return horizontal() ? r.width() : r.height(); }
};

// The across position a dropped toolbar snaps to in an area of `rows` rows: `p` is the dropped
// rectangle's across position, `th` its thickness. `OpenRow` is the row that must be opened first (0:
// none).
struct TRowSnap {
  int Across = 0;
  int OpenRow = 0;
};
TRowSnap snapToRow(int p, int th, int rows, int border, bool newLook, bool etched, bool plainCustom);

}  // namespace arvolt32
