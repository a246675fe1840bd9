// Settings the store cannot keep: the settings window's Save settings, the recent-file list and the
// first-run values each say so once and leave the settings file byte for byte as it was, whether the
// system refuses the write or the file is there but cannot be read.

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DovrahFixture.h"
#include "editor/ReadyMadeText.h"
#include "testing/faults.h"
#include "testing/process.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::readFile;
using platform::testing::scratchFile;

class DovrahSettingsStore : public DovrahFixture {
 protected:
  // Each test sets the scene and starts the program itself.
  void SetUp() override {}
  static QString file() { return platform::settingsFilePath(kSettingsApp); }
  static QString folder() { return QFileInfo(file()).absolutePath(); }
  static QString message(const QString& reason) {
    return QStringLiteral("Unable to save the settings to \"%1\".\n%2").arg(file(), reason);
  }
  // The one message the test saw: the settings' warning with the program's title.
  static void expectOneWarning() {
    ASSERT_EQ(script().prompts.size(), 1);
    EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
    EXPECT_EQ(script().prompts.last().title, kTitle);
  }
};

TEST_F(DovrahSettingsStore, SaveSettingsThatCannotBeKeptSaysSoOnceAndKeepsNothing) {
  seedStore();
  start();
  const QByteArray before = readFile(file());
  for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    menu({"Options...", "Preferences..."});
    QWidget* window = loaded(QStringLiteral("settings1"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder()));
      auto* intro = control<QCheckBox>(window, QStringLiteral("Check1"));
      clickOn(intro);
      ASSERT_TRUE(intro->isChecked());
      fill(window, QStringLiteral("Text1"), QStringLiteral("/new/help.hlp"));
      script().answer(message(fault.error));
      QTest::mouseClick(control<QPushButton>(window, QStringLiteral("Command2")), Qt::LeftButton);
      expectOneWarning();
      EXPECT_FALSE(window->isVisible());
      // The program goes on with what the store holds, not with the help file that was not kept.
      EXPECT_NE(state().HelpFilePath, QStringLiteral("/new/help.hlp"));
      EXPECT_NE(control<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("/new/help.hlp"));
    });
    EXPECT_EQ(readFile(file()), before);
  }
}

// Open writes the dialog's folder and the recent-file list: one message for both, the document opens.
TEST_F(DovrahSettingsStore, ARecentFileListThatCannotBeKeptSaysSoOnceAndTheDocumentStillOpens) {
  seedStore();
  start();
  const QString path = scratchFile(QStringLiteral("page.htm"), "<P>kept</P>");
  const QByteArray before = readFile(file());
  for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder()));
      script().chooseFile(path).answer(message(fault.error));
      menu({"File...", "Open..."});
      expectOneWarning();
      EXPECT_EQ(state().CurrentFile, path);
      EXPECT_EQ(text(), QStringLiteral("<P>kept</P>"));
      EXPECT_FALSE(control<QAction>(&form(), QStringLiteral("history1"))->isVisible());
    });
    EXPECT_EQ(readFile(file()), before);
  }
}

// Open writes the dialog's folder and the recent-file list in one replacement of the file, there when the
// document shows; another program's section in the file keeps its bytes.
TEST_F(DovrahSettingsStore, OpenWritesTheRecentFilesInOneReplacementKeepingTheRest) {
  const QByteArray other = platform::testing::anotherProgramsSettings();
  platform::testing::writeFile(file(), other);
  seedStore();
  start();
  const QString path = scratchFile(QStringLiteral("page.htm"), "<P>opened</P>");
  platform::testing::FileOpens opens(file());
  script().chooseFile(path);
  menu({"File...", "Open..."});
  EXPECT_EQ(text(), QStringLiteral("<P>opened</P>"));
  EXPECT_EQ(opens.replacements(), 1);
  EXPECT_TRUE(readFile(file()).startsWith(other));
  EXPECT_EQ(platform::GetSetting(kSettingsApp, QStringLiteral("History List"), QStringLiteral("1text")), path);
  EXPECT_EQ(platform::GetSetting(kSettingsApp, QStringLiteral("History List"), QStringLiteral("1Exists")), "1");
}

// A store that was never started gets its first-run values at start; where it cannot, the user hears
// of it once and the program starts with those values all the same.
TEST_F(DovrahSettingsStore, FirstRunValuesThatCannotBeKeptSaySoOnceAndTheProgramStarts) {
  platform::SaveSetting(kSettingsApp, QStringLiteral("History List"), QStringLiteral("0Exists"), QStringLiteral("1"));
  const QByteArray before = readFile(file());
  for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder()));
      script().answer(message(fault.error));
      run();
      expectOneWarning();
      EXPECT_EQ(text(), ReadyMadeText(1, 0));
      ASSERT_NE(loaded(QStringLiteral("Form2")), nullptr);
      EXPECT_TRUE(loaded(QStringLiteral("Form2"))->isVisible());
    });
    EXPECT_EQ(readFile(file()), before);
  }
}

}  // namespace
}  // namespace dovrahtml::testing
