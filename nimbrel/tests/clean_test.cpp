// Clean: the fixed chain of replace-all steps over the whole text.
#include "fixture.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextDocument>
#include <algorithm>
#include <iterator>

#include "cleaner.h"
#include "platform/tests/longtext.h"
#include "testing/textinside.h"

namespace nimbrel::testing {
namespace {

class NimbrelClean : public NimbrelTest {
 protected:
  // The text Edit > Clean makes of `input`.
  QString cleaned(const QString& input) {
    replaceText(input);
    choose({"Edit", "Clean"});
    return text();
  }
};

struct CleanCase {
  const char* input;
  const char* expected;
};

TEST_F(NimbrelClean, TableOfCases) {
  const CleanCase cases[] = {
      {"a=1&b=2", "a=1\r\nb=2"},
      {"q=one+two&r=1%2C+2", "q=one two\r\nr=1, 2"},
      {"x=%2B1", "x=+1"},
      {"a+b%2Bc", "a b+c"},
      // Codes outside the tables and lower-case codes stay.
      {"%40%20%2c%e9", "%40%20%2c%e9"},
      // "%25" is decoded before the later codes, so a doubly encoded code of a later step is decoded
      // twice, one of an earlier step once.
      {"%255E", "^"},
      {"%252C", "%2C"},
      {"%2525", "%25"},
      // Line breaks that were there go; new ones come from "&" and "%0D%0A" only.
      {"one\r\ntwo&three%0D%0Afour", "onetwo\r\nthree\r\nfour"},
      {"a=%26b", "a=&b"},
      {"%2C%2F%27%21%3F%24%3A%22%23%25%5E%5C%26%3D%7B%28%29%3B%7E", ",/'!?$:\"#%^\\&={();~"},
      {"", ""},
  };
  for (const CleanCase& c : cases)
    EXPECT_EQ(cleaned(QString::fromLatin1(c.input)), QString::fromLatin1(c.expected)) << c.input;
}

TEST_F(NimbrelClean, AccentedLettersBecomeTheirWindows1252Characters) {
  const QString codes = "E9 C9 E7 C7 E0 E8 EC F2 F9 C0 C8 CC D2 D9 E2 EA EE F4 FB C2 CA CE D4 DB E4 EB EF F6 FC C4 CB CF D6 DC";
  QString input, expected;
  for (const QString& hex : codes.split(' ')) {
    input += '%' + hex;
    expected += QChar(char16_t(hex.toUInt(nullptr, 16)));
  }
  EXPECT_EQ(cleaned(input), expected);
  EXPECT_EQ(expected, QString::fromUtf8("éÉçÇàèìòùÀÈÌÒÙâêîôûÂÊÎÔÛäëïöüÄËÏÖÜ"));
  EXPECT_EQ(cleanSteps().size(), 2 + 20 + 34 + 2);
}

// Clean runs its steps in a few combined passes; the result must be what the steps give one after the
// other. Texts made of the pieces where steps meet: codes that a "%25" makes, codes split by line
// breaks, "+" next to "%2B", halves of codes.
TEST_F(NimbrelClean, GivesWhatTheStepsGiveOneAfterAnother) {
  const QStringList pieces = {"%",   "2",   "5",   "C",   "E",   "0",   "D",   "A",  "B",  "%25", "%2C",
                              "%0D", "%0A", "%5E", "%E9", "%2B", "%26", "&",   "+",  "\r", "\n", "x", "%2", "\r\n"};
  QRandomGenerator random(20240611);
  for (int round = 0; round < 3000; ++round) {
    QString input;
    const int count = 1 + int(random.bounded(24));
    for (int i = 0; i < count; ++i) input += pieces.at(int(random.bounded(pieces.size())));
    QString expected = input;
    for (const CleanStep& step : cleanSteps()) expected.replace(step.find, step.replace);
    QString actual = input;
    cleanText(actual);
    ASSERT_EQ(actual, expected) << input.toStdString();
  }
}

TEST_F(NimbrelClean, RunningTwiceSplitsAtTheAmpersandsOfTheFirstRun) {
  pasteText("a=%26b&c=1");
  choose({"Edit", "Clean"});
  EXPECT_EQ(text(), "a=&b\r\nc=1");
  choose({"Edit", "Clean"});
  EXPECT_EQ(text(), "a=\r\nbc=1");
}

TEST_F(NimbrelClean, OpenCleanSaveWritesExactlyTheDecodedBytes) {
  const QString path = scratchFile("form.dat",
                                   "name=Ren%E9e+%26+Fran%E7ois&city=Z%FCrich&note=50%25+off%21&plus=%2B1"
                                   "&q=%22%3F%22\r\n");
  restart({path});
  focusText();
  press(Qt::Key_F6);  // Clea&n
  EXPECT_TRUE(changedIs(true));
  press(Qt::Key_S, Qt::ControlModifier);  // &Save
  EXPECT_EQ(readFile(path), QByteArray("name=Ren\xE9" "e & Fran\xE7" "ois\r\ncity=Z\xFCrich\r\nnote=50% off!\r\n"
                                       "plus=+1\r\nq=\"?\""));
  EXPECT_TRUE(changedIs(false));
  EXPECT_EQ(control<QAction>(&window(), "mnuEditItem_11")->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_EQ(control<QAction>(&window(), "mnuFileItem_2")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

// A post file written where lines end in LF (or CR) alone: its line breaks go as those of a CR LF file
// do, so the same post gives the same lines whatever its file's line ends, and the saved file has CR LF
// line ends only.
TEST_F(NimbrelClean, LineBreaksOfEveryKindGo) {
  const char* const lineEnds[] = {"\r\n", "\n", "\r"};
  for (const char* end : lineEnds) {
    const QByteArray post = QByteArray("a=1&b=%21") + end + "c=x+y&d=%2C" + end;
    const QString path = scratchFile("post.dat", post);
    restart({path});
    choose({"Edit", "Clean"});
    EXPECT_EQ(text(), "a=1\r\nb=!c=x y\r\nd=,") << post.toPercentEncoding().constData();
    choose({"File", "Save"});
    EXPECT_EQ(readFile(path), "a=1\r\nb=!c=x y\r\nd=,") << post.toPercentEncoding().constData();
    choose({"Edit", "Undo"});
    choose({"File", "Save"});
    EXPECT_EQ(readFile(path), post);
  }
}

TEST_F(NimbrelClean, OneUndoGivesBackTheTextBeforeClean) {
  pasteText("a=1&b=%2C+x");
  choose({"Edit", "Clean"});
  ASSERT_EQ(text(), "a=1\r\nb=, x");
  choose({"Edit", "Undo"});
  EXPECT_EQ(text(), "a=1&b=%2C+x");
}

// FindAndReplace is the window's public operation for the program's other units; no menu runs it.
TEST_F(NimbrelClean, FindAndReplaceReplacesEveryOccurrenceLeftToRight) {
  pasteText("aaa\r\nbab");
  EXPECT_EQ(window().FindAndReplace("aa", "a"), 1);  // not again in what the replacement made
  EXPECT_EQ(text(), "aa\r\nbab");
  EXPECT_EQ(window().FindAndReplace("b", "\r\n"), 2);
  EXPECT_EQ(text(), "aa\r\n\r\na\r\n");
  EXPECT_EQ(window().FindAndReplace("A", "x"), 0);  // case matters
  EXPECT_EQ(window().FindAndReplace("", "x"), 0);
}

// A form decoder written apart from Clean, for the codes the long post below holds: "&" ends a field's
// line, "+" is a blank, "%0D%0A" a line break, and each of a few upper-case codes its character; any
// other "%" stays as it stands.
QString decodeFormPost(const QString& in) {
  const std::pair<const char*, QChar> codes[] = {{"2C", ','}, {"3D", '='}, {"26", '&'}, {"2B", '+'}, {"25", '%'},
                                                 {"E9", QChar(0xE9)}, {"DC", QChar(0xDC)}, {"7E", '~'}};
  QString out;
  for (qsizetype i = 0; i < in.size(); ++i) {
    const QChar c = in.at(i);
    if (c == '&') {
      out += "\r\n";
    } else if (c == '+') {
      out += ' ';
    } else if (c == '%' && in.mid(i, 6) == "%0D%0A") {
      out += "\r\n";
      i += 5;
    } else if (c == '%') {
      const auto code = std::find_if(std::begin(codes), std::end(codes),
                                     [&](const auto& k) { return in.mid(i + 1, 2) == QLatin1String(k.first); });
      if (code == std::end(codes)) {
        out += c;
      } else {
        out += code->second;
        i += 2;
      }
    } else {
      out += c;
    }
  }
  return out;
}

// A post of one line of about 60 000 characters (held in pieces for the screen), its codes, blanks and
// field ends where the pieces meet: Clean gives what the decoder gives, saved byte for byte, and Undo
// gives back the file as it was read.
TEST_F(NimbrelClean, ALongPostIsDecodedWholeAndUndoGivesItsBytesBack) {
  const char* const tricky[] = {"%2C", "%0D%0A", "+", "&", "=", "%zz", "%E9", "%2B", "%26", "%2c", "%40",
                                "%25zz", "%3D", "+%2B", "%DC", "%7E", "%0D", "%2"};
  QByteArray post;
  int n = 0;
  // Each code starts a character before a place where a piece ends, behind a run without blanks or
  // field ends, so that the split stands inside it; all of them once more at the end.
  for (int place = 4096; place < 60000; place += 4096) {
    while (post.size() < place - 600) post += "&f" + QByteArray::number(n++) + "=v";
    post += QByteArray(place - 1 - post.size(), 'v') + tricky[(place / 4096 - 1) % std::size(tricky)] + "w";
  }
  for (const char* code : tricky) post += QByteArray("&g=") + code + "w";
  post += "&last=%";
  ASSERT_LT(post.size(), 65000);
  const QString path = scratchFile("long post.dat", post);
  restart({path});
  ASSERT_GT(platform::testing::documentOf(*box()).blockCount(), 10);  // the line is held in pieces
  choose({"Edit", "Clean"});
  const QString decoded = decodeFormPost(QString::fromLatin1(post));
  EXPECT_TRUE(text() == decoded);
  choose({"File", "Save"});
  EXPECT_TRUE(readFile(path) == decoded.toLatin1());
  choose({"Edit", "Undo"});
  EXPECT_TRUE(text() == QString::fromLatin1(post));
  choose({"File", "Save"});
  EXPECT_TRUE(readFile(path) == post);
}

// Clean is one step of the history, whatever the file: Undo gives back the text as it was read (its
// line ends, its long line in the pieces it was held in, characters kept as stand-ins) and saves it byte
// for byte; Redo makes the cleaned text again. The text counts as changed after each, the window hears
// of each change once, and the caret stands at the start after Clean, behind the text after Undo and
// Redo.
TEST_F(NimbrelClean, UndoAndRedoGiveBackEachKindOfTextExactly) {
  QByteArray longPost;
  for (int n = 0; longPost.size() < 40000; ++n) longPost += "f" + QByteArray::number(n) + "=a+b%2C%E9&";
  const struct {
    const char* name;
    QByteArray file;
  } cases[] = {
      {"CR LF page", "a=1&b=%2C\r\nc=x+y&d=%7E\r\n"},
      {"LF page", "a=1&b=%2C\nc=x+y&d=%7E\n"},
      {"mixed line ends", "a=1\r\nb=%2C\nc=x+y\rd=%7E\r\n"},
      {"a post longer than the pieces", longPost},
      {"a stand-in", "a=\xE2\x80\xA9&b=%E9+\xE2\x80\xA9\r\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const QString path = scratchFile("post.dat", k.file);
    restart({path});
    const QString before = QString::fromUtf8(k.file);
    ASSERT_TRUE(platform::testing::sameText(text(), before));
    const std::vector<int> pieces = platform::testing::splitsOf(platform::testing::documentOf(*box()));
    QString joined = before;
    joined.remove("\r\n").remove('\n').remove('\r');
    const QString cleaned = decodeFormPost(joined);
    QSignalSpy changes(box(), &platform::TextBox::Change);

    focusText();
    press(Qt::Key_F6);  // Clea&n
    EXPECT_TRUE(platform::testing::sameText(text(), cleaned));
    EXPECT_EQ(box()->SelStart(), 0);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(changedIs(true));

    choose({"Edit", "Undo"});
    EXPECT_TRUE(platform::testing::sameText(text(), before));
    EXPECT_EQ(platform::testing::splitsOf(platform::testing::documentOf(*box())), pieces);
    EXPECT_EQ(box()->SelStart(), before.size());  // the caret behind the text
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(changedIs(true));
    EXPECT_FALSE(control<QAction>(&window(), "mnuEditItem_0")->isEnabled());  // &Undo: nothing before Clean
    choose({"File", "Save"});
    EXPECT_EQ(readFile(path), k.file);

    focusText();
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // Redo, the text box's own key
    EXPECT_TRUE(platform::testing::sameText(text(), cleaned));
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(box()->SelStart(), cleaned.size());
    EXPECT_TRUE(changedIs(true));
  }
}

// The steps before Clean stay in the history behind it.
TEST_F(NimbrelClean, TheEditsBeforeCleanStayUndoable) {
  restart({scratchFile("post.dat", "a=1&b=%2C\r\n")});
  focusText();
  press(Qt::Key_End);
  typeText("&c=3");
  press(Qt::Key_F6);  // Clea&n
  ASSERT_EQ(text(), "a=1\r\nb=,\r\nc=3");
  choose({"Edit", "Undo"});
  EXPECT_EQ(text(), "a=1&b=%2C&c=3\r\n");
  EXPECT_TRUE(control<QAction>(&window(), "mnuEditItem_0")->isEnabled());
  choose({"Edit", "Undo"});
  EXPECT_EQ(text(), "a=1&b=%2C\r\n");
  EXPECT_FALSE(control<QAction>(&window(), "mnuEditItem_0")->isEnabled());
}

}  // namespace
}  // namespace nimbrel::testing
