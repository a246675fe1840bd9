// The dockable toolbar on a form of its own and on the frame: docking, floating, dragging with the
// mouse, the dock areas' rows, the shared settings, the saved state in the INI file.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "app/AlignLayout.h"
#include "app/Av2_main.h"
#include "app/DToolBar.h"
#include "app/H_utils.h"
#include "fixture.h"
#include "platform/files/inifile.h"
#include "testing/script.h"
#include "testing/user.h"
#include "testing/wait.h"
#include "testing/windowcheck.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;

// A form of 600 x 400 whose client aligns its controls, with toolbars of 25 x 25 buttons in groups.
class ToolbarForm {
 public:
  ToolbarForm() : form(std::make_unique<QWidget>()) {
    form->setObjectName(QStringLiteral("TestForm"));
    form->resize(600, 400);
    auto* layout = new TAlignLayout(form.get());
    client = new QWidget(form.get());
    layout->addControl(client, TAlign::alClient);
  }
  ~ToolbarForm() { form.reset(); }

  static QString ini() { return folders().scratch + QStringLiteral("/bars.ini"); }

  TDToolBar* add(const char* name, TDockStatus status, std::initializer_list<int> groups = {3, 2}) {
    auto* bar = new TDToolBar(form.get());
    bar->setObjectName(QLatin1String(name));
    bar->setDockStatus(status);
    bar->Options()->setSaveFile(ini());
    int x = 4;
    for (int g : groups) {
      for (int i = 0; i < g; ++i) {
        auto* b = new QToolButton(bar);
        b->setGeometry(x, 4, 25, 25);
        x += 24;
      }
      x += 8;
    }
    bars << bar;
    return bar;
  }
  void load() {
    for (TDToolBar* bar : bars) bar->Loaded();
    form->show();
    processEvents();
  }
  TMDocklist* area(TDockStatus edge) const { return bars.first()->area(edge); }
  // Destroys the form: its areas and toolbars write their saved state.
  void close() {
    form.reset();
    bars.clear();
  }

  std::unique_ptr<QWidget> form;
  QWidget* client = nullptr;
  QList<TDToolBar*> bars;
};

QPoint centre(const QRect& r) { return r.topLeft() + QPoint(r.width() / 2, r.height() / 2); }
QRect onScreen(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Presses the left button on the toolbar at `grab`, moves the pointer to `to` (screen) in two steps
// and releases it there.
void drag(TDToolBar* bar, const QPoint& grab, const QPoint& to) {
  QTest::mousePress(bar, Qt::LeftButton, {}, grab);
  const QPoint start = bar->mapToGlobal(grab);
  QTest::mouseMove(bar, bar->mapFromGlobal(start + (to - start) / 2));
  QTest::mouseMove(bar, bar->mapFromGlobal(to));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(to));
  processEvents();
}

void doubleClick(TDToolBar* bar, const QPoint& at = QPoint(2, 15)) {
  QTest::mouseDClick(bar, Qt::LeftButton, {}, at);
  processEvents();
}

// The pointer moving over the toolbar without a button held.
void hover(QWidget* w, const QPoint& at) {
  QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(ArvoltToolbar, WithoutSavedStateItDocksAtTheSideOfItsDescription) {
  ToolbarForm f;
  TDToolBar* top = f.add("Top", dsTop);
  TDToolBar* bottom = f.add("Bottom", dsBottom, {4});
  f.load();
  EXPECT_EQ(top->parentWidget(), f.area(dsTop));
  EXPECT_EQ(bottom->parentWidget(), f.area(dsBottom));
  // TBSpace 4, ControlHeight 25: 33 high; LRSpace 6 before every group, each button 24 along.
  EXPECT_EQ(top->size(), QSize(6 + (24 * 3 + 6) + (24 * 2 + 6) + 1, 33));
  EXPECT_EQ(f.area(dsTop)->geometry(), QRect(0, 0, 600, 33));
  EXPECT_EQ(f.area(dsBottom)->geometry(), QRect(0, 400 - 33, 600, 33));
  EXPECT_EQ(f.area(dsLeft)->width(), 0);
  EXPECT_EQ(f.client->geometry(), QRect(0, 33, 600, 400 - 66));
  // The buttons stand in their groups.
  const QList<QWidget*> items = top->itemControls();
  ASSERT_EQ(items.size(), 5);
  EXPECT_EQ(items[0]->pos(), QPoint(6, 4));
  EXPECT_EQ(items[1]->pos(), QPoint(30, 4));
  EXPECT_EQ(items[3]->pos(), QPoint(6 + 72 + 6, 4));
  EXPECT_EQ(top->FloatIndex(), int(top->FloatSizes().size()) / 2);
  EXPECT_EQ(top->SectionPrefix(), "QWidget");
}

TEST(ArvoltToolbar, DoubleClickFloatsItAndDocksItAtTheSideLastDocked) {
  ToolbarForm f;
  f.add("Top", dsTop);
  TDToolBar* bar = f.add("Bottom", dsBottom);
  f.load();
  QList<QPair<TDockStatus, TDockStatus>> changes;
  QObject::connect(bar, &TDToolBar::OnChangeStatus,
                   [&](TDToolBar* sender, TDockStatus prev) { changes << qMakePair(prev, sender->DockStatus()); });
  doubleClick(bar);
  EXPECT_EQ(bar->DockStatus(), dsFloat);
  EXPECT_TRUE(bar->isWindow());
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->geometry(), bar->FloatRect());
  EXPECT_EQ(f.area(dsBottom)->height(), 0);  // its area has nothing left
  // Without saved state the toolbar was last docked at the top, whatever its description said.
  doubleClick(bar);
  EXPECT_EQ(bar->DockStatus(), dsTop);
  EXPECT_FALSE(bar->isWindow());
  EXPECT_EQ(bar->parentWidget(), f.area(dsTop));
  EXPECT_EQ(f.area(dsTop)->rows().Items.size(), 2);
  EXPECT_EQ(changes, (QList<QPair<TDockStatus, TDockStatus>>{{dsBottom, dsFloat}, {dsFloat, dsTop}}));
}

