// The stretch handles: attaching, the grab areas, drags with the mouse (snapping, clamping, the size
// limit), the arrow keys, a multiple selection, locking and the painted squares.

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QTest>

#include "app/Graphics.h"
#include "app/Handles.h"
#include "testing/keys.h"
#include "testing/script.h"

namespace arvolt32 {
namespace {

using platform::testing::processEvents;

// A 300 by 200 window with two controls to attach handles to.
class ArvoltStretchHandle : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.resize(300, 200);
    control = new QWidget(&parent);
    control->setGeometry(50, 40, 60, 30);
    other = new QWidget(&parent);
    other->setGeometry(150, 100, 20, 20);
    platform::testing::activate(&parent);
  }
  // A left-button drag inside the handle from one point to another, with a move on the way.
  static void drag(TStretchHandle& h, QPoint from, QPoint to) {
    QTest::mouseMove(&h, from);
    QTest::mousePress(&h, Qt::LeftButton, {}, from);
    QTest::mouseMove(&h, to);
    QTest::mouseRelease(&h, Qt::LeftButton, {}, to);
  }

  QWidget parent;
  QWidget* control = nullptr;
  QWidget* other = nullptr;
};

TEST_F(ArvoltStretchHandle, StartsHiddenAndDisabledWithItsDefaults) {
  TStretchHandle h(&parent);
  EXPECT_FALSE(h.isVisible());
  EXPECT_FALSE(h.isEnabled());
  EXPECT_EQ(h.size(), QSize(24, 24));
  EXPECT_FALSE(h.IsAttached());
  EXPECT_EQ(h.Color(), clBlack);
  EXPECT_EQ(h.SecondaryColor(), TColor(0x808080));
  EXPECT_EQ(h.GridX(), 1);
  EXPECT_FALSE(h.SnapToGrid());
}

TEST_F(ArvoltStretchHandle, AttachSurroundsTheControlAndDetachLetsItGo) {
  auto* h = new TStretchHandle(&parent);
  h->Attach(control);
  EXPECT_EQ(h->AttachedControl(), control);
  EXPECT_EQ(h->parentWidget(), &parent);
  EXPECT_EQ(h->geometry(), QRect(48, 38, 65, 35));
  EXPECT_TRUE(h->isVisible());
  EXPECT_TRUE(h->isEnabled());
  EXPECT_EQ(h->paintColor(), h->Color());
  h->Locked = true;
  h->Detach();
  EXPECT_FALSE(h->IsAttached());
  EXPECT_FALSE(h->Locked);
  EXPECT_FALSE(h->isVisible());
  EXPECT_EQ(h->parentWidget(), nullptr);
  EXPECT_EQ(control->geometry(), QRect(50, 40, 60, 30));  // untouched
  // Attaching none only detaches; a detached handle still goes with its owner.
  h->Attach(control);
  h->Attach(nullptr);
  EXPECT_FALSE(h->IsAttached());
  EXPECT_FALSE(h->isVisible());
  QPointer<TStretchHandle> watch = h;
  auto* owner = new QWidget;
  auto* owned = new TStretchHandle(owner);
  QPointer<TStretchHandle> watchOwned = owned;
  owned->Attach(control);
  owned->Detach();
  delete owner;
  EXPECT_TRUE(watchOwned.isNull());
}

TEST_F(ArvoltStretchHandle, AWindowCannotBeAttached) {
  TStretchHandle h(&parent);
  h.Attach(control);
  try {
    h.Attach(&parent);
    ADD_FAILURE() << "no error";
  } catch (const EBadChild& e) {
    EXPECT_EQ(e.message(), "Handles can not be attached to this component");
  }
  EXPECT_EQ(h.AttachedControl(), control);  // as it was
  EXPECT_TRUE(h.isVisible());
}

TEST_F(ArvoltStretchHandle, SnapToGridSetsAndReadsBothSteps) {
  TStretchHandle h(&parent);
  h.setSnapToGrid(true);
  EXPECT_TRUE(h.SnapToGrid());
  EXPECT_EQ(h.GridX(), 8);
  EXPECT_EQ(h.GridY(), 8);
  h.setSnapToGrid(false);
  EXPECT_EQ(h.GridX(), 1);
  h.setGridX(2);
  EXPECT_TRUE(h.SnapToGrid());
  // A step of 8 snaps to the step less the 2-pixel margin; step 1 leaves the point as it is.
  h.setGridX(8);
  EXPECT_EQ(h.snapX(13), 6);
  EXPECT_EQ(h.snapX(21), 14);
  EXPECT_EQ(h.snapY(13), 13);
  h.setGridY(500);
  EXPECT_EQ(h.GridY(), 100);
}

