// Previews in the two external browsers of the settings: the preview file, the browser conversation by
// DDE, and the browser started with the preview file as its one argument.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <atomic>
#include <functional>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "app/Settings.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/base/app.h"
#include "platform/controls/tledit.h"
#include "platform/files/inifile.h"
#include "platform/files/textfile.h"
#include "platform/ipc/dde.h"
#include "platform/windows/handlers.h"
#include "testing/faults.h"
#include "testing/peers.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::control;
using platform::testing::folders;
using platform::testing::readFile;
using platform::testing::scratchFile;
using platform::testing::script;

// A browser, in a thread of its own as another program is, that answers the DDE conversation of the
// previews: it hears each message ("connect TOPIC", "request ITEM") and answers every one. `beforeAnswer`
// runs in the browser's thread when a request has come, before it is answered.
class FakeBrowser {
 public:
  explicit FakeBrowser(const QString& service, const std::function<void(const QString& item)>& beforeAnswer = {})
      : listener_(service, beforeAnswer) {}
  QStringList heard() {
    return listener_.call([](Listener& l) { return l.heard; });
  }

 private:
  struct Listener {
    QLocalServer server;
    QStringList heard;
    std::function<void(const QString&)> beforeAnswer;

    Listener(const QString& service, const std::function<void(const QString&)>& before) : beforeAnswer(before) {
      EXPECT_TRUE(platform::prepareDdeFolder());
      EXPECT_TRUE(server.listen(platform::ddeSocketPath(service))) << server.errorString().toStdString();
      QObject::connect(&server, &QLocalServer::newConnection, [this] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
          auto answer = [this, socket] {
            while (socket->canReadLine()) {
              const QJsonObject m = QJsonDocument::fromJson(socket->readLine()).object();
              const QString op = m.value("op").toString();
              const QString name = m.value(op == "connect" ? "topic" : "item").toString();
              heard << op + ' ' + name;
              QJsonObject reply{{"ok", true}};
              if (op == "request") {
                if (beforeAnswer) beforeAnswer(name);
                reply.insert("data", "");
              }
              socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
            }
          };
          QObject::connect(socket, &QLocalSocket::readyRead, socket, answer);
          answer();
        }
      });
    }
  };
  platform::testing::Apart<Listener> listener_;
};

class ArvoltBrowser : public testing::ArvoltTest {
 protected:
  void TearDown() override {
    ArvoltTest::TearDown();
    QDir::setCurrent(folder_);
  }

  // A document open in an editor window, with text typed since it was saved.
  TEditForm* changedDocument(const QString& path, const QByteArray& saved = "<p>saved</p>") {
    TEditForm* e = open(scratchFile(path, saved));
    EXPECT_NE(e, nullptr);
    if (e) typeInto(e, "<p>typed</p>");
    return e;
  }

  // The browsers' settings, set in the Properties dialog: the program and DDE of a browser (1 or 2),
  // and the temporary preview file.
  struct Browsers {
    int number = 1;
    QString program;
    bool dde = false;
    bool temp = true;
  };
  void setBrowser(const Browsers& b) {
    testing::properties(frame, [&](QDialog& d) {
      const char* box = b.number == 1 ? "BrowserE" : "BrowserE2";
      control<QLineEdit>(&d, box)->setText(b.program);
      control<QCheckBox>(&d, b.number == 1 ? "UseDDECB" : "UseDDECB2")->setChecked(b.dde);
      control<QCheckBox>(&d, "TempCB")->setChecked(b.temp);
      testing::pressDefault(d);
    });
  }
  // The settings file as the program writes it at its end.
  QString savedSetting(const char* section, const char* key) {
    stop();
    return platform::IniFile(SettingsIniPath()).readString(section, key);
  }

 private:
  const QString folder_ = QDir::currentPath();
};

