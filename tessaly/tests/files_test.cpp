// Opening, saving and inserting files.
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "TessalyFixture.h"
#include "editor/Files.h"
#include "editor/Globals.h"
#include "editor/RecentFiles.h"
#include "platform/files/textfile.h"
#include "testing/faults.h"
#include "testing/markedpages.h"

namespace tessaly::testing {
namespace {

using TessalyFiles = TessalyTest;

QString question(const QString& caption) {
  return QStringLiteral("The text in [") + caption + QStringLiteral("] has changed.\r\nDo you want to save the changes?");
}

TEST_F(TessalyFiles, PlainDocumentOpensChangesSavesAndReopensWhole) {
  start();
  const QString path = scratchFile("page.htm", "<HTML>\r\n<BODY>caf\xe9</BODY>\r\n</HTML>");
  script().chooseFile(path, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Open);
    EXPECT_EQ(d.filter, kOpenFilter);
    EXPECT_EQ(d.defaultExt, QStringLiteral("htm"));
    EXPECT_TRUE(d.fileMustExist);
    EXPECT_TRUE(d.fileName.isEmpty());
  });
  choose({"File", "Open"});
  frmNotePad* form = active();
  ASSERT_EQ(form->Caption(), path);
  EXPECT_EQ(form->slot(), 2);
  EXPECT_FALSE(DocumentStates[2].Changed);
  EXPECT_EQ(form->editor()->Text(), QStringLiteral("<HTML>\r\n<BODY>caf\u00e9</BODY>\r\n</HTML>"));

  form->editor()->setSelStart(0);
  type(form->editor(), "<!-- x -->");
  EXPECT_TRUE(DocumentStates[2].Changed);
  choose({"File", "Save"});
  EXPECT_FALSE(DocumentStates[2].Changed);
  // The file ends as it was read: no line end is added after its last line.
  EXPECT_EQ(readFile(path), QByteArray("<!-- x --><HTML>\r\n<BODY>caf\xe9</BODY>\r\n</HTML>"));

  // Reopened and saved again, the file keeps its bytes.
  form->closeWindow();
  frmNotePad* again = openFile(path);
  ASSERT_NE(again, nullptr);
  choose({"File", "Save"});
  EXPECT_EQ(readFile(path), QByteArray("<!-- x --><HTML>\r\n<BODY>caf\xe9</BODY>\r\n</HTML>"));
}

// A file read in is saved ending as it was read, with or without a line end after its last line; a new
// document's text gets one CR LF after it unless it ends in a line break.
TEST_F(TessalyFiles, SavedFilesEndAsTheyWereReadAndNewDocumentsWithALineEnd) {
  start();
  QApplication::setActiveWindow(frame.get());
  const struct {
    const char* read;  // nullptr: a new document
    const char* typed;
    const char* written;
  } cases[] = {
      {"abc", "x", "xabc"},
      {"abc\r\n", "x", "xabc\r\n"},
      {"abc\n\n", "x", "xabc\n\n"},
      {"", "x", "x"},
      {nullptr, "abc", "abc\r\n"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read ? c.read : "(new)");
    const QString path = scratchPath(QStringLiteral("end%1.htm").arg(++n));
    if (c.read) {
      scratchFile(QFileInfo(path).fileName(), c.read);
      ASSERT_NE(OpenDocumentFile(path), nullptr);
    } else {
      choose({"File", "New"});
      script().chooseFile(path);
    }
    frmNotePad* form = active();
    form->editor()->setFocus();
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->editor());
    QTest::keyClicks(QApplication::focusWidget(), c.typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(path), QByteArray(c.written));
    form->closeWindow();
  }
}

