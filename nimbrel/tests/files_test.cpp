// File commands: the save question, Save and Save As, the size limit and the recent files.
#include "fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <sys/stat.h>

#include "nimbrel.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/settings.h"
#include "platform/files/textfile.h"
#include "platform/ipc/clipboard.h"
#include "testing/faults.h"
#include "testing/markedpages.h"

namespace nimbrel::testing {
namespace {

using platform::testing::anotherProgramWrites;

// The message of a save that failed, with the system's reason under it.
QString writeError(const QString& reason) { return "Error occurred trying to close file, please retry.\n" + reason; }

QString setting(const QString& section, const QString& key) {
  return platform::GetSetting("Nimbrel Edit", section, key);
}

void pressCtrlS() { press(Qt::Key_S, Qt::ControlModifier); }

class NimbrelFiles : public NimbrelTest {
 protected:
  // A named, changed document: "old.txt" holds "old" on disk; the program, started with it on its
  // command line, holds "old text". Returns the file's path.
  QString changedDocument() {
    const QString path = scratchFile("old.txt", "old");
    restart({path});
    focusText();
    press(Qt::Key_End, Qt::ControlModifier);
    platform::testing::type(" text");
    EXPECT_EQ(text(), "old text");
    return path;
  }

  // Whether the File menu shows the line above the recent files.
  bool recentFilesLineShown() {
    bool afterExit = false;
    for (const QAction* a : control<QMenu>(&window(), "mnuFile")->actions()) {
      if (a->objectName() == "mnuFileItem_8") afterExit = true;
      else if (afterExit && a->isSeparator() && a->isVisible()) return true;
    }
    return false;
  }
};

// A line of a megabyte pasted with Ctrl+V into the text box, then saved: every byte of it.
TEST_F(NimbrelFiles, APastedLineOfAMegabyteIsSavedWhole) {
  QString line;
  for (int i = 0; line.size() < 1 << 20; ++i) line += QStringLiteral("name%1=Ren%E9e+%26+Fran%E7ois&").arg(i);
  line += QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80");
  typeText("a\r\n");
  QGuiApplication::clipboard()->setText(line);
  press(Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(text() == "a\r\n" + line);
  const QString path = QDir(folders().scratch).filePath("pasted.dat");
  script().chooseFile(path);
  choose({"File", "Save"});
  EXPECT_TRUE(readFile(path) == ("a\r\n" + line).toUtf8());
}

// A save that did not end (the program killed half way) left a copy of the file's old text beside it:
// opening the file shows its text and then says so, once; the copy stays.
TEST_F(NimbrelFiles, OpeningAFileTellsOfTheCopyAnUnfinishedSaveLeftBesideIt) {
  const QString path = scratchFile("page.txt", "new part");
  const QString copy = scratchFile("page (copy before saving).txt", "old text");
  script().chooseFile(path).answer(
      QStringLiteral("A save of \"%1\" did not end, and the file may be incomplete. Its text from before that save is "
                     "kept beside it:\n\"%2\"\nCompare the two, and delete the copy once you no longer need it.")
          .arg(path, "page (copy before saving).txt"),
      platform::vbOK, [this] { EXPECT_EQ(text(), "new part"); });
  choose({"File", "Open"});
  ASSERT_EQ(script().prompts.size(), 1);
  EXPECT_EQ(script().prompts[0].title, kAppTitle);
  EXPECT_EQ(script().prompts[0].icon, platform::PromptIcon::Information);
  EXPECT_EQ(caption(), "Nimbrel Edit: page.txt");
  EXPECT_EQ(readFile(copy), "old text");
}

TEST_F(NimbrelFiles, SaveQuestionBeforeNew) {
  struct Case {
    int answer;
    QByteArray onDisk;
    QString textAfter;
    bool changedAfter;
  };
  const Case cases[] = {
      {platform::vbYes, "old text", "", false},
      {platform::vbNo, "old", "", false},
      {platform::vbCancel, "old", "old text", true},
  };
  for (const Case& c : cases) {
    const QString path = changedDocument();
    const qsizetype asked = script().prompts.size();
    script().answer(kSaveQuestion, c.answer);
    choose({"File", "New"});
    ASSERT_EQ(script().prompts.size(), asked + 1) << c.answer;
    EXPECT_EQ(script().prompts.last().title, "Nimbrel Edit");
    EXPECT_EQ(script().prompts.last().buttons, platform::mbYesNoCancel);
    EXPECT_EQ(readFile(path), c.onDisk) << c.answer;
    EXPECT_EQ(text(), c.textAfter) << c.answer;
    EXPECT_TRUE(changedIs(c.changedAfter)) << c.answer;
    EXPECT_EQ(caption(), c.answer == platform::vbCancel ? "Nimbrel Edit: old.txt" : "Nimbrel Edit");
  }
}

TEST_F(NimbrelFiles, NewAfterAnUnchangedTextAsksNothing) {
  restart({scratchFile("a.txt", "abc")});
  choose({"File", "New"});
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(script().prompts.isEmpty());
}

TEST_F(NimbrelFiles, CancelledSaveAsAfterYesStopsTheCommand) {
  // New, Open, a recent file and Exit go on only when the save really happened.
  const QString other = scratchFile("other.txt", "other");
  for (int command = 0; command < 4; ++command) {
    restart({other});  // the recent files now hold other.txt
    choose({"File", "New"});
    typeText("typed");
    script().fileDialogs.clear();
    script().answer(kSaveQuestion, platform::vbYes).cancelFileDialog();
    switch (command) {
      case 0: choose({"File", "New"}); break;
      case 1: choose({"File", "Open"}); break;  // no open dialog follows
      case 2: chooseRecent(1); break;
      case 3: choose({"File", "Exit"}); break;
    }
    EXPECT_EQ(text(), "typed") << command;
    EXPECT_TRUE(window().isVisible()) << command;
    EXPECT_TRUE(script().finished()) << command;
    EXPECT_EQ(script().fileDialogs.size(), 1) << command;
    EXPECT_TRUE(changedIs(true)) << command;
  }
}

TEST_F(NimbrelFiles, FailedWriteAfterYesStopsTheCommandAndKeepsTheFile) {
  for (const char* command : {"Open", "Exit"}) {
    const QString path = changedDocument();
    platform::testing::runInChild([&] {
      platform::testing::limitFileSize(2);
      script().answer(kSaveQuestion, platform::vbYes).answer(writeError("File too large"));
      choose({"File", command});
      EXPECT_EQ(readFile(path), "old");
      EXPECT_EQ(text(), "old text");
      EXPECT_TRUE(window().isVisible());
      EXPECT_TRUE(script().fileDialogs.isEmpty());
      EXPECT_TRUE(changedIs(true));
    });
    EXPECT_EQ(readFile(path), "old");
  }
}

TEST_F(NimbrelFiles, SavingOnlyTheSelectionKeepsTheTextChanged) {
  const QString path = changedDocument();
  select(4, 4);  // "text"
  script().answer("Save only selected text?", platform::vbYes);
  choose({"File", "Save"});
  EXPECT_EQ(readFile(path), "text");
  EXPECT_EQ(caption(), "Nimbrel Edit: old.txt");
  EXPECT_TRUE(changedIs(true));

  // Leaving still asks; after Yes the selection-only save is not the whole text, so New stops too.
  script().answer(kSaveQuestion, platform::vbYes).answer("Save only selected text?", platform::vbYes);
  choose({"File", "New"});
  EXPECT_EQ(text(), "old text");
  script().answer(kSaveQuestion, platform::vbYes).answer("Save only selected text?", platform::vbNo);
  choose({"File", "New"});
  EXPECT_EQ(readFile(path), "old text");
  EXPECT_EQ(text(), "");
  EXPECT_TRUE(changedIs(false));
}

// A file another program wrote since the window read it is written over only when the user says so:
// every command that saves the text asks first; No writes nothing and keeps the text changed (and the
// window open). A file that is unchanged, or gone, is saved without a question.
TEST_F(NimbrelFiles, AFileAnotherProgramChangedIsWrittenOverOnlyWhenTheUserSaysSo) {
  enum Command { CtrlS, SaveMenu, SaveAsSameFile, ExitYes };
  struct Case {
    const char* name;
    Command command;
    std::function<void(const QString&)> meanwhile;
    int answer;  // 0: no question
    QByteArray onDisk;
  };
  const auto theirs = anotherProgramWrites("theirs!");
  const Case cases[] = {
      {"other bytes, No", CtrlS, theirs, platform::vbNo, "theirs!"},
      {"other bytes, Yes", CtrlS, theirs, platform::vbYes, "old text"},
      {"same size, other time", SaveMenu, anotherProgramWrites("OLD"),
       platform::vbNo, "OLD"},
      {"Save As onto the same file", SaveAsSameFile, theirs, platform::vbNo, "theirs!"},
      {"Yes at Exit", ExitYes, theirs, platform::vbNo, "theirs!"},
      {"unchanged", CtrlS, [](const QString&) {}, 0, "old text"},
      {"gone", SaveMenu, [](const QString& path) { QFile::remove(path); }, 0, "old text"},
  };
  for (const Case& c : cases) {
    const QString path = changedDocument();
    c.meanwhile(path);
    script().prompts.clear();
    if (c.command == ExitYes) script().answer(kSaveQuestion, platform::vbYes);
    if (c.command == SaveAsSameFile) script().chooseFile(path);
    if (c.answer) script().answer(platform::changedByAnotherProgramQuestion(path), c.answer);
    switch (c.command) {
      case CtrlS: pressCtrlS(); break;
      case SaveMenu: choose({"File", "Save"}); break;
      case SaveAsSameFile: choose({"File", "Save As"}); break;
      case ExitYes: choose({"File", "Exit"}); break;
    }
    EXPECT_EQ(readFile(path), c.onDisk) << c.name;
    const bool written = c.answer != platform::vbNo;
    EXPECT_EQ(text(), "old text") << c.name;
    EXPECT_TRUE(window().isVisible()) << c.name;
    ASSERT_EQ(script().prompts.size(), (c.answer ? 1 : 0) + (c.command == ExitYes ? 1 : 0)) << c.name;
    if (c.answer) {
      EXPECT_EQ(script().prompts.last().title, "Nimbrel Edit") << c.name;
      EXPECT_EQ(script().prompts.last().buttons, platform::mbYesNo) << c.name;
      EXPECT_EQ(script().prompts.last().defaultButton, platform::mrNo) << c.name;  // Enter keeps the other file
      EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation) << c.name;
    }
    EXPECT_TRUE(changedIs(!written)) << c.name;
    if (!written) continue;
    // What the window wrote is its own: the next save asks nothing.
    typeText("!");
    pressCtrlS();
    EXPECT_EQ(readFile(path), "old text!") << c.name;
  }
}

TEST_F(NimbrelFiles, SavingOnlyTheSelectionOfAnUneditedTextMarksItChanged) {
  const QString path = scratchFile("page.txt", "one two");
  restart({path});
  select(4, 3);
  script().answer("Save only selected text?", platform::vbYes);
  pressCtrlS();
  EXPECT_EQ(readFile(path), "two");
  EXPECT_TRUE(changedIs(true));
  // Exit asks, and Cancel keeps the text.
  script().answer(kSaveQuestion, platform::vbCancel);
  choose({"File", "Exit"});
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(text(), "one two");
}

TEST_F(NimbrelFiles, ASaveTheSystemRefusesIsReportedAndExitStillAsks) {
  for (const platform::testing::WriteFault& fault : platform::testing::overwriteFaults()) {
    const QString folder = QDir(folders().scratch).filePath("docs");
    const QString path = platform::testing::writeFile(folder + "/old.txt", "old");
    restart({path});
    typeText("new ");
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder));
      script().answer(writeError(fault.error));
      pressCtrlS();
      EXPECT_EQ(readFile(path), "old") << fault.name.toStdString();
      EXPECT_TRUE(changedIs(true)) << fault.name.toStdString();
      script().answer(kSaveQuestion, platform::vbCancel);
      choose({"File", "Exit"});
      EXPECT_TRUE(window().isVisible()) << fault.name.toStdString();
    });
    EXPECT_EQ(readFile(path), "old") << fault.name.toStdString();
  }
}