TEST_F(ArvoltBrowser, StartsTheBrowserWithThePreviewFileAsOneArgument) {
  TEditForm* e = changedDocument("my site/my page.htm");
  setBrowser({1, "/opt/web browser/browse", false});
  platform::testing::press(Qt::Key_F5);

  const QString site = folders().scratch + "/my site";
  const QString temp = site + "/arvotmp.htm";
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, "/opt/web browser/browse");
  EXPECT_EQ(script().launches[0].arguments, QStringList{temp});
  EXPECT_EQ(QDir::currentPath(), site);
  // The browser sees the text as typed; the document is neither saved nor marked unchanged.
  EXPECT_EQ(readFile(temp), "<p>typed</p><p>saved</p>");
  EXPECT_EQ(readFile(site + "/my page.htm"), "<p>saved</p>");
  EXPECT_TRUE(e->IsModified());
}

TEST_F(ArvoltBrowser, AnEmptyBrowserPathStartsNothingAndSaysSo) {
  changedDocument("a.htm");
  for (bool dde : {false, true}) {
    setBrowser({1, "", dde});
    script().cancelFileDialog();
    script().answer("No program is set for external browser 1: nothing was started.");
    click("Refresh Ext Browser 1");
    EXPECT_TRUE(script().finished()) << dde;
    EXPECT_TRUE(script().launches.isEmpty()) << dde;
    EXPECT_FALSE(QFileInfo::exists(folders().scratch + "/arvotmp.htm")) << dde;
  }
  EXPECT_EQ(savedSetting("ExtBrowser", "Browser"), "");
  ASSERT_EQ(script().fileDialogs.size(), 3);  // the document's, then the browser's twice
  const platform::FileDialog& chooser = script().fileDialogs[1];
  EXPECT_EQ(chooser.title, "Select Internet Browser");
  // The programs first (the ".exe" entry lists them by their execute bit), then every file.
  EXPECT_EQ(chooser.filter, "Executable (*.exe)|*.exe|All Files (*.*)|*.*");
  EXPECT_EQ(chooser.filterIndex, 1);
  EXPECT_EQ(chooser.initialDir, "/usr/bin");
}

TEST_F(ArvoltBrowser, TheChosenBrowserIsKeptInTheSettings) {
  changedDocument("a.htm");
  setBrowser({2, "", false});
  script().chooseFile("/usr/local/bin/other browser");
  platform::testing::press(Qt::Key_F6);
  click("Refresh Ext Browser 2");  // asks no more
  ASSERT_EQ(script().launches.size(), 2);
  for (const auto& launch : script().launches) {
    EXPECT_EQ(launch.program, "/usr/local/bin/other browser");
    EXPECT_EQ(launch.arguments, QStringList{folders().scratch + "/arvotmp.htm"});
  }
  // The Properties dialog shows the choice.
  testing::properties(frame, [](QDialog& d) {
    EXPECT_EQ(control<QLineEdit>(&d, "BrowserE2")->text(), "/usr/local/bin/other browser");
    EXPECT_EQ(control<QLineEdit>(&d, "BrowserE")->text(), "");
    testing::pressCancel(d);
  });
  EXPECT_EQ(savedSetting("ExtBrowser", "Browser2"), "/usr/local/bin/other browser");
}

TEST_F(ArvoltBrowser, WithoutTheTemporaryFileTheDocumentIsSavedOnceAndKeepsItsBackup) {
  // Saving twice would leave the backup holding the version just saved.
  for (bool dde : {false, true}) {
    script().launches.clear();
    const QString name = dde ? "dde.htm" : "run.htm";
    TEditForm* e = changedDocument(name, "<p>before</p>");
    setBrowser({1, "/usr/bin/browser", dde, false});
    choose({"File", "Refresh Ext Viewer 1"});
    const QString doc = folders().scratch + '/' + name;
    ASSERT_EQ(script().launches.size(), 1) << dde;
    EXPECT_EQ(script().launches[0].arguments, QStringList{doc});
    EXPECT_EQ(readFile(doc), "<p>typed</p><p>before</p>");
    EXPECT_EQ(readFile(QString(doc).replace(".htm", ".BAK")), "<p>before</p>");
    EXPECT_FALSE(e->IsModified());
    EXPECT_FALSE(QFileInfo::exists(folders().scratch + "/arvotmp.htm"));
  }
}

