// File commands: the save question, Save and Save As, the size limit and the recent files.
#include "fixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QFileInfo>
#include <QMenu>
#include <sys/stat.h>

#include "platform/clipboard.h"
#include "platform/prompts.h"
#include "platform/settings.h"
#include "platform/textfile.h"
#include "platform/testing/faults.h"

namespace nimbrel::testing {
namespace {

using platform::testing::anotherProgramWrites;

const QString kSaveQuestion = "The text in the file has changed.\nDo you wish to save the changes?";
const QString kWriteError = "Error occurred trying to close file, please retry.";

QString setting(const QString& section, const QString& key) {
  return platform::GetSetting("Nimbrel Edit", section, key);
}

// A named, changed document: "old.txt" holds "old" on disk, the window holds "old text".
struct ChangedDocument {
  QString path = scratchFile("old.txt", "old");
  std::unique_ptr<frmEditor> w = makeEditor();
  ChangedDocument() {
    EXPECT_TRUE(w->OpenNow(path));
    w->ActiveBox()->moveCursor(QTextCursor::End);
    type(*w, " text");
    EXPECT_TRUE(w->isChanged());
  }
};

TEST(NimbrelFiles, SaveQuestionBeforeNew) {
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
    ChangedDocument d;
    script().answer(kSaveQuestion, c.answer);
    d.w->mnuFileItem[0]->trigger();
    EXPECT_EQ(readFile(d.path), c.onDisk) << c.answer;
    EXPECT_EQ(text(*d.w), c.textAfter) << c.answer;
    EXPECT_EQ(d.w->isChanged(), c.changedAfter) << c.answer;
    EXPECT_EQ(d.w->windowTitle(), c.answer == platform::vbCancel ? "Nimbrel Edit: old.txt" : "Nimbrel Edit");
  }
  EXPECT_EQ(script().prompts.size(), 3);
  EXPECT_EQ(script().prompts.at(0).title, "Nimbrel Edit");
  EXPECT_EQ(script().prompts.at(0).buttons, platform::mbYesNoCancel);
}

TEST(NimbrelFiles, NewAfterAnUnchangedTextAsksNothing) {
  auto w = makeEditor();
  w->OpenNow(scratchFile("a.txt", "abc"));
  w->mnuFileItem[0]->trigger();
  EXPECT_EQ(text(*w), "");
  EXPECT_TRUE(script().prompts.isEmpty());
}

TEST(NimbrelFiles, CancelledSaveAsAfterYesStopsTheCommand) {
  // New, Open, a recent file and Exit go on only when the save really happened.
  const QString other = scratchFile("other.txt", "other");
  for (int command = 0; command < 4; ++command) {
    auto w = makeEditor();
    w->OpenNow(other);  // the recent files now hold other.txt
    w->mnuFileItem[0]->trigger();
    type(*w, "typed");
    w->show();
    script().answer(kSaveQuestion, platform::vbYes).cancelFileDialog();
    switch (command) {
      case 0: w->mnuFileItem[0]->trigger(); break;  // New
      case 1: w->mnuFileItem[1]->trigger(); break;  // Open: no open dialog follows
      case 2: w->mnuFileArray[1]->trigger(); break;  // the recent file
      case 3: w->mnuFileItem[8]->trigger(); break;  // Exit
    }
    EXPECT_EQ(text(*w), "typed") << command;
    EXPECT_TRUE(w->isChanged()) << command;
    EXPECT_TRUE(w->isVisible()) << command;
    EXPECT_TRUE(script().finished()) << command;
    EXPECT_EQ(script().fileDialogs.size(), 1) << command;
    script().fileDialogs.clear();
  }
}

TEST(NimbrelFiles, FailedWriteAfterYesStopsTheCommandAndKeepsTheFile) {
  for (int command = 0; command < 2; ++command) {
    ChangedDocument d;
    d.w->show();
    platform::testing::runInChild([&] {
      platform::testing::limitFileSize(2);
      script().answer(kSaveQuestion, platform::vbYes).answer(kWriteError);
      d.w->mnuFileItem[command == 0 ? 1 : 8]->trigger();  // Open, Exit
      EXPECT_EQ(readFile(d.path), "old");
      EXPECT_EQ(text(*d.w), "old text");
      EXPECT_TRUE(d.w->isChanged());
      EXPECT_TRUE(d.w->isVisible());
      EXPECT_TRUE(script().fileDialogs.isEmpty());
    });
    EXPECT_EQ(readFile(d.path), "old");
  }
}

TEST(NimbrelFiles, SavingOnlyTheSelectionKeepsTheTextChanged) {
  ChangedDocument d;
  select(*d.w, 4, 4);  // "text"
  script().answer("Save only selected text?", platform::vbYes);
  d.w->mnuFileItem[2]->trigger();
  EXPECT_EQ(readFile(d.path), "text");
  EXPECT_TRUE(d.w->isChanged());
  EXPECT_EQ(d.w->windowTitle(), "Nimbrel Edit: old.txt");

  // Leaving still asks; after Yes the selection-only save is not the whole text, so New stops too.
  script().answer(kSaveQuestion, platform::vbYes).answer("Save only selected text?", platform::vbYes);
  d.w->mnuFileItem[0]->trigger();
  EXPECT_EQ(text(*d.w), "old text");
  script().answer(kSaveQuestion, platform::vbYes).answer("Save only selected text?", platform::vbNo);
  d.w->mnuFileItem[0]->trigger();
  EXPECT_EQ(readFile(d.path), "old text");
  EXPECT_EQ(text(*d.w), "");
  EXPECT_FALSE(d.w->isChanged());
}

// Shows the window and makes it the active one; its keys go into its text, which has the focus there.
void focusText(frmEditor& w) {
  platform::testing::activate(&w);
  ASSERT_EQ(focused(), w.ActiveBox());
}

void pressCtrlS() { press(Qt::Key_S, Qt::ControlModifier); }

// A file another program wrote since the window read it is written over only when the user says so:
// every command that saves the text asks first; No writes nothing and keeps the text changed (and the
// window open). A file that is unchanged, or gone, is saved without a question.
TEST(NimbrelFiles, AFileAnotherProgramChangedIsWrittenOverOnlyWhenTheUserSaysSo) {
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
    ChangedDocument d;
    d.w->show();
    c.meanwhile(d.path);
    script().prompts.clear();
    if (c.command == ExitYes) script().answer(kSaveQuestion, platform::vbYes);
    if (c.command == SaveAsSameFile) script().chooseFile(d.path);
    if (c.answer) script().answer(platform::changedByAnotherProgramQuestion(d.path), c.answer);
    switch (c.command) {
      case CtrlS: pressCtrlS(); break;
      case SaveMenu: d.w->mnuFileItem[2]->trigger(); break;
      case SaveAsSameFile: d.w->mnuFileItem[3]->trigger(); break;
      case ExitYes: d.w->mnuFileItem[8]->trigger(); break;
    }
    EXPECT_EQ(readFile(d.path), c.onDisk) << c.name;
    const bool written = c.answer != platform::vbNo;
    EXPECT_EQ(d.w->isChanged(), !written) << c.name;
    EXPECT_EQ(text(*d.w), "old text") << c.name;
    EXPECT_TRUE(d.w->isVisible()) << c.name;
    ASSERT_EQ(script().prompts.size(), (c.answer ? 1 : 0) + (c.command == ExitYes ? 1 : 0)) << c.name;
    if (c.answer) {
      EXPECT_EQ(script().prompts.last().title, "Nimbrel Edit") << c.name;
      EXPECT_EQ(script().prompts.last().buttons, platform::mbYesNo) << c.name;
      EXPECT_EQ(script().prompts.last().defaultButton, platform::mrNo) << c.name;  // Enter keeps the other file
      EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation) << c.name;
    }
    if (!written) continue;
    // What the window wrote is its own: the next save asks nothing.
    type(*d.w, "!");
    pressCtrlS();
    EXPECT_EQ(readFile(d.path), "old text!") << c.name;
  }
}

