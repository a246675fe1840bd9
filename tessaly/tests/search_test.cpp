// Find and Replace: the find window, the find-and-replace window, the search they share and the one
// level of undo.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "TessalyFixture.h"
#include "editor/Search.h"
#include "editor/ToolForms.h"
#include "editor/frmFind.h"
#include "editor/frmReplace.h"
#include "testing/windowcheck.h"

namespace tessaly::testing {
namespace {

// The exact prompt text the search shows when nothing is found; note that the full stop sits
// inside the quotes. Tests pass it to script().answer to expect that prompt.
QString notFound(const QString& text) {
  return QStringLiteral("Sorry, can't find \"") + text + QStringLiteral(".\" Try another search ...");
}

class TessalySearch : public TessalyTest {
 protected:
  // Search and undo state live in shared globals, so they are cleared before every test.
  // SearchDirection is not among them, which is why UpwardSearches sets it back itself.
  void SetUp() override {
    SearchText.clear();
    MatchCase = 0;
    NewSearch = false;
    SearchPosition = 0;
    UndoKept = false;
    UndoText.clear();
  }

  // Edit, Find on the active child, then the find text typed into the box.
  frmFind& openFind(const QString& typed = QString()) {
    choose({"Edit", "Find"});
    // EXPECT_NE and not ASSERT_NE, since the helper returns a reference.
    auto* form = qobject_cast<frmFind*>(findToolForm(QStringLiteral("frmFind")));
    EXPECT_NE(form, nullptr);
    // A null QString, the default, leaves the box untouched, while any given string, even an empty
    // one, is set.
    if (!typed.isNull()) platform::testing::control<QLineEdit>(form, "Text1")->setText(typed);
    return *form;
  }
  // Opens Find and Replace on the active child and fills the find and replace boxes.
  frmReplace& openReplace(const QString& find, const QString& with) {
    choose({"Edit", "Replace"});
    auto* form = qobject_cast<frmReplace*>(findToolForm(QStringLiteral("frmReplace")));
    EXPECT_NE(form, nullptr);
    platform::testing::control<QLineEdit>(form, "Text1")->setText(find);
    platform::testing::control<QLineEdit>(form, "Text2")->setText(with);
    return *form;
  }
  // Checks the editor's selection as start and length in characters.
  void expectSelection(int start, int length) {
    EXPECT_EQ(editor()->SelStart(), start);
    EXPECT_EQ(editor()->SelLength(), length);
  }
};

TEST_F(TessalySearch, FindWindowAsDesigned) {
  start();
  frmFind& find = openFind();
  EXPECT_EQ(find.windowTitle(), QStringLiteral("Find"));
  EXPECT_TRUE(find.isVisible());
  // The Find button stays disabled while the box is empty and becomes enabled as soon as it holds
  // text, as the end of this test checks.
  EXPECT_FALSE(platform::testing::control<QPushButton>(&find, "cmdFind")->isEnabled());
  // Down is the default direction.
  EXPECT_TRUE(platform::testing::control<QRadioButton>(&find, "optDirection_1")->isChecked());
  EXPECT_EQ(platform::testing::control<QRadioButton>(&find, "optDirection_1")->text(), QStringLiteral("&Down"));
  EXPECT_EQ(platform::testing::control<QRadioButton>(&find, "optDirection_0")->text(), QStringLiteral("&Up"));
  EXPECT_EQ(platform::testing::control<QLineEdit>(&find, "Text1")->toolTip(), QStringLiteral("Text to Find"));
  EXPECT_EQ(platform::testing::control<QRadioButton>(&find, "optDirection_1")->toolTip(), QStringLiteral("Search to End of Document"));
  EXPECT_EQ(platform::testing::control<QRadioButton>(&find, "optDirection_0")->toolTip(), QStringLiteral("Search to Beginning of Document"));
  EXPECT_EQ(platform::testing::control<QCheckBox>(&find, "chkCase")->toolTip(), QStringLiteral("Case Sensitivity"));
  EXPECT_EQ(platform::testing::control<QPushButton>(&find, "cmdFind")->text(), QStringLiteral("&Find"));
  EXPECT_EQ(platform::testing::control<QPushButton>(&find, "cmdFind")->toolTip(), QStringLiteral("Start Search"));
  EXPECT_EQ(platform::testing::control<QPushButton>(&find, "cmdCancel")->text(), QStringLiteral("&Close"));
  EXPECT_EQ(platform::testing::control<QPushButton>(&find, "cmdCancel")->toolTip(), QStringLiteral("Return to Notepad"));
  platform::testing::control<QLineEdit>(&find, "Text1")->setText(QStringLiteral("x"));
  EXPECT_TRUE(platform::testing::control<QPushButton>(&find, "cmdFind")->isEnabled());
  platform::testing::control<QLineEdit>(&find, "Text1")->clear();
  EXPECT_FALSE(platform::testing::control<QPushButton>(&find, "cmdFind")->isEnabled());
}

TEST_F(TessalySearch, RepeatedSearchesStepOnOneCharacterAndStopAtTheEnd) {
  start();
  editor()->setText(QStringLiteral("aaa"));
  frmFind& find = openFind(QStringLiteral("aa"));
  // In "aaa", "aa" is found at 0 and then at 1: each further search starts one character after the
  // last match, so overlapping occurrences are found.
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  expectSelection(0, 2);
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  expectSelection(1, 2);
  script().answer(notFound(QStringLiteral("aa")));
  // From offset 2 no "aa" remains, so the not-found prompt appears.
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  expectSelection(1, 2);  // the selection stays
  EXPECT_EQ(script().prompts.last().title, QStringLiteral("Tessaly"));
  // The not-found prompt has the application's title and no icon.
  EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::None);
}

TEST_F(TessalySearch, MatchCase) {
  start();
  editor()->setText(QStringLiteral("xx abc"));
  frmFind& find = openFind(QStringLiteral("ABC"));
  // The search ignores case until Match Case is ticked, so "ABC" matches "abc" at offset 3.
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  expectSelection(3, 3);
  editor()->setSelStart(0);
  platform::testing::control<QCheckBox>(&find, "chkCase")->setChecked(true);
  // Ticking the box updates the shared MatchCase at once, before any search.
  EXPECT_EQ(MatchCase, 1);
  script().answer(notFound(QStringLiteral("ABC")));
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  // With case kept, nothing matches, and the caret set at 0 stays where it was.
  expectSelection(0, 0);
}

TEST_F(TessalySearch, TypingInTheBoxSearchesFromTheCaretItself) {
  start();
  editor()->setText(QStringLiteral("abc abc"));
  frmFind& find = openFind(QStringLiteral("abc"));
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  expectSelection(0, 3);
  // Any change to the find box starts a new search. A new search begins at the caret itself rather
  // than one character on, so it finds the occurrence at 0 again.
  platform::testing::control<QLineEdit>(&find, "Text1")->setText(QStringLiteral("ab"));
  platform::testing::control<QLineEdit>(&find, "Text1")->setText(QStringLiteral("abc"));
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  expectSelection(0, 3);
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  // A repeated search goes on to the next occurrence, at 4.
  expectSelection(4, 3);
}

TEST_F(TessalySearch, UpwardSearches) {
  start();
  editor()->setText(QStringLiteral("ab ab x"));
  editor()->setSelStart(7);
  frmFind& find = openFind(QStringLiteral("ab"));
  // Choosing Up sets the shared SearchDirection to 0.
  platform::testing::control<QRadioButton>(&find, "optDirection_0")->setChecked(true);
  EXPECT_EQ(SearchDirection, 0);
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  // From the caret at 7, the nearest "ab" above it is at 3, then the one at 0, and after that
  // nothing is left.
  expectSelection(3, 2);
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  expectSelection(0, 2);
  script().answer(notFound(QStringLiteral("ab")));
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  expectSelection(0, 2);

  // A new upward search starts two characters before the caret: a one-character occurrence right
  // before it is not found.
  editor()->setText(QStringLiteral("xa"));
  editor()->setSelStart(2);
  platform::testing::control<QLineEdit>(&find, "Text1")->setText(QStringLiteral("a"));
  script().answer(notFound(QStringLiteral("a")));
  platform::testing::control<QPushButton>(&find, "cmdFind")->click();
  // Sets the shared direction back to down, because SetUp does not reset it.
  SearchDirection = 1;
}

TEST_F(TessalySearch, CloseKeepsTheFindTextForFindNext) {
  start();
  editor()->setText(QStringLiteral("one two two"));
  frmFind& find = openFind(QStringLiteral("two"));
  platform::testing::control<QCheckBox>(&find, "chkCase")->setChecked(true);
  platform::testing::control<QPushButton>(&find, "cmdCancel")->click();
  // Lets pending events run so that the closed form is gone when it is looked up.
  processEvents();
  EXPECT_EQ(findToolForm(QStringLiteral("frmFind")), nullptr);
  // Closing keeps the find text and the case setting in the shared globals, so Find Next still has
  // them.
  EXPECT_EQ(SearchText, QStringLiteral("two"));
  EXPECT_EQ(MatchCase, 1);
  choose({"Edit", "Find Next"});
  // Find Next uses the kept text with case on: first "two" at 4, then at 8.
  expectSelection(4, 3);
  choose({"Edit", "Find Next"});
  expectSelection(8, 3);

  // Edit, Find with text selected fills the box with it, and ticks Match Case.
  frmFind& again = openFind();
  EXPECT_EQ(platform::testing::control<QLineEdit>(&again, "Text1")->text(), QStringLiteral("two"));
  EXPECT_TRUE(platform::testing::control<QCheckBox>(&again, "chkCase")->isChecked());
}

TEST_F(TessalySearch, ReplaceWindowAsDesigned) {
  start();
  choose({"Edit", "Replace"});
  auto* form = qobject_cast<frmReplace*>(findToolForm(QStringLiteral("frmReplace")));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Find and Replace"));
  // Find needs only the find box; Replace and Replace All need both boxes. Undo Last is enabled
  // from the start.
  EXPECT_FALSE(platform::testing::control<QPushButton>(form, "cmdFind")->isEnabled());
  EXPECT_FALSE(platform::testing::control<QPushButton>(form, "cmdReplace")->isEnabled());
  EXPECT_FALSE(platform::testing::control<QPushButton>(form, "cmdReplaceAll")->isEnabled());
  EXPECT_TRUE(platform::testing::control<QPushButton>(form, "cmdUndo")->isEnabled());
  platform::testing::control<QLineEdit>(form, "Text1")->setText(QStringLiteral("a"));
  EXPECT_TRUE(platform::testing::control<QPushButton>(form, "cmdFind")->isEnabled());
  EXPECT_FALSE(platform::testing::control<QPushButton>(form, "cmdReplace")->isEnabled());
  platform::testing::control<QLineEdit>(form, "Text2")->setText(QStringLiteral("b"));
  EXPECT_TRUE(platform::testing::control<QPushButton>(form, "cmdReplace")->isEnabled());
  EXPECT_TRUE(platform::testing::control<QPushButton>(form, "cmdReplaceAll")->isEnabled());
  platform::testing::control<QLineEdit>(form, "Text2")->clear();
  EXPECT_FALSE(platform::testing::control<QPushButton>(form, "cmdReplace")->isEnabled());
  EXPECT_FALSE(platform::testing::control<QPushButton>(form, "cmdReplaceAll")->isEnabled());
}

TEST_F(TessalySearch, ReplaceStepsThroughTheText) {
  start();
  editor()->setText(QStringLiteral("aaaa"));
  frmReplace& form = openReplace(QStringLiteral("a"), QStringLiteral("b"));
  // The first "a", at 0, becomes "b".
  platform::testing::control<QPushButton>(&form, "cmdReplace")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("baaa"));
  // The character right behind a replacement is passed over: the next search starts one further on.
  platform::testing::control<QPushButton>(&form, "cmdReplace")->click();
  // Index 1 is passed over and index 2 is replaced.
  EXPECT_EQ(editor()->Text(), QStringLiteral("baba"));
  script().answer(notFound(QStringLiteral("a")));
  // The next search starts past index 3, so nothing is found and the text stays as it is.
  platform::testing::control<QPushButton>(&form, "cmdReplace")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("baba"));
}

