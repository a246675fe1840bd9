// Settings the store cannot keep: a child window's options, the browser choice and the recent-file list
// each say so once and leave the settings file byte for byte as it was, whether the system refuses the
// write or the file is there but cannot be read.
#include <QFileInfo>
#include <functional>

#include "TessalyFixture.h"
#include "testing/faults.h"

namespace tessaly::testing {
namespace {

class TessalySettingsStore : public TessalyTest {
 protected:
  static QString file() { return platform::settingsFilePath(kAppName); }
  static QString message(const QString& reason) {
    return QStringLiteral("Unable to save the settings to \"%1\".\n%2").arg(file(), reason);
  }

  // Runs the user's command under each way the store can be refused: one warning, and the file as it was.
  void eachFault(const std::function<void(const QString& message)>& command) {
    store("Recent Files", "RecentFile1", "/docs/old.htm");
    store("Browser1", "BrowserName", "/usr/bin/old-browser");
    start();
    const QByteArray before = readFile(file());
    for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
      SCOPED_TRACE(fault.name.toStdString());
      platform::testing::runInChild([&] {
        ASSERT_TRUE(fault.make(QFileInfo(file()).absolutePath()));
        command(message(fault.error));
        ASSERT_EQ(script().prompts.size(), 1);
        EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
        EXPECT_EQ(script().prompts.last().title, QStringLiteral("Tessaly"));
      });
      EXPECT_EQ(readFile(file()), before);
    }
  }
};

// Window Font stores seven keys.
TEST_F(TessalySettingsStore, AWindowFontThatCannotBeKeptSaysSoOnceAndStillApplies) {
  eachFault([this](const QString& message) {
    script().chooseFont([](platform::FontDialog& d) { d.name = QStringLiteral("DejaVu Serif"); }).answer(message);
    choose({"Options", "Window Font"});
    EXPECT_EQ(editor()->SelFontName(), QStringLiteral("DejaVu Serif"));
  });
}

// Choosing the default browser stores it twice.
TEST_F(TessalySettingsStore, ABrowserChoiceThatCannotBeKeptSaysSoOnce) {
  const QString browser = scratchFile("browser.exe", "");
  eachFault([&](const QString& message) {
    script().chooseFile(browser).answer(message);
    choose({"Browser", "Choose Default Browser"});
  });
}

// Open stores the dialog's folder and moves the whole list down.
TEST_F(TessalySettingsStore, ARecentFileListThatCannotBeKeptSaysSoOnceAndTheFileStillOpens) {
  const QString path = scratchFile("page.htm", "<P>opened</P>");
  eachFault([&](const QString& message) {
    script().chooseFile(path).answer(message);
    choose({"File", "Open"});
    EXPECT_EQ(active()->Caption(), path);
    EXPECT_EQ(shownEntries(frame.get()), QStringList{"/docs/old.htm"});
  });
}

}  // namespace
}  // namespace tessaly::testing
