// The document commands of the main window: when the document counts as changed, the save questions,
// New, Open, Save, Save As, Exit and closing the window, the recent-file list and the ready-made text.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QScreen>
#include <sys/stat.h>
#include <unistd.h>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include "DovrahFixture.h"
#include "editor/ReadyMadeText.h"
#include "platform/base/twips.h"
#include "platform/files/textfile.h"
#include "platform/ipc/clipboard.h"
#include "platform/text/rtf.h"
#include "platform/text/textdocument.h"
#include "testing/faults.h"
#include "testing/markedpages.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::readFile;
using platform::testing::scratchFile;

const QString kNewQuestion = QStringLiteral("Document has changed, do you wish to save it?");
const QString kCloseQuestion = QStringLiteral("File has changed. Do you wish to save it before closing?");

class DovrahDocuments : public DovrahFixture {
 protected:
  // The recent-file entries the File menu shows, in order.
  QStringList visibleHistory() {
    QStringList out;
    for (const char* name : {"history1", "history2", "history3", "history4"}) {
      const QAction* a = form().findChild<QAction*>(QLatin1String(name));
      if (a && a->isVisible()) out << a->text();
    }
    return out;
  }
  // The File menu's separator above Exit.
  bool historySeparatorShown() {
    const QAction* a = form().findChild<QAction*>(QStringLiteral("historynull"));
    return a && a->isVisible();
  }
  // The recent-file entry that shows this text, chosen.
  void chooseRecent(const QString& entry) { menu({"File...", platform::testing::shownText(entry)}); }
  // The session manager asks the program before the desktop session ends; no user's step reaches it.
  bool sessionEnds() {
    bool ends = false;
    platform::testing::callHandler(&form(), "endSession", &ends);
    return ends;
  }
};

TEST_F(DovrahDocuments, AKeyPressMarksTheDocumentChangedSoNewAsks) {
  // The window opens with the document ready for keys.
  activate();
  ASSERT_EQ(focused(), &editor());
  press(Qt::Key_Right);
  EXPECT_EQ(state().ChangeState, 2);
  script().answer(kNewQuestion, platform::vbNo);
  menu({"File...", "New", "Blank Text"});
  EXPECT_EQ(state().ChangeState, 0);
  // Unchanged: no question.
  menu({"File...", "New", "Blank Text"});
  EXPECT_TRUE(script().finished());
}

TEST_F(DovrahDocuments, EveryChangeOfTheTextMarksTheDocumentChanged) {
  const QStringList commands[] = {
      {"Edit...", "Cut (Ctrl+X)"},
      {"Edit...", "Paste (Ctrl+V)"},
      {"Edit...", "Delete Selected Text"},
      {"Edit...", "Delete All"},
      {"HTML Tags...", "Paragraph settings", "new paragraph <P>"},
  };
  for (const QStringList& command : commands) {
    SCOPED_TRACE(command.join(" > ").toStdString());
    platform::setClipboardText(QStringLiteral("pasted"));
    setText(QStringLiteral("some text"), 0, 4);
    ASSERT_EQ(state().ChangeState, 0);
    menu(command);
    EXPECT_NE(text(), QStringLiteral("some text"));
    EXPECT_EQ(state().ChangeState, 2);
  }
  // Selecting, copying and the font leave it unchanged.
  setText(QStringLiteral("some text"), 0, 4);
  menu({"Edit...", "Copy (Ctrl+C)"});
  menu({"Edit...", "Select All"});
  script().chooseFont([](platform::FontDialog& d) { d.size = 14; });
  menu({"Options...", "Font..."});
  EXPECT_EQ(state().ChangeState, 0);
}

