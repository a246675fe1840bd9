// The command server: a client of the user's own drives the running program through the DDE service named
// after the program file, topic "av_files", item "av_command".

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTimer>
#include <sys/stat.h>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "fixture.h"
#include "platform/app.h"
#include "platform/dde.h"
#include "platform/testing/process.h"
#include "platform/testing/faults.h"
#include "platform/testing/script.h"
#include "platform/textfile.h"
#include "platform/tledit.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::scratchFile;
using platform::testing::script;

const QString kItem = QStringLiteral("av_command");

QString serviceOfThisProgram() { return programServiceName(platform::programFileName()); }

class ArvoltServer : public testing::ArvoltTest {
 protected:
  void SetUp() override {
    ArvoltTest::SetUp();
    ASSERT_TRUE(client.open(serviceOfThisProgram(), QStringLiteral("av_files"))) << client.errorString().toStdString();
  }

  // Pokes a command line and reads the answer, as a client does.
  QString command(const QString& line) {
    EXPECT_TRUE(client.poke(kItem, line)) << client.errorString().toStdString();
    return client.request(kItem).value_or(QStringLiteral("<no answer>"));
  }


  platform::DdeClientConv client;
};

TEST(ArvoltServerName, IsTheProgramFileNameUpToItsFirstDot) {
  const struct {
    const char* file;
    const char* service;
  } cases[] = {
      {"arvolt32", "arvolt32"},
      {"arvolt32.exe", "arvolt32"},
      {"/usr/local/bin/arvolt32", "arvolt32"},
      {"C:/Program Files/Arvolt/ARVOLT32.EXE", "ARVOLT32"},
      {"/opt/x.y/arvolt32.bin.old", "arvolt32"},
  };
  for (const auto& c : cases) EXPECT_EQ(programServiceName(c.file), c.service) << c.file;
}