TEST(NimbrelFiles, SavingOnlyTheSelectionOfAnUneditedTextMarksItChanged) {
  const QString path = scratchFile("page.txt", "one two");
  auto w = makeEditor();
  ASSERT_TRUE(w->OpenNow(path));
  focusText(*w);
  select(*w, 4, 3);
  script().answer("Save only selected text?", platform::vbYes);
  pressCtrlS();
  EXPECT_EQ(readFile(path), "two");
  EXPECT_TRUE(w->isChanged());
  // Exit asks, and Cancel keeps the text.
  script().answer(kSaveQuestion, platform::vbCancel);
  w->mnuFileItem[8]->trigger();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text(*w), "one two");
}

TEST(NimbrelFiles, ASaveTheSystemRefusesIsReportedAndExitStillAsks) {
  for (const platform::testing::WriteFault& fault : platform::testing::overwriteFaults()) {
    const QString folder = QDir(folders().scratch).filePath("docs");
    const QString path = platform::testing::writeFile(folder + "/old.txt", "old");
    auto w = makeEditor();
    ASSERT_TRUE(w->OpenNow(path));
    focusText(*w);
    platform::testing::type("new ");
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder));
      script().answer(kWriteError);
      pressCtrlS();
      EXPECT_EQ(readFile(path), "old") << fault.name.toStdString();
      EXPECT_TRUE(w->isChanged()) << fault.name.toStdString();
      script().answer(kSaveQuestion, platform::vbCancel);
      w->mnuFileItem[8]->trigger();
      EXPECT_TRUE(w->isVisible()) << fault.name.toStdString();
    });
    EXPECT_EQ(readFile(path), "old") << fault.name.toStdString();
  }
}