TEST_F(ArvoltStretchHandle, GrabAreasOfA24By24Handle) {
  auto* c = new QWidget(&parent);
  c->setGeometry(10, 10, 19, 19);
  TStretchHandle h(&parent);
  h.Attach(c);
  ASSERT_EQ(h.size(), QSize(24, 24));
  struct Case {
    QPoint at;
    int area;
    Qt::CursorShape cursor;
  } cases[] = {
      {{2, 2}, TStretchHandle::TopLeft, Qt::SizeFDiagCursor},
      {{22, 22}, TStretchHandle::BottomRight, Qt::SizeFDiagCursor},
      {{22, 2}, TStretchHandle::TopRight, Qt::SizeBDiagCursor},
      {{2, 22}, TStretchHandle::BottomLeft, Qt::SizeBDiagCursor},
      {{12, 1}, TStretchHandle::TopMiddle, Qt::SizeVerCursor},
      {{10, 23}, TStretchHandle::BottomMiddle, Qt::SizeVerCursor},
      {{0, 14}, TStretchHandle::LeftMiddle, Qt::SizeHorCursor},
      {{20, 12}, TStretchHandle::RightMiddle, Qt::SizeHorCursor},
      {{12, 12}, TStretchHandle::Move, Qt::DragMoveCursor},
      {{9, 1}, TStretchHandle::Move, Qt::DragMoveCursor},  // 3 from the middle: not the middle square
  };
  for (const Case& c : cases) {
    Qt::CursorShape cursor = Qt::ArrowCursor;
    EXPECT_EQ(h.areaAt(c.at.x(), c.at.y(), &cursor), c.area) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(cursor, c.cursor) << c.at.x() << "," << c.at.y();
  }
  // The mouse over the handle shows the cursor of the area.
  QTest::mouseMove(&h, QPoint(2, 22));
  EXPECT_EQ(h.cursor().shape(), Qt::SizeBDiagCursor);
  EXPECT_EQ(h.grabArea(), TStretchHandle::BottomLeft);
}

TEST_F(ArvoltStretchHandle, DragsMoveOrResizeByTheGrabbedArea) {
  // The handle is (48, 38, 65, 35); each drag moves the mouse by (+10, +5).
  struct Case {
    QPoint press;
    QRect control;
  } cases[] = {
      {{30, 15}, QRect(60, 45, 60, 30)},  // move
      {{2, 2}, QRect(60, 45, 50, 25)},    // top-left corner
      {{62, 2}, QRect(50, 45, 70, 25)},   // top-right corner
      {{2, 32}, QRect(60, 40, 50, 35)},   // bottom-left corner
      {{62, 32}, QRect(50, 40, 70, 35)},  // bottom-right corner
      {{32, 2}, QRect(50, 45, 60, 25)},   // top middle
      {{2, 17}, QRect(60, 40, 50, 30)},   // left middle
      {{32, 33}, QRect(50, 40, 60, 35)},  // bottom middle
      {{63, 17}, QRect(50, 40, 70, 30)},  // right middle
  };
  for (const Case& c : cases) {
    control->setGeometry(50, 40, 60, 30);
    TStretchHandle h(&parent);
    h.Attach(control);
    QTest::mouseMove(&h, c.press);
    QTest::mousePress(&h, Qt::LeftButton, {}, c.press);
    EXPECT_TRUE(h.dragging());
    EXPECT_EQ(h.outline(), QRect(48, 38, 65, 35));  // the outline starts on the handle
    QTest::mouseMove(&h, c.press + QPoint(10, 5));
    // Only the outline follows the mouse; the control waits for the release.
    EXPECT_EQ(h.outline(), QRect(c.control.x() - 2, c.control.y() - 2, c.control.width() + 5, c.control.height() + 5));
    EXPECT_EQ(control->geometry(), QRect(50, 40, 60, 30));
    QTest::mouseRelease(&h, Qt::LeftButton, {}, c.press + QPoint(10, 5));
    EXPECT_FALSE(h.dragging());
    EXPECT_TRUE(h.outline().isNull());
    EXPECT_EQ(control->geometry(), c.control) << c.press.x() << "," << c.press.y();
    EXPECT_EQ(h.geometry(), c.control.adjusted(-2, -2, 3, 3));
  }
}

TEST_F(ArvoltStretchHandle, TheSizeStopsAtFiveWhileTheLeftFollowsTheMouse) {
  TStretchHandle h(&parent);
  h.Attach(control);
  drag(h, QPoint(2, 2), QPoint(102, 2));
  EXPECT_EQ(h.geometry(), QRect(148, 38, 5, 35));
  EXPECT_EQ(control->geometry(), QRect(150, 40, 0, 30));
}

TEST_F(ArvoltStretchHandle, AGridStepSnapsTheDrag) {
  TStretchHandle h(&parent);
  h.Attach(control);
  h.setGridX(8);
  // The press at x = 13 snaps to 6, the release at x = 21 to 14: a move of 8.
  drag(h, QPoint(13, 10), QPoint(21, 10));
  EXPECT_EQ(control->geometry(), QRect(58, 40, 60, 30));
}

