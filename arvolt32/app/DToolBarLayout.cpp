/*
 * Works out the toolbar's geometry from plain rectangles and a TBarMetrics, with no widgets and no
 * shared state. buildItems turns control bounds into items in reading order and marks which
 * neighbours touch, so they form groups. The shape functions turn those items into docked and
 * floating sizes. dockedShapeSize and buildFloatSizes call arrangeItems to measure how the rows
 * really wrap. buildFloatRect and resizeFloating choose one of the floating sizes and write its
 * index back through their floatIndex reference. dockZone and zoneAt turn dock areas into drop
 * zones while the toolbar is dragged.
 */
#include "app/DToolBarLayout.h"

#include <algorithm>
#include <climits>

namespace arvolt32 {

namespace {
// Right and bottom are left + width and top + height, one more than QRect::right() and
// QRect::bottom(), so that edges which touch compare equal.
int rightOf(const QRect& r) { return r.left() + r.width(); }
int bottomOf(const QRect& r) { return r.top() + r.height(); }
}  // namespace

// ---------------------------------------------------------------- items and shapes

QList<TBarItem> buildItems(const QList<QRect>& controls, const TBarMetrics& m) {
  // cp is ControlPlaceMent, -1 by default, which lets controls overlap by one pixel and still
  // count as touching or as lying above one another.
  const int cp = m.ControlPlaceMent;
  QList<int> order;
  for (int c = 0; c < controls.size(); ++c) {
    const QRect& k = controls[c];
    int pos = 0;
    while (pos < order.size() && bottomOf(controls[order[pos]]) + cp <= k.top()) ++pos;
    // Within the rows that overlap, skips the controls further left whose top is not below this
    // control's bottom + cp, so the insertion keeps left-to-right order inside a row.
    while (pos < order.size() && controls[order[pos]].left() < k.left() &&
           controls[order[pos]].top() <= bottomOf(k) + cp)
      ++pos;
    order.insert(pos, c);
  }
  QList<TBarItem> items;
  for (int i = 0; i < order.size(); ++i) {
    const QRect& k = controls[order[i]];
    TBarItem item;
    item.Height = k.height();
    item.Width = k.width();
    item.Control = order[i];
    if (i > 0) {
      const QRect& p = controls[order[i - 1]];
      // d is the centring offset of a control shorter than ControlHeight: ControlHeight 25 and
      // height 21 give 2.
      const int d = (m.ControlHeight - k.height()) / 2;
      // On the same row (the previous top + d is at or below this top), the items join when the
      // previous right + cp reaches this left: right 23 - 1 reaches left 22. Lower down, they join
      // when the previous bottom + d + cp reaches this top.
      const bool joined = (p.top() + d >= k.top() && rightOf(p) + cp >= k.left()) ||
                          (p.top() + d < k.top() && bottomOf(p) + d + cp >= k.top());
      // Both neighbours are marked, so a group can be read forward and backward.
      item.JoinedPrev = joined;
      items.last().JoinedNext = joined;
    }
    items << item;
  }
  return items;
}

int MaxItemWidth(const QList<TBarItem>& items, const TBarMetrics& m) {
  int w = 0;
  bool any = false;
  for (const TBarItem& item : items) {
    // The first item's value is taken as it is rather than compared with the starting 0, so a
    // negative Width + ControlPlaceMent survives. An empty list gives 0.
    w = any ? std::max(w, item.Width + m.ControlPlaceMent) : item.Width + m.ControlPlaceMent;
    any = true;
  }
  return w;
}

namespace {
// The length of a docked toolbar along its dock: each item's own length, LRSpace before every group.
int dockedLength(const QList<TBarItem>& items, const TBarMetrics& m, bool horizontal) {
  // With no items: LRSpace + ControlHeight + 1, which is 32 with the default metrics.
  if (items.isEmpty()) return m.LRSpace + m.ControlHeight + 1;
  int sum = 0;
  for (const TBarItem& item : items)
    sum += (horizontal ? item.Width : m.ControlHeight) + m.ControlPlaceMent + (item.JoinedPrev ? 0 : m.LRSpace);
  return m.LRSpace + sum + 1;
}
}  // namespace

QSize horzShapeSize(const QList<TBarItem>& items, const TBarMetrics& m, bool bordered) {
  const int grow = bordered ? 2 : 0;
  // The across size does not depend on the items: 25 + 2 * 4 = 33 with the defaults.
  return QSize(dockedLength(items, m, true) + grow, m.ControlHeight + 2 * m.TBSpace + grow);
}

QSize vertShapeSize(const QList<TBarItem>& items, const TBarMetrics& m, bool bordered) {
  const int grow = bordered ? 2 : 0;
  return QSize(m.ControlHeight + 2 * m.TBSpace + grow, dockedLength(items, m, false) + grow);
}

QSize dockedShapeSize(const QList<TBarItem>& items, const TBarMetrics& m, TDockStatus status, int room, bool bordered) {
  const bool horizontal = !isVertical(status);
  const QSize oneRow = horizontal ? horzShapeSize(items, m, bordered) : vertShapeSize(items, m, bordered);
  // Returns the one-row shape when there is nothing to wrap, when the room is not known, or when
  // the shape already fits the room.
  if (items.isEmpty() || room <= 0 || (horizontal ? oneRow.width() : oneRow.height()) <= room) return oneRow;
  const int grow = bordered ? 2 : 0;
  // The height of the rows laid out `width` wide: the space along the dock after the last row, as the
  // one-row shapes have it.
  const auto heightAt = [&](int width) {
    // Laid out without frame or caption, inside the border's growth, as dsTop or dsLeft, so that
    // arrangeItems swaps LRSpace and TBSpace for a side.
    const QList<QPoint> at = arrangeItems(items, m, width - grow, horizontal ? dsTop : dsLeft, 0, 0);
    int last = 0;
    for (int i = 0; i < items.size(); ++i)
      last =
          std::max(last, at[i].y() - (m.ControlHeight > items[i].Height ? (m.ControlHeight - items[i].Height) / 2 : 0));
    return last + m.ControlHeight + (horizontal ? m.TBSpace : m.ControlPlaceMent + m.LRSpace + 1) + grow;
  };
  if (horizontal) {
    // Never narrower than one item per row: with the defaults and a widest item 23 wide, 12 + 22 +
    // 1 = 35.
    const int width = std::max(room, 2 * m.LRSpace + MaxItemWidth(items, m) + 1 + grow);
    return QSize(width, heightAt(width));
  }
  // At a side: one item more in each row until the rows fit, at most all of them in one row.
  const int widest = horzShapeSize(items, m, bordered).width();
  // Each pass widens the shape by one item and the gap before it. The loop stops at the width of
  // the one-row horizontal shape.
  const int step = MaxItemWidth(items, m) + m.TBSpace;
  int width = oneRow.width();
  while (heightAt(width) > room && width < widest) width += step;
  return QSize(width, heightAt(width));
}

namespace {
// The height of the rows the items take when a floating toolbar lays them out `width` wide (without its
// frame and caption): TBSpace above the first row and below the last.
int arrangedHeight(const QList<TBarItem>& items, const TBarMetrics& m, int width) {
  // Callers only pass a non-empty list (buildFloatSizes returns early on none), so first and last
  // are always set.
  const QList<QPoint> at = arrangeItems(items, m, width, dsFloat, 0, 0);
  int first = INT_MAX, last = INT_MIN;
  for (int i = 0; i < items.size(); ++i) {
    const int rowTop = at[i].y() - (m.ControlHeight > items[i].Height ? (m.ControlHeight - items[i].Height) / 2 : 0);
    first = std::min(first, rowTop);
    last = std::max(last, rowTop);
  }
  // The caption offset of the floating layout cancels out in last - first.
  return last - first + m.ControlHeight + m.ControlPlaceMent + 2 * m.TBSpace;
}
}  // namespace

QList<TFloatSize> buildFloatSizes(const QList<TBarItem>& items, const TBarMetrics& m) {
  const int n_items = int(items.size());
  // With no items there is a single square shape, ControlHeight by ControlHeight.
  if (n_items == 0) return {TFloatSize{m.ControlHeight, m.ControlHeight}};
  const int cp = m.ControlPlaceMent;
  const int maxItemWidth = MaxItemWidth(items, m);
  QList<TFloatSize> sizes;
  for (int n = 0; n < n_items; ++n) {
    // rc starts at n_items, so the first item makes rc == n_items + 1 and always opens the first
    // row.
    int H = 0, maxW = 0, x = 0, rc = n_items, gw = 0, gc = 0;
    bool inGroup = false, brk = false;
    for (const TBarItem& item : items) {
      rc += 1;
      const int w = x + item.Width + cp - (item.JoinedPrev ? m.LRSpace : 0);
      // A row breaks after n_items - n items (n = 0 keeps one row, each larger n fewer per row),
      // or at the first ungrouped item after a split group. Either break only happens where the
      // row would outgrow the widest item.
      const bool newRow = (((rc > n_items - n) || (brk && !item.JoinedPrev)) && w > maxItemWidth) || rc == n_items + 1;
      if (newRow) {
        if (gc > 0) {
          // A group that did not open the row moves to the new row whole. Its width and the
          // LRSpace before it leave the old row's width, and they start the new row.
          const bool moveGroup = !inGroup && item.JoinedPrev;
          if (moveGroup) x -= gw + m.LRSpace;
          maxW = std::max(maxW, x);
          if (moveGroup) {
            x = gw;
            rc = gc + 1;  // the unfinished group moves to the new row
          } else {
            x = 0;
            rc = 1;
          }
          // A group that opened the row and runs past it is split with no row gap; brk then forces
          // a break before the next ungrouped item.
          if (inGroup && item.JoinedPrev) brk = true;
          else H += m.TBSpace;
        } else {
          maxW = std::max(maxW, x);
          x = 0;
          rc = 1;
          brk = false;
          H += m.TBSpace;
        }
        H += m.ControlHeight + cp;
        if (item.JoinedNext) {
          inGroup = true;
          gw = item.Width + cp;
          gc = 1;
        } else {
          inGroup = false;
          gw = 0;
          gc = 0;
        }
      } else {
        if (inGroup) inGroup = item.JoinedPrev;
        if (item.JoinedPrev) {
          gw += item.Width + cp;
          gc += 1;
        } else if (item.JoinedNext) {
          gc = 1;
          gw = item.Width + cp;
        } else {
          gc = 0;
          gw = 0;
        }
      }
      // LRSpace comes before every item except one that continues its group on the same row.
      if (!(item.JoinedPrev && !newRow)) x += m.LRSpace;
      x += item.Width + cp;
    }
    maxW = std::max(maxW, x);
    // W is the widest row, plus LRSpace at the start and one pixel.
    const int W = m.LRSpace + maxW + 1;
    // As high as the rows the items take when they are laid out in that width: the count above can
    // break rows that the items' own layout fills further, which left empty rows at the bottom.
    H = arrangedHeight(items, m, W);
    const TFloatSize size{H, W};
    // Equal shapes next to each other are kept once, so the list can be shorter than the item
    // count.
    if (sizes.isEmpty() || !(sizes.last() == size)) sizes << size;
  }
  return sizes;
}

QRect buildFloatRect(const QRect& current, int& floatIndex, const QList<TFloatSize>& sizes, int F, int hc,
                     const QSize& screen) {
  QRect r = current;
  if (sizes.isEmpty()) return r;
  const bool centre = floatIndex == -1;
  // -1 becomes the middle shape: 5 sizes give index 2, and 4 sizes give 2 too.
  if (centre) floatIndex = int(sizes.size()) / 2;
  // A stored index beyond the list means the last shape; one below -1 (never written by the toolbar)
  // means the first.
  floatIndex = std::clamp(floatIndex, 0, int(sizes.size()) - 1);
  const TFloatSize& e = sizes[floatIndex];
  // The frame F goes on every side, and the caption hc and a one-pixel line go on top. A size of
  // 100x40 with F 4 and hc 19 gives 108 by 68.
  r.setSize(QSize(e.Width + 2 * F, e.Height + 2 * F + hc + 1));
  if (centre) {
    // Moves by half the screen room that is left, then pulls a window larger than the screen back
    // to 0,0.
    r.translate((screen.width() - r.width()) / 2, (screen.height() - r.height()) / 2);
    if (r.left() < 0) r.moveLeft(0);
    if (r.top() < 0) r.moveTop(0);
  }
  return r;
}

QList<QPoint> arrangeItems(const QList<TBarItem>& items, const TBarMetrics& m, int width, TDockStatus status, int F,
                           int hc) {
  const int n = int(items.size());
  QList<QPoint> at(n);
  const int cp = m.ControlPlaceMent;
  // G is the gap before an item that opens a group and V is the gap above a row; the two swap at a
  // side.
  int G = m.LRSpace, V = m.TBSpace;
  if (isVertical(status)) {
    G = m.TBSpace;
    V = m.LRSpace;
  }
  if (status != dsFloat) F = 0;
  const int A = width - 2 * F;
  // x starts at the full width, so the first item overflows and opens the first row. y starts one
  // row up. Docked with the defaults, -24 + 4 + 24 puts the first row at TBSpace 4; floating with
  // hc 19 and F 4, it goes at 1 + 4 + 24 = 29.
  int x = width;
  int y = -(m.ControlHeight + cp) + (status == dsFloat ? hc + F + 2 : 0);
  bool rowStartsInGroup = true, splitGroup = false;
  int gc = 0;
  for (int i = 0; i < n;) {
    const TBarItem* item = &items[i];
    // w is the right end this item would reach inside the frame, with the group gap when it starts
    // a group.
    const int w = x + item->Width + cp - F + (item->JoinedPrev ? 0 : G);
    if (w > A || (splitGroup && !item->JoinedPrev)) {
      x = G + F;
      // When the overflowing item continues a group that did not open the row, i steps back over
      // the gc items already placed. Those items are placed again at the start of the new row and
      // overwrite their positions.
      if (item->JoinedPrev && !rowStartsInGroup && gc > 0) {
        // The unfinished group moves down whole.
        i = std::max(0, i - gc);
        item = &items[i];
      }
      // A row that opens inside a group only happens for a group wider than a row. It gets no V
      // gap, and splitGroup forces a break before the next ungrouped item.
      if (item->JoinedPrev) {
        splitGroup = true;  // a group wider than a row goes on without a row gap
      } else {
        splitGroup = false;
        y += V;
      }
      y += m.ControlHeight + cp;
      rowStartsInGroup = item->JoinedNext;
      gc = rowStartsInGroup ? 1 : 0;
    } else {
      if (!item->JoinedPrev) x += G;
      if (rowStartsInGroup) rowStartsInGroup = item->JoinedPrev;
      // gc counts the items of the current group placed on this row so far.
      gc = item->JoinedPrev ? gc + 1 : (item->JoinedNext ? 1 : 0);
    }
    // Shorter items are centred in ControlHeight: height 21 moves down by 2.
    const int top = y + (m.ControlHeight > item->Height ? (m.ControlHeight - item->Height) / 2 : 0);
    at[i] = QPoint(x, top);
    x = x + item->Width + cp;
    ++i;
  }
  return at;
}

// ---------------------------------------------------------------- dragging

QRect dockZone(const QRect& areaOnScreen, int border, TDockStatus side, const QSize& horzShape, const QPoint& horzGrab,
               const QSize& vertShape, const QPoint& vertGrab) {
  // The area grown by its border on every side.
  QRect z(areaOnScreen.left() - border, areaOnScreen.top() - border, areaOnScreen.width() + 2 * border,
          areaOnScreen.height() + 2 * border);
  if (isHorizontal(side)) {
    // setTop keeps the bottom, and setHeight then grows the zone down. For a shape 33 high held at
    // y 10, the zone reaches 23 above the area and 10 below it.
    z.setTop(z.top() - (horzShape.height() - horzGrab.y()));
    z.setHeight(z.height() + horzGrab.y());
  } else {
    z.setLeft(z.left() - (vertShape.width() - vertGrab.x()));
    z.setWidth(z.width() + vertGrab.x());
  }
  return z;
}

TDockStatus zoneAt(const std::array<QRect, 4>& zones, const QPoint& p, TDockOptions options) {
  static const struct {
    TDockStatus side;
    TDockOption allow;
  } order[] = {{dsTop, doAllowTop}, {dsBottom, doAllowBottom}, {dsLeft, doAllowLeft}, {dsRight, doAllowRight}};
  for (int i = 0; i < 4; ++i)
    if ((options & dockOptionBit(order[i].allow)) && zones[i].contains(p)) return order[i].side;
  return dsFloat;
}

QRect resizeFloating(const QRect& window, int edge, int delta, const QList<TFloatSize>& sizes, int F, int hc,
                     int& floatIndex) {
  int l = window.left(), t = window.top(), r = rightOf(window), b = bottomOf(window);
  const int count = int(sizes.size());
  if (count == 0) return window;
  if (edge == 1 || edge == 3) {
    // k is the non-layout height: the frame above and below, the caption and its one-pixel line.
    const int k = 2 * F + 1 + hc;
    if (edge == 1) t += delta;
    else b += delta;
    int j = 0;
    while (j < count && !(sizes[j].Height > (b - t) - k)) ++j;
    floatIndex = std::min(j, count - 1);
    const TFloatSize& e = sizes[floatIndex];
    // The edge opposite the dragged one stays where it is, and the width follows the chosen shape.
    if (edge == 1) t = b - e.Height - k;
    else b = t + e.Height + k;
    r = l + e.Width + 2 * F;
  } else if (edge == 2 || edge == 4) {
    if (edge == 2) l += delta;
    else r += delta;
    // Searches from the narrowest size back for the first wider than the room, ending at index 0.
    // With widths 200, 120, 60 and 100 pixels of room, it takes 120.
    int j = count - 1;
    for (; j > 0; --j)
      if (sizes[j].Width > (r - l) - 2 * F) break;
    floatIndex = j;
    const TFloatSize& e = sizes[j];
    if (edge == 2) l = r - e.Width - 2 * F;
    else r = l + e.Width + 2 * F;
    // The height follows the chosen shape, and the top stays. Any other edge number leaves the
    // rectangle and floatIndex as they were.
    b = t + e.Height + 2 * F + 1 + hc;
  }
  return QRect(l, t, r - l, b - t);
}

}  // namespace arvolt32
