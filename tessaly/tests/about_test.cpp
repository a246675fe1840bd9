// The about box: name, version, legal line and the memory lines from the memory the system reports.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "TessalyFixture.h"
#include "editor/ToolForms.h"
#include "editor/frmAbout.h"
#include "testing/faults.h"
#include "testing/user.h"

namespace tessaly::testing {
namespace {

// The memory the system reports (as /proc/meminfo gives it): `total` and `available` physical memory and
// the swap space and its free part, in kB.
QByteArray meminfo(quint64 total, quint64 available, quint64 swap = 0, quint64 swapFree = 0) {
  return QStringLiteral("MemTotal:       %1 kB\nMemFree:        1000 kB\nMemAvailable:   %2 kB\n"
                        "SwapTotal:      %3 kB\nSwapFree:       %4 kB\nVmallocTotal:   34359738367 kB\n"
                        "VmallocUsed:    40000 kB\n")
      .arg(total)
      .arg(available)
      .arg(swap)
      .arg(swapFree)
      .toLatin1();
}

class TessalyAbout : public TessalyTest {
 protected:
  frmAbout& open() {
    choose({"Help", "About"});
    auto* about = qobject_cast<frmAbout*>(findToolForm(QStringLiteral("frmAbout")));
    EXPECT_NE(about, nullptr);
    return *about;
  }
  static QLabel* label(frmAbout& about, const char* name) {
    return platform::testing::control<QLabel>(&about, QLatin1String(name));
  }
  // The timer's tick, run at once rather than waited for (three seconds).
  static void tick(frmAbout& about) { QMetaObject::invokeMethod(&about, "Timer1_Timer"); }
  static QStringList memoryLines(frmAbout& about) {
    return {label(about, "lblMemoryLoad")->text(), label(about, "lblTotalPhys")->text(), label(about, "lblAvailPhys")->text(),
            label(about, "lblTotalPageFile")->text(), label(about, "lblAvailPageFile")->text()};
  }
  // Runs `body` where the system reports `memory` (in a child process; see faults.h).
  void withMemory(const QByteArray& memory, const std::function<void()>& body) {
    if (!platform::testing::canMountFileSystems()) GTEST_SKIP() << "the system's memory report can be set as root only";
    platform::testing::runInChild([&] {
      ASSERT_TRUE(platform::testing::reportMemory(memory));
      body();
    });
  }
};

TEST_F(TessalyAbout, NameVersionAndLegalLine) {
  start();
  frmAbout& about = open();
  EXPECT_TRUE(about.isVisible());
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tessaly"));
  EXPECT_EQ(label(about, "lblAppName")->text(), QStringLiteral("Tessaly"));
  EXPECT_EQ(label(about, "lblAppName")->font().pointSize(), 24);
  EXPECT_EQ(label(about, "lblVersion")->text(), QStringLiteral("Version 2.9 Revision 2"));
  EXPECT_TRUE(label(about, "lblCopyright")->text().startsWith(QString(QChar(0xA9)) + QLatin1Char(' ')));
  EXPECT_EQ(label(about, "lblLength")->text(), QString());
  EXPECT_EQ(platform::testing::control<QPushButton>(&about, "cmdOK")->text(), QStringLiteral("&OK"));
  // A second About brings the same box forward.
  EXPECT_EQ(&open(), &about);
}

TEST_F(TessalyAbout, MemoryLinesAppearAtTheFirstTick) {
  // 500,000 kB of memory with 315,000 free (37 % in use) and 16,000,000 kB of swap: more bytes than 32
  // bits hold.
  withMemory(meminfo(500000, 315000, 16000000, 2000000), [&] {
    start();
    frmAbout& about = open();
    EXPECT_EQ(platform::testing::control<QTimer>(&about, "Timer1")->interval(), 3000);
    EXPECT_TRUE(platform::testing::control<QTimer>(&about, "Timer1")->isActive());
    EXPECT_EQ(memoryLines(about), QStringList(5, QString()));
    tick(about);
    EXPECT_EQ(memoryLines(about), (QStringList{"Memory Utilization:  37%", "Physical Memory:  512 mB",
                                               "Free Physical Memory:  322 mB", "Virtual Memory:  16896 mB",
                                               "Free Virtual Memory:  2370 mB"}));
    EXPECT_TRUE(script().prompts.isEmpty());
  });
}

TEST_F(TessalyAbout, LittleFreeMemoryIsWarnedOf) {
  withMemory(meminfo(100000, 26000), [&] {
    start();
    frmAbout& about = open();
    tick(about);  // 74 % in use
    EXPECT_TRUE(script().prompts.isEmpty());
    ASSERT_TRUE(platform::testing::reportMemory(meminfo(100000, 25000)));
    script().answer(QStringLiteral("Available System-Wide Memory Resources are  25%"));
    tick(about);
    ASSERT_FALSE(script().prompts.isEmpty());
    EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
    EXPECT_EQ(script().prompts.last().title, QStringLiteral("Tessaly"));
    EXPECT_EQ(memoryLines(about).first(), QStringLiteral("Memory Utilization:  75%"));
  });
}

TEST_F(TessalyAbout, GetMemoryStatusComparesTheFreeShareWithTheThreshold) {
  withMemory(meminfo(100000, 10000), [&] {
    qint64 load, tp, ap, tf, af, tv, av;
    EXPECT_TRUE(GetMemoryStatus(load, tp, ap, tf, af, tv, av));
    EXPECT_EQ(load, 90);
    EXPECT_FALSE(GetMemoryStatus(load, tp, ap, tf, af, tv, av, 10));
    EXPECT_TRUE(GetMemoryStatus(load, tp, ap, tf, af, tv, av, 9));
  });
}

TEST_F(TessalyAbout, OKAndTheLastDocumentClosingUnloadTheBox) {
  start();
  frmAbout* about = &open();
  QPointer<frmAbout> watch = about;
  platform::testing::control<QPushButton>(about, "cmdOK")->click();
  processEvents();
  EXPECT_TRUE(watch.isNull());

  watch = &open();
  EXPECT_TRUE(active()->closeWindow());
  processEvents();
  EXPECT_TRUE(watch.isNull());
}

}  // namespace
}  // namespace tessaly::testing
