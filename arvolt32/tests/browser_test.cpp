// Previews in the two external browsers of the settings: the preview file, the browser conversation by
// DDE, and the browser started with the preview file as its one argument.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "app/Settings.h"
#include "fixture.h"
#include "platform/dde.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/testing/faults.h"
#include "platform/testing/script.h"
#include "platform/textfile.h"
#include "platform/tledit.h"
#include "ui_Av2_main.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::readFile;
using platform::testing::scratchFile;
using platform::testing::script;

// A browser that answers the DDE conversation of the previews: it hears each message ("connect TOPIC",
// "request ITEM") and answers every one.
class FakeBrowser {
 public:
  explicit FakeBrowser(const QString& service) {
    EXPECT_TRUE(platform::prepareDdeFolder());
    EXPECT_TRUE(server_.listen(platform::ddeSocketPath(service))) << server_.errorString().toStdString();
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
      while (QLocalSocket* socket = server_.nextPendingConnection()) {
        auto answer = [this, socket] {
          while (socket->canReadLine()) {
            const QJsonObject m = QJsonDocument::fromJson(socket->readLine()).object();
            const QString op = m.value("op").toString();
            heard << op + ' ' + m.value(op == "connect" ? "topic" : "item").toString();
            QJsonObject reply{{"ok", true}};
            if (op == "request") reply.insert("data", "");
            socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
          }
        };
        QObject::connect(socket, &QLocalSocket::readyRead, socket, answer);
        answer();
      }
    });
  }
  QStringList heard;

 private:
  QLocalServer server_;
};

class ArvoltBrowser : public testing::FrameTest {
 protected:
  void TearDown() override {
    FrameTest::TearDown();
    QDir::setCurrent(folder_);
  }

  // A document open in an editor window, with text typed since it was saved.
  TEditForm* changedDocument(const QString& path, const QByteArray& saved = "<p>saved</p>") {
    TEditForm* e = frame->OpenFile(scratchFile(path, saved));
    EXPECT_NE(e, nullptr);
    if (e) e->InsertText("<p>typed</p>");
    return e;
  }

  TSettings& settings() { return *frame->FSettings; }

 private:
  const QString folder_ = QDir::currentPath();
};

TEST_F(ArvoltBrowser, StartsTheBrowserWithThePreviewFileAsOneArgument) {
  TEditForm* e = changedDocument("my site/my page.htm");
  settings().UseDDE = false;
  settings().Browser = "/opt/web browser/browse";
  frame->ui->cmdRefreshExtViewer1->trigger();  // F5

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
    settings().UseDDE = dde;
    script().cancelFileDialog();
    script().answer("No program is set for external browser 1: nothing was started.");
    frame->ui->BrowserBtn2->trigger();
    EXPECT_TRUE(script().finished()) << dde;
    EXPECT_TRUE(script().launches.isEmpty()) << dde;
    EXPECT_FALSE(QFileInfo::exists(folders().scratch + "/arvotmp.htm")) << dde;
    EXPECT_TRUE(settings().Browser.isEmpty());
  }
  ASSERT_EQ(script().fileDialogs.size(), 2);
  const platform::FileDialog& chooser = script().fileDialogs[0];
  EXPECT_EQ(chooser.title, "Select Internet Browser");
  // The programs first (the ".exe" entry lists them by their execute bit), then every file.
  EXPECT_EQ(chooser.filter, "Executable (*.exe)|*.exe|All Files (*.*)|*.*");
  EXPECT_EQ(chooser.filterIndex, 1);
  EXPECT_EQ(chooser.initialDir, "/usr/bin");
}

TEST_F(ArvoltBrowser, TheChosenBrowserIsKeptInTheSettings) {
  changedDocument("a.htm");
  settings().UseDDE2 = false;
  script().chooseFile("/usr/local/bin/other browser");
  frame->ui->cmdRefreshExtViewer2->trigger();  // F6
  frame->ui->BrowserBtn->trigger();            // asks no more
  ASSERT_EQ(script().launches.size(), 2);
  for (const auto& launch : script().launches) {
    EXPECT_EQ(launch.program, "/usr/local/bin/other browser");
    EXPECT_EQ(launch.arguments, QStringList{folders().scratch + "/arvotmp.htm"});
  }
  EXPECT_EQ(settings().Browser2, "/usr/local/bin/other browser");
  EXPECT_TRUE(settings().Browser.isEmpty());
  frame->ActiveEditor()->LEdit()->setModified(false);
  ASSERT_TRUE(frame->close());
  EXPECT_EQ(platform::IniFile(SettingsIniPath()).readString("ExtBrowser", "Browser2"), "/usr/local/bin/other browser");
}

