// The dockable toolbar under the mouse: dragging it to another dock area or out to float (with the outline
// that follows the pointer), its caption's boxes, the resizing of a floating toolbar by its edges, and
// the double click that floats or docks it.

#include "app/DToolBar.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace arvolt32 {

using TDragState = TDockSite::TDragState;

// A square caption-height box at the top-left inside the frame. It is empty when there is no close
// box or no caption.
QRect TDToolBar::leftBox() const {
  const TFloatOptions* f = options_.FloatOptions();
  if (!f->CloseBox() || f->CaptionType() == ctNone) return QRect();
  const int F = kCxFrame, hc = captionHeight_;
  return QRect(F, F, hc, hc);
}

QRect TDToolBar::rightBox() const {
  const TFloatOptions* f = options_.FloatOptions();
  if (!f->CloseBox() || f->CaptionType() == ctNone) return QRect();
  const int F = kCxFrame, hc = captionHeight_, W = width();
  // Example: with W=120, F=4 and hc=12, the box spans x 103 to 114, one pixel short of the right
  // frame.
  return QRect(W - F - hc - 1, F, hc, hc);
}

void TDToolBar::endDrag() {
  if (site_) site_->endDrag();
}

void TDToolBar::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton || !initialized_) return;
  // On an inactive application, a click on a floating bar only activates the form's window.
  if (dockStatus_ == dsFloat && QGuiApplication::applicationState() != Qt::ApplicationActive) {
    captionActive_ = true;
    update();
    if (host_) host_->window()->activateWindow();
    return;
  }
  // Without doAllowMove, neither dragging nor the caption boxes respond.
  if (!(options_.DockOptions() & dockOptionBit(doAllowMove))) return;
  const QPoint pos = e->position().toPoint();
  if (dockStatus_ == dsFloat) {
    raise();
    // Only the Win31 look draws the left box pressed, but the press is tracked in every look.
    if (leftBox().contains(pos)) {
      if (Win31Look()) {
        leftBoxPressed_ = true;
        update();
      }
      trackLeftBox_ = true;
      return;
    }
    if (NewLook() && rightBox().contains(pos)) {
      rightBoxPressed_ = true;
      update();
      trackRightBox_ = true;
      return;
    }
  } else {
    // A docked bar cannot be resized by its edges.
    resizeEdge_ = 0;
  }
  endDrag();
  TDragState& d = site_->drag();
  d.Bar = this;
  d.DragArmed = true;
  d.DownPoint = pos;
  const QRect shapes[3] = {horzShape_, vertShape_, floatRect_};
  // The grab point is scaled into each shape so the pointer keeps its relative place when the
  // outline changes shape. Example: pos (30,10) on a 120x24 bar with a 24x120 vertical shape gives
  // (6,50).
  for (int k = 0; k < 3; ++k) {
    d.GrabPoints[k] = QPoint(int(std::lround(double(pos.x()) * shapes[k].width() / std::max(1, width()))),
                             int(std::lround(double(pos.y()) * shapes[k].height() / std::max(1, height()))));
  }
  QRect outline(mapToGlobal(QPoint(0, 0)), size());
  // Grows the outline by one pixel to cover the docked border.
  if (isDocked(dockStatus_) && BorderedShape()) outline.adjust(-1, -1, 1, 1);
  d.DragOutline = outline;
  d.ThickOutline = dockStatus_ == dsFloat;
  d.TargetStatus = dockStatus_;
  site_->drawOutline();
  const TDockStatus sides[4] = {dsTop, dsBottom, dsLeft, dsRight};
  for (int i = 0; i < 4; ++i) {
    TMDocklist* area = areas_[i];
    if (!area) {
      d.DockZones[i] = QRect();
      continue;
    }
    const QRect onScreen(area->mapToGlobal(QPoint(0, 0)), area->size());
    // Dock zones are computed once, in screen coordinates, when the button goes down.
    d.DockZones[i] = dockZone(onScreen, BarBorder(), sides[i], horzShape_.size(), d.GrabPoints[0], vertShape_.size(),
                              d.GrabPoints[1]);
  }
}