TEST_F(TessalyFiles, PlainTextGetsOneLineBreakAtItsEnd) {
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {"abc", "abc\r\n"},
      {"", "\r\n"},
      {"abc\r\n", "abc\r\n"},
      {"a\nb\n", "a\nb\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainFileText(QString::fromLatin1(c.text)), QString::fromLatin1(c.written)) << c.text;
}

TEST_F(TessalyFiles, Utf8DocumentIsWrittenBackByteForByte) {
  start();
  // With U+2029, U+FDD0 and U+FDD1, which the editor would otherwise take for line breaks.
  const QByteArray bytes = "<p>\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xe2\x80\xa9 \xef\xb7\x90 \xef\xb7\x91</p>\r\n";
  const QString path = scratchFile("utf8.htm", bytes);
  frmNotePad* form = openFile(path);
  ASSERT_NE(form, nullptr);
  SaveDocumentFile(path, form);
  EXPECT_EQ(readFile(path), bytes);
}

// A page whose file begins with a byte-order mark keeps the mark as the file's first bytes: a word typed
// at the very start of the page goes after it, and undone, the page is saved as the file it was.
TEST_F(TessalyFiles, AByteOrderMarkStaysTheFilesFirstBytes) {
  start();
  for (const platform::testing::MarkedPage& c : platform::testing::markedPages()) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile(QString("%1.htm").arg(c.name), c.bytes);
    script().chooseFile(path);
    choose({"File", "Open"});
    frmNotePad* form = active();
    ASSERT_NE(form, nullptr);
    const QString opened = form->editor()->Text();
    platform::testing::activate(frame.get());
    ASSERT_EQ(focused(), form->editor());
    press(Qt::Key_Home, Qt::ControlModifier);
    type(form->editor(), "Hi ");
    choose({"File", "Save"});
    EXPECT_EQ(readFile(path), c.typed);
    for (int undo = 0; undo < 3 && form->editor()->Text() != opened; ++undo) press(Qt::Key_Z, Qt::ControlModifier);
    choose({"File", "Save"});
    EXPECT_EQ(readFile(path), c.bytes);
    form->closeWindow();
  }
}

TEST_F(TessalyFiles, APipeOrDeviceIsNotOpenedAsADocument) {
  start();
  const QString fifo = scratchPath("pipe.htm");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  platform::testing::runInChild([&] {
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
      script().answer("Can't open file " + path);
      EXPECT_EQ(OpenDocumentFile(path), nullptr) << path.toStdString();
    }
  });
}

TEST_F(TessalyFiles, OnlyALowerCaseRtfEndingMeansRichText) {
  EXPECT_TRUE(isRichTextPath("/a/letter.rtf"));
  EXPECT_TRUE(isRichTextPath("/a/artf"));
  EXPECT_FALSE(isRichTextPath("/a/LETTER.RTF"));
  EXPECT_FALSE(isRichTextPath("/a/letter.Rtf"));

  start();
  const QByteArray source = "{\\rtf1\\ansi hello}";
  const QString path = scratchFile("LETTER.RTF", source);
  frmNotePad* form = openFile(path);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->editor()->Text(), QString::fromLatin1(source));
}

TEST_F(TessalyFiles, AnEmptyFileOpensAsAnEmptyWindow) {
  start();
  frmNotePad* form = openFile(scratchFile("empty.htm", ""));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->editor()->Text().isEmpty());
  EXPECT_FALSE(DocumentStates[form->slot()].Changed);
}

TEST_F(TessalyFiles, AFileThatCannotBeReadOpensNoWindowAndLeavesTheActiveDocumentAlone) {
  store("ColorTags", "ColorTags", "True");
  start();
  type(editor(), "mine");
  frmNotePad* before = active();
  const QString missing = scratchPath("gone.htm");
  script().chooseFile(missing).answer("Can't open file " + missing);
  choose({"File", "Open"});
  EXPECT_EQ(active(), before);
  EXPECT_EQ(Documents.count(), 1);
  EXPECT_EQ(mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(editor()->Text(), QStringLiteral("mine"));
  EXPECT_TRUE(DocumentStates[1].Changed);
  EXPECT_EQ(script().prompts.last().title, QStringLiteral("Tessaly"));
  EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::None);
  // The chosen path still joins the recent-file list.
  EXPECT_EQ(shownEntries(frame.get()), QStringList{missing});
}

