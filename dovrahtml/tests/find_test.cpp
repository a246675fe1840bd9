// Find, Find Next and the Replace window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "DovrahFixture.h"
#include "editor/find1.h"

namespace dovrahtml::testing {
namespace {

// Fixture for the find and replace tests: it drives the find1 and replace1 windows by their
// controls' names, through the shared fixture's fill, clickButton and showWindow.
class DovrahFind : public DovrahFixture {
 protected:
  // Unlike find and replaceTexts, these two accessors do not call showWindow, so a test can check
  // whether a window is visible without changing it.
  QWidget* finder() { return loaded(QStringLiteral("find1")); }
  QWidget* replacer() { return loaded(QStringLiteral("replace1")); }
  // The message a search that finds nothing brings up, queued with script().answer before the step
  // that fails; notFound("two") gives: Nothing was found for the search string "two".
  QString notFound(const QString& s) { return QStringLiteral("Nothing was found for the search string \"%1\".").arg(s); }
  // Check boxes are filled with "1" for ticked and "0" for clear.
  static QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
  // Edit > Find..., the search text and its settings, "&Find".
  void find(const QString& what, bool fromCaret, bool whole = false, bool matchCase = false) {
    QWidget* w = showWindow(QStringLiteral("find1"));
    fill(w, QStringLiteral("Text1"), what);
    // Combo1 reads "Start" by default; with fromCaret the search may match at the caret itself, as
    // the first test finds "two" at 4 with the caret at 4.
    fill(w, QStringLiteral("Combo1"), fromCaret ? QStringLiteral("#1") : QStringLiteral("#0"));
    fill(w, QStringLiteral("Check1"), flag(whole));
    fill(w, QStringLiteral("Check2"), flag(matchCase));
    // A successful Find hides the window and selects the match; a failed one leaves it open and
    // the selection where it was.
    clickButton(w, QStringLiteral("Find"));
  }
  // Edit > Replace..., the two texts and the search settings.
  QWidget* replaceTexts(const QString& search, const QString& with, bool whole = false, bool matchCase = false) {
    // The direction (Option1/Option2) and the button to press are left to the caller, which is why
    // the window is returned.
    QWidget* w = showWindow(QStringLiteral("replace1"));
    fill(w, QStringLiteral("Text1"), search);
    fill(w, QStringLiteral("Text2"), with);
    fill(w, QStringLiteral("Check1"), flag(whole));
    fill(w, QStringLiteral("Check2"), flag(matchCase));
    return w;
  }
};

// Trace: the caret at 4 in "one two one two"; Find from the caret selects "two" at 4 and records
// FindStart 4; Find Next moves on to 12; the next Find Next finds nothing, so the selection stays
// at 12, and ChangeState stays 0 because nothing was edited.
TEST_F(DovrahFind, FindFromTheCaretFindsAMatchThereButFindNextStartsOneFurther) {
  setText(QStringLiteral("one two one two"), 4);
  EXPECT_TRUE(showWindow(QStringLiteral("find1"))->isVisible());
  EXPECT_EQ(control<QComboBox>(finder(), QStringLiteral("Combo1"))->currentText(), QStringLiteral("Start"));
  find(QStringLiteral("two"), true);
  EXPECT_EQ(editor().SelStart(), 4);
  EXPECT_EQ(editor().SelLength(), 3);
  EXPECT_FALSE(finder()->isVisible());
  EXPECT_EQ(state().LastFindText, QStringLiteral("two"));
  EXPECT_EQ(state().FindStart, 4);
  menu({"Edit...", "Find Next"});
  EXPECT_EQ(editor().SelStart(), 12);
  // The answer is queued before the menu call because the message comes up during it.
  script().answer(notFound(QStringLiteral("two")));
  menu({"Edit...", "Find Next"});
  EXPECT_EQ(editor().SelStart(), 12);
  EXPECT_EQ(state().ChangeState, 0);
}

TEST_F(DovrahFind, AFailedFindKeepsTheWindowAndFindNextBeforeAnyFindDoesNothing) {
  setText(QStringLiteral("abc"), 1);
  menu({"Edit...", "Find Next"});  // no question expected
  script().answer(notFound(QStringLiteral("zzz")));
  find(QStringLiteral("zzz"), false);
  EXPECT_TRUE(finder()->isVisible());
  EXPECT_EQ(editor().SelStart(), 1);
}

TEST_F(DovrahFind, OptionsWholeWordAndMatchCase) {
  struct Case {
    bool whole;
    bool matchCase;
    // FindOptions as the cases show it: whole word adds 2, match case adds 4, so both give 6.
    int options;
    int found;
  };
  // "Cat" in "concat cat Cat": anywhere any case, whole word any case, exact case inside words too, both.
  const Case cases[] = {{false, false, 0, 3}, {true, false, 2, 7}, {false, true, 4, 11}, {true, true, 6, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    setText(QStringLiteral("concat cat Cat"));
    find(QStringLiteral("Cat"), false, c.whole, c.matchCase);
    EXPECT_EQ(state().FindOptions, c.options);
    EXPECT_EQ(editor().SelStart(), c.found);
  }
  // containsMatch takes the same option values: with 2, "cat" is a whole word in "a Cat" whatever
  // its case, but only part of "concat"; with 4, "Cat" no longer matches "cat".
  EXPECT_TRUE(containsMatch(QStringLiteral("a Cat"), QStringLiteral("cat"), 2));
  EXPECT_FALSE(containsMatch(QStringLiteral("concat"), QStringLiteral("cat"), 2));
  EXPECT_FALSE(containsMatch(QStringLiteral("a Cat"), QStringLiteral("cat"), 4));
}

// The caret at 8 is ignored because Option1 is ticked: the first "red" at 0 is replaced.
// Afterwards the caret sits at 4, just after "blue", and Option2 is ticked, so the next Replace
// goes on from there rather than the top.
TEST_F(DovrahFind, ReplaceFromTheTopThenFromTheCaret) {
  setText(QStringLiteral("red red red"), 8);
  QWidget* w = replaceTexts(QStringLiteral("red"), QStringLiteral("blue"));
  fill(w, QStringLiteral("Option1"), QStringLiteral("1"));
  clickButton(w, QStringLiteral("Replace"));
  EXPECT_EQ(editor().Text(), QStringLiteral("blue red red"));
  EXPECT_TRUE(control<QRadioButton>(w, QStringLiteral("Option2"))->isChecked());
  EXPECT_FALSE(control<QRadioButton>(w, QStringLiteral("Option1"))->isChecked());
  EXPECT_EQ(editor().SelStart(), 4);
  clickButton(w, QStringLiteral("Replace"));
  EXPECT_EQ(editor().Text(), QStringLiteral("blue blue red"));
  clickButton(w, QStringLiteral("Replace Next"));
  EXPECT_EQ(editor().Text(), QStringLiteral("blue blue blue"));
  script().answer(notFound(QStringLiteral("red")));
  clickButton(w, QStringLiteral("Replace Next"));
  EXPECT_EQ(state().ChangeState, 2);
}

// An empty search text is refused with one message. An empty replacement is refused by each of the
// three buttons, hence three queued answers. The text never changes.
TEST_F(DovrahFind, ReplaceRefusesEmptyTexts) {
  setText(QStringLiteral("a b a"));
  QWidget* w = replaceTexts(QString(), QStringLiteral("x"));
  script().answer(QStringLiteral("No word to search for."));
  clickButton(w, QStringLiteral("Replace"));
  replaceTexts(QStringLiteral("a"), QString());
  script()
      .answer(QStringLiteral("No word to replace with."))
      .answer(QStringLiteral("No word to replace with."))
      .answer(QStringLiteral("No word to replace with."));
  clickButton(w, QStringLiteral("Replace"));
  clickButton(w, QStringLiteral("Replace Next"));
  clickButton(w, QStringLiteral("Replace All"));
  EXPECT_EQ(editor().Text(), QStringLiteral("a b a"));
}

TEST_F(DovrahFind, ReplaceAllReplacesEveryOccurrenceAndAlwaysEnds) {
  struct Case {
    const char* text;
    const char* search;
    const char* with;
    bool matchCase;
    const char* result;
  };
  // "aabb": replacing "ab" at 1 gives "aab", which holds a new "ab" that becomes "a", giving "aa".
  // "cat" to "CAT" ignoring case, and "x" to "xx", both stop after every original match is
  // replaced once.
  const Case cases[] = {
      {"a cat, a cat", "cat", "dog", false, "a dog, a dog"},
      // Matches made by a replacement with its neighbours are replaced too.
      {"aabb", "ab", "a", false, "aa"},
      // A replacement that holds the search text ends after one pass.
      {"cat Cat", "cat", "CAT", false, "CAT CAT"},
      {"x", "x", "xx", true, "xx"},
      {"none here", "zzz", "y", false, "none here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The caret at 2 does not limit Replace All; matches before it are replaced too, as "a cat, a
    // cat" shows.
    setText(QLatin1String(c.text), 2);
    QWidget* w = replaceTexts(QLatin1String(c.search), QLatin1String(c.with), false, c.matchCase);
    script().answer(QStringLiteral("Finished replacing word \"%1\" with word \"%2\".").arg(c.search, c.with));
    clickButton(w, QStringLiteral("Replace All"));
    EXPECT_EQ(editor().Text(), QLatin1String(c.result));
  }
  // One undo takes the whole command back.
  setText(QStringLiteral("a a a"));
  QWidget* w = replaceTexts(QStringLiteral("a"), QStringLiteral("b"));
  script().answer(QStringLiteral("Finished replacing word \"a\" with word \"b\"."));
  clickButton(w, QStringLiteral("Replace All"));
  ASSERT_EQ(editor().Text(), QStringLiteral("b b b"));
  typeInDocument(QString());
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor().Text(), QStringLiteral("a a a"));
}

// From the keyboard: Ctrl+F, the text and Enter find the match and put the Find window away; the main
// window is the active one again, so the match shows and F3 goes on from it. Escape in the Replace
// window gives the main window back the same way.
TEST_F(DovrahFind, AfterTheFindWindowTheKeysGoToTheDocumentAgain) {
  setText(QStringLiteral("one two one two"));
  activate();
  editor().setFocus();
  press(Qt::Key_F, Qt::ControlModifier);
  // Ctrl+F makes find1 the active window, so the typed text and Enter go to it, Enter acting as
  // Find.
  ASSERT_EQ(QApplication::activeWindow(), finder());
  type(QStringLiteral("two"));
  press(Qt::Key_Return);
  EXPECT_FALSE(finder()->isVisible());
  EXPECT_EQ(editor().SelStart(), 4);
  EXPECT_EQ(QApplication::activeWindow(), &form());
  ASSERT_EQ(focused(), &editor());
  // F3 is Find Next, going on from the match at 4 to the one at 12.
  press(Qt::Key_F3);
  EXPECT_EQ(editor().SelStart(), 12);

  // Escape in the Find window, and in the Replace window, does the same.
  press(Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(QApplication::activeWindow(), finder());
  press(Qt::Key_Escape);
  EXPECT_FALSE(finder()->isVisible());
  EXPECT_EQ(focused(), &editor());
  press(Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(QApplication::activeWindow(), replacer());
  press(Qt::Key_Escape);
  EXPECT_FALSE(replacer()->isVisible());
  EXPECT_EQ(focused(), &editor());
  // Escape changes no selection: the match at 12, three long, found by F3, is still selected.
  EXPECT_EQ(editor().SelStart(), 12);
  EXPECT_EQ(editor().SelLength(), 3);
}

}  // namespace
}  // namespace dovrahtml::testing
