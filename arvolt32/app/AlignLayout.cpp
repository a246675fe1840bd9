/*
 * Lays out child controls against the edges of a client rectangle. alignControls does the layout
 * as a pure calculation over a list of items. TAlignLayout is a QLayout that owns one layout item
 * per managed widget, each with an alignment. Its realign gathers each widget's alignment, bounds
 * and visibility, runs alignControls, and moves each widget through the callback. The callback
 * returns the geometry the widget actually took, so the remaining room shrinks by that amount.
 * Realigning is skipped while disableAlign calls outnumber enableAlign calls, and also while a
 * realign is already running.
 */
#include "app/AlignLayout.h"

#include <QWidget>
#include <algorithm>

namespace arvolt32 {

namespace {

// The class library's order of two controls of one alignment: true when c1 goes before c2.
bool insertBefore(const QRect& c1, const QRect& c2, TAlign align) {
  // Ties break differently by edge. At the top and left, a tie is not "before", so equal controls
  // keep their control order. At the bottom and right, >= makes a later control with the same
  // outer edge go first, nearer the edge.
  switch (align) {
    case TAlign::alTop:
      return c1.top() < c2.top();
    case TAlign::alBottom:
      return c1.top() + c1.height() >= c2.top() + c2.height();
    case TAlign::alLeft:
      return c1.left() < c2.left();
    case TAlign::alRight:
      return c1.left() + c1.width() >= c2.left() + c2.width();
    default:
      return false;
  }
}

// Clamps a negative width or height to zero. This happens once the edge controls have used up the
// room, for example right - left = -5 becomes 0.
QRect sized(int left, int top, int width, int height) { return QRect(left, top, std::max(0, width), std::max(0, height)); }

}  // namespace

QList<QRect> alignControls(const QList<TAlignItem>& items, const QRect& client,
                           const std::function<QRect(int, const QRect&)>& place) {
  QList<QRect> out;
  // The output starts as the given bounds, so items that are hidden, aligned to nothing, or
  // aligned but never placed come back unchanged.
  for (const TAlignItem& item : items) out << item.Bounds;
  // The room left, as edges (right and bottom exclusive).
  int left = client.left(), top = client.top(), right = client.left() + client.width(),
      bottom = client.top() + client.height();
  // The client group comes last, so it gets whatever the four edge groups left.
  for (TAlign align : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    QList<int> order;
    for (int i = 0; i < items.size(); ++i) {
      if (items[i].Align != align || !items[i].Visible) continue;
      // Insertion sort: the item goes in front of the first already ordered item it precedes,
      // otherwise at the end.
      int j = 0;
      while (j < order.size() && !insertBefore(items[i].Bounds, items[order[j]].Bounds, align)) ++j;
      order.insert(j, i);
    }
    for (int i : order) {
      const QRect& b = items[i].Bounds;
      QRect r;
      switch (align) {
        case TAlign::alTop:
          // Example: client (0,0,200,100) and a top control 20 high give (0,0,200,20), and top
          // becomes 20. A bottom control 10 high then gets (0,90,200,10). A left control 30 wide
          // gets (0,20,30,70). The client control gets (30,20,170,70).
          r = sized(left, top, right - left, b.height());
          break;
        case TAlign::alBottom:
          r = sized(left, bottom - b.height(), right - left, b.height());
          break;
        case TAlign::alLeft:
          r = sized(left, top, b.width(), bottom - top);
          break;
        case TAlign::alRight:
          r = sized(right - b.width(), top, b.width(), bottom - top);
          break;
        default:
          r = sized(left, top, right - left, bottom - top);
          break;
      }
      // The room shrinks by what the callback reports, not by what was asked, so a control that
      // kept a fixed size leaves the rest to the others.
      const QRect taken = place ? place(i, r) : r;
      out[i] = taken;
      switch (align) {
        case TAlign::alTop:
          top += taken.height();
          break;
        case TAlign::alBottom:
          bottom -= taken.height();
          break;
        case TAlign::alLeft:
          left += taken.width();
          break;
        case TAlign::alRight:
          right -= taken.width();
          break;
        // A client control does not shrink the room, so several client controls all get the same
        // rectangle.
        default:
          break;
      }
    }
  }
  return out;
}

TAlignLayout::TAlignLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
  setSpacing(0);
}

// The layout owns every entry's item, both those made by addControl and those given to addItem.
TAlignLayout::~TAlignLayout() {
  for (const Entry& e : entries_) delete e.item;
}

// Returns null for no parent, and for a parent with no layout or a layout of another kind.
TAlignLayout* TAlignLayout::of(const QWidget* parent) {
  return parent ? dynamic_cast<TAlignLayout*>(parent->layout()) : nullptr;
}

