/*
 * Makes one widget act as a resize frame for a sibling control. The handle is a child of the
 * control's parent, kept around the control's geometry, and SetBounds moves both together. A press
 * records the grab area and a snapped origin. Each move recomputes newBounds from that origin and
 * shows it only through a separate TOutlineFrame on the parent, and the release applies those
 * bounds. Handles keep no shared list: each finds the others as handle children of its parent, and
 * so they act as a multiple selection that paints the secondary colour, grabs only to move, and
 * moves together.
 */
#include "app/Handles.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

namespace arvolt32 {
namespace {

// The dotted frame that follows the mouse during a drag: drawn over the parent's other children and
// blind to the mouse.
class TOutlineFrame : public QWidget {
 public:
  // Transparent to the mouse, so presses and moves over the frame reach whatever lies beneath it.
  explicit TOutlineFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("StretchOutline"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The dotted pen inverts the pixels under it instead of painting black, so the frame shows
    // over any colour.
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    QPen pen(Qt::black, 1, Qt::DotLine);
    p.setPen(pen);
    // A stroked rectangle covers one pixel more than its size, so it is shrunk by one to keep the
    // right and bottom lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

EBadChild::EBadChild() : platform::Exception(QStringLiteral("Handles can not be attached to this component")) {}

TStretchHandle::TStretchHandle(QWidget* owner) : QWidget(owner) {
  // Only the squares are painted: between them the parent shows through.
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  // Strong focus lets the arrow keys reach keyPressEvent. Mouse tracking delivers moves without a
  // button, which set the cursor and the grab area.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  resize(24, 24);
  setEnabled(false);
  hide();
  if (owner) connect(owner, &QObject::destroyed, this, [this] { ownerGone(); });
}

// The frame is a child of the parent, not of the handle. If the parent already destroyed it, the
// QPointer is null and the delete does nothing.
TStretchHandle::~TStretchHandle() { delete outlineFrame_; }

void TStretchHandle::ownerGone() {
  // Still inside a parent, the handle goes with it; a detached one goes with its owner.
  if (!parent()) delete this;
}

void TStretchHandle::setColor(TColor c) {
  // The painted colour follows the new primary only while it shows the primary. A handle in a
  // multiple selection keeps its secondary colour.
  if (paintColor_ == color_) paintColor_ = c;
  color_ = c;
  update();
}

void TStretchHandle::setSecondaryColor(TColor c) {
  // When both colours are equal, the handle counts as showing the primary, so a new secondary
  // colour leaves it alone.
  if (paintColor_ == secondaryColor_ && paintColor_ != color_) paintColor_ = c;
  secondaryColor_ = c;
  update();
}

// Steps outside 1 to 100 are bounded: 0 gives 1, and 250 gives 100.
void TStretchHandle::setGridX(int step) { gridX_ = qBound(1, step, 100); }
void TStretchHandle::setGridY(int step) { gridY_ = qBound(1, step, 100); }

void TStretchHandle::setSnapToGrid(bool on) {
  // Turning snapping off resets both steps to 1, dropping any step set by setGridX or setGridY.
  gridX_ = gridY_ = on ? 8 : 1;
}

// ---------------------------------------------------------------- attaching

void TStretchHandle::Attach(QWidget* Control) {
  // Thrown before Detach, so the handle keeps its previous control.
  if (Control && Control->isWindow()) throw EBadChild();
  if (control_) Detach();
  if (!Control) return;
  control_ = Control;
  // As a sibling of Control, the handle shares its coordinates, so the control's geometry is used
  // directly.
  setParent(Control->parentWidget());
  const QRect g = Control->geometry();
  // With control_ already set, SetBounds puts the control back where it was. A control at (10, 10)
  // sized 50 by 20 gives a handle at (8, 8) sized 55 by 25, and L + 2, T + 2, W - 5, H - 5 give
  // the same rectangle back.
  SetBounds(g.left() - 2, g.top() - 2, g.width() + 5, g.height() + 5);
  paintColor_ = color_;
  if (QWidget* p = parentWidget()) {
    // Any other attached handle on the parent switches both it and this handle to the secondary
    // colour. With none, this one keeps the primary set above.
    for (TStretchHandle* other : p->findChildren<TStretchHandle*>(Qt::FindDirectChildrenOnly)) {
      if (other == this || !other->IsAttached()) continue;
      paintColor_ = secondaryColor_;
      other->paintColor_ = other->secondaryColor_;
      other->update();
    }
  }
  showOutline(QRect());
  setEnabled(true);
  show();
  raise();
  setFocus();
}

void TStretchHandle::Detach() {
  control_ = nullptr;
  Locked = false;
  setEnabled(false);
  hide();
  showOutline(QRect());
  setParent(nullptr);
}

bool TStretchHandle::HasOtherHandles() const {
  const QWidget* p = parentWidget();
  if (!p) return false;
  for (TStretchHandle* other : p->findChildren<TStretchHandle*>(Qt::FindDirectChildrenOnly))
    if (other != this) return true;
  return false;
}

void TStretchHandle::SetBounds(int L, int T, int W, int H) {
  if (Locked) return;
  // The control sits 2 pixels in from the left and top, so its size is 5 smaller: 2 on one side
  // and 3 on the other.
  if (control_) control_->setGeometry(L + 2, T + 2, W - 5, H - 5);
  setGeometry(L, T, W, H);
}

void TStretchHandle::MoveOtherHandles(int DX, int DY) {
  QWidget* p = parentWidget();
  if (!p) return;
  for (TStretchHandle* other : p->findChildren<TStretchHandle*>(Qt::FindDirectChildrenOnly)) {
    if (other == this || !other->IsAttached()) continue;
    other->update();
    // Each other handle's SetBounds moves its own control too; a locked one stays where it is.
    other->SetBounds(other->x() + DX, other->y() + DY, other->width(), other->height());
  }
}

// ---------------------------------------------------------------- drag arithmetic

void TStretchHandle::clamp(int& X, int& Y) const {
  const QWidget* p = parentWidget();
  const int pw = p ? p->width() : 0;
  const int ph = p ? p->height() : 0;
  // X and Y are handle coordinates; the tests keep x() + X, the point in the parent, within 0 to
  // the parent's width and height. A handle at x 10 with X = -15 gets X = -10.
  if (x() + X < 0) X = -x();
  if (y() + Y < 0) Y = -y();
  if (x() + X > pw) X = pw - x();
  if (y() + Y > ph) Y = ph - y();
}

QRect TStretchHandle::newBounds(int X, int Y) const {
  // During a drag the handle itself does not move, only the outline does, so these offsets are the
  // whole drag since the press. A TopLeft drag from (0, 0) to (-8, -8) grows a 24 by 24 handle to
  // 32 by 32 and moves it 8 up and left.
  const int dx = X - origin_.x();
  const int dy = Y - origin_.y();
  int l = x(), t = y(), w = width(), h = height();
  switch (area_) {
    case Move: l += dx; t += dy; break;
    case TopLeft: l += dx; t += dy; w -= dx; h -= dy; break;
    case TopRight: t += dy; w += dx; h -= dy; break;
    case BottomLeft: l += dx; w -= dx; h += dy; break;
    case BottomRight: w += dx; h += dy; break;
    case TopMiddle: t += dy; h -= dy; break;
    case LeftMiddle: l += dx; w -= dx; break;
    case BottomMiddle: h += dy; break;
    case RightMiddle: w += dx; break;
  }
  // The size stops at 5; the left and top keep following the mouse.
  return QRect(l, t, std::max(w, 5), std::max(h, 5));
}

int TStretchHandle::areaAt(int X, int Y, Qt::CursorShape* cursor) const {
  int area = Move;
  Qt::CursorShape shape = DragCursor;
  const int w = width(), h = height();
  // Near means within 4 pixels. Corners are tested against w and h, not w - 1, so the last 4
  // columns and rows inside the widget count. On a handle 8 wide, the point (4, 0) is near the top
  // left corner and also in the top middle, and the middle, tested later, wins.
  const auto near = [](int a, int b) { return std::abs(a - b) < 5; };
  // Later tests override earlier ones.
  if (near(X, 0) && near(Y, 0)) area = TopLeft, shape = Qt::SizeFDiagCursor;
  if (near(X, w) && near(Y, h)) area = BottomRight, shape = Qt::SizeFDiagCursor;
  if (near(X, w) && near(Y, 0)) area = TopRight, shape = Qt::SizeBDiagCursor;
  if (near(X, 0) && near(Y, h)) area = BottomLeft, shape = Qt::SizeBDiagCursor;
  // The middles, with halves counted exactly: |2X - w| < 6 is |X - w/2| < 3.
  const bool midX = std::abs(2 * X - w) < 6;
  const bool midY = std::abs(2 * Y - h) < 6;
  if (midX && near(Y, 0)) area = TopMiddle, shape = Qt::SizeVerCursor;
  if (midX && near(Y, h)) area = BottomMiddle, shape = Qt::SizeVerCursor;
  if (midY && near(X, 0)) area = LeftMiddle, shape = Qt::SizeHorCursor;
  if (midY && near(X, w)) area = RightMiddle, shape = Qt::SizeHorCursor;
  if (cursor) *cursor = shape;
  return area;
}

void TStretchHandle::showOutline(const QRect& Bounds) {
  // The old outline goes, then the new one shows.
  if (outlineFrame_) outlineFrame_->hide();
  outline_ = Bounds;
  if (Bounds.isNull() || !parentWidget()) return;
  // The frame is made again when the handle has moved to another parent since the frame was
  // created, so it always lies among the handle's siblings.
  if (!outlineFrame_ || outlineFrame_->parentWidget() != parentWidget()) {
    delete outlineFrame_;
    outlineFrame_ = new TOutlineFrame(parentWidget());
  }
  // The frame stands for the control inside those bounds: bounds at (8, 8) sized 55 by 25 give a
  // frame from (10, 10) to (60, 30) inclusive.
  outlineFrame_->setGeometry(QRect(QPoint(Bounds.left() + 2, Bounds.top() + 2),
                                   QPoint(Bounds.left() + Bounds.width() - 3, Bounds.top() + Bounds.height() - 3)));
  outlineFrame_->show();
  outlineFrame_->raise();
}

// ---------------------------------------------------------------- painting

void TStretchHandle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor c = colorToQColor(paintColor_);
  const int left = 0, top = 0, right = width() - 1, bottom = height() - 1;
  const int mx = (right - left) / 2;
  const int my = (bottom - top) / 2;
  // Each square includes its left and top and excludes its right and bottom.
  const auto square = [&](int l, int t, int r, int b) { p.fillRect(QRect(l, t, r - l, b - t), c); };
  // On a 24 by 24 handle right is 23, so the right squares cover columns 18 to 22. mx is 11, so
  // the middle squares cover columns 9 to 13.
  square(left, top, left + 5, top + 5);
  square(right - 5, top, right, top + 5);
  square(right - 5, bottom - 5, right, bottom);
  square(left, bottom - 5, left + 5, bottom);
  square(mx - 2, top, mx + 3, top + 5);
  square(mx - 2, bottom - 5, mx + 3, bottom);
  square(left, my - 2, left + 5, my + 3);
  square(right - 5, my - 2, right, my + 3);
}

// ---------------------------------------------------------------- mouse and keys

void TStretchHandle::mousePressEvent(QMouseEvent* event) {
  int X = event->position().toPoint().x();
  int Y = event->position().toPoint().y();
  const Qt::MouseButton button = event->button();
  if (button == Qt::LeftButton && !Locked) {
    // The grab area under the press (the mouse reached this point by a move over the handle).
    if (!dragging_) area_ = HasOtherHandles() ? int(Move) : areaAt(X, Y);
    // With a step of 8, 13 snaps to 8 - 2 = 6. The division truncates toward zero, so -3 snaps to
    // -2.
    X = snapX(X);
    Y = snapY(Y);
    // The origin and later points are snapped alike, so every drag offset is a multiple of the
    // step and the outline moves in grid steps.
    origin_ = QPoint(X, Y);
    dragging_ = true;
    // At the press the offset is zero, so the outline shows the current bounds.
    showOutline(newBounds(X, Y));
  }
  event->accept();
  if (OnMouseDown) OnMouseDown(button, event->modifiers(), X, Y);
}

void TStretchHandle::mouseMoveEvent(QMouseEvent* event) {
  int X = event->position().toPoint().x();
  int Y = event->position().toPoint().y();
  Qt::CursorShape shape = DragCursor;
  int area = Move;
  if (!HasOtherHandles()) area = areaAt(X, Y, &shape);
  if (dragging_) {
    X = snapX(X);
    Y = snapY(Y);
    // Clamping comes after snapping, so a point pushed back to the parent's edge may lie off the
    // grid.
    clamp(X, Y);
    showOutline(newBounds(X, Y));
  } else {
    area_ = area;
  }
  if (Locked) shape = Qt::ForbiddenCursor;
  setCursor(shape);
  event->accept();
  if (OnMouseMove) OnMouseMove(event->modifiers(), X, Y);
}

void TStretchHandle::mouseReleaseEvent(QMouseEvent* event) {
  int X = event->position().toPoint().x();
  int Y = event->position().toPoint().y();
  const Qt::MouseButton button = event->button();
  // Snapping and clamping run for every left release, so OnMouseUp gets adjusted coordinates even
  // when no drag ran.
  if (button == Qt::LeftButton) {
    X = snapX(X);
    Y = snapY(Y);
    clamp(X, Y);
    if (dragging_) {
      const QRect r = newBounds(X, Y);
      showOutline(QRect());
      if (r.left() != x() || r.top() != y()) update();
      // The other handles move by the offset from the old position, which must be read before
      // SetBounds changes x() and y().
      if (area_ == Move) MoveOtherHandles(r.left() - x(), r.top() - y());
      SetBounds(r.left(), r.top(), r.width(), r.height());
      dragging_ = false;
      setFocus();
    }
  }
  event->accept();
  if (OnMouseUp) OnMouseUp(button, event->modifiers(), X, Y);
}

void TStretchHandle::keyPressEvent(QKeyEvent* event) {
  int dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Down: dy = 1; break;
    default: break;
  }
  if (dx || dy) {
    if (control_) control_->update();
    update();
    // A key moves one pixel whatever the grid, and moves the other attached handles with it.
    SetBounds(x() + dx, y() + dy, width(), height());
    MoveOtherHandles(dx, dy);
    event->accept();
  } else {
    event->ignore();
  }
  int key = event->key();
  // Raised for every key, whether or not it moved the handle.
  if (OnKeyDown) OnKeyDown(key, event->modifiers());
}

void TStretchHandle::contextMenuEvent(QContextMenuEvent* event) {
  if (!PopupMenu) {
    // Once ignored, the event goes on to the parent widget.
    event->ignore();
    return;
  }
  PopupMenu->popup(event->globalPos());
  event->accept();
}

}  // namespace arvolt32