TEST_F(DovrahDocuments, OpenEditSaveKeepsEveryOtherByte) {
  const QByteArray original = "<HTML>\r\n<BODY>caf\xE9 & cr\xE8me</BODY>\r\n</HTML>\r\n";
  const QString path = scratchFile(QStringLiteral("page.htm"), original);
  open(path);
  EXPECT_EQ(state().CurrentFile, path);
  EXPECT_EQ(state().FileState, 2);
  EXPECT_EQ(state().ChangeState, 0);
  EXPECT_EQ(form().windowTitle(), QStringLiteral("Veskar 4.01 - ") + path);
  const platform::FileDialog& d = script().fileDialogs.last();
  EXPECT_EQ(d.title, QStringLiteral("Open HTML document"));
  EXPECT_EQ(d.filter, QStringLiteral("HTML files (*.htm, *.html)|*.htm;*.html|SSI HTML Document(*.shtml)|*.shtml|"
                                     "Templates(*.tlp)|*.tlp|Javascripts (*.js)|*.js|Any file... *.*|*.*"));
  EXPECT_EQ(d.defaultExt, QStringLiteral("htm"));
  EXPECT_TRUE(d.fileMustExist);

  select(8);
  typeInDocument(QStringLiteral("<P>"));
  menu({"File...", "Save"});
  EXPECT_EQ(readFile(path), QByteArray("<HTML>\r\n<P><BODY>caf\xE9 & cr\xE8me</BODY>\r\n</HTML>\r\n"));
  EXPECT_EQ(state().ChangeState, 0);
}

// A page whose file begins with a byte-order mark keeps the mark as the file's first bytes: a word typed
// at the very start of the page goes after it, and undone, the page is saved as the file it was.
TEST_F(DovrahDocuments, AByteOrderMarkStaysTheFilesFirstBytes) {
  for (const platform::testing::MarkedPage& c : platform::testing::markedPages()) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile(QString("%1.htm").arg(c.name), c.bytes);
    open(path);
    const QString opened = editor().Text();
    activate();
    editor().setFocus();
    press(Qt::Key_Home, Qt::ControlModifier);
    type(QStringLiteral("Hi "));
    menu({"File...", "Save"});
    EXPECT_EQ(readFile(path), c.typed);
    for (int undo = 0; undo < 3 && editor().Text() != opened; ++undo) press(Qt::Key_Z, Qt::ControlModifier);
    menu({"File...", "Save"});
    EXPECT_EQ(readFile(path), c.bytes);
  }
}

// A whole session on a real file: open, find, replace, type, save, export to RTF.
TEST_F(DovrahDocuments, OpenFindReplaceSaveAndExportARealFile) {
  const QString path = scratchFile(QStringLiteral("site.htm"), "<P>Old news</P>\r\n<P>old news again \xA9</P>\r\n");
  open(path);
  QWidget* replacer = showWindow(QStringLiteral("replace1"));
  fill(replacer, QStringLiteral("Text1"), QStringLiteral("old"));
  fill(replacer, QStringLiteral("Text2"), QStringLiteral("new"));
  script().answer(QStringLiteral("Finished replacing word \"old\" with word \"new\"."));
  clickButton(replacer, QStringLiteral("Replace All"));
  clickButton(replacer, QStringLiteral("Close"));
  QWidget* finder = showWindow(QStringLiteral("find1"));
  fill(finder, QStringLiteral("Text1"), QStringLiteral("again"));
  clickButton(finder, QStringLiteral("Find"));
  typeInDocument(QStringLiteral("today"));
  EXPECT_EQ(state().ChangeState, 2);
  menu({"File...", "Save"});
  EXPECT_EQ(readFile(path), QByteArray("<P>new news</P>\r\n<P>new news today \xA9</P>\r\n"));
  EXPECT_EQ(state().ChangeState, 0);

  const QString rtfPath = scratch(QStringLiteral("site.rtf"));
  script().chooseFile(rtfPath).answer(QStringLiteral("Export of file \"%1\" to RTF has finished.").arg(path));
  menu({"File...", "Export", "As RTF File..."});
  platform::TextDocument exported;
  ASSERT_TRUE(platform::readRtf(readFile(rtfPath), exported));
  EXPECT_EQ(exported.textWithLineEnds(), editor().Text());
}

TEST_F(DovrahDocuments, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas) {
  typeNew(QStringLiteral("my work"));
  const QString missing = scratch(QStringLiteral("missing.htm"));
  script()
      .answer(kOpenQuestion, platform::vbNo)
      .chooseFile(missing)
      .answer(QStringLiteral("Unable to open the file \"%1\".\nNo such file or directory").arg(missing));
  menu({"File...", "Open..."});
  EXPECT_EQ(editor().Text(), QStringLiteral("my work"));
  EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
  EXPECT_EQ(state().FileState, 1);
  EXPECT_EQ(history(QStringLiteral("0Exists")), QStringLiteral("<none>"));
}