TEST_F(ArvoltBrowser, WithoutTheTemporaryFileTheDocumentIsSavedOnceAndKeepsItsBackup) {
  // Saving twice would leave the backup holding the version just saved.
  for (bool dde : {false, true}) {
    script().launches.clear();
    const QString name = dde ? "dde.htm" : "run.htm";
    TEditForm* e = changedDocument(name, "<p>before</p>");
    settings().Temp = false;
    settings().UseDDE = dde;
    settings().Browser = "/usr/bin/browser";
    frame->ui->cmdRefreshExtViewer1->trigger();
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
  TEditForm* e = frame->NewFile();
  ASSERT_NE(e, nullptr);
  settings().UseDDE = false;
  settings().Browser = "/usr/bin/browser";
  frame->ui->cmdRefreshExtViewer1->trigger();
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{work + "/arvotmp.htm"});
  EXPECT_EQ(readFile(work + "/arvotmp.htm"), e->LEdit()->Text().toLatin1());
  EXPECT_TRUE(e->FileName.isEmpty());
}

TEST_F(ArvoltBrowser, EachBrowserFollowsItsOwnDdeSetting) {
  changedDocument("a.htm");
  settings().UseDDE = true;
  settings().UseDDE2 = false;
  settings().Browser = "/usr/bin/one";
  settings().Browser2 = "/usr/bin/two";
  FakeBrowser one("one"), two("two");
  frame->ui->BrowserBtn->trigger();  // browser 2: started, not asked by DDE
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, "/usr/bin/two");
  EXPECT_TRUE(two.heard.isEmpty());
  EXPECT_TRUE(one.heard.isEmpty());
}

TEST_F(ArvoltBrowser, ARunningBrowserIsAskedByDdeToShowThePreviewAndComeForward) {
  changedDocument("site dir/a.htm");
  settings().UseDDE = true;
  settings().Browser = "/opt/tools/FakeBrowser.bin";  // service "FakeBrowser"
  FakeBrowser browser("fakebrowser");
  frame->ui->cmdRefreshExtViewer1->trigger();
  const QString temp = folders().scratch + "/site dir/arvotmp.htm";
  EXPECT_TRUE(script().launches.isEmpty());
  EXPECT_EQ(browser.heard, QStringList({"connect WWW_OpenURL", "request file://" + temp + ",,-1,1,,,",
                                        "connect WWW_Activate", "request 0xFFFFFFFF"}));
  EXPECT_EQ(readFile(temp), "<p>typed</p><p>saved</p>");
}

TEST_F(ArvoltBrowser, ABrowserThatDoesNotAnswerByDdeIsStartedWithThePreviewFile) {
  changedDocument("a.htm");
  settings().UseDDE = true;
  settings().Browser = "/usr/bin/quiet-browser";
  frame->ui->cmdRefreshExtViewer1->trigger();
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, "/usr/bin/quiet-browser");
  EXPECT_EQ(script().launches[0].arguments, QStringList{folders().scratch + "/arvotmp.htm"});
}

TEST_F(ArvoltBrowser, ABrowserThatCannotStartIsReported) {
  changedDocument("a.htm");
  settings().UseDDE = false;
  settings().Browser = "/nowhere/browser";
  script().launchSucceeds = false;
  script().answer("The test refused to start \"/nowhere/browser\".");
  frame->ui->cmdRefreshExtViewer1->trigger();
  EXPECT_EQ(script().launches.size(), 1);
}

TEST_F(ArvoltBrowser, APreviewFileThatCannotBeWrittenStartsNothing) {
  TEditForm* e = changedDocument("a.htm");
  const QString temp = folders().scratch + "/arvotmp.htm";
  const QString message =
      platform::exceptionMessage(platform::Exception(QStringLiteral("Cannot create file %1. File too large").arg(temp)));
  settings().Browser = "/usr/bin/browser";
  FakeBrowser browser("browser");
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(1);
    for (bool dde : {false, true}) {
      settings().UseDDE = dde;
      script().answer(message);
      frame->ui->cmdRefreshExtViewer1->trigger();
      EXPECT_TRUE(script().finished()) << dde;
    }
    EXPECT_TRUE(script().launches.isEmpty());
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_TRUE(e->IsModified());
  });
  EXPECT_TRUE(browser.heard.isEmpty());
}

TEST_F(ArvoltBrowser, BrowserCommandsNeedAnEditorWindow) {
  settings().Browser = "/usr/bin/browser";
  settings().UseDDE = false;
  frame->UpdateBrowser(1);
  frame->UpdateBrowser(3);
  changedDocument("a.htm");
  frame->UpdateBrowser(0);
  frame->UpdateBrowser(3);
  EXPECT_TRUE(script().launches.isEmpty());
  frame->UpdateBrowser(1);
  EXPECT_EQ(script().launches.size(), 1);
}

}  // namespace
}  // namespace arvolt32