TEST(ArvoltToolbar, SpacingIsSharedByTheFormsToolbarsButNotThePlacement) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  TDToolBar* b = f.add("B", dsBottom);
  f.load();
  a->setTBSpace(6);
  processEvents();
  EXPECT_EQ(a->height(), 37);
  EXPECT_EQ(b->height(), 37);
  EXPECT_EQ(b->TBSpace(), 6);
  EXPECT_EQ(f.area(dsBottom)->height(), 37);
  b->setLRSpace(10);
  EXPECT_EQ(a->LRSpace(), 10);
  EXPECT_EQ(a->itemControls()[0]->x(), 10);
  const int widthB = b->width();
  a->setControlPlaceMent(0);
  EXPECT_EQ(b->ControlPlaceMent(), -1);
  EXPECT_EQ(b->width(), widthB);
  EXPECT_NE(a->width(), widthB);
  a->Options()->setSaveFile(folders().scratch + "/other.ini");
  EXPECT_EQ(b->Options()->SaveFile(), folders().scratch + "/other.ini");
  EXPECT_EQ(b->IniPath(), folders().scratch + "/other.ini");
}

TEST(ArvoltToolbar, TheToolbarsOfAnotherFormKeepTheirOwnLookFileAndHook) {
  ToolbarForm first;
  TDToolBar* a = first.add("A", dsTop);
  first.load();
  ToolbarForm second;
  TDToolBar* b = second.add("B", dsTop);
  const QString secondIni = folders().scratch + "/second.ini";
  b->Options()->setSaveFile(secondIni);
  second.load();
  b->setStyle(tsWin31);
  EXPECT_TRUE(b->Win31Look());
  EXPECT_TRUE(a->NewLook());
  EXPECT_EQ(a->BarBorder(), 2);
  // Minimising the second form hides its floating toolbar, and restoring it shows it again.
  doubleClick(b);
  ASSERT_EQ(b->DockStatus(), dsFloat);
  second.form->showMinimized();
  processEvents();
  EXPECT_TRUE(b->isHidden());
  second.form->showNormal();
  processEvents();
  EXPECT_TRUE(b->isVisible());
  // The first form's toolbar keeps its place in its own file, whatever the second one uses.
  doubleClick(a);
  first.close();
  EXPECT_EQ(platform::IniFile(ToolbarForm::ini()).readString("QWidget.A", "Status"), "4");
  EXPECT_FALSE(platform::IniFile(secondIni).sectionExists("QWidget.A"));
}

TEST(ArvoltToolbar, ItsPlaceIsWrittenWhenItGoesAndReadWhenItStarts) {
  QRect floatRect;
  {
    ToolbarForm f;
    TDToolBar* a = f.add("A", dsTop);
    TDToolBar* b = f.add("B", dsTop);
    TDToolBar* c = f.add("C", dsBottom);
    f.load();
    b->setDockStatus(dsLeft);
    c->setDockStatus(dsRight);
    doubleClick(c);
    ASSERT_EQ(c->DockStatus(), dsFloat);
    floatRect = c->FloatRect();
    EXPECT_EQ(a->DockStatus(), dsTop);
    f.close();
  }
  const platform::IniFile ini(ToolbarForm::ini());
  QStringList own;
  for (const QString& key : ini.readSection("QWidget.C"))
    if (key != "DockRow" && key != "DockCol") own << key;
  EXPECT_EQ(own,
            (QStringList{"FloatIndex", "FloatLeft", "FloatTop", "LastDockedStatus", "Status", "DockLeft", "DockTop"}));
  EXPECT_EQ(ini.readString("QWidget.C", "Status"), "4");
  EXPECT_EQ(ini.readString("QWidget.C", "FloatLeft"), QString::number(floatRect.left()));
  EXPECT_EQ(ini.readString("QWidget.B", "Status"), "1");
  EXPECT_EQ(ini.readString("QWidget.B", "LastDockedStatus"), "1");
  EXPECT_EQ(ini.readString("QWidget.B", "DockRow"), "1");
  EXPECT_EQ(ini.readString("QWidget.B", "DockCol"), "1");
  EXPECT_EQ(ini.readString("QWidget.A", "DockRow"), "1");
  EXPECT_FALSE(ini.valueExists("QWidget.C", "DockRow"));  // floating: no row written

  ToolbarForm g;
  TDToolBar* a = g.add("A", dsTop);
  TDToolBar* b = g.add("B", dsTop);
  TDToolBar* c = g.add("C", dsBottom);
  g.load();
  EXPECT_EQ(a->DockStatus(), dsTop);
  EXPECT_EQ(b->DockStatus(), dsLeft);
  EXPECT_EQ(b->parentWidget(), g.area(dsLeft));
  EXPECT_EQ(b->size(), b->VertShape().size());
  EXPECT_EQ(g.area(dsLeft)->width(), 33 - 2);  // no lines at the left: the border stands out
  EXPECT_EQ(c->DockStatus(), dsFloat);
  EXPECT_TRUE(c->isWindow());
  EXPECT_EQ(c->geometry(), floatRect);
  EXPECT_EQ(g.area(dsBottom)->height(), 0);
  // Docked again by a double click: at the right, where it was last docked.
  doubleClick(c);
  EXPECT_EQ(c->DockStatus(), dsRight);
}