TEST_F(TessalySearch, FindNextThenReplaceReplacesTheOccurrenceFound) {
  start();
  editor()->setText(QStringLiteral("x cat cat"));
  frmReplace& form = openReplace(QStringLiteral("cat"), QStringLiteral("dog"));
  // Find selects the first "cat" at 2..4, and Replace then replaces that selection.
  platform::testing::control<QPushButton>(&form, "cmdFind")->click();
  expectSelection(2, 3);
  platform::testing::control<QPushButton>(&form, "cmdReplace")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("x dog cat"));
  // Nothing selected now: the next Replace searches on from the caret.
  platform::testing::control<QPushButton>(&form, "cmdReplace")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("x dog dog"));

  // A selection that is not the find text is replaced all the same.
  editor()->setSelStart(0);
  editor()->setSelLength(1);
  platform::testing::control<QPushButton>(&form, "cmdReplace")->click();
  // Replace takes whatever is selected, here the "x" at 0, without checking it against the find
  // text.
  EXPECT_EQ(editor()->Text(), QStringLiteral("dog dog dog"));
}

TEST_F(TessalySearch, ReplaceAllReplacesEveryOccurrence) {
  start();
  editor()->setText(QStringLiteral("aaaa"));
  frmReplace& form = openReplace(QStringLiteral("a"), QStringLiteral("b"));
  script().answer(QStringLiteral("4 replacements made"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("bbbb"));
  // After Replace All, the caret sits at the end of the last replacement, here 4.
  EXPECT_EQ(editor()->SelStart(), 4);

  // A replacement that holds the find text is not searched again.
  editor()->setText(QStringLiteral("a-a"));
  platform::testing::control<QLineEdit>(&form, "Text2")->setText(QStringLiteral("aa"));
  script().answer(QStringLiteral("2 replacements made"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  // Each search goes on after the inserted "aa", so "a-a" gives "aa-aa" with two replacements, not
  // an endless loop.
  EXPECT_EQ(editor()->Text(), QStringLiteral("aa-aa"));
}

TEST_F(TessalySearch, ReplaceAllWithAndWithoutMatchCase) {
  start();
  editor()->setText(QStringLiteral("ABC abc"));
  frmReplace& form = openReplace(QStringLiteral("abc"), QStringLiteral("x"));
  script().answer(QStringLiteral("2 replacements made"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  // Without Match Case both "ABC" and "abc" are replaced; with it only the lower-case one is, as
  // the next part shows.
  EXPECT_EQ(editor()->Text(), QStringLiteral("x x"));

  editor()->setText(QStringLiteral("ABC abc"));
  platform::testing::control<QCheckBox>(&form, "chkCase")->setChecked(true);
  script().answer(QStringLiteral("1 replacement made"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("ABC x"));
}

TEST_F(TessalySearch, ReplaceAllThatFindsNothingChangesNothing) {
  start();
  editor()->setText(QStringLiteral("some text"));
  editor()->setSelStart(5);
  editor()->setSelLength(4);
  frmReplace& form = openReplace(QStringLiteral("z"), QStringLiteral("y"));
  // The selection is set again after the window opens, so the check shows that Replace All alone
  // leaves it untouched.
  editor()->setSelStart(5);
  editor()->setSelLength(4);
  // When nothing is found, Replace All shows a prompt with its own wording and changes neither the
  // text nor the selection.
  script().answer(QStringLiteral("Can't find \"z\"; try another search"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("some text"));
  expectSelection(5, 4);
}

TEST_F(TessalySearch, UndoLastPutsTheTextBackOnce) {
  start();
  editor()->setText(QStringLiteral("one two one"));
  frmReplace& form = openReplace(QStringLiteral("one"), QStringLiteral("1"));
  script().answer(QStringLiteral("2 replacements made"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("1 two 1"));
  platform::testing::control<QPushButton>(&form, "cmdUndo")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("one two one"));
  // Undo Last keeps one level only: after it is used, UndoKept is false, and a second press
  // changes nothing.
  EXPECT_FALSE(UndoKept);
  platform::testing::control<QPushButton>(&form, "cmdUndo")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("one two one"));
}

TEST_F(TessalySearch, EditUndoTakesBackAWholeReplaceAll) {
  start();
  editor()->setText(QStringLiteral("a b a b a"));
  frmReplace& form = openReplace(QStringLiteral("a"), QStringLiteral("c"));
  script().answer(QStringLiteral("3 replacements made"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("c b c b c"));
  choose({"Edit", "Undo"});
  // The editor's own Undo takes back all three replacements in one step.
  EXPECT_EQ(editor()->Text(), QStringLiteral("a b a b a"));
}

// Undo Last is one edit of the document: Undo in the editor brings back what was typed after the
// replacement, line ends and all, and Redo puts the kept text back again. Pressed again with nothing
// kept, it leaves the caret, the selection and the undo history alone.
TEST_F(TessalySearch, UndoLastCanItselfBeUndone) {
  start();
  // Mixed "\n" and "\r\n" line ends check that Undo Last brings back the exact text.
  const QString original = QStringLiteral("one\ntwo\r\none");
  editor()->setText(original);
  frmReplace& form = openReplace(QStringLiteral("one"), QStringLiteral("1"));
  script().answer(QStringLiteral("2 replacements made"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  editor()->setSelStart(0);
  type(editor(), "typed");
  // Replace All gives "1\ntwo\r\n1", and typing at 0 puts "typed" in front of it.
  const QString edited = QStringLiteral("typed1\ntwo\r\n1");
  ASSERT_EQ(editor()->Text(), edited);

  platform::testing::control<QPushButton>(&form, "cmdUndo")->click();
  EXPECT_EQ(editor()->Text(), original);
  // Activates the frame so that the key presses reach the focused editor.
  platform::testing::activate(frame.get());
  ASSERT_EQ(focused(), editor());
  // Ctrl+Z undoes the Undo Last and brings back the edited text; Ctrl+Y redoes it.
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor()->Text(), edited);
  press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(editor()->Text(), original);
  press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(editor()->Text(), edited);

  editor()->setSelStart(2);
  editor()->setSelLength(3);
  // Nothing is kept any more, so this press leaves the text, the selection (2, length 3) and the
  // undo history alone.
  platform::testing::control<QPushButton>(&form, "cmdUndo")->click();
  EXPECT_EQ(editor()->Text(), edited);
  EXPECT_EQ(editor()->SelStart(), 2);
  EXPECT_EQ(editor()->SelLength(), 3);
  platform::testing::activate(frame.get());
  press(Qt::Key_Z, Qt::ControlModifier);
  // The next Ctrl+Z undoes the typing, which shows the history was left intact.
  EXPECT_EQ(editor()->Text(), QStringLiteral("1\ntwo\r\n1"));
}

TEST_F(TessalySearch, UndoLastNeverPutsTheTextIntoAnotherDocument) {
  start();
  editor()->setText(QStringLiteral("first document"));
  frmReplace& form = openReplace(QStringLiteral("first"), QStringLiteral("1st"));
  script().answer(QStringLiteral("1 replacement made"));
  platform::testing::control<QPushButton>(&form, "cmdReplaceAll")->click();
  frmNotePad* first = active();

  choose({"File", "New"});
  editor()->setText(QStringLiteral("second document"));
  // The kept text belongs to the first document, so Undo Last does nothing while another document
  // is active.
  platform::testing::control<QPushButton>(&form, "cmdUndo")->click();
  EXPECT_EQ(editor()->Text(), QStringLiteral("second document"));

  // Back in the first document, the replacement can still be undone.
  frame->showChild(first);
  platform::testing::control<QPushButton>(&form, "cmdUndo")->click();
  // The kept text is still there and goes back into the first document.
  EXPECT_EQ(first->editor()->Text(), QStringLiteral("first document"));
}

TEST_F(TessalySearch, TheStandardToolbarsFindOpensFindAndReplaceAsItIs) {
  start();
  // toolbar(1) is the standard toolbar; its Find button opens Find and Replace, not Find.
  QAction* findButton = toolbarButton(toolbar(1), QStringLiteral("Find"));
  ASSERT_NE(findButton, nullptr);
  editor()->setText(QStringLiteral("word"));
  editor()->setSelStart(0);
  editor()->setSelLength(4);
  findButton->trigger();
  auto* form = qobject_cast<frmReplace*>(findToolForm(QStringLiteral("frmReplace")));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  // Unlike Edit, Find, the button does not fill the box from the selection.
  EXPECT_EQ(platform::testing::control<QLineEdit>(form, "Text1")->text(), QString());  // nothing filled in
  EXPECT_EQ(findToolForm(QStringLiteral("frmFind")), nullptr);
  platform::testing::control<QLineEdit>(form, "Text1")->setText(QStringLiteral("kept"));
  findButton->trigger();
  // Pressing the button again shows the same window and keeps what was typed.
  EXPECT_EQ(platform::testing::control<QLineEdit>(form, "Text1")->text(), QStringLiteral("kept"));
}

TEST_F(TessalySearch, ClosingTheLastDocumentUnloadsTheSearchWindows) {
  start();
  openFind(QStringLiteral("x"));
  openReplace(QStringLiteral("a"), QStringLiteral("b"));
  EXPECT_TRUE(active()->closeWindow());
  processEvents();
  // When the last document closes, both search windows are unloaded.
  EXPECT_EQ(findToolForm(QStringLiteral("frmFind")), nullptr);
  EXPECT_EQ(findToolForm(QStringLiteral("frmReplace")), nullptr);
}

// Undo Last puts the text back on the screen at once, a single line too.
TEST_F(TessalySearch, UndoLastShowsTheTextItPutsBack) {
  start();
  type(editor(), QStringLiteral("hello world"));
  // inkIn measures how much is drawn in the viewport; it must be above zero once text has been
  // typed.
  const int typed = platform::testing::inkIn(editor()->viewport());
  ASSERT_GT(typed, 0);
  frmReplace& r = openReplace(QStringLiteral("hello"), QStringLiteral("bye"));
  script().answer(QStringLiteral("1 replacement made"));
  platform::testing::control<QPushButton>(&r, "cmdReplaceAll")->click();
  platform::testing::control<QPushButton>(&r, "cmdUndo")->click();
  processEvents();
  EXPECT_EQ(editor()->Text(), QStringLiteral("hello world"));
  // As much ink as the typed line (give or take the caret, which has gone to the Replace window).
  EXPECT_GT(platform::testing::inkIn(editor()->viewport()), typed * 3 / 4);
}

}  // namespace
}  // namespace tessaly::testing
