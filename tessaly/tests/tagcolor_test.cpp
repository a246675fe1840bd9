// Tag colouring and tag case: which stretches count as tags, the tag colour, and what the Options
// commands do to the document's changed mark.
#include "TessalyFixture.h"
#include "editor/Files.h"
#include "editor/TagColoring.h"
#include "platform/base/vbcolor.h"
#include "platform/text/textdocument.h"
#include "testing/paints.h"
#include "testing/textinside.h"
#include "testing/user.h"
#include "testing/wait.h"
#include <QTextBlock>
#include <QTextFragment>

namespace tessaly::testing {
namespace {

using TessalyTags = TessalyTest;

// The colour of each character of the editor: 'x' for the tag colour, '.' for any other; a blank in
// the mask skips that character (a line end).
QString colourMask(RichTextBox* box, const QString& mask, const QColor& tag) {
  QString out;
  for (int i = 0; i < mask.size(); ++i) {
    if (mask[i] == QLatin1Char(' ')) {
      out += QLatin1Char(' ');
      continue;
    }
    box->setSelStart(i);
    box->setSelLength(1);
    out += box->SelColor() == tag ? QLatin1Char('x') : QLatin1Char('.');
  }
  return out;
}

struct ColourCase {
  const char* text;
  const char* mask;
};

const ColourCase kColourCases[] = {
    {"<b>bold</b>", "xxx....xxxx"},
    // A lone ">" before the first tag shifts the pairing: each "<" meets a ">" before it.
    {"a > b <i> c </i>", "................"},
    // A "<" without a ">" of its own joins the next tag.
    {"<a <b>", "xxxxxx"},
    {"no tags at all", ".............."},
    // Only "<" and ">" count: a ">" inside a comment ends the stretch.
    {"<!-- a > b -->x", "xxxxxxxx......."},
    {"<p>\r\nx</p>", "xxx  .xxxx"},
};

TEST_F(TessalyTags, ColorAllTagsColoursTheStretchesFromLessThanToGreaterThan) {
  store("ColorOfTags", "ColorOfTags", "255");
  start();
  for (const ColourCase& c : kColourCases) {
    SCOPED_TRACE(c.text);
    editor()->setText(QString::fromLatin1(c.text));
    editor()->setSelStart(0);
    editor()->setSelLength(editor()->TextLength());
    editor()->setSelColor(Qt::black);  // nothing left from the case before
    editor()->setSelStart(3);
    ColorAllTags();
    EXPECT_EQ(editor()->SelStart(), 0);
    EXPECT_EQ(editor()->SelLength(), 0);
    EXPECT_EQ(editor()->Text(), QString::fromLatin1(c.text));
    EXPECT_EQ(colourMask(editor(), QString::fromLatin1(c.mask), QColor(255, 0, 0)), QString::fromLatin1(c.mask));
  }
  EXPECT_EQ(TagColor, QStringLiteral("255"));
  EXPECT_FALSE(ColoringTags);
}

// The colour of each character of the text as the editor holds it, read inside the editor: 'x' for the
// tag colour, '.' for any other, ' ' for a line end.
QString tagMask(RichTextBox* box, const QColor& tag) {
  QString out;
  const QTextDocument& doc = platform::testing::documentOf(*box);
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const bool coloured = f.charFormat().foreground().color() == tag && f.charFormat().foreground().style() != Qt::NoBrush;
      out += QString(f.length(), coloured ? QLatin1Char('x') : QLatin1Char('.'));
    }
    if (b.next().isValid() && !platform::continuesInNextBlock(b)) out += QLatin1Char(' ');
  }
  return out;
}