TEST(ArvoltToolbar, SavedRowsAndColumnsOrderTheToolbarsWhateverTheirStartOrder) {
  const QString ini = ToolbarForm::ini();
  platform::testing::writeFile(ini,
                               "[QWidget.A]\nFloatIndex=0\nStatus=0\nDockLeft=0\nDockTop=0\nDockRow=1\nDockCol=2\n"
                               "[QWidget.B]\nFloatIndex=0\nStatus=0\nDockLeft=300\nDockTop=0\nDockRow=1\nDockCol=1\n");
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  TDToolBar* b = f.add("B", dsTop);
  f.load();
  EXPECT_EQ(f.area(dsTop)->dockedToolBars(), (QList<TDockedBar*>{b, a}));
  EXPECT_EQ(b->x(), 300);
  EXPECT_GE(a->x(), 300 + b->width() - 2);  // column 2 follows column 1
  EXPECT_EQ(a->y(), b->y());
}

TEST(ArvoltToolbar, DamagedSavedValuesAreTakenAsTheyAreButForTheIndexAndTheSides) {
  platform::testing::writeFile(ToolbarForm::ini(),
                               "[QWidget.A]\nFloatIndex=7\nFloatLeft=10\nFloatTop=20\nLastDockedStatus=9\nStatus=12\n"
                               "[QWidget.B]\nFloatIndex=1\nStatus=4\nFloatLeft=30\nFloatTop=40\n");
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsBottom, {1, 1, 1});
  TDToolBar* b = f.add("B", dsTop, {1, 1, 1});
  f.load();
  EXPECT_EQ(a->FloatSizes().size(), 3);
  EXPECT_EQ(a->FloatIndex(), 2);         // lowered to the last shape
  EXPECT_EQ(a->DockStatus(), dsBottom);  // an unknown status keeps the description's
  EXPECT_EQ(a->LastDockedStatus(), dsTop);
  EXPECT_EQ(a->FloatRect().topLeft(), QPoint(10, 20));
  EXPECT_EQ(b->DockStatus(), dsFloat);
  EXPECT_EQ(b->geometry().topLeft(), QPoint(30, 40));
  EXPECT_EQ(b->FloatIndex(), 1);
}

TEST(ArvoltToolbar, DraggingToAnotherAreaDocksItThere) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  TDToolBar* b = f.add("B", dsBottom);
  f.load();
  TDockStatus prev = dsFloat;
  int calls = 0;
  QObject::connect(a, &TDToolBar::OnChangeStatus, [&](TDToolBar*, TDockStatus p) {
    prev = p;
    ++calls;
  });
  // Grabbed on its own surface, before the first button, and dropped on the bottom area's right half.
  const QRect bottom = onScreen(f.area(dsBottom));
  drag(a, QPoint(2, 15), QPoint(bottom.left() + 400, bottom.top() + 15));
  EXPECT_EQ(a->DockStatus(), dsBottom);
  EXPECT_EQ(a->parentWidget(), f.area(dsBottom));
  EXPECT_EQ(a->LastDockedStatus(), dsBottom);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(prev, dsTop);
  EXPECT_EQ(f.area(dsTop)->height(), 0);
  // It joined b's row, at the place it was dropped.
  EXPECT_EQ(f.area(dsBottom)->dockedToolBars(), (QList<TDockedBar*>{b, a}));
  EXPECT_EQ(a->y(), b->y());
  EXPECT_EQ(a->x(), 400 - 2);
  EXPECT_EQ(f.area(dsBottom)->height(), 33);
  EXPECT_FALSE(a->dragState().DragArmed);
  // Dropped on the left area: standing up.
  const QRect left = onScreen(f.area(dsLeft));
  drag(a, QPoint(2, 15), QPoint(left.left(), left.top() + 100));
  EXPECT_EQ(a->DockStatus(), dsLeft);
  EXPECT_EQ(a->size(), a->VertShape().size());
  EXPECT_GT(a->height(), a->width());
}