// A write limit below the text: the save fails, the program goes on and says so, and nothing is left
// beside the file. The child sets the limit alone: the signal the system sends with the refused write
// is left as the program has it.
// A text opened through a link that another user planted in a folder all users share (to the file or
// to a folder on the way): Ctrl+S does not write the file the link leads to, and the message says why,
// under its own text; the text stays changed. Through a link of the user's own the save is made.
TEST_F(NimbrelFiles, ASaveThroughALinkAnotherUserPlantedIsRefusedAndSaysWhy) {
  const bool ran = platform::testing::checkSavesThroughPlantedLinks(
      "old",
      [&](const QString& path) {
        restart();
        script().chooseFile(path);
        choose({"File", "Open"});
        ASSERT_EQ(text(), "old");
      },
      [&](const QString& path, const QString& refusal) {
        typeText("new ");
        if (!refusal.isEmpty()) script().answer(writeError(refusal));
        pressCtrlS();
        EXPECT_TRUE(script().finished());
        EXPECT_TRUE(changedIs(!refusal.isEmpty()));
        EXPECT_EQ(caption(), "Nimbrel Edit: " + QFileInfo(path).fileName());
        if (refusal.isEmpty()) {
          EXPECT_EQ(readFile(path), "new old");
        }
      });
  if (!ran) GTEST_SKIP() << "needs root to act as another user";
}

