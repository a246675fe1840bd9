// Tags written around or after the selection: the child's Insert menu and the frame's special toolbar,
// in both tag cases.
#include <QRegularExpression>

#include "TessalyFixture.h"
#include "editor/Globals.h"
#include "platform/base/vbformat.h"

namespace tessaly::testing {
namespace {

using TessalyInsert = TessalyTest;

// The common head of Header and Standard Template, without a trailing line end; each case adds its
// own ending.
const QString kHeadUpper = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n<TITLE></TITLE>\r\n</HEAD>");
// The lower-case head: only the tags change case, and the DOCTYPE's public name keeps its case.
const QString kHeadLower = QStringLiteral(
    "<!doctype html public \"-//W3C//DTD HTML 3.2//EN\">\r\n<html>\r\n<head>\r\n<title></title>\r\n</head>");

// What replaces the selected word "word", with lower-case tags off and on.
struct InsertCase {
  // One entry per level, for example {"Insert", "Heading", "Head One"} for a submenu item.
  QStringList item;  // the menu and the item
  QString upper;
  QString lower;
};

// Wrapping items put the word inside their pair, Comment pads the word with blanks, and Standard
// Rule, Header and Standard Template go after the word.
const InsertCase kInsertCases[] = {
    {{"Insert", "Bold"}, "<B>word</B>", "<b>word</b>"},
    {{"Insert", "Italic"}, "<I>word</I>", "<i>word</i>"},
    {{"Insert", "Underline"}, "<U>word</U>", "<u>word</u>"},
    {{"Insert", "Paragraph"}, "<P>word</P>", "<p>word</p>"},
    {{"Insert", "Heading", "Head One"}, "<H1>word</H1>", "<h1>word</h1>"},
    {{"Insert", "Heading", "Head Two"}, "<H2>word</H2>", "<h2>word</h2>"},
    {{"Insert", "Heading", "Head Three"}, "<H3>word</H3>", "<h3>word</h3>"},
    {{"Insert", "Heading", "Head Four"}, "<H4>word</H4>", "<h4>word</h4>"},
    {{"Insert", "Heading", "Head Five"}, "<H5>word</H5>", "<h5>word</h5>"},
    {{"Insert", "Heading", "Head Six"}, "<H6>word</H6>", "<h6>word</h6>"},
    {{"Insert", "Comment"}, "<!-- word -->", "<!-- word -->"},
    {{"Insert", "Standard Rule"}, "word<HR WIDTH=\"95%\" ALIGN=\"CENTER\">", "word<hr width=\"95%\" align=\"CENTER\">"},
    {{"Insert", "Header"}, "word" + kHeadUpper + "\r\n</HTML>", "word" + kHeadLower + "\r\n</html>"},
    {{"Insert", "Standard Template"}, "word" + kHeadUpper + "\r\n<BODY>\r\n</BODY>\r\n</HTML>",
     "word" + kHeadLower + "\r\n<body>\r\n</body>\r\n</html>"},
};

// Every text item of the Insert menu, in both tag cases.
TEST_F(TessalyInsert, EveryTextItemWritesItsTagsInTheTagCase) {
  start();
  for (const bool lower : {false, true}) {
    for (const InsertCase& c : kInsertCases) {
      SCOPED_TRACE(c.item.join(" > ").toStdString() + (lower ? " lower" : " upper"));
      UseLowercaseTags = lower;
      // The text "a word b", with start 2 and length 4, selects "word".
      setTextAndSelect(QStringLiteral("a word b"), 2, 4);
      // Clearing the flag first shows that the command sets it.
      DocumentStates[1].Changed = false;
      choose(c.item);
      const QString& written = lower ? c.lower : c.upper;
      EXPECT_EQ(editor()->Text(), QStringLiteral("a ") + written + QStringLiteral(" b"));
      // The caret stands right behind the written text, nothing selected, and the document changed.
      EXPECT_EQ(editor()->SelStart(), 2 + written.size());
      EXPECT_EQ(editor()->SelLength(), 0);
      EXPECT_TRUE(DocumentStates[1].Changed);
    }
  }
}

// With nothing selected, Bold writes an empty pair at the caret, and the caret ends after the
// pair: 1 + 7 = 8.
TEST_F(TessalyInsert, WithNothingSelectedTheBarePairGoesInAtTheCaret) {
  start();
  setTextAndSelect(QStringLiteral("ab"), 1, 0);
  choose({"Insert", "Bold"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("a<B></B>b"));
  EXPECT_EQ(editor()->SelStart(), 8);

  // On an empty text the rule has no word before it.
  setTextAndSelect(QString(), 0, 0);
  choose({"Insert", "Standard Rule"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("<HR WIDTH=\"95%\" ALIGN=\"CENTER\">"));
}

TEST_F(TessalyInsert, TimeAndDateReplacesTheSelection) {
  start();
  setTextAndSelect(QStringLiteral("on DATE."), 3, 4);
  // The date is read before and after the command, so a clock tick during the command matches
  // either reading.
  const QString before = platform::formatDate(QDateTime::currentDateTime(), QString());
  choose({"Insert", "Time and Date"});
  const QString after = platform::formatDate(QDateTime::currentDateTime(), QString());
  const QString text = editor()->Text();
  EXPECT_TRUE(text == "on " + before + "." || text == "on " + after + ".") << text.toStdString();
  // The short date, a blank and the long time.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^on \\d+/\\d+/\\d\\d \\d+:\\d\\d:\\d\\d [AP]M\\.$")).match(text).hasMatch())
      << text.toStdString();
}

TEST_F(TessalyInsert, InsertFileReplacesTheSelectionWithTheFile) {
  start();
  const QString path = scratchFile("part.htm", "<p>inserted</p>");
  // With start 2 and length 2, "XX" is selected and replaced by the file's contents.
  setTextAndSelect(QStringLiteral("a XX b"), 2, 2);
  script().chooseFile(path);
  choose({"Insert", "File"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("a <p>inserted</p> b"));
}

// The special toolbar: what replaces the selected word "word", in both cases.
struct SpecialCase {
  const char* key;
  const char* upper;
  const char* lower;
};

// The special toolbar's keys; Break writes after the word, while the others wrap it.
const SpecialCase kSpecialCases[] = {
    {"Paragraph", "<P>word</P>", "<p>word</p>"},
    {"Break", "word<BR>", "word<br>"},
    {"Bold", "<B>word</B>", "<b>word</b>"},
    {"Italic", "<I>word</I>", "<i>word</i>"},
    {"Underline", "<U>word</U>", "<u>word</u>"},
    {"Center", "<CENTER>word</CENTER>", "<center>word</center>"},
    {"HeadOne", "<H1>word</H1>", "<h1>word</h1>"},
    {"HeadTwo", "<H2>word</H2>", "<h2>word</h2>"},
    {"HeadThree", "<H3>word</H3>", "<h3>word</h3>"},
    {"HeadFour", "<H4>word</H4>", "<h4>word</h4>"},
    {"HeadFive", "<H5>word</H5>", "<h5>word</h5>"},
    {"HeadSix", "<H6>word</H6>", "<h6>word</h6>"},
};

TEST_F(TessalyInsert, SpecialToolbarButtonsWrapTheSelectionInTheTagCase) {
  start();
  for (const bool lower : {false, true}) {
    for (const SpecialCase& c : kSpecialCases) {
      SCOPED_TRACE(std::string(c.key) + (lower ? " lower" : " upper"));
      UseLowercaseTags = lower;
      setTextAndSelect(QStringLiteral("a word b"), 2, 4);
      // Toolbar 3 is the special toolbar, and each button is found by its key; ASSERT_NE stops the
      // round before a missing button would be triggered.
      QAction* button = toolbarButton(toolbar(3), QString::fromLatin1(c.key));
      ASSERT_NE(button, nullptr);
      button->trigger();
      const QString written = QString::fromLatin1(lower ? c.lower : c.upper);
      EXPECT_EQ(editor()->Text(), QStringLiteral("a ") + written + QStringLiteral(" b"));
      EXPECT_EQ(editor()->SelStart(), 2 + written.size());
    }
  }
}

TEST_F(TessalyInsert, SpecialToolbarOnAnEmptySelection) {
  start();
  UseLowercaseTags = false;
  setTextAndSelect(QStringLiteral("x"), 1, 0);
  // On an empty selection an empty pair is written, and the caret ends at 1 + 9 = 10.
  toolbarButton(toolbar(3), "HeadThree")->trigger();
  EXPECT_EQ(editor()->Text(), QStringLiteral("x<H3></H3>"));
  EXPECT_EQ(editor()->SelStart(), 10);
  UseLowercaseTags = true;
  // Break then goes in at that caret, in lower case, because the flag changed between the clicks.
  toolbarButton(toolbar(3), "Break")->trigger();
  EXPECT_EQ(editor()->Text(), QStringLiteral("x<H3></H3><br>"));
}

// A second window is opened, and the frame is activated while focus stays in the second window's
// editor; Ctrl+B and Shift+F2 then write Bold and Head Two there, and the first window's editor
// stays empty.
TEST_F(TessalyInsert, ShortcutsReachTheActiveWindowsMenu) {
  start();
  choose({"File", "New"});
  frmNotePad* second = active();
  platform::testing::activate(frame.get());
  ASSERT_EQ(focused(), second->editor());
  press(Qt::Key_B, Qt::ControlModifier);
  press(Qt::Key_F2, Qt::ShiftModifier);
  EXPECT_EQ(second->editor()->Text(), QStringLiteral("<B></B><H2></H2>"));
  EXPECT_EQ(slotWindow(1)->editor()->Text(), QString());
}

TEST_F(TessalyInsert, TheTagCaseFollowsUseLowercaseTagsOfTheOptionsMenu) {
  start();
  // The menu item sets UseLowercaseTags, stores "True" under TagCase and checks the item.
  choose({"Options", "Use Lowercase Tags"});
  EXPECT_TRUE(UseLowercaseTags);
  EXPECT_EQ(stored("TagCase", "TagCase"), QStringLiteral("True"));
  EXPECT_TRUE(item(active(), "mnuOptionsUseLowercaseTags")->isChecked());
  setTextAndSelect(QStringLiteral("w"), 0, 1);
  choose({"Insert", "Bold"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("<b>w</b>"));

  // Twice: back to upper case.
  choose({"Options", "Use Lowercase Tags"});
  EXPECT_FALSE(UseLowercaseTags);
  // Choosing it a second time clears the flag and stores "False".
  EXPECT_EQ(stored("TagCase", "TagCase"), QStringLiteral("False"));
  setTextAndSelect(QStringLiteral("w"), 0, 1);
  choose({"Insert", "Bold"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("<B>w</B>"));
}

}  // namespace
}  // namespace tessaly::testing