TEST(ArvoltServerName, NextFieldSplitsAtTheFirstSeparator) {
  const struct {
    const char* text;
    const char* field;
    const char* rest;
  } cases[] = {
      {"OPEN,/a/b.htm", "OPEN", "/a/b.htm"},
      {"INSERT,a,b", "INSERT", "a,b"},
      {"LIST", "LIST", ""},
      {",x", "", "x"},
      {"x,", "x", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    QString text = c.text, field;
    NextField(text, QStringLiteral(","), field);
    EXPECT_EQ(field, c.field) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

TEST_F(ArvoltServer, OpensListsInsertsSelectsSavesAndCloses) {
  const QString doc = scratchFile("my site/page one.htm", "<p>x</p>\r\n<p>second</p>\r\n");
  EXPECT_EQ(client.request(kItem), "Awaiting Commands ");
  EXPECT_EQ(command("OPEN," + doc), "TRUE");
  TEditForm* e = editorOf(doc);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(active(), e);
  EXPECT_EQ(command("LIST"), doc + ",0");
  EXPECT_EQ(command("ISMODIFIED," + doc), "FALSE");

  // Further commas belong to the inserted text.
  EXPECT_EQ(command("INSERT,a,b"), "TRUE");
  EXPECT_EQ(testing::edit(e)->Text(), "a,b<p>x</p>\r\n<p>second</p>\r\n");
  EXPECT_EQ(command("LIST"), doc + ",1");
  EXPECT_EQ(command("ISMODIFIED," + doc), "TRUE");

  // Three numbers are one too few: nothing is selected.
  EXPECT_EQ(command("HIGHLIGHT,2,1,2"), "FALSE");
  EXPECT_EQ(testing::edit(e)->SelLength(), 0);
  EXPECT_EQ(command("HIGHLIGHT,2,1,2,4"), "TRUE");
  EXPECT_EQ(testing::edit(e)->SelTextBlock().value_or(QString()), "p>s");
  EXPECT_EQ(command("INSERT,P>S"), "TRUE");
  EXPECT_EQ(testing::edit(e)->LineText(2), "<P>Second</p>");

  EXPECT_EQ(command("SAVE," + doc), "TRUE");
  EXPECT_EQ(readFile(doc), "a,b<p>x</p>\r\n<P>Second</p>\r\n");
  EXPECT_EQ(command("ISMODIFIED," + doc), "FALSE");
  EXPECT_EQ(command("CLOSE," + doc), "TRUE");
  processEvents();
  EXPECT_TRUE(editors().isEmpty());
  EXPECT_EQ(command("LIST"), "");
}

TEST_F(ArvoltServer, CommandLinesAsTheyCome) {
  const QString doc = scratchFile("a.htm", "<p>a</p>");
  const QString other = scratchFile("b.htm", "<p>b</p>");
  struct Case {
    QString line;
    QString answer;
    QString message;  // the message the command shows, if any
  };
  const Case cases[] = {
      {"open," + doc, "TRUE", ""},  // command words in any case
      {"List", doc + ",0", ""},
      {" LIST", " LIST", "DDE Command Not recognised ! \r\n LIST"},  // a leading blank is part of the word
      {"FOO,1\r\nLIST", "FOO,1\r\nLIST", "DDE Command Not recognised ! \r\nFOO,1"},
      {"", "", "DDE Command Not recognised ! \r\n"},
      {"LIST\r\nOPEN," + other, doc + ",0", ""},  // only the first line is carried out
      {"OPEN," + folders().scratch + "/missing.htm", "FALSE", ""},
      {"OPEN," + folders().scratch, "FALSE", ""},  // a folder is no document
      {"OPEN,", "FALSE", ""},
      {"SAVE," + doc.toUpper(), "FALSE", ""},  // file names compare exactly
      {"ISMODIFIED," + other, "FALSE", ""},
      {"CLOSE," + other, "FALSE", ""},
      {"HIGHLIGHT,1,x,1,2", "FALSE", ""},
      {"HIGHLIGHT,1,0,1,3,junk", "TRUE", ""},
  };
  for (const Case& c : cases) {
    if (!c.message.isEmpty()) script().answer(c.message);
    EXPECT_EQ(command(c.line), c.answer) << c.line.toStdString();
    EXPECT_TRUE(script().finished()) << c.line.toStdString();
  }
  EXPECT_EQ(editors().size(), 1);
}

TEST_F(ArvoltServer, WithoutAnEditorWindowHighlightAndInsertAnswerFalse) {
  EXPECT_EQ(command("INSERT,text"), "FALSE");
  EXPECT_EQ(command("HIGHLIGHT,1,0,1,1"), "FALSE");
  EXPECT_EQ(command("LIST"), "");
}

TEST_F(ArvoltServer, ListNamesEveryEditorWindowFrontFirst) {
  TEditForm* untitled = newDocument();
  ASSERT_NE(untitled, nullptr);
  typeInto(untitled, "x");
  const QString doc = scratchFile("named.htm", "<p>n</p>");
  EXPECT_EQ(command("OPEN," + doc), "TRUE");
  EXPECT_EQ(command("LIST"), doc + ",0\r\n,1");
}

TEST_F(ArvoltServer, SaveAnswersTrueOnlyWhenTheDocumentWasWritten) {
  const QString doc = scratchFile("a.htm", "<p>old</p>");
  EXPECT_EQ(command("OPEN," + doc), "TRUE");
  TEditForm* e = editorOf(doc);
  typeInto(e, "new");

  // The disk refuses the write: the document stays changed and the client hears FALSE.
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4);
    script().answer(QStringLiteral("Cannot save file %1.\nFile too large").arg(doc));
    EXPECT_EQ(command("SAVE," + doc), "FALSE");
    EXPECT_EQ(readFile(doc), "<p>old</p>");
    EXPECT_TRUE(e->IsModified());
  });
  EXPECT_EQ(readFile(doc), "<p>old</p>");

  // An untitled document (an empty name finds it) whose Save As is cancelled is not saved either.
  newDocument();
  script().cancelFileDialog();
  EXPECT_EQ(command("SAVE,"), "FALSE");

  EXPECT_EQ(command("SAVE," + doc), "TRUE");
  EXPECT_EQ(readFile(doc), "new<p>old</p>");
}

