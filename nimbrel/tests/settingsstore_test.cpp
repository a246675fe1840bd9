// Settings the store cannot keep: those written at exit, the recent files with the open dialog's folder,
// the page setup and the default date form each say so once and leave the settings file byte for byte
// as it was, whether the system refuses the write or the file is there but cannot be read.
#include "fixture.h"

#include <QFileInfo>
#include <functional>

#include "frmPageSetup.h"
#include "frmTime.h"
#include "nimbrel.h"
#include "platform/settings.h"
#include "platform/testing/faults.h"
#include "ui_frmPageSetup.h"
#include "ui_frmTime.h"

namespace nimbrel::testing {
namespace {

QString file() { return platform::settingsFilePath(kAppTitle); }

// Runs the user's command on a window under each way the store can be refused: one warning with the
// program's title, and the file as it was.
void eachFault(const std::function<void(frmEditor& w, const QString& message)>& command) {
  platform::SaveSetting(kAppTitle, "Recent Files", "File1", "/docs/old.txt");
  const QByteArray before = readFile(file());
  for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    auto w = makeEditor();
    w->show();
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(QFileInfo(file()).absolutePath()));
      command(*w, QStringLiteral("Unable to save the settings to \"%1\".\n%2").arg(file(), fault.error));
      ASSERT_EQ(script().prompts.size(), 1);
      EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
      EXPECT_EQ(script().prompts.last().title, kAppTitle);
    });
    EXPECT_EQ(readFile(file()), before);
  }
}

// Exit writes a dozen settings; the window still closes.
TEST(NimbrelSettingsStore, SettingsThatCannotBeKeptAtExitSaySoOnceAndTheWindowCloses) {
  eachFault([](frmEditor& w, const QString& message) {
    script().answer(message, platform::vbOK, [&w] { EXPECT_TRUE(w.isVisible()); });
    w.mnuFileItem[8]->trigger();  // Exit
    EXPECT_FALSE(w.isVisible());
  });
}

// Open writes the dialog's folder and the recent files; the file still opens.
TEST(NimbrelSettingsStore, RecentFilesThatCannotBeKeptSaySoOnceAndTheFileStillOpens) {
  const QString path = scratchFile("page.txt", "opened");
  eachFault([&](frmEditor& w, const QString& message) {
    script().chooseFile(path).answer(message);
    w.mnuFileItem[1]->trigger();  // Open
    EXPECT_EQ(text(w), "opened");
  });
}

// Page Setup's Save writes six values.
TEST(NimbrelSettingsStore, APageSetupThatCannotBeKeptSaysSoOnce) {
  eachFault([](frmEditor& w, const QString& message) {
    script().modal("frmPageSetup", [&message](QDialog& d) {
      auto& f = static_cast<frmPageSetup&>(d);
      f.ui->txtLeft->setText("1.5");
      script().answer(message);
      f.ui->Command1->click();  // &Save
      EXPECT_EQ(script().prompts.size(), 1);
      f.ui->cmdCancel->click();
    });
    w.mnuFileItem[6]->trigger();  // Page Setup
  });
}

// The date dialog's Default is told of when it is pressed, not when the dialog closes.
TEST(NimbrelSettingsStore, ADefaultDateFormThatCannotBeKeptSaysSoWhenChosen) {
  eachFault([](frmEditor& w, const QString& message) {
    script().modal("frmTime", [&message](QDialog& d) {
      auto& f = static_cast<frmTime&>(d);
      f.ui->List1->setCurrentRow(3);
      script().answer(message);
      f.ui->Command3->click();  // Default
      EXPECT_EQ(script().prompts.size(), 1);
      f.ui->Command2->click();
    });
    w.mnuEditItem[10]->trigger();  // Time/Date
  });
}

}  // namespace
}  // namespace nimbrel::testing