// With "Color Tags on Opening", a page of megabytes opened with File, Open shows its first screen and
// takes a key typed there at once, while the rest of the page goes in and is coloured as it comes: once
// it is all in, its tags have the colour Color Tags Now gives them (a stretch over the pieces' seams, a
// page that ends with more "<" than ">", a lone ">" before the first tag, a page of one long line), and
// the document counts as changed by the key alone.
TEST_F(TessalyTags, ColouringOnOpeningGoesInWithThePageWhichAnswersAtOnce) {
  store("ColorOfTags", "ColorOfTags", "255");
  const QColor red(255, 0, 0);
  QByteArray rows;
  for (int i = 0; i < 40000; ++i) rows += "<TR><TD>" + QByteArray::number(i) + "</TD><TD>a &lt; b</TD></TR>\r\n";
  const struct {
    const char* what;
    QByteArray page;
  } cases[] = {
      {"rows of tags", rows},
      {"a comment over the pieces' seams", "<P>x</P>\r\n<!-- " + QByteArray(150000, 'c') + " -->\r\n" + rows},
      {"more < than > at the end", rows + "a < b < c <d\r\ne"},
      {"a lone > before the first tag", "a > b\r\n" + rows},
      {"one long line", rows.replace("\r\n", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = scratchFile("page.htm", c.page);
    // The colours Color Tags Now gives the page (which waits for the rest of it only where it colours
    // there).
    store("ColorTags", "ColorTags", "False");
    start();
    script().chooseFile(path);
    choose({"File", "Open"});
    ColorAllTags();
    ASSERT_TRUE(platform::testing::waitUntil([&] { return !editor()->isLoading(); }));
    const QString expected = tagMask(editor(), red);
    stop();

    store("ColorTags", "ColorTags", "True");
    start();
    script().chooseFile(path);
    choose({"File", "Open"});
    frmNotePad* form = active();
    ASSERT_TRUE(editor()->isLoading());
    EXPECT_FALSE(DocumentStates[form->slot()].Changed);
    {
      platform::testing::PaintCount painted(editor()->viewport());
      type(editor(), "y");
      processEvents(1);
      EXPECT_GT(painted.count(), 0);
      EXPECT_TRUE(editor()->isLoading());
    }
    ASSERT_TRUE(platform::testing::waitUntil([&] { return !editor()->isLoading(); }));
    EXPECT_TRUE(editor()->Text().startsWith(QLatin1Char('y')));
    EXPECT_TRUE(DocumentStates[form->slot()].Changed);
    // A page that ends in an open tag is coloured again whole once it is all in.
    EXPECT_TRUE(platform::testing::waitUntil([&] { return tagMask(editor(), red).mid(1) == expected; }));
    stop();
  }
}

TEST_F(TessalyTags, TheTagColourComesFromTheStoreThenTheLastChoiceThenTheDesign) {
  start();
  // Nothing stored, nothing chosen: the editor window's design text colour.
  LastTagColor.clear();
  editor()->setText(QStringLiteral("<b>x"));
  ColorAllTags();
  const QColor design = active()->palette().color(QPalette::WindowText);
  EXPECT_EQ(TagColor, QString::number(platform::vbColor(design)));

  // A colour chosen in this run.
  LastTagColor = QString::number(0xFF0000);  // blue
  ColorAllTags();
  editor()->setSelStart(0);
  editor()->setSelLength(1);
  EXPECT_EQ(editor()->SelColor(), QColor(0, 0, 255));

  // The stored colour wins.
  store("ColorOfTags", "ColorOfTags", QString::number(0x00FF00));
  ColorAllTags();
  editor()->setSelStart(0);
  editor()->setSelLength(1);
  EXPECT_EQ(editor()->SelColor(), QColor(0, 255, 0));
  LastTagColor.clear();
}

struct CaseCase {
  const char* text;
  const char* lower;
  const char* upper;
};

const CaseCase kCaseCases[] = {
    // Tag and attribute names change; values, quoted or not, keep their case (file names are
    // case-sensitive), and so does the text between the tags.
    {"<P ALIGN=Center>Text</P>", "<p align=Center>Text</p>", "<P ALIGN=Center>Text</P>"},
    {"<IMG SRC=\"Photo.JPG\" alt='A Cat' Width=120>", "<img src=\"Photo.JPG\" alt='A Cat' width=120>",
     "<IMG SRC=\"Photo.JPG\" ALT='A Cat' WIDTH=120>"},
    {"<a href = \"Page.htm\" target=_Top>Go</A>", "<a href = \"Page.htm\" target=_Top>Go</a>",
     "<A HREF = \"Page.htm\" TARGET=_Top>Go</A>"},
    // A tag starts with "<" and a letter, "/", "!" or "?"; any other "<" is text, and so is the text
    // between it and a ">".
    {"if a < B then <I>x</I>", "if a < B then <i>x</i>", "if a < B then <I>x</I>"},
    {"<P>if a < B and C > d</P>", "<p>if a < B and C > d</p>", "<P>if a < B and C > d</P>"},
    {"x <1 Or Y> 2 <= Z", "x <1 Or Y> 2 <= Z", "x <1 Or Y> 2 <= Z"},
    {"<A TITLE=\"1<2\">x</A>", "<a title=\"1<2\">x</a>", "<A TITLE=\"1<2\">x</A>"},
    // A tag followed by another "<" before its ">" is no tag.
    {"<A <B>X", "<A <b>X", "<A <B>X"},
    // What a SCRIPT or STYLE element holds is code, up to its end tag in any case.
    {"<SCRIPT>if (n<MAX && n>MIN) Run();</SCRIPT>", "<script>if (n<MAX && n>MIN) Run();</script>",
     "<SCRIPT>if (n<MAX && n>MIN) Run();</SCRIPT>"},
    {"<Script Language=JavaScript>document.write(\"<B>Hi</B>\")</SCRIPT ><I>x</I>",
     "<script language=JavaScript>document.write(\"<B>Hi</B>\")</script ><i>x</i>",
     "<SCRIPT LANGUAGE=JavaScript>document.write(\"<B>Hi</B>\")</SCRIPT ><I>x</I>"},
    {"<style>P:before {content: \"<B>\"}</Style><b>", "<style>P:before {content: \"<B>\"}</style><b>",
     "<STYLE>P:before {content: \"<B>\"}</STYLE><B>"},
    {"<SCRIPT><!-- if (a<B) X(); --></SCRIPT>", "<script><!-- if (a<B) X(); --></script>",
     "<SCRIPT><!-- if (a<B) X(); --></SCRIPT>"},
    {"<SCRIPT>a<B>", "<script>a<B>", "<SCRIPT>a<B>"},
    // Only those two: a name that begins with SCRIPT is another element.
    {"<SCRIPTX>A<B>x", "<scriptx>A<b>x", "<SCRIPTX>A<B>x"},
    {"a > B <I> C </I>", "a > B <i> C </i>", "a > B <I> C </I>"},
    {"No Tags", "No Tags", "No Tags"},
    {"<p>\r\n<Br></p>", "<p>\r\n<br></p>", "<P>\r\n<BR></P>"},
    // A tag over two lines; a comment holds no tag, whatever it has in it.
    {"<P\r\nALIGN=Left>", "<p\r\nalign=Left>", "<P\r\nALIGN=Left>"},
    {"<!-- Keep <B>This</B> -->x<Br>", "<!-- Keep <B>This</B> -->x<br>", "<!-- Keep <B>This</B> -->x<BR>"},
    {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">", "<!doctype html public \"-//W3C//DTD HTML 3.2//EN\">",
     "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">"},
    // Letters of the documents' code page; the micro sign has no capital there.
    {"<\xC9t\xE9 \xB5>\xC9", "<\xE9t\xE9 \xB5>\xC9", "<\xC9T\xC9 \xB5>\xC9"},
};

TEST_F(TessalyTags, CaseConversionChangesTagAndAttributeNamesOnly) {
  start();
  for (const CaseCase& c : kCaseCases) {
    SCOPED_TRACE(c.text);
    editor()->setText(QString::fromLatin1(c.text));
    editor()->setSelStart(2);
    ASSERT_TRUE(platform::testing::chooseMenu(frame.get(), {"Options", "Make Tags Lowercase"}));
    EXPECT_EQ(editor()->Text(), QString::fromLatin1(c.lower));
    EXPECT_EQ(editor()->SelStart(), 0);
    editor()->setText(QString::fromLatin1(c.text));
    ASSERT_TRUE(platform::testing::chooseMenu(frame.get(), {"Options", "Make Tags Uppercase"}));
    EXPECT_EQ(editor()->Text(), QString::fromLatin1(c.upper));
    EXPECT_EQ(editor()->SelStart(), 0);
  }
}

TEST_F(TessalyTags, CaseConversionReadsALongLineAsOneLine) {
  // Lines this long are split for the screen, here inside a name and inside an unquoted value: the name
  // changes whole, and no piece of the value is taken for a name.
  start();
  const QString name = QString(30000, QLatin1Char('N'));
  const QString value = QString(30000, QLatin1Char('V'));
  editor()->setText("<" + name + " HREF=" + value + ">x</" + name + ">");
  choose({"Options", "Make Tags Lowercase"});
  EXPECT_EQ(editor()->Text(), "<" + name.toLower() + " href=" + value + ">x</" + name.toLower() + ">");
}

TEST_F(TessalyTags, OneUndoTakesBackAWholeRun) {
  start();
  const QString text = QStringLiteral("<P>one</P>\r\n<B>two</B>");
  editor()->setText(text);
  MakeTagsLowercase();
  EXPECT_EQ(editor()->Text(), QStringLiteral("<p>one</p>\r\n<b>two</b>"));
  choose({"Edit", "Undo"});
  EXPECT_EQ(editor()->Text(), text);
}

TEST_F(TessalyTags, TheOptionsCommandsLeaveTheDocumentChanged) {
  start();
  const QString path = scratchFile("page.htm", "<P>text</P>");
  frmNotePad* form = openFile(path);
  ASSERT_NE(form, nullptr);
  for (const QStringList& item : {QStringList{"Options", "Make Tags Lowercase"}, QStringList{"Options", "Make Tags Uppercase"}, QStringList{"Options", "Color Tags Now"}}) {
    SCOPED_TRACE(item.last().toStdString());
    DocumentStates[form->slot()].Changed = false;
    choose(item);
    EXPECT_TRUE(DocumentStates[form->slot()].Changed);
  }
  EXPECT_EQ(editor()->Text(), QStringLiteral("<P>text</P>"));
  // Closing asks its question.
  script().answer(QStringLiteral("The text in [%1] has changed.\r\nDo you want to save the changes?").arg(path),
                  platform::vbNo);
  EXPECT_TRUE(form->closeWindow());
}

TEST_F(TessalyTags, ColouringAfterOpeningLeavesTheDocumentUnchanged) {
  store("ColorTags", "ColorTags", "True");
  store("ColorOfTags", "ColorOfTags", "255");
  start();
  const QString path = scratchFile("page.htm", "<b>bold</b>");
  script().chooseFile(path);
  choose({"File", "Open"});
  ASSERT_EQ(active()->Caption(), path);
  EXPECT_FALSE(DocumentStates[active()->slot()].Changed);
  EXPECT_EQ(colourMask(editor(), "xxx....xxxx", QColor(255, 0, 0)), QStringLiteral("xxx....xxxx"));
}

TEST_F(TessalyTags, colorTagsOnOpeningTogglesItsMarkAndTheSetting) {
  start();
  choose({"File", "New"});
  choose({"Options", "Color Tags on Opening"});
  EXPECT_TRUE(item(active(), "mnuOptionsColorTagBracketsOpening")->isChecked());
  EXPECT_EQ(stored("ColorTags", "ColorTags"), QStringLiteral("True"));
  // Only this window's mark changes.
  EXPECT_FALSE(item(slotWindow(1), "mnuOptionsColorTagBracketsOpening")->isChecked());
  choose({"Options", "Color Tags on Opening"});
  EXPECT_FALSE(item(active(), "mnuOptionsColorTagBracketsOpening")->isChecked());
  EXPECT_EQ(stored("ColorTags", "ColorTags"), QStringLiteral("False"));
}

TEST_F(TessalyTags, TagColorStoresTheChoiceOrTheColourAtTheCaret) {
  start();
  LastTagColor.clear();
  script().chooseColor(QColor(0x12, 0x34, 0x56));
  choose({"Options", "Tag Color"});
  EXPECT_EQ(stored("ColorOfTags", "ColorOfTags"), QString::number(0x563412));
  EXPECT_EQ(LastTagColor, QString::number(0x563412));

  // Cancelled: the colour of the text at the caret, not nothing.
  editor()->setSelColor(QColor(0, 128, 0));
  script().cancelColorDialog();
  choose({"Options", "Tag Color"});
  EXPECT_EQ(stored("ColorOfTags", "ColorOfTags"), QString::number(128 * 256));
  LastTagColor.clear();
}

}  // namespace
}  // namespace tessaly::testing