void TDToolBar::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  const QPoint pos = e->position().toPoint();
  // While a box is held, its pressed look follows whether the pointer is inside it.
  if (trackLeftBox_) {
    if (Win31Look()) {
      const bool inside = leftBox().contains(pos);
      if (inside != leftBoxPressed_) {
        leftBoxPressed_ = inside;
        update();
      }
    }
    return;
  }
  if (trackRightBox_) {
    const bool inside = rightBox().contains(pos);
    if (inside != rightBoxPressed_) {
      rightBoxPressed_ = inside;
      update();
    }
    return;
  }
  if (site_ && site_->drag().DragArmed && site_->drag().Bar == this) {
    TDragState& d = site_->drag();
    // No movement yet: Dragged stays false, so releasing here changes nothing.
    if (pos == d.DownPoint) return;
    d.Dragged = true;
    // The first drawOutline takes down the last outline, and the second draws the new one.
    site_->drawOutline();
    d.TargetStatus = dockStatus_;
    if (resizeEdge_ == 0) {
      const QPoint P = e->globalPosition().toPoint();
      // Outside every allowed zone, the bar floats only with doAllowFloat. Otherwise the outline
      // stays as it was and the target stays at the current status.
      const TDockStatus side = zoneAt(d.DockZones, P, options_.DockOptions());
      if (isHorizontal(side)) {
        d.DragOutline = QRect(P - d.GrabPoints[0], horzShape_.size());
        d.TargetStatus = side;
        d.ThickOutline = false;
      } else if (isVertical(side)) {
        d.DragOutline = QRect(P - d.GrabPoints[1], vertShape_.size());
        d.TargetStatus = side;
        d.ThickOutline = false;
      } else if (options_.DockOptions() & dockOptionBit(doAllowFloat)) {
        d.DragOutline = QRect(P - d.GrabPoints[2], floatRect_.size());
        d.TargetStatus = dsFloat;
        d.ThickOutline = true;
      }
    } else if (resizeEdge_ == 1 || resizeEdge_ == 3) {
      d.DragOutline = resizeFloating(geometry(), resizeEdge_, pos.y() - d.DownPoint.y(), floatSizes_, kCxFrame,
                                     captionHeight_, floatIndex_);
    } else {
      d.DragOutline = resizeFloating(geometry(), resizeEdge_, pos.x() - d.DownPoint.x(), floatSizes_, kCxFrame,
                                     captionHeight_, floatIndex_);
    }
    site_->drawOutline();
    return;
  }
  if (cursor().shape() != savedCursor_) setCursor(savedCursor_);
  if (dockStatus_ != dsFloat) {
    resizeEdge_ = 0;
    return;
  }
  const int F = kCxFrame, W = width(), H = height();
  const int x = pos.x(), y = pos.y();
  int edge = 0;
  // Edges are hit within F pixels. The strict bounds leave out the corners. Example: with W=100
  // and F=4, (50,2) is edge 1.
  if (0 < x && x < W && std::abs(y) < F) edge = 1;
  else if (0 < x && x < W && std::abs(y - H) < F) edge = 3;
  else if (0 < y && y < H && std::abs(x) < F) edge = 2;
  else if (0 < y && y < H && std::abs(x - W) < F) edge = 4;
  resizeEdge_ = edge;
  if (edge == 1 || edge == 3) setCursor(Qt::SizeVerCursor);
  else if (edge == 2 || edge == 4) setCursor(Qt::SizeHorCursor);
}

void TDToolBar::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton) return;
  const QPoint pos = e->position().toPoint();
  if (trackLeftBox_) {
    trackLeftBox_ = false;
    if (leftBoxPressed_) {
      leftBoxPressed_ = false;
      update();
    }
    // The bar hides only if the button is released inside the box it was pressed in.
    if (leftBox().contains(pos)) setVisible(false);
  }
  if (trackRightBox_) {
    trackRightBox_ = false;
    if (rightBoxPressed_) {
      rightBoxPressed_ = false;
      update();
    }
    if (rightBox().contains(pos)) setVisible(false);
  }
  // Releases after box tracking, or by a bar that is not dragging, stop here.
  if (!site_ || site_->drag().Bar != this) return;
  TDragState& d = site_->drag();
  // Takes down the outline still on screen.
  if (d.DragArmed && d.OutlineShown) site_->drawOutline();
  if (d.Dragged) {
    d.DragArmed = false;
    TMDocklist* old = currentArea_;
    const bool wasDocked = isDocked(prevStatus_);
    if (wasDocked && old) old->disableAlign();
    disableAlign();
    setVisible(false);
    const TDockStatus target = d.TargetStatus;
    // dockStatus_ is set before the window is remade, because setWindowKind reads it.
    if (isDocked(target) != isDocked(dockStatus_)) {
      dockStatus_ = target;
      RecreateToolbarWindow();
    }
    dockStatus_ = target;
    if (dockStatus_ == dsFloat) {
      setGeometry(d.DragOutline);
      floatRect_ = d.DragOutline;
    } else {
      lastDockedStatus_ = dockStatus_;
      placeIntoArea(d.DragOutline);
      StoreDockedBounds();
    }
    enableAlign();
    setVisible(true);
    if (isDocked(dockStatus_) && currentArea_) currentArea_->enableAlign();
    if (wasDocked && old) old->enableAlign();
    // A move within the same status raises no event.
    if (prevStatus_ != dockStatus_) announceChange();
  }
  if (cursor().shape() != savedCursor_) setCursor(savedCursor_);
  // Clears the shared drag for the form's next drag.
  d = TDragState{};
}

void TDToolBar::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton || !initialized_) return;
  endDrag();
  resizeEdge_ = 0;
  TMDocklist* remembered = currentArea_;
  const bool wasDocked = isDocked(dockStatus_);
  if (wasDocked && remembered) remembered->disableAlign();
  setVisible(false);
  disableAlign();
  // Docked bars float, and floating bars return to the side they were last docked at.
  dockStatus_ = wasDocked ? dsFloat : lastDockedStatus_;
  RecreateToolbarWindow();
  ApplyShape();
  // ApplyShape has already set the stored shape. Here the bar enters the area, whose alignment is
  // resumed below.
  if (isDocked(dockStatus_)) MoveToArea(AreaForStatus(dockStatus_));
  enableAlign();
  setVisible(true);
  if (isDocked(dockStatus_) && currentArea_) currentArea_->enableAlign();
  if (isDocked(prevStatus_) && remembered) remembered->enableAlign();
  announceChange();
}

}  // namespace arvolt32
