// Viewing a document in the chosen browser: from the child's Browser menu and from the form toolbar's
// View button, and choosing the browsers.
#include "TessalyFixture.h"
#include "dialogs/Choosers.h"
#include "editor/Files.h"
#include "editor/Preview.h"
#include "platform/files/textfile.h"
#include "testing/faults.h"

namespace tessaly::testing {
namespace {

const QString kSaveFirst = QStringLiteral("You must save file before viewing");
const QString kSaveChanges = QStringLiteral("You must save changes before viewing them");
const QString kNoBrowser = QStringLiteral("Please select a browser");

class TessalyPreview : public TessalyTest {
 protected:
  // The chooser results are emptied before and after each test; each test calls start itself,
  // mostly after storing the browser settings it needs.
  void SetUp() override { ClearChooserResults(); }
  void TearDown() override {
    ClearChooserResults();
    TessalyTest::TearDown();
  }
  void viewButton() {
    // The View button sits on toolbar 2; unlike the Browser menu items, it follows the frame's
    // autosave item, as the last test shows.
    QAction* view = toolbarButton(toolbar(2), QStringLiteral("View"));
    ASSERT_NE(view, nullptr);
    view->trigger();
  }
};

TEST_F(TessalyPreview, AnUntitledDocumentCannotBeViewed) {
  store("Browser1", "BrowserName", "/usr/bin/browser");
  start();
  // The program starts with an untitled document, which has no file to view: the save-first prompt
  // is shown under the program's title and no browser starts.
  script().answer(kSaveFirst);
  choose({"Browser", "View in Default Browser"});
  EXPECT_TRUE(script().launches.isEmpty());
  EXPECT_EQ(script().prompts.last().title, QStringLiteral("Tessaly"));
}

TEST_F(TessalyPreview, AChangedDocumentMustBeSavedFirstWhenAutosaveIsOff) {
  store("Browser1", "BrowserName", "/usr/bin/browser");
  start();
  const QString path = scratchFile("page.htm", "<p>x</p>");
  frmNotePad* form = openFile(path);
  // A click in the editor marks the document changed; with autosave off, as it is before the item
  // is chosen, viewing asks for the changes to be saved first.
  QTest::mouseClick(form->editor()->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
  ASSERT_TRUE(DocumentStates[form->slot()].Changed);
  script().answer(kSaveChanges);
  choose({"Browser", "View in Default Browser"});
  EXPECT_TRUE(script().launches.isEmpty());
}

TEST_F(TessalyPreview, ASavedDocumentIsWrittenAndItsPathIsTheBrowsersOneArgument) {
  store("Browser1", "BrowserName", "/opt/web browser/browse");
  store("Browser2", "BrowserName", "/usr/bin/other");
  start();
  const QString path = scratchFile("my page.htm", "<p>x</p>");
  OpenDocumentFile(path);
  choose({"Browser", "View in Default Browser"});
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, QStringLiteral("/opt/web browser/browse"));
  // Spaces in either path do not split it: the program path is kept whole and the document path is
  // the single argument.
  EXPECT_EQ(script().launches[0].arguments, QStringList{path});
  EXPECT_EQ(PreviewPath, path);
  // Viewing writes the document to its file before the launch; the bytes are the same as those
  // loaded.
  EXPECT_EQ(readFile(path), QByteArray("<p>x</p>"));

  // The alternate item launches the Browser2 program with the same document path.
  choose({"Browser", "View in Alternate Browser"});
  ASSERT_EQ(script().launches.size(), 2);
  EXPECT_EQ(script().launches[1].program, QStringLiteral("/usr/bin/other"));
  EXPECT_EQ(script().launches[1].arguments, QStringList{path});
}

TEST_F(TessalyPreview, WithNoBrowserTheFileIsWrittenAndTheUserIsAskedToChooseOne) {
  start();
  const QString path = scratchFile("page.htm", "text");
  OpenDocumentFile(path);
  script().answer(kNoBrowser);
  choose({"Browser", "View in Default Browser"});
  EXPECT_TRUE(script().launches.isEmpty());
  // With no Browser1 stored, the file is still written before the user is asked to choose a
  // browser.
  EXPECT_EQ(readFile(path), QByteArray("text"));
}

TEST_F(TessalyPreview, AutosaveSavesAnUntitledDocumentFirst) {
  store("Browser1", "BrowserName", "/usr/bin/browser");
  start();
  // The item stores its new state at once, as True here and as False when chosen again.
  choose({"Browser", "Autosave Files on Viewing"});
  EXPECT_EQ(stored("Autosave", "Autosave"), QStringLiteral("True"));
  type(editor(), "typed");

  // Cancelled: nothing is saved and the document cannot be viewed.
  script().cancelFileDialog().answer(kSaveFirst);
  choose({"Browser", "View in Default Browser"});
  EXPECT_EQ(script().fileDialogs.last().fileName, QString());
  EXPECT_TRUE(script().launches.isEmpty());

  const QString path = scratchPath("new.htm");
  script().chooseFile(path);
  choose({"Browser", "View in Default Browser"});
  EXPECT_EQ(active()->Caption(), path);
  // The typed text is saved with a \r\n ending and the window's caption becomes the chosen path.
  EXPECT_EQ(readFile(path), QByteArray("typed\r\n"));
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{path});