void TAlignLayout::addControl(QWidget* widget, TAlign align) {
  addChildWidget(widget);
  entries_ << Entry{new QWidgetItem(widget), align};
  invalidate();
}

// A known widget is realigned at once; an unknown one is added, which only invalidates the layout.
void TAlignLayout::setAlign(QWidget* widget, TAlign align) {
  for (Entry& e : entries_) {
    if (e.item->widget() == widget) {
      e.align = align;
      realign();
      return;
    }
  }
  addControl(widget, align);
}

TAlign TAlignLayout::alignOf(const QWidget* widget) const {
  for (const Entry& e : entries_)
    if (e.item->widget() == widget) return e.align;
  return TAlign::alNone;
}

QList<QWidget*> TAlignLayout::controls() const {
  QList<QWidget*> out;
  for (const Entry& e : entries_)
    if (e.item->widget()) out << e.item->widget();
  return out;
}

// Items added this way are aligned to nothing and keep their bounds.
void TAlignLayout::addItem(QLayoutItem* item) { entries_ << Entry{item, TAlign::alNone}; }

QLayoutItem* TAlignLayout::itemAt(int index) const {
  return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

QLayoutItem* TAlignLayout::takeAt(int index) {
  if (index < 0 || index >= entries_.size()) return nullptr;
  // The item is handed to the caller, who then owns it.
  return entries_.takeAt(index).item;
}

int TAlignLayout::count() const { return int(entries_.size()); }

// Edge controls add their present thickness, not a hint. Client controls add only their largest
// hint or minimum. Example: top 20, bottom 10, left 30 and a client hint of 100x50 give 130x80
// plus margins.
QSize TAlignLayout::sumSize(bool minimum) const {
  int w = 0, h = 0, clientW = 0, clientH = 0;
  for (const Entry& e : entries_) {
    QWidget* widget = e.item->widget();
    if (!widget || widget->isHidden()) continue;
    switch (e.align) {
      case TAlign::alTop:
      case TAlign::alBottom:
        h += widget->height();
        break;
      case TAlign::alLeft:
      case TAlign::alRight:
        w += widget->width();
        break;
      case TAlign::alClient: {
        const QSize s = minimum ? e.item->minimumSize() : e.item->sizeHint();
        clientW = std::max(clientW, s.width());
        clientH = std::max(clientH, s.height());
        break;
      }
      default:
        break;
    }
  }
  const QMargins m = contentsMargins();
  return QSize(w + clientW + m.left() + m.right(), h + clientH + m.top() + m.bottom());
}

QSize TAlignLayout::sizeHint() const { return sumSize(false); }
QSize TAlignLayout::minimumSize() const { return sumSize(true); }

QRect TAlignLayout::clientRect() const {
  QRect r = geometry();
  // Before the layout first gets a geometry, the parent's contents rectangle is used instead.
  if (!r.isValid() && parentWidget()) r = parentWidget()->contentsRect();
  return r.marginsRemoved(contentsMargins());
}

void TAlignLayout::setGeometry(const QRect& rect) {
  // The rectangle is stored first because clientRect reads it during realign.
  QLayout::setGeometry(rect);
  realign();
}

void TAlignLayout::disableAlign() { ++disabled_; }

void TAlignLayout::enableAlign() {
  // Only the enable that balances the last disable realigns; an enable with nothing suspended does
  // nothing.
  if (disabled_ > 0 && --disabled_ == 0) realign();
}

void TAlignLayout::realign() {
  // A realign reached again while one runs does nothing.
  if (disabled_ > 0 || aligning_) return;
  aligning_ = true;
  QList<TAlignItem> items;
  QList<QWidget*> widgets;
  for (const Entry& e : entries_) {
    QWidget* w = e.item->widget();
    widgets << w;
    // A placeholder keeps items and widgets index for index, which the callback relies on. Windows
    // and non-widget items take no room and are not moved.
    if (!w || w->isWindow()) {
      items << TAlignItem{TAlign::alNone, QRect(), false};
      continue;
    }
    // A control hidden only because its parent is not shown yet still takes its place.
    const bool visible = !w->isHidden() || !w->testAttribute(Qt::WA_WState_ExplicitShowHide);
    items << TAlignItem{e.align, w->geometry(), visible};
  }
  // Reading the geometry back reports the size the widget really took, for example when its
  // minimum or maximum size limited it.
  alignControls(items, clientRect(), [&](int i, const QRect& r) {
    widgets[i]->setGeometry(r);
    return widgets[i]->geometry();
  });
  aligning_ = false;
}

}  // namespace arvolt32