TEST_F(ArvoltBrowser, ANewDocumentIsPreviewedFromTheCurrentFolder) {
  const QString work = folders().scratch + "/work";
  QDir().mkpath(work);
  QDir::setCurrent(work);
  TEditForm* e = newDocument();
  ASSERT_NE(e, nullptr);
  setBrowser({1, "/usr/bin/browser", false});
  choose({"File", "Refresh Ext Viewer 1"});
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{work + "/arvotmp.htm"});
  EXPECT_EQ(readFile(work + "/arvotmp.htm"), testing::text(e).toLatin1());
  EXPECT_EQ(e->Caption(), "Untitled");
}

TEST_F(ArvoltBrowser, EachBrowserFollowsItsOwnDdeSetting) {
  changedDocument("a.htm");
  setBrowser({1, "/usr/bin/one", true});
  setBrowser({2, "/usr/bin/two", false});
  FakeBrowser one("one"), two("two");
  click("Refresh Ext Browser 2");  // started, not asked by DDE
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, "/usr/bin/two");
  EXPECT_TRUE(two.heard().isEmpty());
  EXPECT_TRUE(one.heard().isEmpty());
}

TEST_F(ArvoltBrowser, ARunningBrowserIsAskedByDdeToShowThePreviewAndComeForward) {
  changedDocument("site dir/a.htm");
  setBrowser({1, "/opt/tools/FakeBrowser.bin", true});  // service "FakeBrowser"
  FakeBrowser browser("fakebrowser");
  choose({"File", "Refresh Ext Viewer 1"});
  const QString temp = folders().scratch + "/site dir/arvotmp.htm";
  EXPECT_TRUE(script().launches.isEmpty());
  EXPECT_EQ(browser.heard(), QStringList({"connect WWW_OpenURL", "request file://" + temp + ",,-1,1,,,",
                                          "connect WWW_Activate", "request 0xFFFFFFFF"}));
  EXPECT_EQ(readFile(temp), "<p>typed</p><p>saved</p>");
}

// While the program waits for the browser's answer, nothing else of it runs: another program's CLOSE of
// the page, sent meanwhile, is carried out and answered once the preview has ended, and a timer of the
// program that is due does not fire before that either.
TEST_F(ArvoltBrowser, WhileTheBrowserIsAskedNothingElseOfTheProgramRuns) {
  const QString doc = scratchFile("site/a.htm", "<p>a</p>");
  ASSERT_NE(open(doc), nullptr);
  setBrowser({1, "/opt/tools/SlowBrowser.bin", true});  // service "SlowBrowser"
  platform::testing::PlainDdeConversation other(programServiceName(platform::programFileName()), "av_files");
  ASSERT_TRUE(other.isOpen());
  std::atomic<bool> fired = false, firedDuringPreview = false, closeAnsweredDuringPreview = false;
  FakeBrowser browser("slowbrowser", [&](const QString& item) {
    if (item == "0xFFFFFFFF") {  // the preview's last step: it has not ended yet
      firedDuringPreview = fired.load();
      closeAnsweredDuringPreview = other.answerWaiting();
      return;
    }
    other.send({{"op", "poke"}, {"item", "av_command"}, {"data", "CLOSE," + doc}});
  });
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] { fired = true; });
  timer.start(0);
  platform::testing::press(Qt::Key_F5);

  EXPECT_EQ(browser.heard(),
            QStringList({"connect WWW_OpenURL", "request file://" + folders().scratch + "/site/arvotmp.htm,,-1,1,,,",
                         "connect WWW_Activate", "request 0xFFFFFFFF"}));
  EXPECT_FALSE(firedDuringPreview);
  EXPECT_FALSE(closeAnsweredDuringPreview);
  EXPECT_TRUE(platform::testing::waitUntil([&] { return fired.load(); }));
  EXPECT_EQ(other.answer(), QJsonObject({{"ok", true}}));
  other.send({{"op", "request"}, {"item", "av_command"}});
  EXPECT_EQ(other.answer(), QJsonObject({{"ok", true}, {"data", "TRUE"}}));
  platform::testing::processEvents();
  EXPECT_EQ(editorOf(doc), nullptr);
  other.send({{"op", "poke"}, {"item", "av_command"}, {"data", "LIST"}});
  EXPECT_EQ(other.answer(), QJsonObject({{"ok", true}}));
  other.send({{"op", "request"}, {"item", "av_command"}});
  EXPECT_EQ(other.answer(), QJsonObject({{"ok", true}, {"data", ""}}));
}