TEST(ArvoltToolbar, DraggingOutOfTheZonesFloatsItWhereTheOutlineWas) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  f.load();
  const QPoint to = centre(onScreen(f.client));
  drag(a, QPoint(2, 15), to);
  EXPECT_EQ(a->DockStatus(), dsFloat);
  EXPECT_TRUE(a->isWindow());
  EXPECT_EQ(a->geometry().size(), a->FloatRect().size());
  EXPECT_TRUE(a->geometry().contains(to));
  EXPECT_EQ(a->FloatRect(), a->geometry());
  // Dragged by its caption back onto the top area.
  const QRect top = onScreen(f.area(dsTop));
  drag(a, QPoint(30, 8), QPoint(top.left() + 50, top.top()));
  EXPECT_EQ(a->DockStatus(), dsTop);
  EXPECT_EQ(a->y(), 0);
  EXPECT_EQ(f.area(dsTop)->height(), 33);
}

TEST(ArvoltToolbar, WithoutFloatingADropOutsideTheZonesDocksAtTheOutlinesLastPlace) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  f.load();
  a->Options()->setDockOptions(AllDockOptions & ~dockOptionBit(doAllowFloat));
  const QPoint grab(2, 15);
  const QPoint start = a->mapToGlobal(grab);
  QTest::mousePress(a, Qt::LeftButton, {}, grab);
  QTest::mouseMove(a, a->mapFromGlobal(start + QPoint(150, 0)));  // along the top area
  EXPECT_EQ(a->dragState().TargetStatus, dsTop);
  const QPoint out = centre(onScreen(f.client));
  QTest::mouseMove(a, a->mapFromGlobal(out));  // out of every zone: the outline stays
  EXPECT_EQ(a->dragState().TargetStatus, dsTop);
  EXPECT_EQ(a->dragState().DragOutline.topLeft(), start + QPoint(150, 0) - grab);
  QTest::mouseRelease(a, Qt::LeftButton, {}, a->mapFromGlobal(out));
  processEvents();
  EXPECT_EQ(a->DockStatus(), dsTop);
  EXPECT_EQ(a->x(), 150);
}

TEST(ArvoltToolbar, WithoutMoveNeitherDragsNorBoxesWorkButDoubleClickToggles) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  f.load();
  a->Options()->setDockOptions(AllDockOptions & ~dockOptionBit(doAllowMove));
  drag(a, QPoint(2, 15), centre(onScreen(f.client)));
  EXPECT_EQ(a->DockStatus(), dsTop);
  doubleClick(a);
  EXPECT_EQ(a->DockStatus(), dsFloat);
  const QPoint box = centre(a->rightBox());
  QTest::mouseClick(a, Qt::LeftButton, {}, box);
  EXPECT_TRUE(a->isVisible());
}

TEST(ArvoltToolbar, APressAndReleaseWithoutMovingChangesNothing) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  f.load();
  const QRect before = a->geometry();
  int calls = 0;
  QObject::connect(a, &TDToolBar::OnChangeStatus, [&](TDToolBar*, TDockStatus) { ++calls; });
  QTest::mousePress(a, Qt::LeftButton, {}, QPoint(2, 15));
  QTest::mouseMove(a, QPoint(2, 15));
  QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(2, 15));
  processEvents();
  EXPECT_EQ(a->geometry(), before);
  EXPECT_EQ(a->DockStatus(), dsTop);
  EXPECT_EQ(calls, 0);
}

TEST(ArvoltToolbar, ADropWellAboveTheFirstRowOpensANewRowAndANearOneJoinsIt) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  TDToolBar* b = f.add("B", dsTop);
  f.load();
  ASSERT_EQ(a->y(), b->y());  // one row
  const QPoint grab(2, 15);
  // 5 pixels above the row's top: within 30 % of 33, it joins the row.
  drag(b, grab, b->mapToGlobal(grab) + QPoint(0, -5));
  EXPECT_EQ(b->y(), 0);
  EXPECT_EQ(a->y(), 0);
  EXPECT_EQ(f.area(dsTop)->height(), 33);
  // 12 pixels above: a new first row for it, the other row moves down.
  drag(b, grab, b->mapToGlobal(grab) + QPoint(0, -12));
  EXPECT_EQ(b->y(), 0);
  EXPECT_EQ(a->y(), 31);
  EXPECT_EQ(f.area(dsTop)->rowColOf(b).first, 1);
  EXPECT_EQ(f.area(dsTop)->rowColOf(a).first, 2);
  EXPECT_EQ(f.area(dsTop)->height(), 64);
}

TEST(ArvoltToolbar, AFloatingToolbarDraggedAtItsEdgeSnapsToAShape) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop, {1, 1, 1});
  f.load();
  doubleClick(a);
  ASSERT_EQ(a->DockStatus(), dsFloat);
  ASSERT_EQ(a->FloatSizes().size(), 3);
  ASSERT_EQ(a->FloatIndex(), 1);
  const int F = TDToolBar::FrameWidth();
  const QPoint edge(a->width() - 1, a->height() / 2);
  hover(a, edge);
  EXPECT_EQ(a->ResizeEdge(), 4);
  EXPECT_EQ(a->cursor().shape(), Qt::SizeHorCursor);
  const int widest = a->FloatSizes()[0].Width + 2 * F;
  // Dragged to a width between the middle and the widest shape: the widest.
  QTest::mousePress(a, Qt::LeftButton, {}, edge);
  QTest::mouseMove(a, edge + QPoint(10, 0));
  QTest::mouseRelease(a, Qt::LeftButton, {}, edge + QPoint(10, 0));
  processEvents();
  EXPECT_EQ(a->FloatIndex(), 0);
  EXPECT_EQ(a->width(), widest);
  EXPECT_EQ(a->height(), a->FloatSizes()[0].Height + 2 * F + a->CaptionHeight() + 1);
  EXPECT_EQ(a->cursor().shape(), Qt::ArrowCursor);
  // The buttons are in one row now.
  const QList<QWidget*> items = a->itemControls();
  EXPECT_EQ(items[0]->y(), items[2]->y());
}

