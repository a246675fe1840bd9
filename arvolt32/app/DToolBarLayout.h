#pragma once
// The arithmetic of the dockable toolbar, apart from its widgets: the items and their groups, the docked
// and floating shapes, the placing of the items in rows, the rows of a dock area, the snapping of a drop
// to a row, the dock zones of a drag and the resizing of a floating toolbar by its edges.
//
// Rectangles are QRects; "right" and "bottom" below mean left + width and top + height.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace arvolt32 {

enum TToolbarStyle { tsAutoDetect, tsCustom, tsNew, tsWin31 };
enum TCaptionType { ctNone, ctDefault, ctFont, ctSmall, ctStandard };
enum TDockStatus { dsTop, dsLeft, dsBottom, dsRight, dsFloat };
enum TDockOption { doAllowTop, doAllowBottom, doAllowLeft, doAllowRight, doAllowFloat, doAllowMove };
// A set of TDockOption, bit n for the option numbered n.
using TDockOptions = int;
constexpr TDockOptions dockOptionBit(TDockOption option) { return 1 << int(option); }
constexpr TDockOptions AllDockOptions = 63;

inline bool isDocked(TDockStatus s) { return s != dsFloat; }
inline bool isHorizontal(TDockStatus s) { return s == dsTop || s == dsBottom; }
inline bool isVertical(TDockStatus s) { return s == dsLeft || s == dsRight; }

// The spacing of a toolbar.
struct TBarMetrics {
  int TBSpace = 4;
  int LRSpace = 6;
  int ControlHeight = 25;
  int ControlPlaceMent = -1;
};

// One visible child control of a toolbar, in reading order.
struct TBarItem {
  int Height = 0;
  int Width = 0;
  bool JoinedPrev = false;  // touches the item before it: both are of one group
  bool JoinedNext = false;
  int Control = 0;  // index of the control in the list BuildItems was given
};

// The items from the bounds of the visible child controls, given in control order: sorted into reading
// order (rows from top to bottom, left to right within a row) and joined into groups.
QList<TBarItem> buildItems(const QList<QRect>& controls, const TBarMetrics& m);
// The largest Width + ControlPlaceMent.
int MaxItemWidth(const QList<TBarItem>& items, const TBarMetrics& m);

// The docked shapes' sizes; a bordered toolbar is 2 pixels larger both ways.
QSize horzShapeSize(const QList<TBarItem>& items, const TBarMetrics& m, bool bordered);
QSize vertShapeSize(const QList<TBarItem>& items, const TBarMetrics& m, bool bordered);

// One floating shape: the layout's size without the window's frame and caption.
struct TFloatSize {
  int Height = 0;
  int Width = 0;
  bool operator==(const TFloatSize& o) const { return Height == o.Height && Width == o.Width; }
};
// The floating shapes, from the widest (one row) to the narrowest; never empty.
QList<TFloatSize> buildFloatSizes(const QList<TBarItem>& items, const TBarMetrics& m);

// The floating window's rectangle (screen), sized for FloatSizes[floatIndex] with the frame width F and
// the caption height hc, keeping the top-left corner of `current`. A floatIndex of -1 becomes the middle
// shape and the rectangle is moved by half the screen's room (centred when `current` is at 0,0); an
// index beyond the list is lowered to the last shape.
QRect buildFloatRect(const QRect& current, int& floatIndex, const QList<TFloatSize>& sizes, int F, int hc,
                     const QSize& screen);

// The top-left corner of every item (in the order of `items`) of a toolbar `width` wide.
QList<QPoint> arrangeItems(const QList<TBarItem>& items, const TBarMetrics& m, int width, TDockStatus status, int F,
                           int hc);

// ----- rows of a dock area

// The across position of row `rowNo` (counted from 1) of toolbars `th` thick. `etched`: the area draws
// lines beside its toolbars (the top area, or the bottom and right areas when the lines are on).
int rowAcross(int rowNo, int th, int border, bool newLook, bool etched, bool plainCustom);

// What the rows of a dock area need of a docked toolbar.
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

// The across position a drop snaps to in an area of `rows` rows (Part of placing a dropped toolbar):
// `p` is the dropped rectangle's across position, `th` its thickness. `openRow` is set to the row that
// must be opened first (0: none).
struct TRowSnap {
  int Across = 0;
  int OpenRow = 0;
};
TRowSnap snapToRow(int p, int th, int rows, int border, bool newLook, bool etched, bool plainCustom);

// ----- dragging

// The dock zone of an area (screen rectangle of the area, enlarged by the border), reaching across by
// the docked shape held at its grab point.
QRect dockZone(const QRect& areaOnScreen, int border, TDockStatus side, const QSize& horzShape, const QPoint& horzGrab,
               const QSize& vertShape, const QPoint& vertGrab);
// The side whose zone (top, bottom, left, right, in that order) holds p and is allowed; dsFloat when none.
TDockStatus zoneAt(const std::array<QRect, 4>& zones, const QPoint& p, TDockOptions options);

// A floating window `window` (screen) resized by its edge (1 top, 2 left, 3 bottom, 4 right) by `delta`:
// snapped to the next larger floating shape; floatIndex is set to that shape.
QRect resizeFloating(const QRect& window, int edge, int delta, const QList<TFloatSize>& sizes, int F, int hc,
                     int& floatIndex);

}  // namespace arvolt32
