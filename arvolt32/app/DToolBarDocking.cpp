// The dockable toolbar in its dock areas: its shapes and places, moving between the areas and out to
// float, its own arrangement, the changes of its status, and showing and hiding it.

#include "app/DToolBar.h"

#include <QApplication>

namespace arvolt32 {

// ---------------------------------------------------------------- shapes and places

QPoint TDToolBar::clientOffset() const {
  return isDocked(dockStatus_) && BorderedShape() ? QPoint(1, 1) : QPoint(0, 0);
}

// Sets the geometry from the stored shape of the current status. Left and right use the vertical
// shape, floating uses floatRect_, and top and bottom use the horizontal shape.
void TDToolBar::ApplyShape() {
  if (isVertical(dockStatus_)) setGeometry(vertShape_);
  else if (dockStatus_ == dsFloat) setGeometry(floatRect_);
  else setGeometry(horzShape_);
}

// Only docked statuses update a shape. A floating toolbar keeps floatRect_ separately, so dragging
// or resizing it never alters the docked shapes.
void TDToolBar::StoreDockedBounds() {
  if (isVertical(dockStatus_)) vertShape_ = geometry();
  else if (isHorizontal(dockStatus_)) horzShape_ = geometry();
}

// Called when the area places the bar in its rows. Storing the new bounds keeps the stored shape
// in step, so a later ApplyShape does not pull the bar back to its old place.
void TDToolBar::moveBarTo(const QPoint& topLeft) {
  move(topLeft);
  StoreDockedBounds();
}

// Floating maps to the top area. The area's alignment stays suspended until the caller calls
// enableAlign on it.
TMDocklist* TDToolBar::AreaForStatus(TDockStatus status) {
  TMDocklist* area = areas_[edgeIndex(status == dsFloat ? dsTop : status)];
  if (area) area->disableAlign();
  return area;
}

// True when the bar is shown, or when it was never explicitly shown or hidden. A bar not yet shown
// therefore counts as visible.
bool TDToolBar::visibleFlag() const { return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide); }

// Raising reparenting_ makes the setVisible override pass straight to QWidget, without removing
// the bar from or inserting it into an area.
void TDToolBar::showBase(bool visible) {
  ++reparenting_;
  QWidget::setVisible(visible);
  --reparenting_;
}

void TDToolBar::MoveToArea(TMDocklist* area) {
  if (!area) return;
  // Already in this area: only the area's rows are laid out again.
  if (area == currentArea_) {
    area->realign();
    return;
  }
  // Visibility is read before setParent, because reparenting hides the widget.
  const bool visible = visibleFlag();
  ++reparenting_;
  setParent(area, windowFlags());
  --reparenting_;
  // The event filter moves with the bar, so only the area that holds it is watched.
  if (currentArea_) currentArea_->removeEventFilter(this);
  currentArea_ = area;
  area->installEventFilter(this);
  if (visible) showBase(true);
}

void TDToolBar::setWindowKind() {
  const bool floating = dockStatus_ == dsFloat;
  // Nothing to do when the window kind already matches the status.
  if (floating == isWindow()) return;
  const bool visible = visibleFlag();
  ++reparenting_;
  if (floating) {
    // A frameless tool window, because the bar paints its own caption and close box. It neither
    // takes focus nor activates on show.
    setParent(parentWidget(),
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
  } else {
    setParent(parentWidget(), Qt::Widget);
  }
  --reparenting_;
  // Mouse tracking is on only while floating, so edge cursors update without a button held.
  setMouseTracking(floating);
  if (visible) showBase(true);
}

void TDToolBar::RecreateToolbarWindow() {
  // The form hook moves to the toolbar whose window is made again.
  if (site_ && site_->hookOwner() == this) site_->removeHook();
  setWindowKind();
  update();
  if (site_ && !site_->hookInstalled() && initialized_) site_->installHook(this);
}

void TDToolBar::disableAlign() { ++alignDisabled_; }

void TDToolBar::enableAlign() {
  // Calls nest: only the call that brings the count back to zero realigns, and extra calls at zero
  // are ignored.
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) realign();
}

QList<QWidget*> TDToolBar::itemControls() const { return itemControls_; }

