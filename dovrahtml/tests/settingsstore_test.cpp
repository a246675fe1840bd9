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
#include "editor/Form2.h"
#include "editor/ReadyMadeText.h"
#include "editor/settings1.h"
#include "platform/testing/faults.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::readFile;
using platform::testing::scratchFile;

class DovrahSettingsStore : public DovrahFixture {
 protected:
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
  void chooseMenu(const char* name) {
    QAction* item = form().findChild<QAction*>(QLatin1String(name));
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
  }
};

TEST_F(DovrahSettingsStore, SaveSettingsThatCannotBeKeptSaysSoOnceAndKeepsNothing) {
  start();
  const QByteArray before = readFile(file());
  for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    chooseMenu("mnupref");
    settings1& window = module->settingsWindow();
    ASSERT_TRUE(window.isVisible());
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder()));
      QTest::mouseClick(window.findChild<QCheckBox*>(QStringLiteral("Check1")), Qt::LeftButton);
      ASSERT_TRUE(window.Check1->isChecked());
      window.Text1->setText(QStringLiteral("/new/help.hlp"));
      script().answer(message(fault.error));
      QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
      expectOneWarning();
      EXPECT_FALSE(window.isVisible());
      // The program goes on with what the store holds, not with the help file that was not kept.
      EXPECT_NE(state().HelpFilePath, QStringLiteral("/new/help.hlp"));
      EXPECT_NE(window.Text1->text(), QStringLiteral("/new/help.hlp"));
    });
    EXPECT_EQ(readFile(file()), before);
  }
}

// Open writes the dialog's folder and the recent-file list: one message for both, the document opens.
TEST_F(DovrahSettingsStore, ARecentFileListThatCannotBeKeptSaysSoOnceAndTheDocumentStillOpens) {
  start();
  const QString path = scratchFile(QStringLiteral("page.htm"), "<P>kept</P>");
  const QByteArray before = readFile(file());
  for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder()));
      script().chooseFile(path).answer(message(fault.error));
      chooseMenu("mnuopen");
      expectOneWarning();
      EXPECT_EQ(state().CurrentFile, path);
      EXPECT_EQ(text(), QStringLiteral("<P>kept</P>"));
      EXPECT_FALSE(form().history[0]->isVisible());
    });
    EXPECT_EQ(readFile(file()), before);
  }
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
      EXPECT_TRUE(module->form2().isVisible());
    });
    EXPECT_EQ(readFile(file()), before);
  }
}

}  // namespace
}  // namespace dovrahtml::testing