// A save that did not end (the program killed half way) left a copy of the file's old text beside it:
// opening the file shows its text and then says so, once; the copy stays.
TEST_F(DovrahDocuments, OpeningAFileTellsOfTheCopyAnUnfinishedSaveLeftBesideIt) {
  const QString path = scratchFile(QStringLiteral("page.htm"), "new part");
  const QString copy = scratchFile(QStringLiteral("page (copy before saving).htm"), "old text");
  script().chooseFile(path).answer(
      QStringLiteral("A save of \"%1\" did not end, and the file may be incomplete. Its text from before that save is "
                     "kept beside it:\n\"%2\"\nCompare the two, and delete the copy once you no longer need it.")
          .arg(path, QStringLiteral("page (copy before saving).htm")),
      platform::vbOK, [this] { EXPECT_EQ(editor().Text(), QStringLiteral("new part")); });
  menu({"File...", "Open..."});
  ASSERT_EQ(script().prompts.size(), 1);
  EXPECT_EQ(script().prompts[0].title, kTitle);
  EXPECT_EQ(script().prompts[0].icon, platform::PromptIcon::Information);
  EXPECT_EQ(state().CurrentFile, path);
  EXPECT_EQ(state().ChangeState, 0);
  EXPECT_EQ(readFile(copy), "old text");
}

TEST_F(DovrahDocuments, OnlyARegularFileOpensAsADocument) {
  const QString fifo = scratch(QStringLiteral("pipe.htm"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = scratch(QStringLiteral("folder.htm"));
  QDir().mkpath(folder);
  const std::pair<QString, QString> cases[] = {
      {fifo, QStringLiteral("Not a regular file")},
      {QStringLiteral("/dev/zero"), QStringLiteral("Not a regular file")},
      {folder, QStringLiteral("Is a directory")},
  };
  typeNew(QStringLiteral("my work"));
  // In a child process, so that an open that hangs fails the test instead of stopping it.
  platform::testing::runInChild([&] {
    for (const auto& [path, reason] : cases) {
      script()
          .answer(kOpenQuestion, platform::vbNo)
          .chooseFile(path)
          .answer(QStringLiteral("Unable to open the file \"%1\".\n%2").arg(path, reason));
      menu({"File...", "Open..."});
      EXPECT_EQ(editor().Text(), QStringLiteral("my work")) << path.toStdString();
      EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm")) << path.toStdString();
    }
  });
}

TEST_F(DovrahDocuments, OpenCancelledInItsQuestionChangesNothingAndFocusesTheEditor) {
  typeNew(QStringLiteral("draft"));
  // The focus on a tag button.
  control<QPushButton>(&form(), QStringLiteral("Command14(1)"))->setFocus();
  ASSERT_FALSE(editor().hasFocus());
  script().answer(kOpenQuestion, platform::vbCancel);
  menu({"File...", "Open..."});
  EXPECT_EQ(editor().Text(), QStringLiteral("draft"));
  EXPECT_EQ(state().ChangeState, 2);
  EXPECT_TRUE(editor().hasFocus());
}

TEST_F(DovrahDocuments, SaveAsNamesTheDocumentAndAddsTheExtension) {
  typeNew(QStringLiteral("text"));
  // One blank counts as cancelled.
  script().chooseFile(QStringLiteral(" "));
  menu({"File...", "Save"});
  EXPECT_EQ(state().FileState, 1);
  EXPECT_EQ(state().ChangeState, 2);

  const QString typed = scratch(QStringLiteral("named"));
  script().chooseFile(typed, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, QStringLiteral("Save HTML document As..."));
    EXPECT_EQ(d.filter, QStringLiteral("HTML files (*.htm, *.html)|*.htm;*.html|SSI+ HTML Files (*.shtml)|*.shtml|"
                                       "Template (*.tlp)|*.tlp|Javascripts (*.js)|*.js|Any file... *.*|*.*"));
    EXPECT_TRUE(d.overwritePrompt);
  });
  menu({"File...", "Save"});
  EXPECT_EQ(state().ChangeState, 0);
  EXPECT_EQ(state().CurrentFile, typed + QStringLiteral(".htm"));
  EXPECT_EQ(readFile(typed + QStringLiteral(".htm")), QByteArray("text"));
  EXPECT_EQ(state().FileState, 2);
  EXPECT_EQ(visibleHistory(), QStringList{typed + QStringLiteral(".htm")});
}

