// Find, Find Next and the Replace window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "DovrahFixture.h"
#include "editor/find1.h"
#include "editor/replace1.h"
#include "ui_find1.h"
#include "ui_replace1.h"

namespace dovrahtml::testing {
namespace {

class DovrahFind : public DovrahFixture {
 protected:
  void SetUp() override { start(); }
  find1& finder() { return module->findWindow(); }
  replace1& replacer() { return module->replaceWindow(); }
  QString notFound(const QString& s) { return QStringLiteral("Nothing was found for the search string \"%1\".").arg(s); }
  void find(const QString& what, bool fromCaret, bool whole = false, bool matchCase = false) {
    Ui::find1& ui = *finder().ui;
    ui.Text1->setText(what);
    ui.Combo1->setCurrentIndex(fromCaret ? 1 : 0);
    ui.Check1->setChecked(whole);
    ui.Check2->setChecked(matchCase);
    finder().Command1_Click();
  }
  void replaceTexts(const QString& search, const QString& with, bool whole = false, bool matchCase = false) {
    Ui::replace1& ui = *replacer().ui;
    ui.Text1->setText(search);
    ui.Text2->setText(with);
    ui.Check1->setChecked(whole);
    ui.Check2->setChecked(matchCase);
  }
};

TEST_F(DovrahFind, FindFromTheCaretFindsAMatchThereButFindNextStartsOneFurther) {
  EXPECT_EQ(finder().ui->Combo1->currentText(), QStringLiteral("Start"));
  setText(QStringLiteral("one two one two"), 4);
  form().mnufind_Click();
  EXPECT_TRUE(finder().isVisible());
  find(QStringLiteral("two"), true);
  EXPECT_EQ(editor().SelStart(), 4);
  EXPECT_EQ(editor().SelLength(), 3);
  EXPECT_FALSE(finder().isVisible());
  EXPECT_EQ(state().LastFindText, QStringLiteral("two"));
  EXPECT_EQ(state().FindStart, 4);
  form().mnufindnext_Click();
  EXPECT_EQ(editor().SelStart(), 12);
  script().answer(notFound(QStringLiteral("two")));
  form().mnufindnext_Click();
  EXPECT_EQ(editor().SelStart(), 12);
  EXPECT_EQ(state().ChangeState, 0);
}

TEST_F(DovrahFind, AFailedFindKeepsTheWindowAndFindNextBeforeAnyFindDoesNothing) {
  setText(QStringLiteral("abc"), 1);
  form().mnufindnext_Click();  // no question expected
  form().mnufind_Click();
  script().answer(notFound(QStringLiteral("zzz")));
  find(QStringLiteral("zzz"), false);
  EXPECT_TRUE(finder().isVisible());
  EXPECT_EQ(editor().SelStart(), 1);
}

TEST_F(DovrahFind, OptionsWholeWordAndMatchCase) {
  struct Case {
    bool whole;
    bool matchCase;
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
  EXPECT_TRUE(containsMatch(QStringLiteral("a Cat"), QStringLiteral("cat"), 2));
  EXPECT_FALSE(containsMatch(QStringLiteral("concat"), QStringLiteral("cat"), 2));
  EXPECT_FALSE(containsMatch(QStringLiteral("a Cat"), QStringLiteral("cat"), 4));
}

TEST_F(DovrahFind, ReplaceFromTheTopThenFromTheCaret) {
  setText(QStringLiteral("red red red"), 8);
  replaceTexts(QStringLiteral("red"), QStringLiteral("blue"));
  replacer().ui->Option1->setChecked(true);
  replacer().Command1_Click();
  EXPECT_EQ(editor().Text(), QStringLiteral("blue red red"));
  EXPECT_TRUE(replacer().ui->Option2->isChecked());
  EXPECT_FALSE(replacer().ui->Option1->isChecked());
  EXPECT_EQ(editor().SelStart(), 4);
  replacer().Command1_Click();
  EXPECT_EQ(editor().Text(), QStringLiteral("blue blue red"));
  replacer().Command2_Click();
  EXPECT_EQ(editor().Text(), QStringLiteral("blue blue blue"));
  script().answer(notFound(QStringLiteral("red")));
  replacer().Command2_Click();
  EXPECT_EQ(state().ChangeState, 2);
}

TEST_F(DovrahFind, ReplaceRefusesEmptyTexts) {
  setText(QStringLiteral("a b a"));
  replaceTexts(QString(), QStringLiteral("x"));
  script().answer(QStringLiteral("No word to search for."));
  replacer().Command1_Click();
  replaceTexts(QStringLiteral("a"), QString());
  script()
      .answer(QStringLiteral("No word to replace with."))
      .answer(QStringLiteral("No word to replace with."))
      .answer(QStringLiteral("No word to replace with."));
  replacer().Command1_Click();
  replacer().Command2_Click();
  replacer().Command3_Click();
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
    setText(QLatin1String(c.text), 2);
    replaceTexts(QLatin1String(c.search), QLatin1String(c.with), false, c.matchCase);
    script().answer(QStringLiteral("Finished replacing word \"%1\" with word \"%2\".").arg(c.search, c.with));
    replacer().Command3_Click();
    EXPECT_EQ(editor().Text(), QLatin1String(c.result));
  }
  // One undo takes the whole command back.
  setText(QStringLiteral("a a a"));
  replaceTexts(QStringLiteral("a"), QStringLiteral("b"));
  script().answer(QStringLiteral("Finished replacing word \"a\" with word \"b\"."));
  replacer().Command3_Click();
  editor().undo();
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
  ASSERT_EQ(QApplication::activeWindow(), &finder());
  type(QStringLiteral("two"));
  press(Qt::Key_Return);
  EXPECT_FALSE(finder().isVisible());
  EXPECT_EQ(editor().SelStart(), 4);
  EXPECT_EQ(QApplication::activeWindow(), &form());
  ASSERT_EQ(focused(), &editor());
  press(Qt::Key_F3);
  EXPECT_EQ(editor().SelStart(), 12);

  // Escape in the Find window, and in the Replace window, does the same.
  press(Qt::Key_F, Qt::ControlModifier);
  ASSERT_EQ(QApplication::activeWindow(), &finder());
  press(Qt::Key_Escape);
  EXPECT_FALSE(finder().isVisible());
  EXPECT_EQ(focused(), &editor());
  press(Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(QApplication::activeWindow(), &replacer());
  press(Qt::Key_Escape);
  EXPECT_FALSE(replacer().isVisible());
  EXPECT_EQ(focused(), &editor());
  EXPECT_EQ(editor().SelStart(), 12);
  EXPECT_EQ(editor().SelLength(), 3);
}

}  // namespace
}  // namespace dovrahtml::testing