TEST(ArvoltToolbar, AToolbarDockedFromItsResizeEdgeIsDraggedNotResized) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  f.load();
  doubleClick(a);
  const QPoint edge(a->width() - 1, a->height() / 2);
  hover(a, edge);
  ASSERT_EQ(a->ResizeEdge(), 4);
  doubleClick(a, edge);
  ASSERT_EQ(a->DockStatus(), dsTop);
  EXPECT_EQ(a->ResizeEdge(), 0);
  const QRect bottom = onScreen(f.area(dsBottom));
  drag(a, QPoint(2, 15), QPoint(bottom.left() + 100, bottom.top() + 15));
  EXPECT_EQ(a->DockStatus(), dsBottom);
  EXPECT_EQ(a->size(), a->HorzShape().size());
  EXPECT_EQ(a->geometry(), QRect(98, 0, a->width(), 33));
}

TEST(ArvoltToolbar, TheStyleIsSharedAndTheOldLookHasBordersAndABoxAtTheLeft) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  TDToolBar* b = f.add("B", dsBottom);
  f.load();
  const QSize newLook = a->size();
  b->setStyle(tsWin31);
  EXPECT_EQ(a->Style(), tsWin31);
  EXPECT_TRUE(a->Win31Look());
  EXPECT_FALSE(a->NewLook());
  EXPECT_EQ(a->BarBorder(), 1);
  EXPECT_EQ(f.area(dsTop)->BorderStyle(), bsSingle);
  a->realign();
  EXPECT_EQ(a->size(), newLook + QSize(2, 2));  // the window border
  EXPECT_EQ(a->itemControls()[0]->pos(), QPoint(6 + 1, 4 + 1));
  // The left caption box closes the floating window; pressed, it shows so.
  doubleClick(a);
  QTest::mousePress(a, Qt::LeftButton, {}, centre(a->leftBox()));
  EXPECT_TRUE(a->isVisible());
  QTest::mouseRelease(a, Qt::LeftButton, {}, centre(a->leftBox()));
  EXPECT_TRUE(a->isHidden());
  b->setStyle(tsAutoDetect);
  EXPECT_TRUE(a->NewLook());
  EXPECT_EQ(f.area(dsBottom)->BorderStyle(), bsNone);
}

TEST(ArvoltToolbar, TheCloseBoxHidesAFloatingToolbarAndRestoringTheFormShowsIt) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  f.load();
  doubleClick(a);
  // Pressed on the close box and released elsewhere: nothing.
  QTest::mousePress(a, Qt::LeftButton, {}, centre(a->rightBox()));
  QTest::mouseMove(a, QPoint(40, 40));
  QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(40, 40));
  EXPECT_TRUE(a->isVisible());
  QTest::mouseClick(a, Qt::LeftButton, {}, centre(a->rightBox()));
  EXPECT_TRUE(a->isHidden());
  EXPECT_EQ(a->DockStatus(), dsFloat);
  f.form->showMinimized();
  processEvents();
  f.form->showNormal();
  processEvents();
  EXPECT_TRUE(a->isVisible());
  // The icon at the caption's other end hides it as well; minimising hides it too.
  QTest::mouseClick(a, Qt::LeftButton, {}, centre(a->leftBox()));
  EXPECT_TRUE(a->isHidden());
  a->show();
  f.form->showMinimized();
  processEvents();
  EXPECT_TRUE(a->isHidden());
  f.form->showNormal();
  processEvents();
  EXPECT_TRUE(a->isVisible());
}

TEST(ArvoltToolbar, HidingADockedToolbarTakesItOutOfItsRowAndShowingPutsItBack) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop, {2});
  TDToolBar* b = f.add("B", dsTop, {2});
  TDToolBar* c = f.add("C", dsTop, {2});
  f.load();
  TMDocklist* top = f.area(dsTop);
  // Each started at the row's start, before the ones already there.
  ASSERT_EQ(top->dockedToolBars(), (QList<TDockedBar*>{c, b, a}));
  const int cx = c->x();
  c->hide();
  EXPECT_EQ(top->dockedToolBars(), (QList<TDockedBar*>{b, a}));
  EXPECT_EQ(top->rowColOf(b), qMakePair(1, 1));
  EXPECT_EQ(top->rowColOf(a), qMakePair(1, 2));
  c->show();
  EXPECT_EQ(top->dockedToolBars(), (QList<TDockedBar*>{c, b, a}));  // by its Left
  EXPECT_EQ(c->x(), cx);
  // All hidden: the area has no thickness and the client takes the room.
  for (TDToolBar* bar : {a, b, c}) bar->hide();
  EXPECT_EQ(top->height(), 0);
  EXPECT_EQ(f.client->y(), 0);
}

