#pragma once
// The arithmetic of the dockable toolbar, apart from its widgets: its kinds and measures, the items and
// their groups, the docked and floating shapes, the placing of the items in rows, the dock zones of a
// drag and the resizing of a floating toolbar by its edges. The rows of a dock area are in DockRows.h.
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
// The window border of a toolbar or a dock area.
enum TBorderStyle { bsNone, bsSingle };
// A set of TDockOption, bit n for the option numbered n.
using TDockOptions = int;
constexpr TDockOptions dockOptionBit(TDockOption option) { return 1 << int(option); }
constexpr TDockOptions AllDockOptions = 63;

inline bool isDocked(TDockStatus s) { return s != dsFloat; }
inline bool isHorizontal(TDockStatus s) { return s == dsTop || s == dsBottom; }
inline bool isVertical(TDockStatus s) { return s == dsLeft || s == dsRight; }

// The place of a side among a form's four dock areas, in the order top, bottom, left, right (a
// floating status counts as the top).
inline int edgeIndex(TDockStatus edge) {
  switch (edge) {
    case dsBottom: return 1;
    case dsLeft: return 2;
    case dsRight: return 3;
    default: return 0;
  }
}

// The window system's measures the toolbar was drawn to.
constexpr int kCxFrame = 4;     // width of a sizing frame
constexpr int kCyCaption = 19;  // height of a caption
constexpr int kCyBorder = 1;    // height of a thin border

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

// The docked shape of a toolbar in an area with `room` pixels along its dock (0 or less: not known yet):
// the one-row shape (horzShapeSize, vertShapeSize) where that fits; else its items wrap into as many
// rows as the room needs (at the top or bottom as wide as the room, never narrower than one item; at a
// side one item wider at a time until its rows fit the room's height), so that every item stays in
// reach.
QSize dockedShapeSize(const QList<TBarItem>& items, const TBarMetrics& m, TDockStatus status, int room, bool bordered);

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