TEST_F(ArvoltServer, CloseAnswersTrueOnlyWhenTheWindowClosed) {
  const QString doc = scratchFile("a.htm", "<p>a</p>");
  EXPECT_EQ(command("OPEN," + doc), "TRUE");
  typeInto(editorOf(doc), "changed ");
  const QString question = "Save Changes to '" + doc + "'?";

  script().answer(question, platform::mrCancel);
  EXPECT_EQ(command("CLOSE," + doc), "FALSE");
  processEvents();
  EXPECT_NE(editorOf(doc), nullptr);

  script().answer(question, platform::mrNo);
  EXPECT_EQ(command("CLOSE," + doc), "TRUE");
  processEvents();
  EXPECT_EQ(editorOf(doc), nullptr);
  EXPECT_EQ(readFile(doc), "<p>a</p>");
}

TEST_F(ArvoltServer, OpenOfAnOpenChangedDocumentAsksBeforeReloading) {
  const QString doc = scratchFile("a.htm", "<p>disk</p>");
  EXPECT_EQ(command("OPEN," + doc), "TRUE");
  typeInto(editorOf(doc), "typed");
  script().answer("Selected File is already open do you want to reload from disk ?", platform::mrCancel);
  EXPECT_EQ(command("OPEN," + doc), "TRUE");
  EXPECT_EQ(editors().size(), 1);
  EXPECT_EQ(testing::edit(editorOf(doc))->Text(), "typed<p>disk</p>");
}

// The built command-line client against the program's server in this process: the test runs the event
// loop while the tool waits for its answers.
platform::testing::ToolRun runDdeclient(const QStringList& arguments) {
  return platform::testing::runTool(QStringLiteral(DDECLIENT_PATH), arguments);
}

TEST(ArvoltServerTool, TheCommandLineClientDrivesTheProgram) {
  auto frame = testing::startArvolt();
  ASSERT_NE(frame, nullptr);
  const QString doc = scratchFile("tool dir/ä page.htm", "<p>t</p>");
  const QString s = serviceOfThisProgram().toUpper(), t = "av_files", i = "av_command";
  const struct {
    QStringList args;
    QString out;
  } steps[] = {
      {{s, t, "request", i}, "Awaiting Commands \n"},
      {{s, t, "poke", i, "OPEN," + doc}, ""},
      {{s, t, "request", i}, "TRUE\n"},
      {{s, t, "poke", i, "INSERT,a,b"}, ""},
      {{s, t, "poke", i, "LIST"}, ""},
      {{s, t, "request", i}, doc + ",1\n"},
      {{s, t, "poke", i, "HIGHLIGHT,1,2,3"}, ""},
      {{s, t, "request", i}, "FALSE\n"},
  };
  for (const auto& step : steps) {
    const auto run = runDdeclient(step.args);
    EXPECT_EQ(run.exitCode, 0) << step.args.join(' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_EQ(run.out, step.out) << step.args.join(' ').toStdString();
  }
  const QList<TEditForm*> editors = testing::editorsOf(frame.get());
  ASSERT_EQ(editors.size(), 1);
  EXPECT_EQ(testing::text(editors[0]), "a,b<p>t</p>");
  testing::edit(editors[0])->setModified(false);
}

int fileMode(const QString& path) {
  struct stat st;
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return int(st.st_mode & 07777);
}

TEST(ArvoltServerFolder, TheSocketFolderLetsInTheUserAlone) {
  {
    auto frame = testing::startArvolt();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(fileMode(platform::ddeFolder()), 0700);
    EXPECT_TRUE(QFileInfo(platform::ddeSocketPath(serviceOfThisProgram())).exists());
    EXPECT_TRUE(frame->close());
    // The service ends with the program.
    EXPECT_FALSE(QFileInfo::exists(platform::ddeSocketPath(serviceOfThisProgram())));
  }
  // A folder others may enter is not used: the program starts, but offers no service there.
  ASSERT_TRUE(QFile::setPermissions(platform::ddeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                               QFile::ReadGroup | QFile::ExeGroup |
                                                               QFile::ReadOther | QFile::ExeOther));
  auto frame = testing::startArvolt();
  ASSERT_NE(frame, nullptr);
  platform::DdeClientConv client;
  EXPECT_FALSE(client.open(serviceOfThisProgram(), "av_files"));
  EXPECT_TRUE(client.errorString().contains("open to other users")) << client.errorString().toStdString();
}

}  // namespace
}  // namespace arvolt32
