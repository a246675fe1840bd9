// Windows are kept where the user can reach them.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/screenfit.h"
#include "platform/testing/script.h"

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

}  // namespace
}  // namespace platform
