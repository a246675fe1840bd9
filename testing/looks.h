#pragma once
// A program's looks tests: every window of the program as the user sees it. Each text shows whole, and
// each window fits the screen it opens on (1024 x 768, or the one the run names), opens on it and keeps
// its buttons in reach; the windows are drawn for a person to look at
// when WINDOW_PICTURES names a folder (keepPictures).
//
// The program's fixture derives from WindowLooks over its own fixture, brings up its windows in
// everyWindow() and names the findings that are so by design in byDesign(); LOOKS_TESTS then defines the
// tests every program passes:
//
//   class NimbrelLooks : public platform::testing::WindowLooks<::testing::Test> {
//    protected:
//     QList<QWidget*> everyWindow() override { ... return shownForLooking({editor, about}); }
//   };
//   LOOKS_TESTS(NimbrelLooks)

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QWidget>

#include "testing/windowcheck.h"

namespace platform::testing {

template <class Fixture>
class WindowLooks : public Fixture {
 protected:
  // Every window of the program, each shown the way the user finds it.
  virtual QList<QWidget*> everyWindow() = 0;
  // Findings allowed by design, each with its reason.
  virtual Exceptions byDesign() const { return {}; }
};

// Shows each window, lets the layouts settle and keeps the pictures; returns the windows.
QList<QWidget*> shownForLooking(const QList<QWidget*>& windows);

}  // namespace platform::testing

// The looks tests of a fixture derived from WindowLooks.
#define LOOKS_TESTS(Fixture)                                                                                       \
  TEST_F(Fixture, EveryTextShowsWhole) {                                                                           \
    EXPECT_EQ(::platform::testing::describe(::platform::testing::cutTexts(this->everyWindow(), this->byDesign())), \
              QString());                                                                                          \
  }                                                                                                                \
  TEST_F(Fixture, EveryWindowFitsItsScreenWithItsButtonsInReach) {                                                 \
    const QList<QWidget*> windows = this->everyWindow();                                                           \
    EXPECT_EQ(::platform::testing::describe(::platform::testing::misplacedWindows(windows, this->byDesign())),     \
              QString());                                                                                          \
    EXPECT_EQ(::platform::testing::describe(::platform::testing::buttonsOutOfReach(windows, this->byDesign())),    \
              QString());                                                                                          \
  }
