// The child editor window: its load from the settings, the close prompt, the unload, the selection
// change that marks the document changed, the right-click menu and the right margin.
#include <QApplication>
#include <QMenu>

#include "TessalyFixture.h"
#include "editor/Files.h"
#include "editor/Globals.h"
#include "editor/TagColoring.h"
#include "platform/files/textfile.h"
#include "testing/faults.h"

namespace tessaly::testing {
namespace {

using TessalyChild = TessalyTest;

// The close question, with %1 filled by the window caption, which is the file path or "Untitled".
// The CR LF inside it belongs to the expected text.
const char* kQuestion = "The text in [%1] has changed.\r\nDo you want to save the changes?";
// Gives the exact prompt text that script().answer takes for the close question of a window with
// that caption.
QString question(const QString& caption) { return QString::fromLatin1(kQuestion).arg(caption); }

// UseLowercaseTags is set true first, so the expected false shows that a load with nothing stored
// clears it. The insertion point also keeps the design font, "MS Sans Serif" at size 8, neither
// bold nor italic.
TEST_F(TessalyChild, FreshStoreLeavesOptionsOffAndTypesInTheDesignFont) {
  UseLowercaseTags = true;
  start();
  EXPECT_FALSE(item(active(), "mnuBrowserAutosave")->isChecked());
  EXPECT_FALSE(item(active(), "mnuOptionsColorTagBracketsOpening")->isChecked());
  EXPECT_FALSE(item(active(), "mnuOptionsUseLowercaseTags")->isChecked());
  EXPECT_FALSE(UseLowercaseTags);
  EXPECT_EQ(editor()->SelFontName(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(editor()->SelFontSize(), 8);
  EXPECT_FALSE(editor()->SelBold());
  EXPECT_FALSE(editor()->SelItalic());
}

// Only the exact text "True" turns an option on. "true" in lower case leaves the tag case off,
// while "True" turns on tag colouring and autosave.
TEST_F(TessalyChild, LoadReadsTheYesNoSettingsExactly) {
  store("TagCase", "TagCase", "true");
  store("ColorTags", "ColorTags", "True");
  store("Autosave", "Autosave", "True");
  start();
  EXPECT_FALSE(item(active(), "mnuOptionsUseLowercaseTags")->isChecked());
  EXPECT_FALSE(UseLowercaseTags);
  EXPECT_TRUE(item(active(), "mnuOptionsColorTagBracketsOpening")->isChecked());
  EXPECT_TRUE(item(active(), "mnuBrowserAutosave")->isChecked());

  // Every window's load sets the program-wide flag again from the store.
  store("TagCase", "TagCase", "True");
  // The new window loads after the stored value changed. Its load sets the global flag and checks
  // its own item, but the window in slot 1 keeps the check it read when it loaded.
  choose({"File", "New"});
  EXPECT_TRUE(UseLowercaseTags);
  EXPECT_TRUE(item(active(), "mnuOptionsUseLowercaseTags")->isChecked());
  EXPECT_FALSE(item(slotWindow(1), "mnuOptionsUseLowercaseTags")->isChecked());
}

TEST_F(TessalyChild, FontSettingsApplyToTheInsertionPoint) {
  store("Font", "FontName", "Courier New");
  store("Font", "FontSize", "12");
  store("Font", "FontBold", "yes");  // neither True nor False: bold stays as designed
  store("Font", "FontItalic", "True");
  store("Font", "FontUnderline", "False");
  // The stored colour number puts red in its lowest byte, so 255 becomes QColor(255, 0, 0).
  store("Font", "ForeColor", "255");
  start();
  EXPECT_EQ(editor()->SelFontName(), QStringLiteral("Courier New"));
  EXPECT_EQ(editor()->SelFontSize(), 12);
  EXPECT_TRUE(editor()->SelBold());
  EXPECT_TRUE(editor()->SelItalic());
  EXPECT_FALSE(editor()->SelStrikeThru());
  EXPECT_FALSE(editor()->SelUnderline());
  EXPECT_EQ(editor()->SelColor(), QColor(255, 0, 0));
  // The window's font texts are what Window Font starts from.
  script().chooseFont([](platform::FontDialog& d) {
    EXPECT_EQ(d.name, QStringLiteral("Courier New"));
    EXPECT_TRUE(d.italic);
  });
  choose({"Options", "Window Font"});
}

// Texts that are not numbers are skipped. The size stays at the design 8 and the colour stays at
// the editor palette's text colour.
TEST_F(TessalyChild, FontTextsThatAreNotNumbersAreIgnored) {
  store("Font", "FontSize", "big");
  store("Font", "ForeColor", "red");
  start();
  EXPECT_EQ(editor()->SelFontSize(), 8);
  EXPECT_EQ(editor()->SelColor(), editor()->palette().color(QPalette::Text));
}

TEST_F(TessalyChild, ClosingAnUnchangedDocumentAsksNothing) {
  start();
  EXPECT_TRUE(active()->closeWindow());
  // An unchanged document closes with no question, so no prompt is recorded.
  EXPECT_TRUE(script().prompts.isEmpty());
}

// Opening a file leaves Changed false, and a left click that moves the caret sets it. The close
// then asks the question, and the No answer lets it close without writing.
TEST_F(TessalyChild, AClickIntoAJustOpenedDocumentMarksItChanged) {
  start();
  const QString path = scratchFile("page.htm", "<p>one two three</p>");
  frmNotePad* form = openFile(path);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(DocumentStates[form->slot()].Changed);
  QTest::mouseClick(form->editor()->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
  EXPECT_TRUE(DocumentStates[form->slot()].Changed);
  script().answer(question(path), platform::vbNo);
  EXPECT_TRUE(form->closeWindow());
}

// Typing sets Changed on slot 1. A selection change made while ColoringTags is set leaves Changed
// false afterwards.
TEST_F(TessalyChild, SelectionChangesWhileTagsAreColouredLeaveTheDocumentUnchanged) {
  start();
  type(editor(), "<b>");
  EXPECT_TRUE(DocumentStates[1].Changed);
  ColoringTags = true;
  editor()->setSelStart(0);
  ColoringTags = false;
  EXPECT_FALSE(DocumentStates[1].Changed);
}

// Cancel makes closeWindow return false and keeps Changed. The recorded prompt has the caption as
// its title, an exclamation icon and Yes/No/Cancel buttons.
TEST_F(TessalyChild, AnswersAtTheClosePrompt) {
  start();
  type(editor(), "text");
  script().answer(question("Untitled"), platform::vbCancel);
  EXPECT_FALSE(active()->closeWindow());
  EXPECT_TRUE(DocumentStates[1].Changed);
  const platform::Prompt& asked = script().prompts.last();
  EXPECT_EQ(asked.title, QStringLiteral("Untitled"));
  EXPECT_EQ(asked.icon, platform::PromptIcon::Exclamation);
  EXPECT_EQ(asked.buttons, platform::mbYesNoCancel);

  // Yes on an untitled document proposes "untitled.htm" and saves where the user says.
  const QString path = scratchPath("saved.htm");
  // The answers are queued in the order the close needs them: first Yes to the question, then the
  // path for the save dialog that Yes opens.
  script().answer(question("Untitled"), platform::vbYes).chooseFile(path, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.fileName, QStringLiteral("untitled.htm"));
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Save);
    EXPECT_TRUE(d.overwritePrompt);
  });
  EXPECT_TRUE(active()->closeWindow());
  // A new document's text gets one CR LF after it on saving, so "text" is written as "text\r\n".
  EXPECT_EQ(readFile(path), QByteArray("text\r\n"));
}

TEST_F(TessalyChild, YesThenCancelInTheSaveDialogKeepsTheWindowOpen) {
  start();
  type(editor(), "keep me");
  // After Yes, cancelling the save dialog keeps the window open with its text and its Changed
  // flag, and it is not marked Deleted.
  script().answer(question("Untitled"), platform::vbYes).cancelFileDialog();
  EXPECT_FALSE(active()->closeWindow());
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(editor()->Text(), QStringLiteral("keep me"));
  EXPECT_TRUE(DocumentStates[1].Changed);
  EXPECT_FALSE(DocumentStates[1].Deleted);
}

TEST_F(TessalyChild, YesWithAFailedSaveKeepsTheWindowAndTheOldFile) {
  start();
  const QString path = scratchFile("old.htm", "old text");
  frmNotePad* form = openFile(path);
  type(form->editor(), "new ");
  // With the file size limited to 4 bytes, saving the 12-byte "new old text" fails with "File too
  // large". The close returns false, the window stays loaded and the old file keeps its bytes.
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(4);
    script().answer(question(path), platform::vbYes).answer("File too large");
    EXPECT_FALSE(form->closeWindow());
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_EQ(readFile(path), QByteArray("old text"));
    EXPECT_TRUE(DocumentStates[form->slot()].Changed);
    EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
    EXPECT_EQ(script().prompts.last().title, QStringLiteral("Tessaly"));
  });
  // The file is checked again after the block to show the failed save left it whole.
  EXPECT_EQ(readFile(path), QByteArray("old text"));
}

TEST_F(TessalyChild, ARightClickShowsTheEditMenu) {
  start();
  QTest::mouseClick(editor()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title(), QStringLiteral("&Edit"));
  // The popup is hidden so it does not stay open as the active popup.
  popup->hide();
}

TEST_F(TessalyChild, LinesWrapAtNinetyFivePerCentOfTheEditorsWidth) {
  start();
  QMdiSubWindow* sub = mdiArea()->currentSubWindow();
  sub->resize(400, 300);
  const double wide = editor()->RightMargin();
  // The margin is 0.95 × editor width × 15. An editor 380 pixels wide gives 0.95 × 380 × 15 =
  // 5415, and the tolerance of 1 allows for rounding.
  EXPECT_NEAR(wide, 0.95 * editor()->width() * 15, 1);
  sub->resize(200, 300);
  EXPECT_NEAR(editor()->RightMargin(), 0.95 * editor()->width() * 15, 1);
  // The margin is worked out again on each resize, so the narrower window gets the smaller margin.
  EXPECT_LT(editor()->RightMargin(), wide);
}

}  // namespace
}  // namespace tessaly::testing