TEST(ArvoltToolbar, SettingTheStatusDocksItAtThatSide) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  f.load();
  TDockStatus prev = dsFloat;
  QObject::connect(a, &TDToolBar::OnChangeStatus, [&](TDToolBar*, TDockStatus p) { prev = p; });
  a->setDockStatus(dsRight);
  EXPECT_EQ(prev, dsTop);
  EXPECT_EQ(a->parentWidget(), f.area(dsRight));
  EXPECT_EQ(f.area(dsRight)->width(), 31);
  EXPECT_EQ(f.area(dsRight)->x(), 600 - 31);
  EXPECT_EQ(f.area(dsTop)->height(), 0);
  a->setDockStatus(dsFloat);
  EXPECT_TRUE(a->isWindow());
  EXPECT_EQ(a->geometry(), a->FloatRect());
  EXPECT_EQ(f.area(dsRight)->width(), 0);
}

TEST(ArvoltToolbar, AToolbarMadeAtRunTimeTakesTheFormsSharedSettings) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  a->setLRSpace(4);
  f.load();
  a->setTBSpace(5);
  auto* b = new TDToolBar(f.form.get(), false);
  b->setObjectName("B");
  EXPECT_TRUE(b->initialized());
  EXPECT_EQ(b->TBSpace(), 5);
  EXPECT_EQ(b->LRSpace(), 4);
  EXPECT_EQ(b->Options()->SaveFile(), ToolbarForm::ini());
  EXPECT_EQ(b->parentWidget(), f.area(dsTop));
  EXPECT_EQ(b->height(), 35);
}

TEST(ArvoltToolbar, TheCaptionTypeSetsTheFloatingCaptionsHeight) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  f.load();
  TFloatOptions* caption = a->Options()->FloatOptions();
  EXPECT_EQ(a->CaptionHeight(), 11);  // half a window caption, and 2
  doubleClick(a);
  const int height = a->height();
  caption->setCaptionType(ctNone);
  EXPECT_EQ(a->CaptionHeight(), 0);
  EXPECT_EQ(a->height(), height - 11);
  EXPECT_TRUE(a->leftBox().isEmpty());
  EXPECT_TRUE(a->rightBox().isEmpty());
  caption->setCaptionType(ctStandard);
  EXPECT_EQ(a->CaptionHeight(), 17);
  QFont font("Arial");
  font.setPointSize(12);
  caption->setFont(font);
  caption->setCaptionType(ctFont);
  EXPECT_EQ(a->CaptionHeight(), 16);
  caption->setCaptionType(ctDefault);
  caption->setParentFont(true);
  EXPECT_EQ(caption->CaptionType(), ctSmall);
  EXPECT_EQ(caption->Font(), f.form->font());
  caption->setFont(font);  // a font of its own again
  EXPECT_FALSE(caption->ParentFont());
}

TEST(ArvoltToolbar, DockedItDrawsAnEtchedFrameAndFloatingItsCaption) {
  ToolbarForm f;
  TDToolBar* a = f.add("A", dsTop);
  a->Options()->FloatOptions()->setCaption("Tools");
  f.load();
  const QPalette pal = QApplication::palette();
  QImage docked = a->grab().toImage();
  EXPECT_EQ(docked.pixel(3, 0), pal.color(QPalette::Dark).rgb());
  EXPECT_EQ(docked.pixel(3, 1), pal.color(QPalette::Light).rgb());
  EXPECT_EQ(docked.pixel(a->width() - 2, 10), pal.color(QPalette::Dark).rgb());
  EXPECT_EQ(docked.pixel(3, 10), pal.color(QPalette::Button).rgb());
  QImage area = f.area(dsTop)->grab().toImage();
  EXPECT_EQ(area.pixel(a->width() + 5, 0), pal.color(QPalette::Dark).rgb());
  EXPECT_EQ(area.pixel(a->width() + 5, 31), pal.color(QPalette::Dark).rgb());
  doubleClick(a);
  QImage floating = a->grab().toImage();
  const int F = TDToolBar::FrameWidth();
  EXPECT_EQ(floating.pixel(0, 10), pal.color(QPalette::Dark).rgb());  // the outer ring
  EXPECT_EQ(floating.pixel(a->width() - 1, 10), QColor(Qt::black).rgb());
  // The caption strip, right of the icon, where the text does not reach.
  EXPECT_EQ(floating.pixel(a->width() - F - 11 - 6, F + 1), pal.color(QPalette::Highlight).rgb());
  EXPECT_EQ(floating.pixel(F + 2, F + 12), pal.color(QPalette::Button).rgb());  // under the strip
}

// The rows of a toolbar's buttons: their distinct tops.
int rowsOf(const TDToolBar* bar) {
  QSet<int> tops;
  for (const QWidget* w : bar->itemControls()) tops.insert(w->y());
  return int(tops.size());
}