// A write limit below the text: the save fails, the program goes on and says so, and nothing is left
// beside the file. The child sets the limit alone: the signal the system sends with the refused write
// is left as the program has it.
TEST(NimbrelFiles, ASaveOverTheWriteLimitIsReportedAndTheProgramGoesOn) {
  const QString path = scratchFile("lim.txt", "old");
  auto w = makeEditor();
  ASSERT_TRUE(w->OpenNow(path));
  focusText(*w);
  platform::setClipboardText(QString(8192, QLatin1Char('x')));
  press(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(text(*w).size(), 8192 + 3);
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4096);
    script().answer(kWriteError);
    pressCtrlS();
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(QDir(folders().scratch).entryList(QDir::Files | QDir::Hidden), QStringList{"lim.txt"});
    EXPECT_TRUE(w->isChanged());
    EXPECT_TRUE(w->isVisible());
  });
  EXPECT_EQ(readFile(path), "old");
}

TEST(NimbrelFiles, SavingASelectionThatIsTheWholeTextSavesTheDocument) {
  ChangedDocument d;
  d.w->mnuEditItem[7]->trigger();  // Select All
  script().answer("Save only selected text?", platform::vbYes);
  d.w->mnuFileItem[2]->trigger();
  EXPECT_EQ(readFile(d.path), "old text");
  EXPECT_FALSE(d.w->isChanged());
}

TEST(NimbrelFiles, EmptyTextIsNotSaved) {
  auto w = makeEditor();
  for (int item : {2, 3}) {
    script().answer("No text has been entered to save!");
    w->mnuFileItem[item]->trigger();
  }
  EXPECT_TRUE(script().fileDialogs.isEmpty());
  EXPECT_TRUE(QDir(folders().scratch).isEmpty());
}

