// The splitter: the explorer pane's Splitter1 under the folder list, and splitters at the bottom and
// right of a form of their own.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "app/AlignLayout.h"
#include "app/Av2_main.h"
#include "app/Splitter.h"
#include "fixture.h"
#include "platform/controls/filelists.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::processEvents;

// Takes Splitter1, the folder list and the file list from the main frame, and counts OnMoved
// signals while checking that each one comes from this splitter.
class ArvoltExploreSplitter : public testing::ArvoltTest {
 protected:
  void SetUp() override {
    ArvoltTest::SetUp();
    splitter = platform::testing::control<TSplitter>(frame, "Splitter1");
    folders = platform::testing::control<platform::TDirectoryListBox>(frame, "DirectoryListBox1");
    files = platform::testing::control<platform::TFileListBox>(frame, "FileListBox1");
    QObject::connect(splitter, &TSplitter::OnMoved, [this](TSplitter* s) {
      EXPECT_EQ(s, splitter);
      ++moved;
    });
  }
  // All three helpers act at x=10 inside the 3-pixel-high splitter, and dy is measured from the
  // press point, so moveBy(-20) puts the cursor 20 pixels above where the button went down.
  void press() { QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(10, 1)); }
  void moveBy(int dy) { QTest::mouseMove(splitter, QPoint(10, 1 + dy)); }
  void release(int dy) { QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(10, 1 + dy)); }

  TSplitter* splitter = nullptr;
  platform::TDirectoryListBox* folders = nullptr;
  platform::TFileListBox* files = nullptr;
  int moved = 0;
};

TEST_F(ArvoltExploreSplitter, StandsUnderTheFolderListWhichTakesHalfThePane) {
  EXPECT_EQ(splitter->Align(), TAlign::alTop);
  EXPECT_EQ(splitter->height(), 3);
  EXPECT_FALSE(splitter->Beveled());
  EXPECT_EQ(splitter->cursor().shape(), Qt::SplitVCursor);
  // The folder list takes half the Explore pane's height, and it still does after the frame grows
  // by 40 and the layout runs again in processEvents.
  EXPECT_EQ(folders->height(), platform::testing::control<QWidget>(frame, "Explore")->height() / 2);
  EXPECT_EQ(splitter->y(), folders->y() + folders->height());
  EXPECT_EQ(files->y(), splitter->y() + 3);
  EXPECT_EQ(splitter->findControl(), folders);
  frame->resize(frame->width(), frame->height() + 40);
  processEvents();
  EXPECT_EQ(folders->height(), platform::testing::control<QWidget>(frame, "Explore")->height() / 2);
}

// A press records the control to resize and shows the drag line. A move shifts the line by dy and
// sets NewSize, here before - 20. Only the release applies the size, hides the line, clears
// ResizeControl and emits OnMoved once.
TEST_F(ArvoltExploreSplitter, DraggingMovesTheLineAndTheReleaseSizesTheFolderList) {
  const int before = folders->height();
  press();
  EXPECT_EQ(splitter->ResizeControl(), folders);
  EXPECT_TRUE(splitter->LineVisible());
  moveBy(-20);
  EXPECT_EQ(splitter->lineRect(), splitter->geometry().translated(0, -20));
  EXPECT_EQ(splitter->NewSize(), before - 20);
  release(-20);
  EXPECT_EQ(folders->height(), before - 20);
  EXPECT_EQ(splitter->y(), folders->y() + folders->height());  // the pane aligned again
  EXPECT_EQ(files->y(), splitter->y() + 3);
  EXPECT_FALSE(splitter->LineVisible());
  EXPECT_EQ(splitter->ResizeControl(), nullptr);
  EXPECT_EQ(moved, 1);
}

// MinSize is 30 for both lists. Dragging up 1000 stops the folder list at 30. Dragging down 1000
// leaves the file list 30 high, with its bottom on Panel2's top. Each release counts as one move.
TEST_F(ArvoltExploreSplitter, TheFolderListKeepsMinSizeAndTheFileListTheRest) {
  press();
  moveBy(-1000);
  // The line stops where the folder list is 30 high.
  EXPECT_EQ(splitter->lineRect().top(), folders->y() + 30);
  release(-1000);
  EXPECT_EQ(folders->height(), 30);
  press();
  moveBy(1000);
  release(1000);
  EXPECT_EQ(files->height(), 30);
  EXPECT_EQ(files->y() + files->height(), platform::testing::control<QWidget>(frame, "Panel2")->y());
  EXPECT_EQ(moved, 2);
}

TEST_F(ArvoltExploreSplitter, EscapeCancelsTheSplitAndTheReleaseThenDoesNothing) {
  // The file list gets focus first so that the key presses go to the focused control during the
  // drag.
  activate();
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(platform::testing::focused(), files);
  const int before = folders->height();
  press();
  moveBy(40);
  // Escape ends the drag and counts as a move, but it sets no size, so the release that follows
  // changes nothing and emits nothing.
  platform::testing::press(Qt::Key_Escape);
  EXPECT_EQ(moved, 1);
  EXPECT_FALSE(splitter->LineVisible());
  EXPECT_EQ(splitter->ResizeControl(), nullptr);
  release(40);
  EXPECT_EQ(folders->height(), before);
  EXPECT_EQ(moved, 1);
  // Other keys go on to the control as before.
  press();
  platform::testing::press(Qt::Key_A);
  EXPECT_NE(splitter->ResizeControl(), nullptr);
  release(0);
  EXPECT_EQ(moved, 2);
}