// A save that did not end (the program killed half way) left a copy of the file's old text beside it:
// opening the file shows it in its window and then says so, once; the copy stays.
TEST_F(TessalyFiles, OpeningAFileTellsOfTheCopyAnUnfinishedSaveLeftBesideIt) {
  start();
  const QString path = scratchFile("page.htm", "new part");
  const QString copy = scratchFile("page (copy before saving).htm", "old text");
  script().chooseFile(path).answer(
      QStringLiteral("A save of \"%1\" did not end, and the file may be incomplete. Its text from before that save is "
                     "kept beside it:\n\"%2\"\nCompare the two, and delete the copy once you no longer need it.")
          .arg(path, "page (copy before saving).htm"),
      platform::vbOK, [this, &path] {
        ASSERT_NE(active(), nullptr);
        EXPECT_EQ(active()->Caption(), path);
        EXPECT_EQ(active()->editor()->Text(), "new part");
      });
  choose({"File", "Open"});
  ASSERT_EQ(script().prompts.size(), 1);
  EXPECT_EQ(script().prompts[0].title, kProgramTitle);
  EXPECT_EQ(script().prompts[0].icon, platform::PromptIcon::Information);
  EXPECT_EQ(active()->Caption(), path);
  EXPECT_EQ(readFile(copy), "old text");
}

TEST_F(TessalyFiles, CancelInTheOpenDialogDoesNothing) {
  start();
  script().cancelFileDialog();
  choose({"File", "Open"});
  EXPECT_EQ(Documents.count(), 1);
  EXPECT_EQ(stored("Recent Files", "RecentFile1"), QStringLiteral("<none>"));
}

TEST_F(TessalyFiles, AFailedSaveLeavesTheOldFileWholeAndTheDocumentUnsaved) {
  start();
  const QString path = scratchFile("keep.htm", "original");
  frmNotePad* form = openFile(path);
  form->editor()->setSelStart(0);
  form->editor()->setSelLength(form->editor()->TextLength());
  type(form->editor(), "replacement");
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4);
    script().answer("File too large");
    EXPECT_FALSE(SaveDocumentFile(path));
    EXPECT_EQ(readFile(path), QByteArray("original"));
    EXPECT_EQ(form->Caption(), path);
    EXPECT_TRUE(DocumentStates[form->slot()].Changed);

    // A failed Save As keeps the untitled caption and stays out of the recent files; the dialog's folder
    // cannot be kept either, which is said once the command is over.
    choose({"File", "New"});
    const QString other = scratchPath("other.htm");
    type(editor(), "longer text");
    script().chooseFile(other).answer("File too large").answer(
        QStringLiteral("Unable to save the settings to \"%1\".\nFile too large").arg(platform::settingsFilePath(kAppName)));
    choose({"File", "Save As"});
    EXPECT_TRUE(active()->isUntitled());
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_TRUE(shownEntries(frame.get()).isEmpty());
  });
  EXPECT_EQ(readFile(path), QByteArray("original"));
}

// Ctrl+S in the editor of a file the system will not let be written: the system's reason is shown, the
// file keeps its old bytes, the window keeps its caption and stays changed, and Exit still asks.
TEST_F(TessalyFiles, ASaveTheSystemRefusesIsReportedAndExitStillAsks) {
  start();
  for (const platform::testing::WriteFault& fault : platform::testing::overwriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    const QString folder = scratchPath("site");
    const QString path = scratchFile("site/page.htm", "<P>old</P>\r\n");
    frmNotePad* form = openFile(path);
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(frame.get());
    form->editor()->setFocus();
    processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->editor());
    QTest::keyClicks(QApplication::focusWidget(), "new ");
    ASSERT_TRUE(DocumentStates[form->slot()].Changed);
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(folder));
      script().answer(fault.error);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
      ASSERT_EQ(script().prompts.size(), 1);
      EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
      EXPECT_EQ(readFile(path), QByteArray("<P>old</P>\r\n"));
      EXPECT_EQ(form->Caption(), path);
      EXPECT_TRUE(DocumentStates[form->slot()].Changed);
      EXPECT_TRUE(form->editor()->Text().startsWith(QStringLiteral("new <P>old</P>")));
      script().answer(question(path), platform::vbCancel);
      item(form, "mnuFileExit")->trigger();
      processEvents();
      EXPECT_TRUE(frame->isVisible());
      EXPECT_FALSE(form->isUnloaded());
    });
    EXPECT_EQ(readFile(path), QByteArray("<P>old</P>\r\n"));
    DocumentStates[form->slot()].Changed = false;  // closes without a question
    form->closeWindow();
    processEvents();
  }
}

