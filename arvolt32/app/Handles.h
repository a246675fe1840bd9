#pragma once
// Stretch handles (TStretchHandle): a transparent control that surrounds another control with eight
// small grab squares (four corners, four edge middles). Dragging inside the handle moves the control,
// dragging a square resizes it, the arrow keys nudge it by one pixel; drags can snap to a grid. While a
// drag runs only a dotted outline follows the mouse; the control takes its new place at the release.
// Several attached handles on one parent are a multiple selection: they paint in their second colour,
// move together and cannot resize.
//
// Geometry: while attached, the handle is the control's rectangle widened by 2 pixels on the left and
// top and by 3 on the right and bottom.

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

#include "app/Graphics.h"
#include "platform/windows/handlers.h"

class QMenu;

namespace arvolt32 {

// Raised by Attach for a control that is a window of its own.
class EBadChild : public platform::Exception {
 public:
  EBadChild();
};

class TStretchHandle : public QWidget {
  Q_OBJECT
 public:
  // Hidden, disabled, 24 by 24, attached to nothing. The owner is the first parent; once the handle has
  // left every parent (Detach), it is freed with its owner.
  explicit TStretchHandle(QWidget* owner = nullptr);
  ~TStretchHandle() override;

  // The grab areas.
  enum Area { Move = 0, TopLeft, TopRight, BottomLeft, BottomRight, TopMiddle, LeftMiddle, BottomMiddle, RightMiddle };

  // ----- properties
  TColor Color() const { return color_; }  // the squares' colour as the only attached handle
  void setColor(TColor c);
  TColor SecondaryColor() const { return secondaryColor_; }  // ... while other handles are attached
  void setSecondaryColor(TColor c);
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): a property its owner sets
  bool Locked = false;  // neither moves nor resizes its control; the cursor shows "no drop"
  // NOLINTEND(misc-non-private-member-variables-in-classes)
  int GridX() const { return gridX_; }  // 1 to 100; 1: no snapping
  int GridY() const { return gridY_; }
  void setGridX(int step);
  void setGridY(int step);
  bool SnapToGrid() const { return gridX_ > 1 || gridY_ > 1; }
  void setSnapToGrid(bool on);  // both steps 8, or both 1
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes): properties and events its owner sets
  Qt::CursorShape DragCursor = Qt::DragMoveCursor;
  QMenu* PopupMenu = nullptr;  // shown by the right mouse button

  // ----- events, raised after the handle's own work with the coordinates as it adjusted them
  std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseDown;
  std::function<void(Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseMove;
  std::function<void(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)> OnMouseUp;
  std::function<void(int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

  // ----- operations
  // Surrounds Control (none: only detaches); the handle joins Control's parent, shows, comes to the
  // front and takes the focus. A window raises EBadChild and leaves the handle as it was.
  void Attach(QWidget* Control);
  // Forgets the control (which is not touched), unlocks, hides, disables and leaves the parent.
  void Detach();
  QWidget* AttachedControl() const { return control_; }
  bool IsAttached() const { return control_ != nullptr; }
  // Whether the parent holds another stretch handle, attached or not.
  bool HasOtherHandles() const;
  // Places the handle (and the attached control inside it); a locked handle does not move.
  void SetBounds(int L, int T, int W, int H);
  // Moves every other attached handle on the parent (and its control) by DX, DY.
  void MoveOtherHandles(int DX, int DY);

  // ----- state, for the owner and the tests
  TColor paintColor() const { return paintColor_; }
  int grabArea() const { return area_; }
  bool dragging() const { return dragging_; }
  // The outline shown during a drag, as the handle bounds it stands for (parent coordinates); empty
  // when none is shown.
  QRect outline() const { return outline_; }

  // The drag arithmetic, in the handle's coordinates.
  int snapX(int X) const { return snap(X, gridX_); }
  int snapY(int Y) const { return snap(Y, gridY_); }
  void clamp(int& X, int& Y) const;
  // The handle bounds a drag to (X, Y) gives for the current grab area and drag origin.
  QRect newBounds(int X, int Y) const;
  // The grab area under a point of the handle, and the cursor that goes with it.
  int areaAt(int X, int Y, Qt::CursorShape* cursor = nullptr) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  static int snap(int v, int step) { return step > 1 ? (v / step) * step - 2 : v; }
  void showOutline(const QRect& Bounds);
  void ownerGone();

  QPointer<QWidget> control_;
  QPointer<QWidget> outlineFrame_;  // the dotted frame drawn during a drag
  TColor color_ = clBlack;
  TColor secondaryColor_ = clGray;
  TColor paintColor_ = clBlack;
  int gridX_ = 1;
  int gridY_ = 1;
  bool dragging_ = false;
  QPoint origin_;
  int area_ = Move;
  QRect outline_;
};

}  // namespace arvolt32