TEST(NimbrelFiles, SaveOfAnUntitledTextAsksForANameAndRemembersTheFolder) {
  auto w = makeEditor();
  type(*w, "hello\r\nworld");
  const QString path = QDir(folders().scratch).filePath("sub/new.dat");
  QDir().mkpath(QFileInfo(path).absolutePath());
  script().chooseFile(path, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Save);
    EXPECT_EQ(d.title, "Nimbrel Edit: Save File");
    EXPECT_EQ(d.filter, "All Files (*.*)|*.*|Form Files (*.dat)|*.dat|Text Files (*.txt)|*.txt");
  });
  w->mnuFileItem[2]->trigger();
  EXPECT_EQ(readFile(path), "hello\r\nworld");
  EXPECT_EQ(w->windowTitle(), "Nimbrel Edit: new.dat");
  EXPECT_FALSE(w->isChanged());
  EXPECT_EQ(setting("FileSave", "Path"), QFileInfo(path).absolutePath());
  EXPECT_EQ(setting("Recent Files", "File1"), path);

  // The next Save As starts in that folder.
  script().cancelFileDialog();
  w->mnuFileItem[3]->trigger();
  EXPECT_EQ(script().fileDialogs.last().initialDir, QFileInfo(path).absolutePath());
}

TEST(NimbrelFiles, FailedSaveAsLeavesTheDocumentAsItWas) {
  auto w = makeEditor();
  type(*w, "keep me");
  const QString path = QDir(folders().scratch).filePath("x.txt");
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderReadOnly(folders().scratch));
    script().chooseFile(path).answer(kWriteError);
    w->mnuFileItem[3]->trigger();
    EXPECT_TRUE(w->isChanged());
    EXPECT_EQ(w->currentFile(), "");
    EXPECT_EQ(w->windowTitle(), "Nimbrel Edit");
  });
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(NimbrelFiles, OpenUsesTheDialogAndRemembersTheFolder) {
  const QString path = scratchFile("docs/page.txt", "line 1\nline 2\n");
  const QString start = QFileInfo(scratchFile("start/here/x.txt", "")).absolutePath();
  platform::SaveSetting("Nimbrel Edit", "FileOpen", "Path", start);
  auto w = makeEditor();
  script().chooseFile(path, [start](const platform::FileDialog& d) {
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Open);
    EXPECT_EQ(d.title, "Nimbrel Edit: Open File");
    EXPECT_EQ(d.initialDir, start);
    EXPECT_EQ(d.filter, "All Files (*.*)|*.*|Form Files (*.dat)|*.dat|Text Files (*.txt)|*.txt");
  });
  w->mnuFileItem[1]->trigger();
  EXPECT_EQ(text(*w), "line 1\nline 2\n");
  EXPECT_EQ(w->windowTitle(), "Nimbrel Edit: page.txt");
  EXPECT_FALSE(w->isChanged());
  EXPECT_EQ(setting("FileOpen", "Path"), QFileInfo(path).absolutePath());

  // Open then save changes no byte, line ends and Windows-1252 letters included.
  const QByteArray bytes("caf\xE9\r\nna\xEFve\nend");
  const QString other = scratchFile("other.txt", bytes);
  w->OpenNow(other);
  EXPECT_EQ(text(*w), QString::fromUtf8("café\r\nnaïve\nend"));
  w->mnuFileItem[2]->trigger();
  EXPECT_EQ(readFile(other), bytes);
}

TEST(NimbrelFiles, SizeLimitOf65000Bytes) {
  struct Case {
    int size;
    bool loads;
  };
  for (const Case& c : {Case{60000, true}, Case{65000, true}, Case{65001, false}, Case{70000, false}}) {
    auto w = makeEditor();
    type(*w, "before");
    w->OpenNow(scratchFile("keep.txt", "before"));  // unchanged, named
    const QString path = scratchFile(QString("big%1.txt").arg(c.size), QByteArray(c.size, 'x'));
    if (!c.loads) script().answer("File is too large for Nimbrel Editor to load.");
    w->OpenNow(path);
    EXPECT_EQ(w->TextLength(), c.loads ? c.size : 6) << c.size;
    EXPECT_EQ(w->windowTitle(), c.loads ? QFileInfo(path).fileName().prepend("Nimbrel Edit: ") : "Nimbrel Edit: keep.txt");
    if (!c.loads) {
      EXPECT_EQ(script().prompts.last().title, "Nimbrel Edit");
    }
  }
}