TEST_F(ArvoltStretchHandle, TheMouseIsHeldInsideTheParent) {
  TStretchHandle h(&parent);
  h.Attach(control);
  // Released far right of the 300-pixel parent: the point is held at x = 300, the control may stick out.
  drag(h, QPoint(20, 10), QPoint(400, 10));
  EXPECT_EQ(h.x(), 300 - 20);
  EXPECT_EQ(control->x(), 282);
  // Dragged far up: the point is held at the parent's top, so the handle's top stops 10 above it.
  drag(h, QPoint(20, 10), QPoint(20, -500));
  EXPECT_EQ(h.y(), -10);
}

TEST_F(ArvoltStretchHandle, ArrowKeysNudgeByOnePixelWithoutTheGrid) {
  TStretchHandle h(&parent);
  h.Attach(control);
  h.setSnapToGrid(true);
  ASSERT_EQ(platform::testing::focused(), &h);  // attaching gives the handle the keyboard
  platform::testing::press(Qt::Key_Right);
  platform::testing::press(Qt::Key_Right, Qt::ShiftModifier);
  platform::testing::press(Qt::Key_Up);
  EXPECT_EQ(control->geometry(), QRect(52, 39, 60, 30));
  platform::testing::press(Qt::Key_Left);
  platform::testing::press(Qt::Key_Down);
  platform::testing::press(Qt::Key_Down);
  EXPECT_EQ(control->geometry(), QRect(51, 41, 60, 30));
  platform::testing::press(Qt::Key_A);
  EXPECT_EQ(control->geometry(), QRect(51, 41, 60, 30));
}

TEST_F(ArvoltStretchHandle, SeveralHandlesAreOneSelectionThatMovesTogether) {
  TStretchHandle a(&parent), b(&parent);
  a.setColor(clOlive);
  a.setSecondaryColor(clMaroon);
  a.Attach(control);
  EXPECT_EQ(a.paintColor(), clOlive);  // alone: its colour
  b.Attach(other);
  EXPECT_EQ(a.paintColor(), clMaroon);
  EXPECT_EQ(b.paintColor(), b.SecondaryColor());
  EXPECT_TRUE(a.HasOtherHandles());
  // With other handles a corner only moves.
  drag(a, QPoint(2, 2), QPoint(12, 7));
  EXPECT_EQ(control->geometry(), QRect(60, 45, 60, 30));
  EXPECT_EQ(other->geometry(), QRect(160, 105, 20, 20));
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(2, 2));  // the keyboard goes to the handle clicked
  ASSERT_EQ(platform::testing::focused(), &b);
  platform::testing::press(Qt::Key_Left);
  EXPECT_EQ(control->geometry(), QRect(59, 45, 60, 30));
  EXPECT_EQ(other->geometry(), QRect(159, 105, 20, 20));
  // A locked handle neither drags nor follows the keys; the others still move.
  a.Locked = true;
  drag(a, QPoint(30, 15), QPoint(50, 25));
  EXPECT_EQ(control->geometry(), QRect(59, 45, 60, 30));
  EXPECT_EQ(a.cursor().shape(), Qt::ForbiddenCursor);
  QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_EQ(platform::testing::focused(), &a);
  platform::testing::press(Qt::Key_Down);
  EXPECT_EQ(control->geometry(), QRect(59, 45, 60, 30));
  EXPECT_EQ(other->geometry(), QRect(159, 106, 20, 20));
}

TEST_F(ArvoltStretchHandle, PaintsEightSquaresAndNothingBetween) {
  auto* c = new QWidget(&parent);
  c->setGeometry(10, 10, 15, 15);
  TStretchHandle h(&parent);
  h.setColor(TColor(0x0000FF));  // red
  h.Attach(c);
  ASSERT_EQ(h.size(), QSize(20, 20));
  QImage image(h.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  h.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  const auto painted = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); };
  // R = (0, 0, 19, 19); the middles are centred on 9 (half of 19, rounded down): 7 to 11.
  for (QPoint p : {QPoint(0, 0), QPoint(4, 4), QPoint(14, 0), QPoint(18, 4), QPoint(14, 14), QPoint(0, 14),
                   QPoint(7, 0), QPoint(11, 4), QPoint(7, 14), QPoint(0, 7), QPoint(14, 11)})
    EXPECT_TRUE(painted(p.x(), p.y())) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(5, 0), QPoint(6, 0), QPoint(12, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19),
                   QPoint(10, 10), QPoint(5, 5)})
    EXPECT_FALSE(painted(p.x(), p.y())) << p.x() << "," << p.y();
}

}  // namespace
}  // namespace arvolt32
