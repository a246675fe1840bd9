// The command server: a client of the user's own drives the running program through the DDE service named
// after the program file, topic "av_files", item "av_command".

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sys/stat.h>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/HTagDef.h"
#include "app/PaintBox.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/base/app.h"
#include "platform/controls/tledit.h"
#include "platform/files/textfile.h"
#include "platform/ipc/dde.h"
#include "testing/faults.h"
#include "testing/peers.h"
#include "testing/process.h"
#include "testing/preview.h"
#include "testing/script.h"
#include "testing/windowcheck.h"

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

  // Another program's conversation, in a thread of its own: the program's server answers from this
  // thread's event loop while the client waits.
  platform::testing::DdePeer client;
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

  // The disk refuses the write: the document stays changed and the client hears FALSE. (The child process
  // has a client of its own: the thread of the fixture's is not in it.)
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4);
    script().answer(QStringLiteral("Cannot save file %1.\nFile too large").arg(doc));
    platform::testing::DdePeer inChild;
    ASSERT_TRUE(inChild.open(serviceOfThisProgram(), "av_files")) << inChild.errorString().toStdString();
    EXPECT_TRUE(inChild.poke(kItem, "SAVE," + doc)) << inChild.errorString().toStdString();
    EXPECT_EQ(inChild.request(kItem), "FALSE");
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

// The user's ways to a dialog of a page, and what the user does in it.
class ArvoltServerDialogs : public ArvoltServer {
 protected:
  // A double click with the mouse between two characters of a tag's name.
  void doubleClick(TEditForm* e, int line, int pos) {
    testing::select(e, line, pos, line, pos);
    platform::TLEdit* l = testing::edit(e);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->cursorRect().center());
    processEvents();
  }
  // A tool button of the frame clicked, and an item of the menu it drops down chosen.
  void fromToolButton(const QString& button, const QString& item) {
    activate();
    ASSERT_TRUE(click(button)) << button.toStdString();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << button.toStdString();
    EXPECT_TRUE(platform::testing::chooseFromMenu(menu, item)) << item.toStdString();
  }
  // A click on the row of the palette's first page (DOC, shown at start) named `name`.
  void clickPaletteRow(const QString& name) {
    TObjectlist shipped;
    shipped.LoadFromFile(testing::dataFile("arvolt.dat"));
    QStringList names;
    for (int i = 0; i < shipped.Count(); ++i)
      if (shipped.Items(i)->Group == 0) names << shipped.Items(i)->Name;
    const int row = int(names.indexOf(name));
    ASSERT_GE(row, 0) << name.toStdString();
    auto* rows = platform::testing::control<TPaintBox>(frame, "PaintBox1");
    const int height = rows->height() / int(names.size());
    QTest::mouseClick(rows, Qt::LeftButton, {}, QPoint(5, row * height + height / 2));
    processEvents();
  }
};