// The program set as its own browser, with DDE: its own command server cannot answer while the program waits
// for the answer, so the conversation is refused at once (no wait for its time-outs) and the program is
// started with the preview file, as a browser that does not answer by DDE.
TEST_F(ArvoltBrowser, ThisProgramAsItsOwnBrowserIsStartedWithThePreviewFileAtOnce) {
  changedDocument("a.htm");
  setBrowser({1, platform::programFileName(), true});
  QElapsedTimer clock;
  clock.start();
  choose({"File", "Refresh Ext Viewer 1"});
  EXPECT_LT(clock.elapsed(), 5000) << "waited for its own answer";
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, platform::programFileName());
  EXPECT_EQ(script().launches[0].arguments, QStringList{folders().scratch + "/arvotmp.htm"});
}

TEST_F(ArvoltBrowser, ABrowserThatDoesNotAnswerByDdeIsStartedWithThePreviewFile) {
  changedDocument("a.htm");
  setBrowser({1, "/usr/bin/quiet-browser", true});
  choose({"File", "Refresh Ext Viewer 1"});
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, "/usr/bin/quiet-browser");
  EXPECT_EQ(script().launches[0].arguments, QStringList{folders().scratch + "/arvotmp.htm"});
}

TEST_F(ArvoltBrowser, ABrowserThatCannotStartIsReported) {
  changedDocument("a.htm");
  setBrowser({1, "/nowhere/browser", false});
  script().launchSucceeds = false;
  script().answer("The test refused to start \"/nowhere/browser\".");
  choose({"File", "Refresh Ext Viewer 1"});
  EXPECT_EQ(script().launches.size(), 1);
}

TEST_F(ArvoltBrowser, APreviewFileThatCannotBeWrittenStartsNothing) {
  TEditForm* e = changedDocument("a.htm");
  const QString temp = folders().scratch + "/arvotmp.htm";
  const QString message =
      platform::exceptionMessage(platform::Exception(QStringLiteral("Cannot create file %1. File too large").arg(temp)));
  FakeBrowser browser("browser");
  platform::testing::runInChild([&] {
    for (bool dde : {false, true}) {
      setBrowser({1, "/usr/bin/browser", dde});
      platform::testing::limitFileSize(1);
      script().answer(message);
      choose({"File", "Refresh Ext Viewer 1"});
      EXPECT_TRUE(script().finished()) << dde;
    }
    EXPECT_TRUE(script().launches.isEmpty());
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_TRUE(e->IsModified());
  });
  EXPECT_TRUE(browser.heard().isEmpty());
}

// Without an editor window, or with the preview active, the browser commands start nothing.
TEST_F(ArvoltBrowser, BrowserCommandsNeedAnEditorWindow) {
  setBrowser({1, "/usr/bin/browser", false});
  setBrowser({2, "/usr/bin/browser", false});
  activate();
  platform::testing::press(Qt::Key_F5);
  platform::testing::press(Qt::Key_F6);
  EXPECT_FALSE(tool("BrowserBtn2")->isEnabled());
  changedDocument("a.htm");
  script().chooseFile(scratchFile("shown.htm", "<p>shown</p>"));
  choose({"Browser", "Open..."});
  platform::testing::processEvents();
  ASSERT_EQ(active(), nullptr);
  platform::testing::press(Qt::Key_F5);
  platform::testing::press(Qt::Key_F6);
  EXPECT_FALSE(tool("BrowserBtn")->isEnabled());
  EXPECT_TRUE(script().launches.isEmpty());
  focus(editors().value(0));
  platform::testing::press(Qt::Key_F5);
  EXPECT_EQ(script().launches.size(), 1);
}

}  // namespace
}  // namespace arvolt32