// A missing file, a pipe or a device: the program says it cannot open it, hangs on nothing and keeps
// the text.
TEST(NimbrelFiles, UnreadableFileLeavesTheText) {
  const QString fifo = QDir(folders().scratch).filePath("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  auto w = makeEditor();
  type(*w, "mine");
  // In a child process, so that an open that hangs fails the test instead of stopping it.
  platform::testing::runInChild([&] {
    for (const QString& path : {QDir(folders().scratch).filePath("missing.txt"), fifo, QStringLiteral("/dev/zero")}) {
      SCOPED_TRACE(path.toStdString());
      script().answer("Error encountered while trying to open file, please retry.");
      EXPECT_FALSE(w->OpenNow(path));
      EXPECT_EQ(text(*w), "mine");
      EXPECT_EQ(w->currentFile(), "");
    }
  });
}

TEST(NimbrelFiles, RecentFilesNewestFirstFourAtMost) {
  QStringList paths;
  for (int i = 1; i <= 5; ++i) paths << scratchFile(QString("f%1.txt").arg(i), QByteArray::number(i));
  {
    auto w = makeEditor();
    EXPECT_FALSE(w->mnuFileArray[0]->isVisible());
    for (const QString& p : paths) w->OpenNow(p);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(w->mnuFileArray[i]->text(), QString("&%1 ").arg(i) + paths.at(5 - i));
      EXPECT_TRUE(w->mnuFileArray[i]->isVisible());
      EXPECT_EQ(setting("Recent Files", QString("File%1").arg(i)), paths.at(5 - i));
    }
    EXPECT_TRUE(w->mnuFileArray[0]->isVisible());

    // Opening a listed file moves it to the top instead of listing it twice.
    w->mnuFileArray[3]->trigger();  // f3
    EXPECT_EQ(text(*w), "3");
    EXPECT_EQ(w->recentFiles(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));
  }
  // The next start shows the same list.
  auto w = makeEditor();
  EXPECT_EQ(w->recentFiles(), (QStringList{paths[2], paths[4], paths[3], paths[1]}));
  EXPECT_EQ(w->mnuFileArray[1]->text(), "&1 " + paths[2]);
  EXPECT_TRUE(w->mnuFileArray[4]->isVisible());
}

// The program started twice: each one's files join the one stored list, none drops the other's.
TEST(NimbrelFiles, RecentFilesOfTwoRunningCopiesAreKeptTogether) {
  const QString a = scratchFile("a.txt", "a");
  const QString b = scratchFile("b.txt", "b");
  const QString c = scratchFile("c.txt", "c");
  auto first = makeEditor();
  auto second = makeEditor();
  script().chooseFile(a);
  first->mnuFileItem[1]->trigger();  // File > Open in the first copy
  second->OpenNow(b);
  script().chooseFile(c);
  first->mnuFileItem[1]->trigger();
  EXPECT_EQ(first->recentFiles(), (QStringList{c, b, a}));
  EXPECT_EQ(first->mnuFileArray[2]->text(), "&2 " + b);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(setting("Recent Files", QString("File%1").arg(i)), (QStringList{c, b, a}).at(i - 1));
  // The next start shows them all.
  EXPECT_EQ(makeEditor()->recentFiles(), (QStringList{c, b, a}));
}

// A file deep in long folders: its recent-file entry keeps the menu on the screen, shows the file's name
// and opens the file.
TEST(NimbrelFiles, LongRecentPathKeepsTheMenuOnTheScreen) {
  const QString path = platform::testing::deepScratchFile("a&b notes.txt", "notes");
  const QString other = scratchFile("short.txt", "short");
  auto w = makeEditor();
  w->show();
  w->OpenNow(path);
  w->OpenNow(other);
  QMenu* menu = w->ui->mnuFile;
  EXPECT_LE(menu->sizeHint().width(), w->screen()->availableGeometry().width());
  const QString entry = w->mnuFileArray[2]->text();
  EXPECT_TRUE(entry.startsWith("&2 /")) << entry.toStdString();
  EXPECT_TRUE(entry.endsWith("/a&&b notes.txt")) << entry.toStdString();
  EXPECT_EQ(w->mnuFileArray[1]->text(), "&1 " + other);  // a path that fits is shown whole
  w->mnuFileArray[2]->trigger();
  EXPECT_EQ(text(*w), "notes");
  EXPECT_EQ(w->recentFiles().first(), path);
}

