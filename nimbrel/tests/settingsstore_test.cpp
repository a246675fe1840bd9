// Settings the store cannot keep: those written at exit, the recent files with the open dialog's folder,
// the page setup and the default date form each say so once and leave the settings file byte for byte
// as it was, whether the system refuses the write or the file is there but cannot be read.
#include "fixture.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <functional>

#include "nimbrel.h"
#include "platform/files/settings.h"
#include "testing/faults.h"
#include "testing/process.h"

namespace nimbrel::testing {
namespace {

QString file() { return platform::settingsFilePath(kAppTitle); }

class NimbrelSettingsStore : public NimbrelTest {
 protected:
  // Runs the user's command on the program under each way the store can be refused: one warning with the
  // program's title, and the file as it was.
  void eachFault(const std::function<void(const QString& message)>& command) {
    platform::SaveSetting(kAppTitle, "Recent Files", "File1", "/docs/old.txt");
    const QByteArray before = readFile(file());
    for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
      SCOPED_TRACE(fault.name.toStdString());
      restart();
      platform::testing::runInChild([&] {
        ASSERT_TRUE(fault.make(QFileInfo(file()).absolutePath()));
        command(QStringLiteral("Unable to save the settings to \"%1\".\n%2").arg(file(), fault.error));
        ASSERT_EQ(script().prompts.size(), 1);
        EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
        EXPECT_EQ(script().prompts.last().title, kAppTitle);
      });
      EXPECT_EQ(readFile(file()), before);
    }
  }
};

// Exit writes a dozen settings; the window still closes.
TEST_F(NimbrelSettingsStore, SettingsThatCannotBeKeptAtExitSaySoOnceAndTheWindowCloses) {
  eachFault([this](const QString& message) {
    script().answer(message, platform::vbOK, [this] { EXPECT_TRUE(window().isVisible()); });
    choose({"File", "Exit"});
    EXPECT_FALSE(window().isVisible());
  });
}

// Exit writes its dozen settings in one replacement of the file, there when the window has closed;
// another program's section in the file keeps its bytes.
TEST_F(NimbrelSettingsStore, ExitWritesItsSettingsInOneReplacementKeepingTheRest) {
  const QByteArray other = platform::testing::anotherProgramsSettings();
  platform::testing::writeFile(file(), other + "\r\n[Toolbar]\r\nBalloons=No\r\n");
  restart();
  choose({"Options", "Help Balloons"});
  platform::testing::FileOpens opens(file());
  choose({"File", "Exit"});
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(opens.replacements(), 1);
  const QByteArray after = readFile(file());
  EXPECT_TRUE(after.startsWith(other + "\r\n[Toolbar]\r\nBalloons=Yes\r\n")) << after.right(400).toStdString();
  for (const char* section : {"Color", "Font", "WordWrap", "WindowPos"})
    EXPECT_FALSE(platform::GetAllSettings(kAppTitle, section).isEmpty()) << section;
}

// Open writes the dialog's folder and the recent files; the file still opens.
TEST_F(NimbrelSettingsStore, RecentFilesThatCannotBeKeptSaySoOnceAndTheFileStillOpens) {
  const QString path = scratchFile("page.txt", "opened");
  eachFault([&](const QString& message) {
    script().chooseFile(path).answer(message);
    choose({"File", "Open"});
    EXPECT_EQ(text(), "opened");
  });
}

// Another program holds the settings folder and does not let go of it while a file is opened: the one
// message names the file and the reason, the file opens, and the recent files are kept and written at
// the end of the next command once the folder is free.
TEST_F(NimbrelSettingsStore, RecentFilesWhoseFolderAnotherProgramHoldsAreWrittenByTheNextCommand) {
  const QString path = scratchFile("page.txt", "opened");
  platform::SaveSetting(kAppTitle, "Recent Files", "File1", "/docs/old.txt");
  restart();
  const QByteArray before = readFile(file());
  const QByteArray folder = QFile::encodeName(QFileInfo(file()).absolutePath());
  const int holder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  script().chooseFile(path).answer(QStringLiteral("Unable to save the settings to \"%1\".\nAnother program holds it: "
                                                  "its folder stayed locked for 5 seconds")
                                       .arg(file()));
  choose({"File", "Open"});
  EXPECT_EQ(text(), "opened");
  EXPECT_EQ(script().prompts.size(), 1);
  EXPECT_EQ(readFile(file()), before);
  EXPECT_EQ(platform::GetSetting(kAppTitle, "Recent Files", "File1"), path);
  ::close(holder);
  choose({"Options", "Help Balloons"});
  EXPECT_EQ(script().prompts.size(), 1);
  EXPECT_TRUE(readFile(file()).contains(QFile::encodeName(path))) << readFile(file()).toStdString();
}

// Page Setup's Save writes six values.
TEST_F(NimbrelSettingsStore, APageSetupThatCannotBeKeptSaysSoOnce) {
  eachFault([this](const QString& message) {
    script().modal("frmPageSetup", [&message](QDialog& d) {
      fillIn(d, "txtLeft", "1.5");
      script().answer(message);
      platform::testing::clickButton(&d, "Save");
      EXPECT_EQ(script().prompts.size(), 1);
      platform::testing::clickButton(&d, "Cancel");
    });
    choose({"File", "Page Setup"});
  });
}

// The date dialog's Default is told of when it is pressed, not when the dialog closes.
TEST_F(NimbrelSettingsStore, ADefaultDateFormThatCannotBeKeptSaysSoWhenChosen) {
  eachFault([this](const QString& message) {
    script().modal("frmTime", [&message](QDialog& d) {
      clickLine(control<QListWidget>(&d, "List1"), 3);
      script().answer(message);
      platform::testing::clickButton(&d, "Default");
      EXPECT_EQ(script().prompts.size(), 1);
      platform::testing::clickButton(&d, "Cancel");
    });
    choose({"Edit", "Time/Date"});
  });
}

}  // namespace
}  // namespace nimbrel::testing