void TDToolBar::realign() {
  // arranging_ blocks re-entry while controls move or the area realigns back into the bar.
  if (!initialized_ || alignDisabled_ > 0 || arranging_ || destroying_) return;
  arranging_ = true;
  buildItemsAndShapes();
  ApplyShape();
  if (!items_.isEmpty()) {
    // Positions come from the current width. Each control is offset past the one-pixel border when
    // the bar is docked and bordered.
    const QList<QPoint> at = arrangeItems(items_, metrics_, width(), dockStatus_, kCxFrame, captionHeight_);
    for (int i = 0; i < items_.size(); ++i) itemControls_[i]->move(at[i] + clientOffset());
  }
  arranging_ = false;
  // The area fits its rows to the toolbar's shape.
  if (isDocked(dockStatus_) && currentArea_) currentArea_->realign();
  update();
}

// ---------------------------------------------------------------- status changes

void TDToolBar::announceChange() {
  // Emits the previous status, then records the current one, so the next change reports this
  // status as the previous one.
  Q_EMIT OnChangeStatus(this, prevStatus_);
  prevStatus_ = dockStatus_;
}

// Keeps the position along the area. The position across it is snapped to a row, opening a new row
// when the snap asks for one.
void TDToolBar::placeIntoArea(const QRect& screenRect) {
  TMDocklist* area = AreaForStatus(dockStatus_);
  if (!area) return;
  MoveToArea(area);
  QRect r(area->mapFromGlobal(screenRect.topLeft()), screenRect.size());
  const bool horizontal = isHorizontal(dockStatus_);
  // th is the bar's thickness across the rows and p its offset across them, both in area
  // coordinates.
  const int th = horizontal ? r.height() : r.width();
  const int p = horizontal ? r.top() : r.left();
  const bool etched =
      lastDockedStatus_ == dsTop || ((lastDockedStatus_ == dsBottom || lastDockedStatus_ == dsRight) && ctl3DLines_);
  const TRowSnap snap = snapToRow(p, th, int(area->rows().Items.size()), BarBorder(), NewLook(), etched, PlainCustom());
  if (snap.OpenRow > 0) area->OpenRow(snap.OpenRow);
  if (horizontal) r.moveTop(snap.Across);
  else r.moveLeft(snap.Across);
  setGeometry(r);
}

// Order matters here. The areas are suspended and the bar is hidden, the window is remade only
// when crossing between docked and floating, and the bar is placed. Then the bar's alignment
// resumes, the bar is shown (re-entering the area), and last the areas resume.
void TDToolBar::applyStatus() {
  resizeEdge_ = 0;
  TMDocklist* remembered = currentArea_;
  const bool docked = isDocked(dockStatus_);
  if (docked && remembered) remembered->disableAlign();
  const bool visible = visibleFlag();
  if (visible) setVisible(false);
  disableAlign();
  if (docked != isDocked(prevStatus_)) RecreateToolbarWindow();
  if (docked) {
    const QRect shape = isHorizontal(dockStatus_) ? horzShape_ : vertShape_;
    TMDocklist* target = area(dockStatus_);
    // Shapes are kept in area coordinates. They are mapped to the screen because placeIntoArea
    // expects a screen rectangle.
    const QPoint screen = target ? target->mapToGlobal(shape.topLeft()) : shape.topLeft();
    lastDockedStatus_ = dockStatus_;
    placeIntoArea(QRect(screen, shape.size()));
    StoreDockedBounds();
  } else {
    ApplyShape();
  }
  enableAlign();
  if (visible) setVisible(true);
  if (docked) {
    if (currentArea_) currentArea_->enableAlign();
    if (remembered) remembered->enableAlign();
  }
  announceChange();
}

void TDToolBar::setVisible(bool visible) {
  // While reparenting, destroying or before initialization, visibility changes touch no area.
  if (reparenting_ || destroying_ || !initialized_) {
    QWidget::setVisible(visible);
    return;
  }
  const bool was = visibleFlag();
  if (was == visible) {
    QWidget::setVisible(visible);
    return;
  }
  if (!visible) {
    // The form's active control does not stay on a hidden toolbar.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus))) focus->clearFocus();
    QWidget::setVisible(false);
    // Hiding takes the bar out of its area's rows. Showing puts it back by its position.
    if (isDocked(prevStatus_) && currentArea_ && currentArea_->holds(this)) currentArea_->RemoveToolBar(this);
  } else {
    QWidget::setVisible(true);
    if (isDocked(dockStatus_) && currentArea_ && !currentArea_->holds(this)) currentArea_->InsertByPosition(this);
  }
}

}  // namespace arvolt32