TEST(NimbrelFiles, RecentFileEntryAsksFirstAndShowsAmpersandsAsTyped) {
  const QString path = scratchFile("a&b.txt", "ab");
  auto w = makeEditor();
  w->OpenNow(path);
  EXPECT_EQ(w->mnuFileArray[1]->text(), "&1 " + QString(path).replace("&", "&&"));
  w->mnuFileItem[0]->trigger();
  type(*w, "new");
  script().answer(kSaveQuestion, platform::vbNo);
  w->mnuFileArray[1]->trigger();
  EXPECT_EQ(text(*w), "ab");
}

TEST(NimbrelFiles, ExitClosesAfterTheSaveQuestion) {
  auto w = makeEditor();
  w->show();
  type(*w, "x");
  script().answer(kSaveQuestion, platform::vbCancel);
  w->mnuFileItem[8]->trigger();
  EXPECT_TRUE(w->isVisible());
  script().answer(kSaveQuestion, platform::vbNo);
  w->ToolButton[11]->click();
  EXPECT_FALSE(w->isVisible());
}

// The desktop session ending asks the save question before the window goes; Cancel keeps the window, the
// text and its selection, and the session.
TEST(NimbrelFiles, TheEndOfTheSessionAsksAsExitDoes) {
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
    ChangedDocument d;
    d.w->show();
    select(*d.w, 1, 3);
    script().answer(kSaveQuestion, c.answer);
    if (c.answer == platform::vbYes) script().answer("Save only selected text?", platform::vbNo);
    EXPECT_EQ(d.w->endSession(), c.ends) << c.answer;
    EXPECT_EQ(d.w->isVisible(), !c.ends) << c.answer;
    EXPECT_EQ(readFile(d.path), c.onDisk) << c.answer;
    EXPECT_EQ(text(*d.w), "old text") << c.answer;
    EXPECT_EQ(d.w->ActiveBox()->SelStart(), 1) << c.answer;
    EXPECT_EQ(d.w->ActiveBox()->SelLength(), 3) << c.answer;
  }
  // An unchanged text asks nothing, and the window stays for the session to end the program (a session
  // that only saves itself goes on with it).
  auto w = makeEditor();
  w->show();
  EXPECT_TRUE(w->endSession());
  EXPECT_TRUE(w->isVisible());
}

TEST(NimbrelFiles, WithNoFolderStoredTheDialogsOpenBesideTheFileElseAtHome) {
  auto w = makeEditor();
  script().cancelFileDialog();
  w->mnuFileItem[1]->trigger();  // Open
  EXPECT_EQ(script().fileDialogs.last().initialDir, folders().home);
  type(*w, "new text");
  script().cancelFileDialog();
  w->mnuFileItem[3]->trigger();  // Save As
  EXPECT_EQ(script().fileDialogs.last().initialDir, folders().home);

  // A file opened from the recent files, with no dialog used yet: beside it.
  const QString path = scratchFile("notes/todo.txt", "todo");
  w->OpenNow(path);
  script().cancelFileDialog().cancelFileDialog();
  w->mnuFileItem[3]->trigger();
  w->mnuFileItem[1]->trigger();
  EXPECT_EQ(script().fileDialogs[2].initialDir, QFileInfo(path).absolutePath());
  EXPECT_EQ(script().fileDialogs[3].initialDir, QFileInfo(path).absolutePath());

  // A stored folder that is gone counts as none.
  platform::SaveSetting("Nimbrel Edit", "FileSave", "Path", folders().scratch + "/gone");
  script().cancelFileDialog();
  w->mnuFileItem[3]->trigger();
  EXPECT_EQ(script().fileDialogs.last().initialDir, QFileInfo(path).absolutePath());
}

}  // namespace
}  // namespace nimbrel::testing