// A toolbar docked in an area shorter than its row wraps its buttons into more rows, each button on
// the form, and takes one row again where the area has room; at a side, it takes more columns.
TEST(ArvoltToolbar, DockedInAShortAreaItWrapsItsButtonsIntoMoreRows) {
  // Ten groups of three buttons: 10 x (6 + 72) + 7 = 787 pixels in one row (the form smaller than the
  // test's screen).
  const struct {
    TDockStatus side;
    QSize form;
    int rows;
  } cases[] = {
      {dsTop, {900, 400}, 1},    {dsTop, {600, 400}, 2},   {dsTop, {300, 400}, 4},
      {dsBottom, {450, 400}, 2}, {dsTop, {900, 400}, 1},    // back to one row when there is room
      {dsLeft, {600, 740}, 20},  {dsLeft, {600, 400}, 10},  // at a side: rows of two, then of three
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 x %2 at side %3").arg(c.form.width()).arg(c.form.height()).arg(int(c.side)).toStdString());
    QFile::remove(ToolbarForm::ini());  // each case docks the toolbar where it says
    ToolbarForm f;
    TDToolBar* bar = f.add("Long", c.side, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    f.load();
    f.form->resize(c.form);
    TMDocklist* area = f.area(c.side);
    // The toolbar takes its new shape once the area has its new length.
    const auto shaped = [&] {
      return isHorizontal(c.side) ? bar->width() <= area->width() + 2 : bar->height() <= area->height() + 2;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(bar) == c.rows && shaped(); }, platform::testing::kPatienceMs))
        << rowsOf(bar) << " rows, " << bar->width() << " x " << bar->height();
    EXPECT_EQ(platform::testing::describe(platform::testing::buttonsOutOfReach({f.form.get()})), QString())
        << bar->geometry().x() << "," << bar->geometry().y() << " " << bar->width() << "x" << bar->height() << " in "
        << f.area(c.side)->geometry().x() << "," << f.area(c.side)->geometry().y() << " " << f.area(c.side)->width()
        << "x" << f.area(c.side)->height();
    // The area holds the toolbar whole, and the client keeps the rest of the form.
    EXPECT_TRUE(area->rect().contains(bar->geometry().adjusted(2, 2, -2, -2)));
    if (isHorizontal(c.side)) EXPECT_EQ(f.client->height(), f.form->height() - area->height());
    else EXPECT_EQ(f.client->width(), f.form->width() - area->width());
  }
}

// ---------------------------------------------------------------- the frame's toolbars

using ArvoltFrameToolbars = testing::ArvoltTest;

TDToolBar* toolbarOf(QWidget* frame, const char* name) { return platform::testing::control<TDToolBar>(frame, name); }

TEST_F(ArvoltFrameToolbars, HoldEveryButtonWithItsHintAndHandler) {
  TDToolBar* main = toolbarOf(frame, "MainToolBar");
  TDToolBar* format = toolbarOf(frame, "FormatToolBar");
  EXPECT_EQ(main->DockStatus(), dsTop);
  EXPECT_EQ(format->DockStatus(), dsBottom);
  EXPECT_EQ(main->height(), 33);
  EXPECT_EQ(format->height(), 33);
  EXPECT_EQ(main->LRSpace(), 4);
  EXPECT_EQ(main->Options()->FloatOptions()->Caption(), "Main Toolbar");
  EXPECT_EQ(format->Options()->FloatOptions()->Caption(), "Format Toolbar");
  EXPECT_EQ(main->findChildren<QToolButton*>().size(), 26);
  EXPECT_EQ(format->findChildren<QToolButton*>().size(), 25);
  // The format toolbar stands above the status line, the main one under the menu.
  EXPECT_EQ(format->parentWidget()->geometry().bottom(),
            platform::testing::control<QWidget>(frame, "centralwidget")->height() - 1);
  EXPECT_EQ(main->parentWidget()->y(), 0);
  EXPECT_EQ(area()->y(), 33);
  auto* strike = format->findChild<QToolButton*>("strikesb");
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->defaultAction(), platform::testing::control<QAction>(frame, "strikesb"));
  EXPECT_EQ(strike->toolTip(), "Strike Through");
  EXPECT_EQ(strike->statusTip(), "S - Strike Through");
  EXPECT_EQ(strike->size(), QSize(25, 25));
  // A click on a button runs its handler.
  QTest::mouseClick(main->findChild<QToolButton*>("NewSB"), Qt::LeftButton);
  processEvents();
  EXPECT_EQ(editors().size(), 1);
  EXPECT_TRUE(strike->isEnabled());
}

// On a small screen the frame is narrow: the main toolbar wraps, and its last button, Split Vertical,
// is on the frame, where a click splits the windows side by side.
TEST_F(ArvoltFrameToolbars, OnANarrowFrameEveryButtonIsInReach) {
  newDocument();
  newDocument();
  frame->resize(620, 460);
  TDToolBar* main = toolbarOf(frame, "MainToolBar");
  EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(main) == 2; }, platform::testing::kPatienceMs)) << rowsOf(main);
  EXPECT_EQ(platform::testing::describe(platform::testing::buttonsOutOfReach({frame})), QString());
  auto* split = main->findChild<QToolButton*>("NTileVBtn");
  ASSERT_NE(split, nullptr);
  const QSize inside = area()->viewport()->size();
  QTest::mouseClick(split, Qt::LeftButton, {}, split->rect().center());
  processEvents();
  // The editor windows take the left half, from top to bottom.
  for (const QMdiSubWindow* child : area()->subWindowList())
    EXPECT_EQ(child->geometry(), QRect(0, 0, inside.width() / 2, inside.height()));
  // Wide again, one row.
  frame->resize(1000, 600);
  EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(main) == 1; }, platform::testing::kPatienceMs)) << rowsOf(main);
}