// The desktop session ending asks about a changed document as Exit does: Cancel keeps the program, the
// text and the session; No lets the program end. An unchanged document asks nothing and the window stays
// open (a session that only saves itself goes on with it).
TEST_F(DovrahDocuments, TheEndOfTheSessionAsksAsExitDoes) {
  const QString path = scratchFile(QStringLiteral("session.htm"), "kept");
  open(path);
  ASSERT_EQ(state().ChangeState, 0);
  EXPECT_TRUE(sessionEnds());
  EXPECT_TRUE(form().isVisible());
  EXPECT_FALSE(module->ended());

  activate();
  ASSERT_EQ(focused(), &editor());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
  ASSERT_EQ(state().ChangeState, 2);
  script().answer(kCloseQuestion, platform::vbCancel);
  EXPECT_FALSE(sessionEnds());
  EXPECT_TRUE(form().isVisible());
  EXPECT_FALSE(module->ended());
  EXPECT_EQ(editor().Text(), QStringLiteral("Xkept"));

  script().answer(kCloseQuestion, platform::vbNo);
  EXPECT_TRUE(sessionEnds());
  EXPECT_TRUE(module->ended());
  EXPECT_EQ(readFile(path), QByteArray("kept"));
}

// A save question answered Yes whose Save As is cancelled, or whose write fails, stops the command.
TEST_F(DovrahDocuments, AFailedOrCancelledSaveInAQuestionStopsTheCommand) {
  typeNew(QStringLiteral("precious"));
  script().answer(kCloseQuestion, platform::vbYes).cancelFileDialog();
  menu({"File...", "Exit"});
  EXPECT_FALSE(module->ended());

  script().answer(kNewQuestion, platform::vbYes).cancelFileDialog();
  menu({"File...", "New", "Ready-made Text"});
  EXPECT_EQ(editor().Text(), QStringLiteral("precious"));

  // A named document whose file cannot be written: the file on disk stays whole.
  const QString path = scratchFile(QStringLiteral("kept.htm"), "old contents");
  open(path);
  typeInDocument(QStringLiteral("x"));
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4);
    script()
        .answer(kCloseQuestion, platform::vbYes)
        .answer(QStringLiteral("Unable to save the file \"%1\".\nFile too large").arg(path));
    form().close();
    EXPECT_FALSE(module->ended());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(readFile(path), QByteArray("old contents"));
    EXPECT_EQ(state().ChangeState, 2);
  });
  EXPECT_EQ(readFile(path), QByteArray("old contents"));
}

// Ctrl+S on a file the system will not let be written: the message names the file and the reason, the
// file keeps its old bytes, the document stays changed and Exit still asks.
TEST_F(DovrahDocuments, ASaveTheSystemRefusesIsReportedAndExitStillAsks) {
  for (const platform::testing::WriteFault& fault : platform::testing::overwriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    const QString folder = scratch(QStringLiteral("site"));
    const QString path = scratchFile(QStringLiteral("site/page.htm"), "<P>old</P>\r\n");
    open(path);
    activate();
    editor().setFocus();
    platform::testing::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &editor());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new "));
    ASSERT_EQ(state().ChangeState, 2);
    script().prompts.clear();
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder));
      script().answer(QStringLiteral("Unable to save the file \"%1\".\n%2").arg(path, fault.error));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
      EXPECT_EQ(script().prompts.size(), 1);
      EXPECT_EQ(readFile(path), QByteArray("<P>old</P>\r\n"));
      EXPECT_EQ(state().ChangeState, 2);
      EXPECT_EQ(state().CurrentFile, path);
      EXPECT_TRUE(text().startsWith(QStringLiteral("new <P>old</P>")));
      script().answer(kCloseQuestion, platform::vbCancel);
      menu({"File...", "Exit"});
      EXPECT_FALSE(module->ended());
      EXPECT_TRUE(form().isVisible());
    });
    EXPECT_EQ(readFile(path), QByteArray("<P>old</P>\r\n"));
  }
}