// A document opened through a link that another user planted in a folder all users share (to the file
// or to a folder on the way): Ctrl+S does not write the file the link leads to; the reason is shown and
// the window stays changed. Through a link of the user's own the save is made.
TEST_F(TessalyFiles, ASaveThroughALinkAnotherUserPlantedIsRefusedAndSaysWhy) {
  start();
  frmNotePad* form = nullptr;
  const bool ran = platform::testing::checkSavesThroughPlantedLinks(
      "<P>old</P>\r\n",
      [&](const QString& path) {
        script().chooseFile(path);
        choose({"File", "Open"});
        form = active();
        ASSERT_EQ(form->Caption(), path);
      },
      [&](const QString& path, const QString& refusal) {
        QApplication::setActiveWindow(frame.get());
        form->editor()->setFocus();
        processEvents();
        ASSERT_EQ(QApplication::focusWidget(), form->editor());
        QTest::keyClicks(QApplication::focusWidget(), "new ");
        if (!refusal.isEmpty()) script().answer(refusal);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(script().finished());
        EXPECT_EQ(DocumentStates[form->slot()].Changed, !refusal.isEmpty());
        if (refusal.isEmpty()) {
          EXPECT_EQ(readFile(path), QByteArray("new <P>old</P>\r\n"));
        }
        DocumentStates[form->slot()].Changed = false;  // closes without a question
        form->closeWindow();
        processEvents();
      });
  if (!ran) GTEST_SKIP() << "needs root to act as another user";
}

// A file another program changed since the window read or wrote it is not written over unasked: Save,
// Yes at the close question and viewing ask first, and No keeps the other program's file and the
// changed document open. The window's own saves ask nothing.
TEST_F(TessalyFiles, AFileAnotherProgramChangedIsWrittenOverOnlyWhenTheUserSaysSo) {
  store("Browser1", "BrowserName", "/usr/bin/browser");
  start();
  const QString path = scratchFile("page.htm", "<P>mine</P>\r\n");
  const QString changedOnDisk =
      QStringLiteral("The file [") + path + QStringLiteral("] has been changed by another program.\r\nDo you want to save over those changes?");
  frmNotePad* form = openFile(path);
  ASSERT_NE(form, nullptr);
  RichTextBox* box = form->editor();

  scratchFile("page.htm", "<P>theirs</P>\r\n");
  type(box, "a");
  script().answer(changedOnDisk, platform::vbNo);
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile(path), QByteArray("<P>theirs</P>\r\n"));
  EXPECT_TRUE(DocumentStates[form->slot()].Changed);
  EXPECT_EQ(box->Text(), QStringLiteral("a<P>mine</P>\r\n"));

  script().answer(changedOnDisk, platform::vbYes);
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile(path), QByteArray("a<P>mine</P>\r\n"));
  EXPECT_FALSE(DocumentStates[form->slot()].Changed);

  // Saved again from the window: nothing to ask.
  type(box, "b");
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile(path), QByteArray("ab<P>mine</P>\r\n"));

  // Viewing writes the file too.
  scratchFile("page.htm", "<P>theirs again</P>\r\n");
  DocumentStates[form->slot()].Changed = false;
  script().answer(changedOnDisk, platform::vbNo);
  choose({"Browser", "View in Default Browser"});
  EXPECT_TRUE(script().launches.isEmpty());
  EXPECT_EQ(readFile(path), QByteArray("<P>theirs again</P>\r\n"));

  type(box, "c");
  script().answer(question(path), platform::vbYes).answer(changedOnDisk, platform::vbNo);
  EXPECT_FALSE(form->closeWindow());
  EXPECT_EQ(readFile(path), QByteArray("<P>theirs again</P>\r\n"));
  EXPECT_EQ(box->Text(), QStringLiteral("abc<P>mine</P>\r\n"));
}

TEST_F(TessalyFiles, SaveAsTakesTheDefaultExtensionTheLastOpenDialogLeft) {
  start();
  script().chooseFile(scratchPath("page"), [](const platform::FileDialog& d) {
    EXPECT_TRUE(d.defaultExt.isEmpty());
    EXPECT_EQ(d.filter, kOpenFilter);
    EXPECT_TRUE(d.overwritePrompt);
  });
  choose({"File", "Save As"});
  const QString existing = scratchFile("a.htm", "a");
  script().chooseFile(existing);
  choose({"File", "Open"});
  script().chooseFile(scratchPath("page2"), [](const platform::FileDialog& d) { EXPECT_EQ(d.defaultExt, "htm"); });
  choose({"File", "Save As"});
}