TEST_F(NimbrelFiles, ASaveOverTheWriteLimitIsReportedAndTheProgramGoesOn) {
  const QString path = scratchFile("lim.txt", "old");
  restart({path});
  pasteText(QString(8192, QLatin1Char('x')));
  ASSERT_EQ(text().size(), 8192 + 3);
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4096);
    script().answer(writeError("File too large"));
    pressCtrlS();
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(QDir(folders().scratch).entryList(QDir::Files | QDir::Hidden), QStringList{"lim.txt"});
    EXPECT_TRUE(changedIs(true));
    EXPECT_TRUE(window().isVisible());
  });
  EXPECT_EQ(readFile(path), "old");
}

TEST_F(NimbrelFiles, SavingASelectionThatIsTheWholeTextSavesTheDocument) {
  const QString path = changedDocument();
  choose({"Edit", "Select All"});
  script().answer("Save only selected text?", platform::vbYes);
  choose({"File", "Save"});
  EXPECT_EQ(readFile(path), "old text");
  EXPECT_TRUE(changedIs(false));
}

TEST_F(NimbrelFiles, EmptyTextIsNotSaved) {
  for (const char* item : {"Save", "Save As"}) {
    script().answer("No text has been entered to save!");
    choose({"File", item});
  }
  EXPECT_TRUE(script().fileDialogs.isEmpty());
  EXPECT_TRUE(QDir(folders().scratch).isEmpty());
}

