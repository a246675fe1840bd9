// The about box: name, version, legal line and the memory lines from a fixed memory status.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "TessalyFixture.h"
#include "editor/ToolForms.h"
#include "editor/frmAbout.h"
#include "platform/testing/user.h"

namespace tessaly::testing {
namespace {

class TessalyAbout : public TessalyTest {
 protected:
  void SetUp() override {
    MemoryStatusSource = [this] { return memory; };
  }
  void TearDown() override {
    TessalyTest::TearDown();
    MemoryStatusSource = [] { return platform::GlobalMemoryStatus(); };
  }
  frmAbout& open() {
    choose({"Help", "About"});
    auto* about = qobject_cast<frmAbout*>(FindToolForm(QStringLiteral("frmAbout")));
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
  platform::MemoryStatus memory;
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
  memory.memoryLoad = 37;
  memory.totalPhys = 512000000;
  memory.availPhys = 999999;
  memory.totalPageFile = 17179869184ull;  // 16 GiB: more than 32 bits hold
  memory.availPageFile = 2500000000ull;
  start();
  frmAbout& about = open();
  EXPECT_EQ(platform::testing::control<QTimer>(&about, "Timer1")->interval(), 3000);
  EXPECT_TRUE(platform::testing::control<QTimer>(&about, "Timer1")->isActive());
  EXPECT_EQ(memoryLines(about), QStringList(5, QString()));
  tick(about);
  EXPECT_EQ(memoryLines(about), (QStringList{"Memory Utilization:  37%", "Physical Memory:  512 mB",
                                             "Free Physical Memory:  0 mB", "Virtual Memory:  17179 mB",
                                             "Free Virtual Memory:  2500 mB"}));
  EXPECT_TRUE(script().prompts.isEmpty());
}

TEST_F(TessalyAbout, LittleFreeMemoryIsWarnedOf) {
  start();
  frmAbout& about = open();
  memory.memoryLoad = 74;
  tick(about);
  EXPECT_TRUE(script().prompts.isEmpty());
  memory.memoryLoad = 75;
  script().answer(QStringLiteral("Available System-Wide Memory Resources are  25%"));
  tick(about);
  EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
  EXPECT_EQ(script().prompts.last().title, QStringLiteral("Tessaly"));
  EXPECT_EQ(memoryLines(about).first(), QStringLiteral("Memory Utilization:  75%"));
}

TEST_F(TessalyAbout, GetMemoryStatusComparesTheFreeShareWithTheThreshold) {
  qint64 load, tp, ap, tf, af, tv, av;
  memory.memoryLoad = 90;
  EXPECT_TRUE(GetMemoryStatus(load, tp, ap, tf, af, tv, av));
  EXPECT_FALSE(GetMemoryStatus(load, tp, ap, tf, af, tv, av, 10));
  EXPECT_TRUE(GetMemoryStatus(load, tp, ap, tf, af, tv, av, 9));
  EXPECT_EQ(load, 90);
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