TEST_F(TessalyFiles, InsertFileReplacesTheSelection) {
  start();
  type(editor(), "one two three");
  editor()->setSelStart(4);
  editor()->setSelLength(3);
  const QString path = scratchFile("part.txt", "2\r\n2");
  script().chooseFile(path, [](const platform::FileDialog& d) { EXPECT_EQ(d.filter, kInsertFilter); });
  InsertFileDialog();
  EXPECT_EQ(editor()->Text(), QStringLiteral("one 2\r\n2 three"));
  EXPECT_EQ(editor()->SelStart(), 8);
  EXPECT_EQ(editor()->SelLength(), 0);

  // A file that cannot be read inserts nothing and keeps the selection.
  editor()->setSelStart(0);
  editor()->setSelLength(3);
  const QString missing = scratchPath("missing.txt");
  script().chooseFile(missing).answer("Can't open file " + missing);
  InsertFileDialog();
  EXPECT_EQ(editor()->SelText(), QStringLiteral("one"));
}

TEST_F(TessalyFiles, SavingAWindowThatIsNotActiveWritesThatWindowsOwnText) {
  start();
  const QString a = scratchFile("a.htm", "aaa");
  const QString b = scratchFile("b.htm", "bbb");
  frmNotePad* first = openFile(a);
  type(first->editor(), "1");
  OpenDocumentFile(b);
  ASSERT_NE(active(), first);
  script().answer(question(a), platform::vbYes);
  EXPECT_TRUE(first->closeWindow());
  EXPECT_EQ(readFile(a), QByteArray("1aaa"));
  EXPECT_EQ(readFile(b), QByteArray("bbb"));
}

// With documents from two folders open, the document dialogs open beside the active one, not where the
// last dialog chose.
TEST_F(TessalyFiles, TheDialogsOpenBesideTheActiveDocument) {
  start();
  const QString one = scratchFile("one/a.htm", "a");
  const QString two = scratchFile("two/b.htm", "b");
  script().chooseFile(one).chooseFile(two);
  choose({"File", "Open"});
  choose({"File", "Open"});
  ASSERT_EQ(active()->Caption(), two);
  choose({"Window", "2 " + one});
  ASSERT_EQ(active()->Caption(), one);
  script().cancelFileDialog().cancelFileDialog().cancelFileDialog();
  choose({"File", "Open"});
  choose({"File", "Save As"});
  choose({"Insert", "File"});
  ASSERT_EQ(script().fileDialogs.size(), 5);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(script().fileDialogs[i].initialDir, QFileInfo(one).absolutePath()) << i;
}

TEST_F(TessalyFiles, ANewcomersFirstSaveAsOpensAtHomeAndTheNextWhereTheLastChose) {
  start();
  const QString site = QFileInfo(scratchFile("site/old.htm", "")).absolutePath();
  // The program's folder is the current one (the frame made it so): no dialog opens there.
  EXPECT_EQ(QDir::currentPath(), QDir(folders().program).absolutePath());
  script().chooseFile(site + "/page.htm", [](const platform::FileDialog& d) { EXPECT_EQ(d.initialDir, folders().home); });
  choose({"File", "Save As"});
  EXPECT_EQ(active()->Caption(), site + "/page.htm");

  // Beside the saved document: Open, Save As and Insert, File.
  script().cancelFileDialog().cancelFileDialog().cancelFileDialog();
  choose({"File", "Open"});
  choose({"File", "Save As"});
  choose({"Insert", "File"});
  ASSERT_EQ(script().fileDialogs.size(), 4);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(script().fileDialogs[i].initialDir, site) << i;

  // A new document, in the next run too: where the last one chose.
  stop();
  processEvents();
  start();
  script().cancelFileDialog();
  choose({"File", "Save As"});
  EXPECT_EQ(script().fileDialogs.last().initialDir, site);
  EXPECT_EQ(stored("File Dialogs", "Folder"), site);
}

}  // namespace
}  // namespace tessaly::testing