TEST_F(NimbrelFiles, SaveOfAnUntitledTextAsksForANameAndRemembersTheFolder) {
  typeText("hello\r\nworld");
  const QString path = QDir(folders().scratch).filePath("sub/new.dat");
  QDir().mkpath(QFileInfo(path).absolutePath());
  script().chooseFile(path, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Save);
    EXPECT_EQ(d.title, "Nimbrel Edit: Save File");
    EXPECT_EQ(d.filter, "All Files (*.*)|*.*|Form Files (*.dat)|*.dat|Text Files (*.txt)|*.txt");
  });
  choose({"File", "Save"});
  EXPECT_EQ(readFile(path), "hello\r\nworld");
  EXPECT_EQ(caption(), "Nimbrel Edit: new.dat");
  EXPECT_TRUE(changedIs(false));
  EXPECT_EQ(setting("FileSave", "Path"), QFileInfo(path).absolutePath());
  EXPECT_EQ(setting("Recent Files", "File1"), path);

  // The next Save As starts in that folder.
  script().cancelFileDialog();
  choose({"File", "Save As"});
  EXPECT_EQ(script().fileDialogs.last().initialDir, QFileInfo(path).absolutePath());
}

TEST_F(NimbrelFiles, FailedSaveAsLeavesTheDocumentAsItWas) {
  typeText("keep me");
  const QString path = QDir(folders().scratch).filePath("x.txt");
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderReadOnly(folders().scratch));
    script().chooseFile(path).answer(writeError("Permission denied"));
    choose({"File", "Save As"});
    EXPECT_TRUE(changedIs(true));
    EXPECT_EQ(caption(), "Nimbrel Edit");
    EXPECT_EQ(setting("Recent Files", "File1"), "");
    // Still untitled: Save asks for a name.
    script().cancelFileDialog();
    choose({"File", "Save"});
  });
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(NimbrelFiles, OpenUsesTheDialogAndRemembersTheFolder) {
  const QString path = scratchFile("docs/page.txt", "line 1\nline 2\n");
  const QString start = QFileInfo(scratchFile("start/here/x.txt", "")).absolutePath();
  platform::SaveSetting("Nimbrel Edit", "FileOpen", "Path", start);
  restart();
  script().chooseFile(path, [start](const platform::FileDialog& d) {
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Open);
    EXPECT_EQ(d.title, "Nimbrel Edit: Open File");
    EXPECT_EQ(d.initialDir, start);
    EXPECT_EQ(d.filter, "All Files (*.*)|*.*|Form Files (*.dat)|*.dat|Text Files (*.txt)|*.txt");
  });
  choose({"File", "Open"});
  EXPECT_EQ(text(), "line 1\nline 2\n");
  EXPECT_EQ(caption(), "Nimbrel Edit: page.txt");
  EXPECT_TRUE(changedIs(false));
  EXPECT_EQ(setting("FileOpen", "Path"), QFileInfo(path).absolutePath());

  // Open then save changes no byte, line ends and Windows-1252 letters included.
  const QByteArray bytes("caf\xE9\r\nna\xEFve\nend");
  const QString other = scratchFile("other.txt", bytes);
  open(other);
  EXPECT_EQ(text(), QString::fromUtf8("café\r\nnaïve\nend"));
  choose({"File", "Save"});
  EXPECT_EQ(readFile(other), bytes);
}