// The command server is served while a dialog waits for the user. A dialog of a page keeps its page: the
// page is neither closed nor written into from outside meanwhile, and gets exactly what the dialog gives.
// The frame wizard belongs to no page: its frameset goes into a new one, whatever happened to the others.
TEST_F(ArvoltServerDialogs, APageWithADialogOpenStaysAndGetsTheDialogsResult) {
  struct Case {
    const char* how;
    QByteArray text;
    int line, pos;                         // the caret
    const char* dialog;                    // the dialog's name
    std::function<void(QDialog&)> answer;  // the user's change in it, and OK
    std::function<void()> opens;           // the user's way to it
    QString result;                        // the page afterwards
  };
  const auto ok = [](testing::DialogEdit edit) {
    return [edit](QDialog& d) {
      edit(d);
      testing::pressDefault(d);
    };
  };
  TEditForm* page = nullptr;
  const Case cases[] = {
      {"double click on a tag", "<a href=x.htm>link</a>\r\n", 1, 0, "Form_AP", ok(testing::type("TargetEdit", "main")),
       [&] { doubleClick(page, 1, 1); }, "<a href=x.htm target=\"main\">link</a>\r\n"},
      {"double click, cancelled", "<a href=x.htm>link</a>\r\n", 1, 0, "Form_AP", testing::pressCancel,
       [&] { doubleClick(page, 1, 1); }, "<a href=x.htm>link</a>\r\n"},
      {"tag button", "<p>\r\n", 2, 0, "Form_HRP", ok(testing::tick("NoShadeCB", true)),
       [&] { click("Horizontal Line"); }, "<p>\r\n<hr noshade>\r\n"},
      {"palette row", "<head>\r\n", 2, 0, "Form_BaseP", ok(testing::type("HRefE", "http://x.org/")),
       [&] { clickPaletteRow("BASE"); }, "<head>\r\n<base  href=\"http://x.org/\">"},
      {"table wizard", "<p>\r\n", 2, 0, "TableDialog", ok(testing::tick("BorderCB", false)),
       [&] { fromToolButton("Insert Table", "Wizard..."); },
       "<p>\r\n<table>\r\n<tr>\r\n   <td> </td>\r\n</tr>\r\n</TABLE>\r\n"},
      {"list wizard", "<p>\r\n", 2, 0, "ListDialog",
       [](QDialog& d) {
         testing::control<QPlainTextEdit>(d, "ListMemo")->setPlainText("one");
         testing::control<QPushButton>(d, "Button3")->click();
       },
       [&] { click("Insert Unordered List"); }, "<p>\r\n<UL>\r\n   <LI>one</LI>\r\n</UL>\r\n"},
      {"new image map", "<p>\r\n", 2, 0, "Form_Imgm",
       [](QDialog& d) {
         testing::control<QLineEdit>(d, "NameE")->setText("m");
         EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
       },
       [&] { fromToolButton("Insert Image", "Map Wizard..."); },
       "<p>\r\n<MAP NAME=\"m\">\r\n</MAP>\r\n<IMG BORDER=0 USEMAP=\"#m\" SRC=\"\"> \r\n"},
      {"image map edited again", "<map name=a>\r\n</map>\r\n", 1, 0, "Form_Imgm",
       [](QDialog& d) {
         testing::control<QLineEdit>(d, "NameE")->setText("b");
         EXPECT_TRUE(platform::testing::clickButton(&d, "Ok"));
       },
       [&] {
         testing::select(page, 1, 0, 2, 6);
         activate();
         EXPECT_TRUE(choose({"Text", "Edit Image Map"}));
       },
       "<map name=\"b\">\r\n</map>\r\n"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const QString doc = scratchFile(QStringLiteral("busy%1.htm").arg(++n), c.text);
    ASSERT_EQ(command("OPEN," + doc), "TRUE");
    page = editorOf(doc);
    ASSERT_NE(page, nullptr);
    testing::select(page, c.line, c.pos, c.line, c.pos);
    script().modal(c.dialog, [&](QDialog& d) {
      // Another program tries to close the page, to write into it, to select in it and to load it again.
      EXPECT_EQ(command("CLOSE," + doc), "FALSE");
      EXPECT_EQ(command("INSERT,outside"), "FALSE");
      EXPECT_EQ(command("HIGHLIGHT,1,0,1,2"), "FALSE");
      EXPECT_EQ(command("OPEN," + doc), "FALSE");
      EXPECT_EQ(command("SAVE," + doc), "FALSE");
      EXPECT_EQ(command("ISMODIFIED," + doc), "FALSE");
      c.answer(d);
    });
    c.opens();
    processEvents();
    EXPECT_TRUE(script().finished());
    ASSERT_EQ(editorOf(doc), page);
    EXPECT_EQ(testing::text(page), c.result);
    // Once the dialog closed, the page is the other programs' again.
    EXPECT_EQ(command("INSERT,!"), "TRUE");
    testing::edit(page)->setModified(false);
    EXPECT_EQ(command("CLOSE," + doc), "TRUE");
    processEvents();
  }

  // The frame wizard: the page it was started from closes meanwhile; the frameset still gets its page.
  const QString doc = scratchFile("left.htm", "<p>left</p>");
  ASSERT_EQ(command("OPEN," + doc), "TRUE");
  script().modal("Form_FrameWiz", [&](QDialog& d) {
    EXPECT_EQ(command("CLOSE," + doc), "TRUE");
    processEvents();
    testing::pressDefault(d);
  });
  activate();
  EXPECT_TRUE(choose({"File", "New Frame..."}));
  processEvents();
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(editorOf(doc), nullptr);
  ASSERT_EQ(editors().size(), 1);
  EXPECT_TRUE(testing::text(editors()[0]).startsWith("<FRAMESET COLS=\"*,*\">\r\n"));
  EXPECT_EQ(readFile(doc), "<p>left</p>");
}

// While the user answers the question of a page that is closing, that page stays as it is, but others may
// close: quitting goes on with the pages that are left.
TEST_F(ArvoltServer, WhileAPageAsksBeforeClosingOnlyOtherPagesMayClose) {
  const QString first = scratchFile("first.htm", "<p>1</p>");
  const QString second = scratchFile("second.htm", "<p>2</p>");
  EXPECT_EQ(command("OPEN," + first), "TRUE");
  EXPECT_EQ(command("INSERT,a"), "TRUE");
  EXPECT_EQ(command("OPEN," + second), "TRUE");
  EXPECT_EQ(command("INSERT,b"), "TRUE");
  // File, Exit: the front page (the second) asks first.
  script().answer("Save Changes to '" + second + "'?", platform::mrNo, [&] {
    EXPECT_EQ(command("CLOSE," + second), "FALSE");
    EXPECT_EQ(command("INSERT,c"), "FALSE");
    EXPECT_EQ(command("CLOSE," + first), "TRUE");
  });
  script().answer("Save Changes to '" + first + "'?", platform::mrNo);
  activate();
  EXPECT_TRUE(choose({"File", "Exit"}));
  processEvents();
  EXPECT_TRUE(script().finished());
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(readFile(first), "<p>1</p>");
  EXPECT_EQ(readFile(second), "<p>2</p>");
}

// A page's own Save As and its question before closing are the page's dialogs too: a SAVE from outside
// meanwhile answers FALSE and writes nothing, so that the page is saved once, where the user says.
TEST_F(ArvoltServer, SaveOfAPageWhoseSaveAsOrCloseQuestionIsOpenAnswersFalse) {
  TEditForm* e = newDocument();
  ASSERT_NE(e, nullptr);
  typeInto(e, "new ");
  const QString doc = folders().scratch + "/saved.htm";
  script().chooseFile(doc, [&](const platform::FileDialog&) {
    EXPECT_EQ(command("SAVE,"), "FALSE");  // the untitled page: no second Save As
    EXPECT_FALSE(QFileInfo::exists(doc));
  });
  activate();
  EXPECT_TRUE(choose({"File", "Save As"}));
  processEvents();
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(script().fileDialogs.size(), 1);
  const QByteArray saved = testing::text(e).toUtf8();
  EXPECT_EQ(readFile(doc), saved);

  // The question before the page closes: Yes saves it once, and its backup holds the text it replaced.
  typeInto(e, "more ");
  script().answer("Save Changes to '" + doc + "'?", platform::mrYes, [&] {
    EXPECT_EQ(command("SAVE," + doc), "FALSE");
    EXPECT_EQ(readFile(doc), saved);
  });
  const QByteArray changed = testing::text(e).toUtf8();
  activate();
  EXPECT_TRUE(choose({"File", "Close"}));
  processEvents();
  EXPECT_TRUE(script().finished());
  EXPECT_EQ(editorOf(doc), nullptr);
  EXPECT_EQ(readFile(doc), changed);
  EXPECT_EQ(readFile(folders().scratch + "/saved.BAK"), saved);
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

// The message boxes of the program that wait for the user (modal ones) shown while it lives: their texts.
// Each is answered at once, so that a test goes on and fails rather than wait for a user.
class ModalBoxes final : public QObject {
 public:
  ModalBoxes() { qApp->installEventFilter(this); }
  ~ModalBoxes() override { qApp->removeEventFilter(this); }
  ModalBoxes(const ModalBoxes&) = delete;
  ModalBoxes& operator=(const ModalBoxes&) = delete;
  QStringList shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (event->type() == QEvent::Show && box && box->isModal()) {
      shown << box->text();
      QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
    }
    return false;
  }
};

// The program's message boxes on the screen.
QList<QMessageBox*> shownBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) boxes << box;
  return boxes;
}

