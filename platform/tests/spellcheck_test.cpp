/*
 * Tests the spell checker, the buffer that hands it words and the spell dialog built on both.
 * SpellChecker opens a named dictionary from a list of folders, then checks and suggests; an
 * ignore list and a user word file add words beyond the dictionary. TTextSpellBuffer splits a text
 * into lines and gives out one word at a time, passing over tags and entities when HTML support is
 * on. TSpellDlg walks a buffer through its checker; its clicks and the answers to its messages are
 * queued with script() before check() is called.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include "platform/base/app.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/textfile.h"
#include "platform/spelling/spellcheck.h"
#include "testing/faults.h"
#include "testing/script.h"
#include "testing/user.h"

namespace platform {
namespace {

using testing::folders;
using testing::readFile;
using testing::clickButton;
using testing::control;
using testing::script;
using testing::writeFile;

// No dictionary anywhere but in the folders the test gives.
struct NoSystemDictionaries {
  // While one lives the folder list is empty, so only folders a test passes to open() are
  // searched; the destructor resets the list when the test's scope ends.
  NoSystemDictionaries() { setSpellDictionaryFolders({}); }
  ~NoSystemDictionaries() { resetSpellDictionaryFolders(); }
};

QStringList wordsOf(TSpellBuffer& buffer) {
  QStringList words;
  // An empty word marks the end, so the buffer is used up afterwards.
  for (QString w = buffer.getNextWord(); !w.isEmpty(); w = buffer.getNextWord()) words << w;
  return words;
}

TEST(SpellCheck, KnowsWordsAndSuggestsForUnknownOnes) {
  SpellChecker c;
  // Needs an en_US dictionary in the folders in effect.
  ASSERT_TRUE(c.open("en_US", spellDictionaryFolders()));
  EXPECT_TRUE(c.dictionaryFile().endsWith("en_US.dic"));
  EXPECT_TRUE(c.check("hello"));
  EXPECT_TRUE(c.check("Hello"));
  EXPECT_TRUE(c.check("don't"));
  EXPECT_FALSE(c.check("helo"));
  EXPECT_FALSE(c.check("teh"));
  // The count caps the list; a count of 0 gives none at all.
  const QStringList s = c.suggest("helo", 3);
  EXPECT_LE(s.size(), 3);
  EXPECT_TRUE(s.contains("hello") || s.contains("help")) << s.join(",").toStdString();
  EXPECT_TRUE(c.suggest("teh", 10).contains("the"));
  EXPECT_TRUE(c.suggest("teh", 0).isEmpty());
}

TEST(SpellCheck, MissingDictionaryIsReported) {
  NoSystemDictionaries none;
  SpellChecker c;
  // Neither the scratch folder nor the empty entry holds en_US, and no system folder is searched.
  EXPECT_FALSE(c.open("en_US", {folders().scratch, QString()}));
  EXPECT_FALSE(c.isOpen());
  // A checker that failed to open knows no word and suggests nothing.
  EXPECT_FALSE(c.check("hello"));
  EXPECT_TRUE(c.suggest("helo", 5).isEmpty());
}

TEST(SpellCheck, IgnoreListAndUserWordList) {
  SpellChecker c;
  ASSERT_TRUE(c.open("en_US", spellDictionaryFolders()));
  c.ignoreAll("Arvolt");
  EXPECT_TRUE(c.check("Arvolt"));
  EXPECT_FALSE(c.check("arvolt"));  // ignored as written
  // Empties the ignore list, so the word is unknown again.
  c.clearIgnored();
  EXPECT_FALSE(c.check("Arvolt"));

  // CR LF line ends and a blank line: userWords() drops the blank line, and the check is
  // case-blind both ways.
  const QString file = writeFile(folders().scratch + "/CUSTOM.DIC", "zorbix\r\n\r\nflumph");
  c.setUserDictionary(file);
  EXPECT_EQ(c.userWords(), QStringList({"zorbix", "flumph"}));
  EXPECT_TRUE(c.check("zorbix"));
  EXPECT_TRUE(c.check("Zorbix"));   // capitalised
  EXPECT_TRUE(c.check("FLUMPH"));   // in capitals
  EXPECT_FALSE(c.check("quuxle"));
  // The second add of the same word still succeeds but writes nothing more.
  EXPECT_TRUE(c.addWord("quuxle"));
  EXPECT_TRUE(c.addWord("quuxle"));  // once in the file
  // New words are appended with LF, the old CR LF lines kept byte for byte.
  EXPECT_EQ(readFile(file), "zorbix\r\n\r\nflumph\nquuxle\n");

  // A second checker reads the list the first one wrote.
  SpellChecker other;
  other.setUserDictionary(file);
  EXPECT_TRUE(other.isUserWord("quuxle"));

  // A list whose file cannot be written keeps the word for the run.
  testing::runInChild([&] {
    // File writes are capped at 4 bytes, so appending to the longer file fails; the word is still
    // known to this checker.
    testing::limitFileSize(4);
    EXPECT_FALSE(c.addWord("plonkit"));
    EXPECT_TRUE(c.check("plonkit"));
  });
  EXPECT_EQ(readFile(file), "zorbix\r\n\r\nflumph\nquuxle\n");
  // Nor is a list whose file is there but cannot be read written over with the one word.
  testing::runInChild([&] {
    // A file that cannot be read is not written over with the one word, as the unchanged bytes
    // afterwards show.
    ASSERT_TRUE(testing::makeFilesUnreadable(folders().scratch));
    EXPECT_FALSE(c.addWord("plonkit"));
    EXPECT_TRUE(c.check("plonkit"));
  });
  EXPECT_EQ(readFile(file), "zorbix\r\n\r\nflumph\nquuxle\n");
}

TEST(SpellBuffer, ScansWordsOutsideTagsAndEntities) {
  struct Case {
    const char* text;
    bool html;
    QStringList words;
  };
  // Entities end a word and are dropped ("caf&eacute;" gives "caf"), a word with a digit is no
  // word, a hyphen splits, quotes around a word go and an apostrophe inside stays.
  const Case cases[] = {
      {"Hello <b class=\"x y\">world</b>!", true, {"Hello", "world"}},
      {"Hello <b class=\"x y\">world</b>!", false, {"Hello", "b", "class", "x", "y", "world", "b"}},
      {"caf&eacute; &amp; tea&#160;time &#xA0;x", true, {"caf", "tea", "time", "x"}},
      {"don't 'quoted' 123 abc4 x-ray", true, {"don't", "quoted", "x", "ray"}},
      {"a <img\nsrc=\"pic.gif\"\nalt=x> b", true, {"a", "b"}},  // a tag over three lines
      {"a < b and c > d", true, {"a", "d"}},                    // all from "<" to ">" is a tag
      {"", true, {}},
      {"\n\n  \nlast", true, {"last"}},
      {"naïve Ångström", true, {"naïve", "Ångström"}},
  };
  for (const Case& c : cases) {
    // A new buffer each case, since scanning uses one up.
    TTextSpellBuffer b(QString::fromUtf8(c.text));
    b.setHTMLSupport(c.html);
    EXPECT_EQ(wordsOf(b), c.words) << c.text;
  }
}

TEST(SpellBuffer, LinesGoIntoTheDataBufferWithATerminatingZero) {
  TTextSpellBuffer b("one\r\n\r\ntwo three");
  EXPECT_EQ(b.currentLine(), 1);
  // data() holds only the current line, "one", with a zero character after it, which length()
  // counts: 3 + 1 = 4.
  EXPECT_EQ(b.data(), QString("one") + QChar(0));
  EXPECT_EQ(b.length(), 4);
  EXPECT_EQ(b.getNextWord(), "one");
  // Word places count from 1 within the current line: "one" runs from 1 to 4, the place after its
  // last letter; "three" in "two three" from 5 to 10.
  EXPECT_EQ(b.wordStart(), 1);
  EXPECT_EQ(b.wordEnd(), 4);
  EXPECT_EQ(b.getNextWord(), "two");  // the empty line 2 is passed
  EXPECT_EQ(b.currentLine(), 3);
  EXPECT_EQ(b.getNextWord(), "three");
  EXPECT_EQ(b.wordStart(), 5);
  EXPECT_EQ(b.wordEnd(), 10);
  EXPECT_EQ(b.context(), "two three");
  // replaceWord swaps the last word given out, changing context() and the buffer's text and
  // marking it modified.
  b.replaceWord("3");
  EXPECT_EQ(b.context(), "two 3");
  // Text() joins the lines with LF, whatever line ends they came with.
  EXPECT_EQ(b.Text(), "one\n\ntwo 3");
  EXPECT_TRUE(b.Modified());
  // At the end, each further call gives an empty word.
  EXPECT_EQ(b.getNextWord(), "");
  EXPECT_EQ(b.getNextWord(), "");
}

// The line the dialog shows, each marked stretch (red or bold) in brackets.
QString shownLine(const QTextEdit* view) {
  QString out;
  for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat format = f.charFormat();
      // A fragment is a run of one format, so a marked word comes out once, in one pair of
      // brackets; blocks are joined with nothing between them.
      const bool marked = format.fontWeight() > QFont::Normal || format.foreground().color() == Qt::red;
      out += marked ? "[" + f.text() + "]" : f.text();
    }
  }
  return out;
}

class SpellDialog : public ::testing::Test {
 protected:
  // A new dialog for each test, so Ignore All and Change All lists start empty.
  TSpellDlg dlg;
};

TEST_F(SpellDialog, ChangeChangeAllIgnoreAllAndIgnore) {
  auto* context = control<QTextEdit>(&dlg, "ContextView");
  auto* changeTo = control<QLineEdit>(&dlg, "ChangeToEdit");
  auto* suggestions = control<QListWidget>(&dlg, "SuggestionList");
  ASSERT_TRUE(context && changeTo && suggestions);
  TTextSpellBuffer b("Thiss is a tesst of teh tesst.\nMore teh and Zorg, Zorg <b>zorg</b> wrods.");
  // All clicks run inside this callback while the dialog is open; check() returns once it has
  // closed.
  script().modal("SpellDlg", [&](QDialog&) {
    EXPECT_EQ(dlg.currentWord(), "Thiss");
    EXPECT_EQ(shownLine(context), "[Thiss] is a tesst of teh tesst.");
    ASSERT_GT(suggestions->count(), 0);
    // At most 10 suggestions, and Change To starts as the first.
    EXPECT_LE(suggestions->count(), 10);
    EXPECT_EQ(changeTo->text(), suggestions->item(0)->text());
    changeTo->setText("This");
    clickButton(&dlg, "Change");
    EXPECT_EQ(dlg.currentWord(), "tesst");
    EXPECT_EQ(shownLine(context), "This is a [tesst] of teh tesst.");  // only the word shown now is marked
    changeTo->setText("test");
    clickButton(&dlg, "Change All");  // the second "tesst" is changed without asking
    EXPECT_EQ(dlg.currentWord(), "teh");
    EXPECT_EQ(shownLine(context), "This is a test of [teh] tesst.");
    clickButton(&dlg, "Ignore All");  // and the "teh" of line 2 is passed over
    EXPECT_EQ(dlg.currentWord(), "Zorg");
    EXPECT_EQ(shownLine(context), "More teh and [Zorg], Zorg <b>zorg</b> wrods.");
    clickButton(&dlg, "Ignore");
    EXPECT_EQ(dlg.currentWord(), "Zorg");  // Ignore passes this one only
    EXPECT_EQ(shownLine(context), "More teh and Zorg, [Zorg] <b>zorg</b> wrods.");
    clickButton(&dlg, "Ignore");
    // Ignore on "Zorg" covers no other word; "zorg" inside the b tags is checked while the tags
    // are not.
    EXPECT_EQ(dlg.currentWord(), "zorg");
    EXPECT_EQ(shownLine(context), "More teh and Zorg, Zorg <b>[zorg]</b> wrods.");
    clickButton(&dlg, "Ignore");
    EXPECT_EQ(dlg.currentWord(), "wrods");
    EXPECT_EQ(shownLine(context), "More teh and Zorg, Zorg <b>zorg</b> [wrods].");
    // Choosing a suggestion copies it into Change To.
    suggestions->setCurrentRow(suggestions->count() - 1);
    const QString chosen = suggestions->currentItem()->text();
    EXPECT_EQ(changeTo->text(), chosen);
    changeTo->setText("words");
    clickButton(&dlg, "Change");
    EXPECT_FALSE(dlg.isVisible());  // the end of the text closes it
  });
  script().answer("Spell checking complete.");
  EXPECT_EQ(dlg.check(b), TSpellDlg::srChecked);
  // The first "teh" stays, as Ignore All passed it.
  EXPECT_EQ(b.Text(), "This is a test of teh test.\nMore teh and Zorg, Zorg <b>zorg</b> words.");

  // Change All and Ignore All last for the dialog's life: a second check asks only about "Zorg".
  TTextSpellBuffer again("tesst teh Zorg");
  script().modal("SpellDlg", [&](QDialog&) {
    EXPECT_EQ(dlg.currentWord(), "Zorg");
    clickButton(&dlg, "Ignore");
  });
  script().answer("Spell checking complete.");
  EXPECT_EQ(dlg.check(again), TSpellDlg::srChecked);
  // "tesst" was changed and "teh" passed without a question.
  EXPECT_EQ(again.Text(), "test teh Zorg");
}

TEST_F(SpellDialog, NothingFoundAndCancel) {
  TTextSpellBuffer right("All these words are <i>right</i>.");
  script().answer("No errors found. Spell checking complete...");
  // With nothing wrong no dialog opens, only the message.
  EXPECT_EQ(dlg.check(right), TSpellDlg::srNothingFound);
  EXPECT_TRUE(script().modals.isEmpty());

  TTextSpellBuffer wrong("one wrnog and anothr");
  script().modal("SpellDlg", [&](QDialog&) {
    EXPECT_EQ(dlg.currentWord(), "wrnog");
    clickButton(&dlg, "Cancel");
  });
  EXPECT_EQ(dlg.check(wrong), TSpellDlg::srCancelled);  // no message after a cancel
  EXPECT_EQ(wrong.Text(), "one wrnog and anothr");

  // In a series of checks no message follows each of them.
  dlg.Open();
  TTextSpellBuffer third("fine");
  EXPECT_EQ(dlg.check(third), TSpellDlg::srNothingFound);
  dlg.Close();
}

TEST_F(SpellDialog, AddAsksAndWritesTheUserWordList) {
  // APPLICATIONPATH puts the user word file beside the program.
  dlg.setDictionaryPath("APPLICATIONPATH");
  EXPECT_EQ(dlg.userDictionaryFile(), QDir(programFolder()).filePath("CUSTOM.DIC"));
  TTextSpellBuffer b("Frobnitz and frobnitz and Quuxle");
  script().modal("SpellDlg", [&](QDialog&) {
    EXPECT_EQ(dlg.currentWord(), "Frobnitz");
    clickButton(&dlg, "Add");  // answered No: the word stays
    EXPECT_EQ(dlg.currentWord(), "Frobnitz");
    clickButton(&dlg, "Add");  // Yes
    EXPECT_EQ(dlg.currentWord(), "frobnitz");  // the capitalised word was added, not this one
    clickButton(&dlg, "Ignore");
    EXPECT_EQ(dlg.currentWord(), "Quuxle");
    clickButton(&dlg, "Cancel");
  });
  // Answers are taken in order: the first Add gets No, the second Yes.
  script()
      .answer("Add \"Frobnitz\" to the user dictionary?", mrNo)
      .answer("Add \"Frobnitz\" to the user dictionary?", mrYes);
  EXPECT_EQ(dlg.check(b), TSpellDlg::srCancelled);
  // The word is written as it was shown, capitalised, with an LF after it.
  EXPECT_EQ(readFile(besideProgram("CUSTOM.DIC")), "Frobnitz\n");
  EXPECT_EQ(script().prompts.at(0).buttons, mbYes | mbNo);
}

TEST_F(SpellDialog, WithoutADictionaryNothingHappens) {
  NoSystemDictionaries none;
  dlg.setDictionaryPath("APPLICATIONPATH");
  TTextSpellBuffer b("wrnog");
  // Without a dictionary check() ends at once as cancelled, after one critical message and no
  // dialog.
  script().answer("The spelling dictionary \"en_US.dic\" cannot be found. Spell checking is not available.");
  EXPECT_EQ(dlg.check(b), TSpellDlg::srCancelled);
  EXPECT_TRUE(script().modals.isEmpty());
  EXPECT_EQ(b.Text(), "wrnog");
  EXPECT_EQ(script().prompts.at(0).icon, PromptIcon::Critical);

  // A dictionary beside the program is found there.
  for (const char* ext : {".aff", ".dic"})
    QFile::copy(QString("/usr/share/hunspell/en_US") + ext, besideProgram(QString("en_US") + ext));
  // A new dialog with the same path finds the copies beside the program.
  TSpellDlg own;
  own.setDictionaryPath("APPLICATIONPATH");
  ASSERT_TRUE(own.openDictionary());
  EXPECT_EQ(own.checker().dictionaryFile(), besideProgram("en_US.dic"));
}

TEST_F(SpellDialog, WordCount) {
  TTextSpellBuffer b("The cat and the <b>dog</b>.\nThe end");
  int words = 0, distinct = 0;
  // Seven words (The cat and the dog The end), five distinct when case is ignored: the, cat, and,
  // dog, end; the b tags count as none.
  script().answer("Words: 7\nDistinct words: 5");
  dlg.WordCount(b, words, distinct);
  EXPECT_EQ(words, 7);
  EXPECT_EQ(distinct, 5);
  EXPECT_EQ(script().prompts.at(0).title, "Word Count");
}

}  // namespace
}  // namespace platform
