#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/base/busypointer.h"
#include "testing/peers.h"

namespace platform {
namespace {

bool busyPointerShown() {
  const QCursor* pointer = QGuiApplication::overrideCursor();
  return pointer && pointer->shape() == Qt::WaitCursor;
}

TEST(BusyPointer, ShowsWhileItLivesInTheProgramsThreadAlone) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  {
    const BusyPointer busy;
    EXPECT_TRUE(busyPointerShown());
    {
      const BusyPointer inner;
      EXPECT_TRUE(busyPointerShown());
    }
    EXPECT_TRUE(busyPointerShown());
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // In another thread it leaves the program's pointer alone.
  const testing::Apart<BusyPointer> elsewhere;
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace platform