// A box's text as written (without the marks where its long words may break).
QString textOf(const QMessageBox* box) { return box->text().remove(QChar(0x200B)); }

// The real message boxes of the platform instead of the test's script, while it lives.
struct RealMessageBoxes {
  RealMessageBoxes() { platform::setPrompter(nullptr); }
  ~RealMessageBoxes() { platform::setPrompter(&script()); }
  RealMessageBoxes(const RealMessageBoxes&) = delete;
  RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;
};

// A command the server does not know is told in a box that does not wait: other programs' commands are
// answered while it is up, a burst of them keeps one box, and a command of a megabyte is cut so that the
// box and its OK button lie on the screen.
TEST_F(ArvoltServer, AnUnknownCommandIsToldWithoutHoldingTheServerUp) {
  const RealMessageBoxes real;
  const ModalBoxes modal;
  const QString doc = scratchFile("open.htm", "<p>o</p>");
  ASSERT_EQ(command("OPEN," + doc), "TRUE");
  const QString s = serviceOfThisProgram(), t = "av_files";

  // A program pokes a command the server does not know: its poke is answered at once.
  const auto first = runDdeclient({s, t, "poke", kItem, "FOO,bar"});
  EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
  EXPECT_EQ(modal.shown, QStringList());
  QList<QMessageBox*> boxes = shownBoxes();
  ASSERT_EQ(boxes.size(), 1);
  QMessageBox* box = boxes[0];
  EXPECT_EQ(textOf(box), "DDE Command Not recognised ! \nFOO,bar");
  EXPECT_EQ(box->windowModality(), Qt::NonModal);

  // Another program's LIST is answered while the box is up.
  EXPECT_EQ(runDdeclient({s, t, "poke", kItem, "LIST"}).exitCode, 0);
  EXPECT_EQ(runDdeclient({s, t, "request", kItem}).out, doc + ",0\n");
  EXPECT_TRUE(box->isVisible());

  // A megabyte of a command: the same box shows its beginning, cut with "…", and lies on the screen.
  const QString huge = "NOPE," + QString(1 << 20, QLatin1Char('x'));
  EXPECT_TRUE(client.poke(kItem, huge)) << client.errorString().toStdString();
  EXPECT_EQ(client.request(kItem), huge);  // the value stays the poked text
  EXPECT_EQ(shownBoxes(), QList<QMessageBox*>({box}));
  const QString shown = textOf(box);
  EXPECT_TRUE(shown.startsWith("DDE Command Not recognised ! \nNOPE,xxxx")) << shown.left(60).toStdString();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
  EXPECT_LT(shown.size(), 20000);
  const QRect screen = box->screen()->availableGeometry();
  EXPECT_EQ(platform::testing::describe(platform::testing::misplacedWindows(box, {}, screen)), QString());
  EXPECT_EQ(command("LIST"), doc + ",0");

  // A burst: still the one box, with the latest command.
  for (int i = 1; i <= 20; ++i) EXPECT_TRUE(client.poke(kItem, QStringLiteral("BAD%1").arg(i)));
  EXPECT_EQ(shownBoxes(), QList<QMessageBox*>({box}));
  EXPECT_EQ(textOf(box), "DDE Command Not recognised ! \nBAD20");

  // OK closes it; the next unknown command gets a box of its own.
  QPushButton* ok = box->findChild<QPushButton*>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_TRUE(platform::testing::waitUntil([] { return shownBoxes().isEmpty(); }));
  EXPECT_EQ(command("LIST"), doc + ",0");
  EXPECT_TRUE(client.poke(kItem, "AGAIN"));
  ASSERT_EQ(shownBoxes().size(), 1);
  EXPECT_EQ(textOf(shownBoxes()[0]), "DDE Command Not recognised ! \nAGAIN");
  EXPECT_EQ(modal.shown, QStringList());
  // The box goes with the program.
  stop();
  EXPECT_TRUE(shownBoxes().isEmpty());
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