// A text whose file begins with a byte-order mark keeps the mark as the file's first bytes: a word typed
// at the very start of the text goes after it, and undone, the text is saved as the file it was.
TEST_F(NimbrelFiles, AByteOrderMarkStaysTheFilesFirstBytes) {
  for (const platform::testing::MarkedPage& c : platform::testing::markedPages()) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile(QString("%1.txt").arg(c.name), c.bytes);
    open(path);
    const QString opened = text();
    focusText();
    press(Qt::Key_Home, Qt::ControlModifier);
    typeText("Hi ");
    choose({"File", "Save"});
    EXPECT_EQ(readFile(path), c.typed);
    if (opened.isEmpty()) continue;  // an empty text is not saved (EmptyTextIsNotSaved)
    for (int undo = 0; undo < 3 && text() != opened; ++undo) press(Qt::Key_Z, Qt::ControlModifier);
    choose({"File", "Save"});
    EXPECT_EQ(readFile(path), c.bytes);
  }
}

TEST_F(NimbrelFiles, SizeLimitOf65000Bytes) {
  struct Case {
    int size;
    bool loads;
  };
  for (const Case& c : {Case{60000, true}, Case{65000, true}, Case{65001, false}, Case{70000, false}}) {
    restart({scratchFile("keep.txt", "before")});  // unchanged, named
    const QString path = scratchFile(QString("big%1.txt").arg(c.size), QByteArray(c.size, 'x'));
    script().chooseFile(path);
    if (!c.loads) script().answer("File is too large for Nimbrel Editor to load.");
    choose({"File", "Open"});
    EXPECT_EQ(box()->TextLength(), c.loads ? c.size : 6) << c.size;
    EXPECT_EQ(caption(), c.loads ? QFileInfo(path).fileName().prepend("Nimbrel Edit: ") : "Nimbrel Edit: keep.txt");
    if (!c.loads) {
      EXPECT_EQ(script().prompts.last().title, "Nimbrel Edit");
    }
  }
}