  choose({"Browser", "Autosave Files on Viewing"});
  EXPECT_EQ(stored("Autosave", "Autosave"), QStringLiteral("False"));
}

TEST_F(TessalyPreview, ARichTextDocumentIsNeverWrittenOverWithPlainText) {
  store("Browser1", "BrowserName", "/usr/bin/browser");
  start();
  // The RTF file loads as rich text; viewing must not write the editor's plain text over it, so
  // the file keeps its bytes while the browser still gets its path.
  const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 rich {\\b bold} text\\par}";
  const QString path = scratchFile("doc.rtf", rtf);
  frmNotePad* form = openFile(path);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->editor()->Text().startsWith(QStringLiteral("rich bold text")));
  choose({"Browser", "View in Default Browser"});
  EXPECT_EQ(readFile(path), rtf);
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{path});
}

TEST_F(TessalyPreview, FailuresAreReportedAndStartNothing) {
  store("Browser1", "BrowserName", "/no/such/browser");
  start();
  const QString path = scratchFile("page.htm", "old");
  OpenDocumentFile(path);

  // The browser does not start: the user is told.
  script().launchSucceeds = false;
  script().answer("The test refused to start \"/no/such/browser\".");
  choose({"Browser", "View in Default Browser"});
  EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
  script().launchSucceeds = true;

  // The preview file cannot be written: it stays whole and no browser starts.
  const int launched = script().launches.size();
  editor()->setText(QStringLiteral("new"));
  // With Changed cleared, viewing goes straight to writing the file, with no save-changes prompt.
  DocumentStates[active()->slot()].Changed = false;
  platform::testing::runInChild([&] {
    // A 2-byte limit makes writing "new" fail; the file stays "old" and no browser starts, and the
    // limit is set only inside runInChild.
    platform::testing::limitFileSize(2);
    script().answer("File too large");
    choose({"Browser", "View in Default Browser"});
    EXPECT_EQ(script().launches.size(), launched);
  });
  EXPECT_EQ(readFile(path), QByteArray("old"));
}

// With saving before viewing on, a save the system refuses is told once, in the system's words, for a
// titled and for an untitled document; nothing is viewed and the document stays changed.
TEST_F(TessalyPreview, AnAutosaveThatFailsIsToldOnceAndViewsNothing) {
  store("Browser1", "BrowserName", "/usr/bin/browser");
  store("Autosave", "Autosave", "True");
  start();
  const QString path = scratchFile("page.htm", "old");
  frmNotePad* titled = openFile(path);
  ASSERT_NE(titled, nullptr);
  type(titled->editor(), "new ");
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(2);
    script().answer("File too large");
    choose({"Browser", "View in Default Browser"});
    // The save refused by the system gives exactly one prompt, in the system's words, and the
    // document stays changed.
    EXPECT_EQ(script().prompts.size(), 1);
    EXPECT_TRUE(script().launches.isEmpty());
    EXPECT_TRUE(DocumentStates[titled->slot()].Changed);

    choose({"File", "New"});
    type(editor(), "typed");
    // The dialog's folder cannot be kept either, which is said once the command is over.
    script().chooseFile(scratchPath("new.htm")).answer("File too large").answer(
        QStringLiteral("Unable to save the settings to \"%1\".\nFile too large").arg(platform::settingsFilePath(kAppName)));
    choose({"Browser", "View in Default Browser"});
    // Three prompts in all: the refused save, then the failure to store the dialog's folder in the
    // settings file, shown after the command ends; the document stays untitled.
    EXPECT_EQ(script().prompts.size(), 3);
    EXPECT_TRUE(script().launches.isEmpty());
    EXPECT_TRUE(active()->isUntitled());
  });
  EXPECT_EQ(readFile(path), QByteArray("old"));
}