// A document opened through a link that another user planted in a folder all users share (as in /tmp),
// to the file or to a folder on the way: Ctrl+S does not write the file the link leads to, which is the
// user's own; the message says why, and the document stays changed. Through a link of the user's own
// the save is made.
TEST_F(DovrahDocuments, ASaveThroughALinkAnotherUserPlantedInASharedFolderIsRefused) {
  const bool ran = platform::testing::checkSavesThroughPlantedLinks(
      "<P>mine</P>\r\n",
      [&](const QString& path) {
        open(path);
        ASSERT_EQ(editor().Text(), QStringLiteral("<P>mine</P>\r\n"));
      },
      [&](const QString& path, const QString& refusal) {
        typeInDocument(QStringLiteral("new "));
        if (!refusal.isEmpty())
          script().answer(QStringLiteral("Unable to save the file \"%1\".\n%2").arg(path, refusal));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(script().finished());
        EXPECT_EQ(state().ChangeState == 2, !refusal.isEmpty());
        EXPECT_EQ(state().CurrentFile, path);
        if (refusal.isEmpty()) {
          EXPECT_EQ(readFile(path), QByteArray("new <P>mine</P>\r\n"));
        }
      });
  if (!ran) GTEST_SKIP() << "needs root to act as another user";
}

// A file another program wrote since the document was opened is written over only when the user says
// so: every command that saves the document asks first; No writes nothing and keeps the document
// changed (and the program running). A file that is unchanged, or gone, is saved without a question.
TEST_F(DovrahDocuments, AFileAnotherProgramChangedIsWrittenOverOnlyWhenTheUserSaysSo) {
  enum Command { CtrlS, SaveMenu, SaveAsSameFile, ExitYes, InternalViewer };
  struct Case {
    const char* name;
    Command command;
    std::function<void(const QString&)> meanwhile;
    int answer;  // 0: no question
    QByteArray onDisk;
  };
  const auto theirs = platform::testing::anotherProgramWrites("<P>theirs</P>");
  const Case cases[] = {
      {"other bytes, No", CtrlS, theirs, platform::vbNo, "<P>theirs</P>"},
      {"other bytes, Yes", CtrlS, theirs, platform::vbYes, "new <P>old</P>"},
      {"same size, other time", SaveMenu,
       platform::testing::anotherProgramWrites("<P>OLD</P>"),
       platform::vbNo, "<P>OLD</P>"},
      {"Save As onto the same file", SaveAsSameFile, theirs, platform::vbNo, "<P>theirs</P>"},
      {"Yes at Exit", ExitYes, theirs, platform::vbNo, "<P>theirs</P>"},
      {"viewing", InternalViewer, theirs, platform::vbNo, "<P>theirs</P>"},
      {"unchanged", CtrlS, [](const QString&) {}, 0, "new <P>old</P>"},
      {"gone", SaveMenu, [](const QString& path) { QFile::remove(path); }, 0, "new <P>old</P>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile(QStringLiteral("page.htm"), "<P>old</P>");
    open(path);
    activate();
    ASSERT_EQ(focused(), &editor());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new "));
    c.meanwhile(path);
    script().prompts.clear();
    if (c.command == ExitYes) script().answer(kCloseQuestion, platform::vbYes);
    if (c.command == SaveAsSameFile) script().chooseFile(path);
    if (c.answer) script().answer(platform::changedByAnotherProgramQuestion(path), c.answer);
    switch (c.command) {
      case CtrlS: QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); break;
      case SaveMenu: menu({"File...", "Save"}); break;
      case SaveAsSameFile: menu({"File...", "Save As..."}); break;
      case ExitYes: menu({"File...", "Exit"}); break;
      case InternalViewer: menu({"View...", "Internal Viewer..."}); break;
    }
    EXPECT_EQ(readFile(path), c.onDisk);
    const bool written = c.answer != platform::vbNo;
    EXPECT_EQ(state().ChangeState, written ? 0 : 2);
    EXPECT_EQ(text(), QStringLiteral("new <P>old</P>"));
    EXPECT_FALSE(module->ended());
    EXPECT_EQ(loaded(QStringLiteral("intview")), nullptr);
    ASSERT_EQ(script().prompts.size(), (c.answer ? 1 : 0) + (c.command == ExitYes ? 1 : 0));
    if (c.answer) {
      EXPECT_EQ(script().prompts.last().title, kTitle);
      EXPECT_EQ(script().prompts.last().buttons, platform::mbYesNo);
      EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
      EXPECT_EQ(script().prompts.last().defaultButton, platform::mrNo);  // Enter keeps the other file
    }
    if (written) {
      // What the program wrote is its own: the next save asks nothing.
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!"));
      menu({"File...", "Save"});
      EXPECT_EQ(readFile(path), QByteArray("new !<P>old</P>"));
    }
  }
}

