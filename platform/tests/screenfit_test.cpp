// Windows are kept where the user can reach them.

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/windows/screenfit.h"
#include "testing/script.h"

namespace platform {
namespace {

TEST(ScreenFit, ARectangleIsMovedInAndMadeSmallerOnlyWhereItMustBe) {
  const QRect area(0, 0, 1024, 768);
  struct Case {
    const char* name;
    QRect rect, fitted;
  };
  const Case cases[] = {
      {"inside stays", {100, 50, 400, 300}, {100, 50, 400, 300}},
      {"filling it stays", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
      {"off the right and bottom edges", {900, 700, 400, 300}, {624, 468, 400, 300}},
      {"above and left of it", {-50, -3000, 400, 300}, {0, 0, 400, 300}},
      {"wider and higher than it", {300, 200, 2000, 1500}, {0, 0, 1024, 768}},
      {"wider only", {300, 200, 2000, 300}, {0, 200, 1024, 300}},
  };
  for (const Case& c : cases) EXPECT_EQ(fitInto(c.rect, area), c.fitted) << c.name;
  // An area that does not begin at the origin (a second screen, a panel on the left).
  EXPECT_EQ(fitInto({0, 0, 100, 100}, {1024, 30, 800, 600}), QRect(1024, 30, 100, 100));
}

TEST(ScreenFit, AWindowComesWhollyOntoTheScreenWithItsFrame) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.resize(300, 200);
  window.move(screen.right() + 1000, screen.bottom() + 1000);
  keepOnScreen(&window);
  window.show();
  testing::processEvents();
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
  // Once shown, with its real frame.
  window.move(-400, -400);
  window.resize(screen.width() * 2, 100);
  keepOnScreen(&window);
  testing::processEvents();
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
  // A window on the screen is left where it is.
  window.resize(200, 100);
  window.move(screen.topLeft() + QPoint(40, 40));
  testing::processEvents();
  const QRect before = window.frameGeometry();
  keepOnScreen(&window);
  EXPECT_EQ(window.frameGeometry(), before);
}

// New children of a multiple-document area open inside it, each one title bar below and right of the
// one added before, back at the top left where the next would leave the area.
TEST(ScreenFit, NewChildWindowsCascadeInsideTheArea) {
  QMdiArea area;
  area.resize(400, 300);
  area.show();
  testing::processEvents();
  const QRect inside(QPoint(0, 0), area.contentsRect().size());
  const auto add = [&](const QRect& place) {
    QMdiSubWindow* child = area.addSubWindow(new QWidget);
    child->setGeometry(place);
    child->show();
    placeNewChild(child);
    return child;
  };
  // The first stays where it was put, moved in and made smaller where it must be.
  QMdiSubWindow* first = add({350, -20, 200, 150});
  EXPECT_EQ(first->geometry(), QRect(inside.width() - 200, 0, 200, 150));
  first->setGeometry(0, 0, 200, 150);
  const int step = first->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, first);
  ASSERT_GT(step, 0);
  // The next ones follow it, whatever place they were given, until one would leave the area.
  QList<QMdiSubWindow*> children{first};
  while (children.size() < 20) {
    QMdiSubWindow* next = add({5, 5, 200, 150});
    const QPoint expected = children.last()->pos() + QPoint(step, step);
    if (QRect(expected, next->size()).bottom() < inside.height() && QRect(expected, next->size()).right() < inside.width()) {
      EXPECT_EQ(next->pos(), expected) << children.size();
    } else {
      EXPECT_EQ(next->pos(), QPoint(0, 0)) << children.size();
      break;
    }
    children << next;
  }
  EXPECT_LT(children.size(), 20);
  // A child larger than the area is made as large as the area.
  EXPECT_EQ(add({0, 0, 900, 900})->size(), inside.size());
  // One that is minimised, hidden or gone is passed over: the next follows the one added before it.
  for (auto* c : area.subWindowList()) c->setGeometry(0, 0, 100, 80);
  QMdiSubWindow* kept = add({0, 0, 100, 80});
  kept->move(40, 30);
  add({0, 0, 100, 80})->showMinimized();
  add({0, 0, 100, 80})->hide();
  delete add({0, 0, 100, 80});
  EXPECT_EQ(add({0, 0, 100, 80})->pos(), QPoint(40 + step, 30 + step));
}

}  // namespace
}  // namespace platform