// The folder list is forced below MinSize and the pane realigned. A press and release without any
// movement still clamps it to 30 and emits OnMoved. A second press and release keeps the size but
// emits again.
TEST_F(ArvoltExploreSplitter, APressAndReleaseWithoutMovingClampsThePresentSize) {
  folders->resize(folders->width(), 10);
  TAlignLayout::of(platform::testing::control<QWidget>(frame, "Explore"))->realign();
  press();
  release(0);
  EXPECT_EQ(folders->height(), 30);
  EXPECT_EQ(moved, 1);
  const int now = folders->height();
  press();
  release(0);
  EXPECT_EQ(folders->height(), now);
  EXPECT_EQ(moved, 2);
}

// A form of 300 x 200 with a control and a splitter aligned to one side and a client in the rest.
struct SideForm {
  // For alLeft the control covers x 0 to 60 with the splitter at x 60. alRight moves the control
  // to x 240 and the splitter to x 237, and alBottom moves them to y 140 and 137. The splitter
  // takes its side through setAlign and is never passed to addControl.
  explicit SideForm(TAlign side) : form(std::make_unique<QWidget>()) {
    form->resize(300, 200);
    auto* layout = new TAlignLayout(form.get());
    // The splitter inside the control: aligned after it.
    QRect c(0, 0, 60, 200), sp(60, 0, 3, 200);
    if (side == TAlign::alRight) c = QRect(240, 0, 60, 200), sp = QRect(237, 0, 3, 200);
    if (side == TAlign::alBottom) c = QRect(0, 140, 300, 60), sp = QRect(0, 137, 300, 3);
    control = new QWidget(form.get());
    control->setGeometry(c);
    layout->addControl(control, side);
    splitter = new TSplitter(form.get());
    splitter->setGeometry(sp);
    splitter->setAlign(side);
    client = new QWidget(form.get());
    layout->addControl(client, TAlign::alClient);
    // Showing the form and processing events lets the layout give the client the remaining area.
    form->show();
    processEvents();
  }
  std::unique_ptr<QWidget> form;
  QWidget* control;
  TSplitter* splitter;
  QWidget* client;
};

TEST(ArvoltSplitterForm, ABottomControlKeepsItsBottomEdge) {
  SideForm f(TAlign::alBottom);
  ASSERT_EQ(f.control->geometry(), QRect(0, 140, 300, 60));
  ASSERT_EQ(f.splitter->geometry(), QRect(0, 137, 300, 3));
  EXPECT_EQ(f.splitter->findControl(), f.control);
  QTest::mousePress(f.splitter, Qt::LeftButton, {}, QPoint(5, 1));
  QTest::mouseMove(f.splitter, QPoint(5, -19));
  QTest::mouseRelease(f.splitter, Qt::LeftButton, {}, QPoint(5, -19));
  // Dragging up 20 makes the control 80 high with its top at 120; the splitter moves to 117 and
  // the client fills the 117 pixels above it.
  EXPECT_EQ(f.control->geometry(), QRect(0, 120, 300, 80));
  EXPECT_EQ(f.splitter->y(), 117);
  EXPECT_EQ(f.client->height(), 117);
  // Dragged down past MinSize.
  QTest::mousePress(f.splitter, Qt::LeftButton, {}, QPoint(5, 1));
  QTest::mouseMove(f.splitter, QPoint(5, 200));
  EXPECT_EQ(f.splitter->NewSize(), 30);
  // The cursor is at y=200 in splitter coordinates, so the size is clamped to 30 and the line top
  // is 200 - 30 - 3 = 167.
  EXPECT_EQ(f.splitter->lineRect().top(), 200 - 30 - 3);
  QTest::mouseRelease(f.splitter, Qt::LeftButton, {}, QPoint(5, 200));
  EXPECT_EQ(f.control->geometry(), QRect(0, 170, 300, 30));
}

TEST(ArvoltSplitterForm, ARightControlKeepsItsRightEdgeAndTheRestKeepsMinSize) {
  SideForm f(TAlign::alRight);
  ASSERT_EQ(f.control->geometry(), QRect(240, 0, 60, 200));
  QTest::mousePress(f.splitter, Qt::LeftButton, {}, QPoint(1, 5));
  QTest::mouseMove(f.splitter, QPoint(-1000, 5));
  // 300 wide, less MinSize, less the splitter: the client keeps 30.
  EXPECT_EQ(f.splitter->MaxSize(), 300 - 30 - 3);
  QTest::mouseRelease(f.splitter, Qt::LeftButton, {}, QPoint(-1000, 5));
  EXPECT_EQ(f.control->geometry(), QRect(33, 0, 267, 200));
  EXPECT_EQ(f.client->width(), 30);
}

TEST(ArvoltSplitterForm, WithoutAControlBesideItOrASideItIsInert) {
  SideForm f(TAlign::alLeft);
  int moved = 0;
  QObject::connect(f.splitter, &TSplitter::OnMoved, [&](TSplitter*) { ++moved; });
  // Once the splitter is alClient and moved off the control's edge, it has no control to resize,
  // so the press sets nothing and the release emits nothing.
  f.splitter->setAlign(TAlign::alClient);
  f.splitter->setGeometry(100, 100, 3, 3);
  QTest::mousePress(f.splitter, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(f.splitter->ResizeControl(), nullptr);
  QTest::mouseRelease(f.splitter, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(moved, 0);
  // The right button starts nothing either.
  f.splitter->setAlign(TAlign::alLeft);
  QTest::mousePress(f.splitter, Qt::RightButton, {}, QPoint(1, 1));
  EXPECT_EQ(f.splitter->ResizeControl(), nullptr);
  QTest::mouseRelease(f.splitter, Qt::RightButton, {}, QPoint(1, 1));
  EXPECT_EQ(f.control->width(), 60);
}

}  // namespace
}  // namespace arvolt32