TEST_F(TessalyPreview, ChoosingBrowsers) {
  start();
  const QString browser = scratchFile("browser.exe", "");
  script().chooseFile(browser, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Open);
    // The ".exe" entry lists the programs; every file is the second choice.
    EXPECT_EQ(d.filter, QStringLiteral(".exe Files (*.exe)|*.exe|All files (*.*)|*.*"));
    EXPECT_EQ(d.fileName, QString());
    EXPECT_TRUE(d.multiSelect);
  });
  choose({"Browser", "Choose Default Browser"});
  // A chosen default browser is stored both as Browser1 and as BrowserDefault; Browser2 stays
  // empty.
  EXPECT_EQ(stored("Browser1", "BrowserName"), browser);
  EXPECT_EQ(stored("BrowserDefault", "BrowserName"), browser);
  EXPECT_EQ(stored("Browser2", "BrowserName"), QStringLiteral("<none>"));

  // With no alternate browser stored, the browser just chosen is the default of the read.
  const QString path = scratchFile("page.htm", "x");
  OpenDocumentFile(path);
  // With Browser2 missing, the alternate view launches the Browser1 program.
  choose({"Browser", "View in Alternate Browser"});
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, browser);

  // A cancelled chooser stores nothing and empties the result.
  script().cancelFileDialog();
  choose({"Browser", "Choose Alternate Browser"});
  EXPECT_EQ(stored("Browser2", "BrowserName"), QStringLiteral("<none>"));
  EXPECT_EQ(ChosenBrowserPath, QString());

  const QString other = scratchFile("other.exe", "");
  script().chooseFile(other);
  choose({"Browser", "Choose Alternate Browser"});
  EXPECT_EQ(stored("Browser2", "BrowserName"), other);
  // Choosing the alternate browser leaves Browser1 as it was.
  EXPECT_EQ(stored("Browser1", "BrowserName"), browser);
}

TEST_F(TessalyPreview, TheViewButtonFollowsTheFramesAutosaveItem) {
  store("Browser1", "BrowserName", "/usr/bin/browser");
  start();
  const QString path = scratchFile("page.htm", "abc");
  OpenDocumentFile(path);
  type(editor(), "x");

  // The child's own item does not count for the button.
  choose({"Browser", "Autosave Files on Viewing"});
  // Turning on the child's item still leaves the button asking for the changes to be saved.
  script().answer(kSaveChanges);
  viewButton();
  EXPECT_TRUE(script().launches.isEmpty());

  // The frame's item, set while no document is open, does.
  script().answer("The text in [" + path + "] has changed.\r\nDo you want to save the changes?", platform::vbNo);
  // Closing the changed document asks to save it; the answer vbNo closes it without saving.
  choose({"File", "Close"});
  choose({"File", "Close"});  // the untitled document the program started with
  choose({"Options", "Autosave Files on Viewing"});
  OpenDocumentFile(path);
  type(editor(), "x");
  viewButton();
  // Now the button saves before viewing: the typed x comes before abc, the document is no longer
  // changed and the browser gets the path.
  EXPECT_EQ(readFile(path), QByteArray("xabc"));
  EXPECT_FALSE(DocumentStates[active()->slot()].Changed);
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{path});
}

}  // namespace
}  // namespace tessaly::testing
