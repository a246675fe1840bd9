// Clean: the fixed chain of replace-all steps over the whole text.
#include "fixture.h"

#include <QRandomGenerator>

#include "cleaner.h"

namespace nimbrel::testing {
namespace {

QString cleaned(const QString& input) {
  auto w = makeEditor();
  w->ActiveBox()->setText(input);
  w->mnuEditItem[11]->trigger();
  return text(*w);
}

struct CleanCase {
  const char* input;
  const char* expected;
};

TEST(NimbrelClean, TableOfCases) {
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

TEST(NimbrelClean, AccentedLettersBecomeTheirWindows1252Characters) {
  const QString codes = "E9 C9 E7 C7 E0 E8 EC F2 F9 C0 C8 CC D2 D9 E2 EA EE F4 FB C2 CA CE D4 DB E4 EB EF F6 FC C4 CB CF D6 DC";
  QString input, expected;
  for (const QString& hex : codes.split(' ')) {
    input += '%' + hex;
    expected += QChar(char16_t(hex.toUInt(nullptr, 16)));
  }
  EXPECT_EQ(cleaned(input), expected);
  EXPECT_EQ(expected, QString::fromUtf8("éÉçÇàèìòùÀÈÌÒÙâêîôûÂÊÎÔÛäëïöüÄËÏÖÜ"));
  EXPECT_EQ(CleanSteps().size(), 2 + 20 + 34 + 2);
}

// Clean runs its steps in a few combined passes; the result must be what the steps give one after the
// other. Texts made of the pieces where steps meet: codes that a "%25" makes, codes split by line
// breaks, "+" next to "%2B", halves of codes.
TEST(NimbrelClean, GivesWhatTheStepsGiveOneAfterAnother) {
  const QStringList pieces = {"%",   "2",   "5",   "C",   "E",   "0",   "D",   "A",  "B",  "%25", "%2C",
                              "%0D", "%0A", "%5E", "%E9", "%2B", "%26", "&",   "+",  "\r", "\n", "x", "%2", "\r\n"};
  QRandomGenerator random(20240611);
  for (int round = 0; round < 3000; ++round) {
    QString input;
    const int count = 1 + int(random.bounded(24));
    for (int i = 0; i < count; ++i) input += pieces.at(int(random.bounded(pieces.size())));
    QString expected = input;
    for (const CleanStep& step : CleanSteps()) expected.replace(step.find, step.replace);
    QString actual = input;
    CleanText(actual);
    ASSERT_EQ(actual, expected) << input.toStdString();
  }
}

TEST(NimbrelClean, RunningTwiceSplitsAtTheAmpersandsOfTheFirstRun) {
  auto w = makeEditor();
  w->ActiveBox()->setText("a=%26b&c=1");
  w->mnuEditItem[11]->trigger();
  EXPECT_EQ(text(*w), "a=&b\r\nc=1");
  w->mnuEditItem[11]->trigger();
  EXPECT_EQ(text(*w), "a=\r\nbc=1");
}

TEST(NimbrelClean, OpenCleanSaveWritesExactlyTheDecodedBytes) {
  const QString path = scratchFile("form.dat",
                                   "name=Ren%E9e+%26+Fran%E7ois&city=Z%FCrich&note=50%25+off%21&plus=%2B1"
                                   "&q=%22%3F%22\r\n");
  auto w = makeEditor();
  ASSERT_TRUE(w->OpenNow(path));
  w->mnuEditItem[11]->trigger();  // Clea&n (F6)
  EXPECT_TRUE(w->isChanged());
  w->mnuFileItem[2]->trigger();  // &Save (Ctrl+S)
  EXPECT_EQ(readFile(path), QByteArray("name=Ren\xE9" "e & Fran\xE7" "ois\r\ncity=Z\xFCrich\r\nnote=50% off!\r\n"
                                       "plus=+1\r\nq=\"?\""));
  EXPECT_FALSE(w->isChanged());
  EXPECT_EQ(w->mnuEditItem[11]->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_EQ(w->mnuFileItem[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST(NimbrelClean, OneUndoGivesBackTheTextBeforeClean) {
  auto w = makeEditor();
  w->ActiveBox()->setText("a=1&b=%2C+x");
  w->mnuEditItem[11]->trigger();
  ASSERT_EQ(text(*w), "a=1\r\nb=, x");
  w->mnuEditItem[0]->trigger();
  EXPECT_EQ(text(*w), "a=1&b=%2C+x");
}

TEST(NimbrelClean, FindAndReplaceReplacesEveryOccurrenceLeftToRight) {
  auto w = makeEditor();
  w->ActiveBox()->setText("aaa\r\nbab");
  EXPECT_EQ(w->FindAndReplace("aa", "a"), 1);  // not again in what the replacement made
  EXPECT_EQ(text(*w), "aa\r\nbab");
  EXPECT_EQ(w->FindAndReplace("b", "\r\n"), 2);
  EXPECT_EQ(text(*w), "aa\r\n\r\na\r\n");
  EXPECT_EQ(w->FindAndReplace("A", "x"), 0);  // case matters
  EXPECT_EQ(w->FindAndReplace("", "x"), 0);
}

}  // namespace
}  // namespace nimbrel::testing