// A floating toolbar is as high as the rows its buttons take: no empty row under the last one.
TEST_F(ArvoltFrameToolbars, AFloatingToolbarHasNoEmptyRow) {
  for (const char* name : {"MainToolBar", "FormatToolBar"}) {
    SCOPED_TRACE(name);
    TDToolBar* bar = toolbarOf(frame, name);
    bar->setDockStatus(dsFloat);
    processEvents();
    int bottom = 0;
    for (const QWidget* w : bar->itemControls()) bottom = std::max(bottom, w->geometry().bottom() + 1);
    // Below the last row: the row's space and the frame, as above the first row under the caption.
    const int top = bar->CaptionHeight() + TDToolBar::FrameWidth() + 2 + bar->TBSpace();
    int first = bar->height();
    for (const QWidget* w : bar->itemControls()) first = std::min(first, w->y());
    EXPECT_EQ(first, top);
    EXPECT_LE(bar->height() - bottom, bar->TBSpace() + TDToolBar::FrameWidth() + 2);
    bar->setDockStatus(dsTop);
  }
}

TEST_F(ArvoltFrameToolbars, APopUpButtonOpensItsMenuUnderIt) {
  newDocument();
  auto* button = toolbarOf(frame, "MainToolBar")->findChild<QToolButton*>("TablePopSB");
  QTest::mouseClick(button, Qt::LeftButton);
  processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), "TblPopup");
  EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
  menu->hide();
}

TEST(ArvoltFrameToolbarsRestart, AFloatedToolbarFloatsAgainAtTheNextStart) {
  QRect floatRect;
  {
    auto frame = testing::startArvolt();
    TDToolBar* main = toolbarOf(frame.get(), "MainToolBar");
    doubleClick(main);
    ASSERT_EQ(main->DockStatus(), dsFloat);
    floatRect = main->geometry();
    // The format toolbar dragged onto the left edge.
    TDToolBar* format = toolbarOf(frame.get(), "FormatToolBar");
    const QRect left = onScreen(platform::testing::control<QWidget>(frame.get(), "DockArea2"));
    drag(format, QPoint(2, 15), QPoint(left.left(), left.top() + 100));
    ASSERT_EQ(format->DockStatus(), dsLeft);
    EXPECT_TRUE(frame->close());
  }
  const platform::IniFile ini(SettingsIniPath());
  EXPECT_EQ(ini.readString("TFrameForm.MainToolBar", "Status"), "4");
  EXPECT_EQ(ini.readString("TFrameForm.FormatToolBar", "Status"), "1");
  EXPECT_TRUE(ini.sectionExists("Options"));  // the settings' sections stay beside them
  auto frame = testing::startArvolt();
  TDToolBar* main = toolbarOf(frame.get(), "MainToolBar");
  TDToolBar* format = toolbarOf(frame.get(), "FormatToolBar");
  auto* documents = frame->findChild<QMdiArea*>("MDIArea");
  EXPECT_EQ(main->DockStatus(), dsFloat);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->geometry(), floatRect);
  EXPECT_EQ(format->DockStatus(), dsLeft);
  EXPECT_EQ(documents->x(),
            platform::testing::control<QWidget>(frame.get(), "Explore")->width() + format->parentWidget()->width());
  EXPECT_EQ(documents->y(), 0);  // nothing docked at the top
}

TEST(ArvoltFrameToolbarsRestart, AToolbarSavedFloatingOffTheScreenComesBackOnIt) {
  // Saved floating where no screen is (another monitor once, or a damaged file): it must be reachable.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    int left, top;
  } cases[] = {{3000, 40}, {-900, 10}, {20, 5000}, {screen.right() - 5, screen.bottom() - 5}};
  for (const auto& c : cases) {
    platform::testing::writeFile(SettingsIniPath(),
                                 QStringLiteral("[TFrameForm.MainToolBar]\nFloatIndex=0\nFloatLeft=%1\n"
                                                "FloatTop=%2\nLastDockedStatus=0\nStatus=4\n")
                                     .arg(c.left)
                                     .arg(c.top)
                                     .toLatin1());
    auto frame = testing::startArvolt();
    TDToolBar* bar = toolbarOf(frame.get(), "MainToolBar");
    ASSERT_EQ(bar->DockStatus(), dsFloat);
    EXPECT_TRUE(screen.contains(bar->frameGeometry())) << c.left << "," << c.top << ": " << bar->x() << "," << bar->y();
    EXPECT_EQ(bar->FloatRect(), bar->geometry());
    EXPECT_TRUE(frame->close());
  }
}

}  // namespace
}  // namespace arvolt32