// The program keeps nothing at exit: on a full disk Exit ends it quietly and the settings stay as they were.
TEST_F(DovrahDocuments, ExitOnAFullDiskEndsQuietlyAndLeavesTheSettingsWhole) {
  if (!platform::testing::canMountFileSystems()) GTEST_SKIP() << "needs root to mount a small file system";
  open(scratchFile(QStringLiteral("page.htm"), "<P>x</P>"));
  const QString file = platform::settingsFilePath(kSettingsApp);
  const QByteArray before = readFile(file);
  ASSERT_TRUE(before.contains("1text="));
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::fillDisk(QFileInfo(file).absolutePath()));
    menu({"File...", "Exit"});
    EXPECT_TRUE(module->ended());
    EXPECT_TRUE(script().prompts.isEmpty());
    EXPECT_EQ(readFile(file), before);
  });
}

TEST_F(DovrahDocuments, ClosingTheWindowAsksOnlyForAChangedDocument) {
  touchDocument();
  script().answer(kCloseQuestion, platform::vbCancel);
  form().close();
  EXPECT_TRUE(form().isVisible());
  EXPECT_FALSE(module->ended());
  script().answer(kCloseQuestion, platform::vbNo);
  form().close();
  EXPECT_TRUE(module->ended());
  EXPECT_FALSE(form().isVisible());
}

TEST_F(DovrahDocuments, ExitOfAnUnchangedDocumentEndsAtOnce) {
  // Resizing the window re-wraps the text; it changes nothing.
  setText(QStringLiteral("a long line of text that wraps at the right margin of the editor"));
  form().resize(form().width() - 200, form().height() + 50);
  platform::testing::processEvents();
  EXPECT_EQ(editor().RightMargin(), platform::pixelsToTwips(editor().width()) - 300);
  menu({"File...", "Exit"});
  EXPECT_TRUE(module->ended());
}

