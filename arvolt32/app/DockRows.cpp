/*
 * Keeps a dock area's toolbars as records sorted by row, then column, each with its start and stop
 * along the dock. InsertByPosition, InsertByRowCol and Remove keep that order and renumber columns
 * on one line. Arrange walks the records in order: it renumbers the rows from 1, pushes
 * overlapping toolbars along, compacts a row that runs past the area's length, and sets each
 * toolbar's place across the dock with rowAcross. thickness measures the area from the toolbars'
 * far edges. snapToRow maps a drag position across the dock to an existing row edge.
 */
#include "app/DockRows.h"

#include <algorithm>
#include <climits>

namespace arvolt32 {

namespace {
int rightOf(const QRect& r) { return r.left() + r.width(); }
int bottomOf(const QRect& r) { return r.top() + r.height(); }
}  // namespace

// Row 1 is at 0. In the new look each row overlaps the one before by 2 pixels: th 33 and row 3
// give 66 - 6 = 60. The old look overlaps by the border.
int rowAcross(int rowNo, int th, int border, bool newLook, bool etched, bool plainCustom) {
  int c = (rowNo - 1) * th;
  if (newLook) c -= etched ? 2 * rowNo - border : 2 * rowNo;
  else if (!plainCustom) c -= border + rowNo - 1;
  return c;
}

int TDockRows::IndexOf(const TDockedBar* bar) const {
  for (int i = 0; i < Items.size(); ++i)
    if (Items[i].ToolBar == bar) return i;
  return -1;
}

// Toolbars share a line when they share the same top at the top or bottom, or the same left at a
// side.
bool TDockRows::onLine(const QRect& u, const QRect& t) const {
  return horizontal() ? u.top() == t.top() : u.left() == t.left();
}

bool TDockRows::lineBefore(const QRect& u, const QRect& t) const {
  return horizontal() ? u.top() < t.top() : u.left() < t.left();
}

void TDockRows::InsertByPosition(TDockedBar* bar) {
  const QRect t = bar->barBounds();
  // A new record starts as row 1, column 1, spanning the toolbar's extent from where it is now.
  TDockRecord n{bar, 1, 1, along(t), along(t) + extent(t)};
  bool found = false;
  int index = 0;
  for (int k = 0; k < Items.size(); ++k) {
    TDockRecord& r = Items[k];
    const QRect u = r.ToolBar->barBounds();
    // On its line, it goes after the toolbars that start before it; those starting at or after it
    // move one column on.
    if (onLine(u, t)) {
      found = true;
      n.Row = r.Row;
      if (along(u) < along(t)) {
        n.Col = r.Col + 1;
        index = k + 1;
      } else {
        r.Col += 1;
      }
    } else if (lineBefore(u, t)) {
      index = k + 1;
      n.Row = r.Row + 1;
    } else {
      // The first later line, with no line of its own found, gives it a row one lower than that
      // line. Ahead of row 1 this is row 0, which Arrange renumbers.
      if (!found) {
        found = true;
        index = k;
        n.Row = r.Row - 1;
      }
      break;
    }
  }
  if (!found) index = int(Items.size());
  Items.insert(index, n);
}

void TDockRows::InsertByRowCol(TDockedBar* bar, int row, int col) {
  const QRect t = bar->barBounds();
  const TDockRecord n{bar, row, col, along(t), along(t) + extent(t)};
  int index = 0;
  // Goes before the first record with a larger row, or the same row and a larger column, so an
  // equal row and column go after.
  while (index < Items.size() && !(row < Items[index].Row || (row == Items[index].Row && col < Items[index].Col)))
    ++index;
  Items.insert(index, n);
}

void TDockRows::Remove(TDockedBar* bar) {
  const int i = IndexOf(bar);
  if (i < 0) return;
  const QRect t = bar->barBounds();
  Items.removeAt(i);
  // The columns after it on its line drop by one. The line's records are next to each other in the
  // list, so the loop stops at the line's end.
  for (int k = i; k < Items.size() && onLine(Items[k].ToolBar->barBounds(), t); ++k) Items[k].Col -= 1;
}

void TDockRows::OpenRow(int k) {
  int i = 0;
  while (i < Items.size() && Items[i].Row != k) ++i;
  for (; i < Items.size(); ++i) {
    TDockRecord& r = Items[i];
    r.Row += 1;
    const QRect b = r.ToolBar->barBounds();
    const int step = r.ToolBar->barRowStep();
    r.ToolBar->moveBarTo(horizontal() ? QPoint(b.left(), b.top() + step) : QPoint(b.left() + step, b.top()));
  }
}

int TDockRows::minPos(const TDockedBar* bar, bool newLook, bool topAreaFilled) const {
  const int b = bar->BarBorder();
  // At a side in the new look, a toolbar may start at 0, or at -border when it has lines and the
  // top area is filled. Everywhere else it may start at -border, so its border hangs off the
  // start.
  if (newLook && !horizontal()) return bar->barLines() && topAreaFilled ? -b : 0;
  return -b;
}

void TDockRows::placeAt(TDockRecord& r, int p) {
  const QRect b = r.ToolBar->barBounds();
  r.ToolBar->moveBarTo(horizontal() ? QPoint(p, b.top()) : QPoint(b.left(), p));
  r.Stop = p + extent(b);
  r.Start = p;
}

void TDockRows::compactRow(int i, int length, int rowNo, bool newLook, bool topAreaFilled) {
  // The overflowing toolbar goes to the area's end; those before it in the row move back only as far
  // as it takes to keep them from overlapping it by more than their border.
  TDockRecord& r = Items[i];
  const QRect b = r.ToolBar->barBounds();
  const int border = r.ToolBar->BarBorder();
  const int mp = minPos(r.ToolBar, newLook, topAreaFilled);
  // At the top or bottom, the border may run past the area's end.
  const int need = horizontal() ? extent(b) - border : extent(b);
  placeAt(r, std::max(length - need, mp));
  int first = i;
  for (int j = i - 1; j >= 0 && Items[j].Row == rowNo; --j) {
    TDockRecord& p = Items[j];
    const QRect pb = p.ToolBar->barBounds();
    // limit is the latest start that overlaps the next toolbar by no more than this toolbar's
    // border. The walk back stops at the first toolbar that already fits.
    const int limit = Items[j + 1].Start - (extent(pb) - p.ToolBar->BarBorder());
    if (p.Start <= limit) break;
    placeAt(p, std::max(limit, minPos(p.ToolBar, newLook, topAreaFilled)));
    first = j;
  }
  // A toolbar held at the area's start pushes the ones after it on again: the row then overflows.
  for (int k = first + 1; k <= i; ++k) {
    const TDockRecord& p = Items[k - 1];
    const int minStart = p.Start + extent(p.ToolBar->barBounds()) - p.ToolBar->BarBorder();
    if (Items[k].Start < minStart) placeAt(Items[k], minStart);
  }
}

void TDockRows::Arrange(int length, bool newLook, bool topAreaFilled) {
  int rowNo = 0;
  // Rows are counted from the first record's row, whatever its number (a toolbar inserted above the
  // first row has the row number 0).
  int rowKey = INT_MIN;
  int prevEnd = 0;
  for (int i = 0; i < Items.size(); ++i) {
    TDockRecord& r = Items[i];
    TDockedBar* t = r.ToolBar;
    const QRect b = t->barBounds();
    const int ext = extent(b);
    const int th = horizontal() ? b.height() : b.width();
    const int border = t->BarBorder();
    // A toolbar never starts before minPos. In its row it starts where the previous one ends less
    // that toolbar's border, when they would overlap more.
    int pos = std::max(r.Start, minPos(t, newLook, topAreaFilled));
    if (r.Row == rowKey && prevEnd > pos) {
      pos = prevEnd;
      placeAt(r, pos);
    }
    prevEnd = pos + ext - border;
    if (r.Row > rowKey) {
      ++rowNo;
      rowKey = r.Row;
    }
    // The same overflow rule as compactRow: at the top or bottom the border may pass the length.
    const bool overflow = horizontal() ? prevEnd > length : prevEnd + border > length;
    if (overflow) {
      placeAt(r, pos);
      compactRow(i, length, rowNo, newLook, topAreaFilled);
      pos = r.Start;
    }
    prevEnd = pos + ext - border;
    r.Row = rowNo;
    // The top area is always etched; the bottom and right areas are etched only for toolbars with
    // lines.
    const bool etched = Edge == dsTop || ((Edge == dsBottom || Edge == dsRight) && t->barLines());
    const int c = rowAcross(rowNo, th, border, newLook, etched, t->barPlainCustom());
    const QRect now = t->barBounds();
    t->moveBarTo(horizontal() ? QPoint(now.left(), c) : QPoint(c, now.top()));
    placeAt(r, pos);
  }
}

int TDockRows::thickness(bool newLook) const {
  // The furthest far edge of any toolbar, adjusted by the first toolbar's border, lines and
  // plain-custom setting.
  if (Items.isEmpty()) return 0;
  int t = 0;
  for (const TDockRecord& r : Items) {
    const QRect b = r.ToolBar->barBounds();
    const int v = horizontal() ? bottomOf(b) : rightOf(b);
    if (v >= t) t = v;
  }
  const TDockedBar* first = Items.first().ToolBar;
  const int border = first->BarBorder();
  const bool lines = first->barLines();
  const int plain = first->barPlainCustom() ? 2 : 0;
  if (horizontal()) {
    if (newLook) {
      if (Edge == dsTop && !lines) t -= border;
    } else {
      t += border + plain;
    }
  } else {
    if (newLook) {
      if (!lines || Edge == dsRight) t -= border;
    } else {
      t += border + plain;
    }
  }
  return std::max(0, t);
}

TRowSnap snapToRow(int p, int th, int rows, int border, bool newLook, bool etched, bool plainCustom) {
  const auto e = [&](int a, int thick) { return rowAcross(a + 1, thick, border, newLook, etched, plainCustom); };
  // With no rows there is only the edge of row 1 at no thickness, with 0 as its second value.
  if (rows == 0) return TRowSnap{e(0, 0), 0};
  int a = 0;
  while (a <= rows) {
    const int ea = e(a, th);
    // More than 0.3 * th before the edge of row a + 1 gives that edge and a + 1. Within 0.3 * th
    // on either side gives 0. Further past moves on to the next edge. With plain-custom edges 0,
    // 33, 66 and th 33: p -15 gives {0, 1}; p 5 gives {0, 0}; p 20 gives {33, 2}.
    if (p < ea - 0.3 * th) return TRowSnap{ea, a + 1};
    if (p < ea) break;
    if (p >= ea + 0.3 * th) {
      ++a;
      continue;
    }
    break;
  }
  return TRowSnap{e(a, th), 0};
}

}  // namespace arvolt32
