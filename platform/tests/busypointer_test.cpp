#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/base/busypointer.h"
#include "testing/peers.h"

namespace platform {
namespace {

// A busy pointer made in another thread than the program's leaves the program's pointer alone while it
// lives and when it goes. (What it shows in the program's thread goes to the window system, which the
// headless tests have none of.)
TEST(BusyPointer, ShowsNothingOutsideTheProgramsThread) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  {
    const testing::Apart<BusyPointer> elsewhere;
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace platform