// A missing file, a pipe or a device: the program says it cannot open it, hangs on nothing and keeps
// the text.
TEST_F(NimbrelFiles, UnreadableFileLeavesTheText) {
  const QString fifo = QDir(folders().scratch).filePath("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  typeText("mine");
  // In a child process, so that an open that hangs fails the test instead of stopping it.
  platform::testing::runInChild([&] {
    for (const QString& path : {QDir(folders().scratch).filePath("missing.txt"), fifo, QStringLiteral("/dev/zero")}) {
      SCOPED_TRACE(path.toStdString());
      script()
          .answer(kSaveQuestion, platform::vbNo)
          .chooseFile(path)
          .answer("Error encountered while trying to open file, please retry.");
      choose({"File", "Open"});
      EXPECT_EQ(text(), "mine");
      EXPECT_EQ(caption(), "Nimbrel Edit");
    }
  });
}

TEST_F(NimbrelFiles, RecentFilesNewestFirstFourAtMost) {
  QStringList paths;
  for (int i = 1; i <= 5; ++i) paths << scratchFile(QString("f%1.txt").arg(i), QByteArray::number(i));
  EXPECT_FALSE(recentFilesLineShown());
  for (const QString& p : paths) open(p);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(setting("Recent Files", QString("File%1").arg(i)), paths.at(5 - i));
  EXPECT_EQ(recentEntries(), (QStringList{"&1 " + paths[4], "&2 " + paths[3], "&3 " + paths[2], "&4 " + paths[1]}));
  EXPECT_TRUE(recentFilesLineShown());

  // Opening a listed file moves it to the top instead of listing it twice.
  chooseRecent(3);  // f3
  EXPECT_EQ(text(), "3");
  const QStringList expected = {"&1 " + paths[2], "&2 " + paths[4], "&3 " + paths[3], "&4 " + paths[1]};
  EXPECT_EQ(recentEntries(), expected);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(setting("Recent Files", QString("File%1").arg(i)), expected.at(i - 1).mid(3));
  // The next start shows the same list.
  restart();
  EXPECT_EQ(recentEntries(), expected);
  EXPECT_TRUE(recentFilesLineShown());
}

// The program started twice: each one's files join the one stored list, none drops the other's.
TEST_F(NimbrelFiles, RecentFilesOfTwoRunningCopiesAreKeptTogether) {
  const QString a = scratchFile("a.txt", "a");
  const QString b = scratchFile("b.txt", "b");
  const QString c = scratchFile("c.txt", "c");
  const auto second = startEditor({});
  open(a);  // in the first copy
  script().chooseFile(b);
  ASSERT_TRUE(platform::testing::chooseMenu(second.get(), {"File", "Open"}));
  open(c);
  EXPECT_EQ(recentEntries(), (QStringList{"&1 " + c, "&2 " + b, "&3 " + a}));
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(setting("Recent Files", QString("File%1").arg(i)), (QStringList{c, b, a}).at(i - 1));
  // The next start shows them all.
  const auto third = startEditor({});
  EXPECT_EQ(recentEntriesOf(third.get()), (QStringList{"&1 " + c, "&2 " + b, "&3 " + a}));
}

// A file deep in long folders: its recent-file entry keeps the menu on the screen, shows the file's name
// and opens the file.
TEST_F(NimbrelFiles, LongRecentPathKeepsTheMenuOnTheScreen) {
  const QString path = platform::testing::deepScratchFile("a&b notes.txt", "notes");
  const QString other = scratchFile("short.txt", "short");
  open(path);
  open(other);
  const QMenu* menu = control<QMenu>(&window(), "mnuFile");
  EXPECT_LE(menu->sizeHint().width(), window().screen()->availableGeometry().width());
  const QStringList entries = recentEntries();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_TRUE(entries[1].startsWith("&2 /")) << entries[1].toStdString();
  EXPECT_TRUE(entries[1].endsWith("/a&&b notes.txt")) << entries[1].toStdString();
  EXPECT_EQ(entries[0], "&1 " + other);  // a path that fits is shown whole
  chooseRecent(2);
  EXPECT_EQ(text(), "notes");
  EXPECT_EQ(setting("Recent Files", "File1"), path);
}

TEST_F(NimbrelFiles, RecentFileEntryAsksFirstAndShowsAmpersandsAsTyped) {
  const QString path = scratchFile("a&b.txt", "ab");
  open(path);
  EXPECT_EQ(recentEntries(), QStringList{"&1 " + QString(path).replace("&", "&&")});
  choose({"File", "New"});
  typeText("new");
  script().answer(kSaveQuestion, platform::vbNo);
  chooseRecent(1);
  EXPECT_EQ(text(), "ab");
}

TEST_F(NimbrelFiles, ExitClosesAfterTheSaveQuestion) {
  typeText("x");
  script().answer(kSaveQuestion, platform::vbCancel);
  choose({"File", "Exit"});
  EXPECT_TRUE(window().isVisible());
  script().answer(kSaveQuestion, platform::vbNo);
  clickTool(11);
  EXPECT_FALSE(window().isVisible());
}

// The desktop session ending asks the save question before the window goes; Cancel keeps the window, the
// text and its selection, and the session.
TEST_F(NimbrelFiles, TheEndOfTheSessionAsksAsExitDoes) {
  struct Case {
    int answer;
    bool ends;
    QByteArray onDisk;
  };
  const Case cases[] = {
      {platform::vbCancel, false, "old"},
      {platform::vbNo, true, "old"},
      {platform::vbYes, true, "old text"},
  };
  for (const Case& c : cases) {
    const QString path = changedDocument();
    select(1, 3);
    script().answer(kSaveQuestion, c.answer);
    if (c.answer == platform::vbYes) script().answer("Save only selected text?", platform::vbNo);
    bool ends = !c.ends;
    // The session's end reaches the program from the session manager, not from a step of the user.
    ASSERT_TRUE(platform::testing::callHandler(&window(), "endSession", &ends));
    EXPECT_EQ(ends, c.ends) << c.answer;
    EXPECT_EQ(window().isVisible(), !c.ends) << c.answer;
    EXPECT_EQ(readFile(path), c.onDisk) << c.answer;
    EXPECT_EQ(text(), "old text") << c.answer;
    EXPECT_EQ(box()->SelStart(), 1) << c.answer;
    EXPECT_EQ(box()->SelLength(), 3) << c.answer;
  }
  // An unchanged text asks nothing, and the window stays for the session to end the program (a session
  // that only saves itself goes on with it).
  restart();
  bool ends = false;
  // The session's end, as above.
  ASSERT_TRUE(platform::testing::callHandler(&window(), "endSession", &ends));
  EXPECT_TRUE(ends);
  EXPECT_TRUE(window().isVisible());
}

TEST_F(NimbrelFiles, WithNoFolderStoredTheDialogsOpenBesideTheFileElseAtHome) {
  script().cancelFileDialog();
  choose({"File", "Open"});
  EXPECT_EQ(script().fileDialogs.last().initialDir, folders().home);
  typeText("new text");
  script().cancelFileDialog();
  choose({"File", "Save As"});
  EXPECT_EQ(script().fileDialogs.last().initialDir, folders().home);

  // A file opened from the command line, with no dialog used yet: beside it.
  const QString path = scratchFile("notes/todo.txt", "todo");
  restart({path});
  script().cancelFileDialog().cancelFileDialog();
  choose({"File", "Save As"});
  choose({"File", "Open"});
  EXPECT_EQ(script().fileDialogs[2].initialDir, QFileInfo(path).absolutePath());
  EXPECT_EQ(script().fileDialogs[3].initialDir, QFileInfo(path).absolutePath());

  // A stored folder that is gone counts as none.
  platform::SaveSetting("Nimbrel Edit", "FileSave", "Path", folders().scratch + "/gone");
  script().cancelFileDialog();
  choose({"File", "Save As"});
  EXPECT_EQ(script().fileDialogs.last().initialDir, QFileInfo(path).absolutePath());
}

}  // namespace
}  // namespace nimbrel::testing