TEST_F(DovrahDocuments, RecentFilesKeepTheLastFourNewestFirst) {
  QStringList paths;
  for (int i = 1; i <= 5; ++i) paths << scratchFile(QStringLiteral("f%1.htm").arg(i), QByteArray::number(i));
  open(paths[0]);
  EXPECT_EQ(history(QStringLiteral("0Exists")), QStringLiteral("1"));
  EXPECT_EQ(history(QStringLiteral("1Exists")), QStringLiteral("1"));
  EXPECT_EQ(history(QStringLiteral("1text")), paths[0]);
  EXPECT_TRUE(historySeparatorShown());
  EXPECT_EQ(visibleHistory(), QStringList{paths[0]});
  for (int i = 1; i < 5; ++i) open(paths[i]);
  const QStringList newest = {paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(visibleHistory(), newest);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(history(QStringLiteral("%1text").arg(i)), newest[i - 1]);

  // The list survives the run; choosing an entry opens it and puts it on top again (duplicates kept).
  restart();
  EXPECT_EQ(visibleHistory(), newest);
  chooseRecent(visibleHistory()[2]);
  EXPECT_EQ(state().CurrentFile, paths[2]);
  EXPECT_EQ(editor().Text(), QStringLiteral("3"));
  EXPECT_EQ(state().FileState, 2);
  EXPECT_EQ(visibleHistory(), QStringList({paths[2], paths[4], paths[3], paths[2]}));
}

// A recent file whose path is too wide for the screen shows shortened in its middle, so that the menu
// stays on the screen and the file's name still shows; choosing it opens the whole path.
TEST_F(DovrahDocuments, ALongRecentPathKeepsTheMenuOnTheScreen) {
  const QString path = platform::testing::deepScratchFile(QStringLiteral("a&b page.htm"), "page");
  open(path);
  const QString entry = visibleHistory().value(0);
  EXPECT_TRUE(entry.startsWith("/")) << entry.toStdString();
  EXPECT_TRUE(entry.endsWith("/a&&b page.htm")) << entry.toStdString();
  EXPECT_LE(QFontMetrics(QApplication::font("QMenu")).horizontalAdvance(entry),
            form().screen()->availableGeometry().width() * 2 / 3 + 20);
  chooseRecent(entry);
  EXPECT_EQ(state().CurrentFile, path);
  EXPECT_EQ(editor().Text(), QStringLiteral("page"));
}

TEST_F(DovrahDocuments, RecentFileEntriesAskFirstAndKeepTheDocumentWhenTheFileIsGone) {
  const QString gone = scratchFile(QStringLiteral("gone.htm"), "gone");
  open(gone);
  ASSERT_TRUE(QFile::remove(gone));
  typeNew(QStringLiteral("work"));
  script().answer(kOpenQuestion, platform::vbCancel);
  chooseRecent(visibleHistory().value(0));
  EXPECT_EQ(editor().Text(), QStringLiteral("work"));
  script()
      .answer(kOpenQuestion, platform::vbNo)
      .answer(QStringLiteral("Unable to open the file \"%1\".\nNo such file or directory").arg(gone));
  chooseRecent(visibleHistory().value(0));
  EXPECT_EQ(editor().Text(), QStringLiteral("work"));
  EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
}

TEST_F(DovrahDocuments, AStartedListWithoutEntriesShowsOnlyTheSeparator) {
  platform::SaveSetting(kSettingsApp, QStringLiteral("History List"), QStringLiteral("0Exists"), QStringLiteral("1"));
  restart();
  EXPECT_TRUE(historySeparatorShown());
  EXPECT_TRUE(visibleHistory().isEmpty());
}

TEST_F(DovrahDocuments, ReadyMadeTextOfEachKind) {
  const QString head = QStringLiteral("<HTML>\n<HEAD>\n<TITLE>Title</TITLE>\n");
  const QString metas = QStringLiteral(
      "<META NAME=\"AUTHOR\" CONTENT=\"Author's name\">\n<META NAME=\"DESCRIPTION\" CONTENT=\"Description of page.\">\n"
      "<META NAME=\"KEYWORDS\" CONTENT=\"Keywords\">\n<META NAME=\"GENERATOR\" CONTENT=\"Veskar 4.01\">\n");
  const QString doctype = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n");
  const QString style = QStringLiteral(
      "<STYLE TYPE=\"text/css\"><!--\nBODY { background : white }\nA:Link {Color : blue }\n--></STYLE>\n");
  const QString tail = QStringLiteral("<BODY>\n\n\n</BODY>\n</HTML>");
  EXPECT_EQ(ReadyMadeText(1, 0), doctype + head + QStringLiteral("</HEAD>\n") + tail);
  EXPECT_EQ(ReadyMadeText(1, 1), doctype + head + metas + QStringLiteral("</HEAD>\n") + tail);
  EXPECT_EQ(ReadyMadeText(0, 0), head + QStringLiteral("</HEAD>\n") + style + tail);
  EXPECT_EQ(ReadyMadeText(2, 1), head + metas + QStringLiteral("</HEAD>\n") + style + tail);
  EXPECT_EQ(ReadyMadeText(1, -1), ReadyMadeText(1, 0));
  EXPECT_EQ(ReadyMadeText(1, 0).count(QLatin1Char('\n')) + 1, 10);
  EXPECT_EQ(ReadyMadeText(0, 1).count(QLatin1Char('\n')) + 1, 17);
}

TEST_F(DovrahDocuments, NewReadyMadeDocumentFollowsTheStoredSettingsAtOnce) {
  setStartup(QStringLiteral("StartingText"), QStringLiteral("1"));
  setStartup(QStringLiteral("StyleOrHTML"), QStringLiteral("0"));
  setStartup(QStringLiteral("METAs"), QStringLiteral("1"));
  open(scratchFile(QStringLiteral("a.htm"), "a"));
  menu({"File...", "New", "Ready-made Text"});
  EXPECT_EQ(text(), ReadyMadeText(0, 1));
  EXPECT_EQ(caret(), ReadyMadeText(0, 1).size());
  EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
  EXPECT_EQ(state().FileState, 1);
  EXPECT_EQ(state().ChangeState, 0);
  EXPECT_EQ(form().windowTitle(), QStringLiteral("Veskar 4.01 - Untitled.htm"));

  setStartup(QStringLiteral("StartingText"), QStringLiteral("0"));
  clickToolbar(QStringLiteral("New Document"));
  EXPECT_EQ(editor().Text(), QString());
  // Unchanged: closing asks nothing.
  form().close();
  EXPECT_TRUE(module->ended());
}

}  // namespace
}  // namespace dovrahtml::testing
