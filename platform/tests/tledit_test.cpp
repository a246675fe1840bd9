#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/controls/tledit.h"
#include "platform/files/textfile.h"
#include "platform/ipc/clipboard.h"
#include "platform/print/printer.h"
#include "platform/tests/longtext.h"
#include "testing/faults.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/wait.h"

namespace platform {
namespace {

using testing::minified;
using testing::readFile;
using testing::sameText;
using testing::script;
using testing::scratchFile;
using testing::splitsOf;

const QColor kTag(0, 128, 0);
const QColor kUnknownTag(128, 0, 0);
const QColor kComment(0, 0, 255);
const QColor kEntity(255, 0, 255);
const QColor kText(0, 0, 0);

// Colours as the editor window's callback gives them: known tags, unknown tags, comments, the rest.
void colourLikeTheEditorWindow(TLEdit& edit) {
  edit.OnControlHighlight = [](int kind, const QString& token, QColor& text, QColor&) {
    text = kText;
    if (kind == TLEdit::tkMarkup && token.startsWith('<')) {
      const QString name = token.mid(1).toUpper();
      text = QStringList{"P", "B", "A", "IMG", "TABLE"}.contains(name) ? kTag : kUnknownTag;
    } else if (kind == TLEdit::tkComment) {
      text = kComment;
    } else if (kind == TLEdit::tkEntity) {
      text = kEntity;
    }
  };
  edit.setHighlight(true);
}

// The text colour the block shows at a position (the font colour when no format covers it).
QColor colourAt(const TLEdit& edit, int line, int pos) {
  const QTextBlock b = testing::documentOf(edit).findBlockByNumber(line - 1);
  for (const QTextLayout::FormatRange& r : b.layout()->formats())
    if (r.start <= pos && pos < r.start + r.length) return r.format.foreground().color();
  return edit.FontColor();
}

bool hasFormats(const TLEdit& edit, int line) {
  return !testing::documentOf(edit).findBlockByNumber(line - 1).layout()->formats().isEmpty();
}

void paint(TLEdit& edit) { edit.viewport()->repaint(); }

void showAndPaint(TLEdit& edit, QSize size = QSize(400, 300)) {
  edit.resize(size);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  paint(edit);
}

// The point in the viewport over the character at (line, pos).
QPoint pointOf(TLEdit& edit, int line, int pos) {
  QTextCursor c(testing::documentOf(edit).findBlockByNumber(line - 1));
  c.setPosition(c.block().position() + pos);
  const QRect left = edit.cursorRect(c);
  c.setPosition(c.position() + 1);
  const QRect right = edit.cursorRect(c);
  return QPoint((left.left() + right.left()) / 2, left.center().y());
}

struct WordClick {
  int kind = -1;
  QString word;
  int position = -1;
  int count = 0;
};

WordClick doubleClick(TLEdit& edit, int line, int pos) {
  WordClick got;
  edit.OnWordClick = [&got](int kind, const QString& word, int position) {
    got.kind = kind;
    got.word = word;
    got.position = position;
    ++got.count;
  };
  QTest::mouseDClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(edit, line, pos));
  edit.OnWordClick = nullptr;
  return got;
}

// --- the operations of the table, on CR LF and LF files ---

class TLEditLineEnds : public ::testing::TestWithParam<const char*> {};

TEST_P(TLEditLineEnds, LinesSelectionAndReplacement) {
  const QByteArray eol = GetParam();
  const QString nl = QString::fromLatin1(eol);
  const QString path = scratchFile("doc.htm", "<html>" + eol + "<body>" + eol + eol + "text here" + eol + "</html>");
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(path));
  EXPECT_FALSE(edit.Modified());
  EXPECT_EQ(edit.LineCount(), 5);
  EXPECT_EQ(edit.LineText(2), "<body>");
  EXPECT_EQ(edit.LineLength(4), 9);
  EXPECT_EQ(edit.LineLength(3), 0);
  EXPECT_EQ(edit.LineLength(9), 0);
  EXPECT_EQ(edit.LineText(0), "");

  // After loading the caret stands at the start.
  edit.FetchSelection();
  EXPECT_EQ(std::tuple(edit.StartLine, edit.StartPos, edit.EndLine, edit.EndPos), std::tuple(1, 0, 1, 0));

  // A selection made backwards keeps its anchor as the start.
  edit.StartLine = 4;
  edit.StartPos = 4;
  edit.EndLine = 2;
  edit.EndPos = 2;
  edit.ApplySelection();
  edit.StartLine = edit.EndLine = edit.StartPos = edit.EndPos = 0;
  edit.FetchSelection();
  EXPECT_EQ(std::tuple(edit.StartLine, edit.StartPos, edit.EndLine, edit.EndPos), std::tuple(4, 4, 2, 2));
  EXPECT_EQ(edit.GetSelText(), "ody>" + nl + nl + "text");
  EXPECT_EQ(edit.SelLength(), 8 + 2 * eol.size());
  ASSERT_TRUE(edit.SelTextBlock().has_value());
  EXPECT_EQ(*edit.SelTextBlock(), "ody>" + nl + nl + "text");

  // Replacing: the caret ends behind the new text; its line break takes the document's line end.
  edit.SetSelText("X\r\nY");
  EXPECT_TRUE(edit.Modified());
  edit.FetchSelection();
  EXPECT_EQ(std::tuple(edit.StartLine, edit.StartPos, edit.EndLine, edit.EndPos), std::tuple(3, 1, 3, 1));
  EXPECT_EQ(edit.SelLength(), 0);
  EXPECT_FALSE(edit.SelTextBlock().has_value());
  EXPECT_EQ(edit.Text(), "<html>" + nl + "<bX" + nl + "Y here" + nl + "</html>");

  // Out-of-range places are clamped.
  edit.InsertAt(99, 99, "!");
  EXPECT_EQ(edit.LineText(4), "</html>!");
  edit.InsertAt(0, -5, "^");
  EXPECT_EQ(edit.LineText(1), "^<html>");
  edit.StartLine = 3;
  edit.StartPos = 50;
  edit.EndLine = 3;
  edit.EndPos = 50;
  edit.ApplySelection();
  edit.FetchSelection();
  EXPECT_EQ(edit.StartPos, 6);
}

TEST_P(TLEditLineEnds, EmptySelectionReadsAndSelectsTheRestOfTheLine) {
  const QByteArray eol = GetParam();
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm", "<img src=a.gif" + eol + "next")));
  edit.StartLine = edit.EndLine = 1;
  edit.StartPos = edit.EndPos = 4;
  edit.ApplySelection();
  EXPECT_EQ(edit.GetSelText(), " src=a.gif");
  edit.FetchSelection();
  EXPECT_EQ(std::tuple(edit.StartLine, edit.StartPos, edit.EndLine, edit.EndPos), std::tuple(1, 4, 1, 14));
  EXPECT_EQ(edit.SelLength(), 10);
}

TEST_P(TLEditLineEnds, UndoRedoAndModified) {
  const QByteArray eol = GetParam();
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm", "one" + eol + "two")));
  edit.InsertAt(2, 3, "!");
  EXPECT_TRUE(edit.Modified());
  edit.Undo();
  EXPECT_EQ(edit.Text(), QString::fromLatin1("one" + eol + "two"));
  EXPECT_FALSE(edit.Modified());
  edit.Redo();
  EXPECT_EQ(edit.LineText(2), "two!");
  EXPECT_TRUE(edit.Modified());
  edit.setModified(false);
  EXPECT_FALSE(edit.Modified());
}

TEST_P(TLEditLineEnds, ClipboardKeepsTheLineEnds) {
  const QByteArray eol = GetParam();
  const QString nl = QString::fromLatin1(eol);
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm", "ab" + eol + "cd" + eol + "ef")));
  edit.StartLine = 1;
  edit.StartPos = 1;
  edit.EndLine = 2;
  edit.EndPos = 1;
  edit.ApplySelection();
  edit.CopyToClipboard();
  EXPECT_EQ(clipboardText(), "b" + nl + "c");
  edit.CutToClipboard();
  EXPECT_EQ(edit.Text(), "ad" + nl + "ef");
  edit.InsertAt(2, 2, "");
  edit.PasteFromClipboard();
  EXPECT_EQ(edit.Text(), "ad" + nl + "efb" + nl + "c");
  edit.SelectAll();
  EXPECT_EQ(edit.SelLength(), 6 + 2 * eol.size());
  edit.clearSelection();
  EXPECT_EQ(edit.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(CrLfAndLf, TLEditLineEnds, ::testing::Values("\r\n", "\n"));

// --- files ---

TEST(TLEditFiles, OpenThenSaveGivesTheSameBytes) {
  const QByteArray cases[] = {
      "<p>caf\xE9</p>\r\n<p>na\xEFve</p>\r\n",          // Windows-1252
      "<p>caf\xC3\xA9 \xE2\x82\xAC</p>\n",              // UTF-8
      "mixed\r\nline\nends\rhere",                     // each line's own end
      "",                                              // empty
      "\x80\x81\x8D\x8F\x90\x9D\xFF no line end",      // every byte comes back
  };
  int n = 0;
  for (const QByteArray& bytes : cases) {
    const QString in = scratchFile(QString("in%1.htm").arg(n), bytes);
    const QString out = scratchFile(QString("out%1.htm").arg(n), "old");
    ++n;
    TLEdit edit;
    ASSERT_TRUE(edit.LoadFromFile(in));
    ASSERT_TRUE(edit.SaveToFile(out)) << edit.lastError().toStdString();
    EXPECT_EQ(readFile(out), bytes);
  }
}

TEST(TLEditFiles, MacAndUnixStyleSave) {
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm", "a\r\nb\nc\r")));
  const QString out = scratchFile("out.htm", "");
  edit.UnixStyleSave = true;
  ASSERT_TRUE(edit.SaveToFile(out));
  EXPECT_EQ(readFile(out), "a\nb\nc\n");
  edit.MacStyleSave = true;  // Mac wins when both are set
  ASSERT_TRUE(edit.SaveToFile(out));
  EXPECT_EQ(readFile(out), "a\rb\rc\r");
  EXPECT_EQ(edit.Text(), "a\r\nb\nc\r");  // the text keeps its own line ends
}

// A page saved while it still goes in (its rest read, not waited for) is unmodified once it is all in,
// where nothing was typed after the save: Undo, which takes back all that was typed meanwhile, then leads
// to the page as it was opened, which differs from the file now (modified), and Redo back to what was
// saved. Where something was typed after the save, the page stays modified, and so does the page as it
// was opened.
TEST(TLEditFiles, ASaveWhileAPageGoesInCountsOnceItIsIn) {
  QByteArray page;
  for (int i = 0; i < 100000; ++i) page += "<p>line " + QByteArray::number(i) + "</p>\r\n";
  for (const bool typedAfter : {false, true}) {
    SCOPED_TRACE(typedAfter ? "typed after the save" : "saved last");
    TLEdit edit;
    edit.resize(400, 300);
    testing::activate(&edit);
    const QString path = scratchFile("big.htm", page);
    ASSERT_TRUE(edit.LoadFromFile(path));
    ASSERT_TRUE(edit.isLoading());
    testing::typeAtOnce('a');
    ASSERT_TRUE(edit.SaveToFile(path));
    edit.setModified(false);  // as the programs do after a save
    EXPECT_TRUE(edit.isLoading());
    EXPECT_EQ(readFile(path), "a" + page);
    if (typedAfter) testing::typeAtOnce('b');
    ASSERT_TRUE(testing::waitUntil([&] { return !edit.isLoading(); }));
    EXPECT_EQ(edit.Modified(), typedAfter);
    testing::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), QString::fromLatin1(page));
    EXPECT_TRUE(edit.Modified());
    testing::press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.Modified(), typedAfter);
  }
}

TEST(TLEditFiles, TextTypedIntoANewDocumentIsSavedWithCrLfAndFallsBackToUtf8) {
  TLEdit edit;
  edit.SetSelText("<p>\r\n");
  edit.SetSelText(QString::fromUtf8("\xE2\x82\xAC and \xE2\x9C\x93"));  // the check mark has no Windows-1252 byte
  const QString out = scratchFile("new.htm", "");
  ASSERT_TRUE(edit.SaveToFile(out));
  EXPECT_EQ(readFile(out), "<p>\r\n\xE2\x82\xAC and \xE2\x9C\x93");
  // Written in UTF-8 once, the text stays UTF-8 when Windows-1252 could hold it again.
  edit.SelectAll();
  edit.SetSelText(QString::fromUtf8("caf\xC3\xA9"));
  ASSERT_TRUE(edit.SaveToFile(out));
  EXPECT_EQ(readFile(out), "caf\xC3\xA9");
}

TEST(TLEditFiles, FailedSaveLosesNothing) {
  const QString path = scratchFile("doc.htm", "old text\r\n");
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(path));
  edit.InsertAt(1, 0, "new ");
  testing::runInChild([&] {
    testing::limitFileSize(4);
    EXPECT_FALSE(edit.SaveToFile(path));
    EXPECT_EQ(edit.lastError(), "File too large");
    EXPECT_EQ(readFile(path), "old text\r\n");
    EXPECT_TRUE(edit.Modified());
    EXPECT_EQ(edit.Text(), "new old text\r\n");
  });
  EXPECT_EQ(readFile(path), "old text\r\n");
  ASSERT_TRUE(edit.SaveToFile(path));
  EXPECT_EQ(readFile(path), "new old text\r\n");
}

TEST(TLEditFiles, CharactersTheDocumentUsesForItselfAreSavedAsTheyWere) {
  // U+2029, U+FDD0 and U+FDD1 would otherwise come back as line breaks.
  const QByteArray bytes = "<p>a\xE2\x80\xA9" "b\xEF\xB7\x90" "c\xEF\xB7\x91</p>\r\nnext";
  const QString path = scratchFile("odd.htm", bytes);
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(path));
  EXPECT_EQ(edit.LineCount(), 2);
  EXPECT_EQ(edit.LineText(1), QString::fromUtf8(bytes.left(bytes.indexOf('\r'))));
  ASSERT_TRUE(edit.SaveToFile(path));
  EXPECT_EQ(readFile(path), bytes);
  edit.UnixStyleSave = true;
  ASSERT_TRUE(edit.SaveToFile(path));
  EXPECT_EQ(readFile(path), QByteArray(bytes).replace("\r\n", "\n"));
}

TEST(TLEditFiles, UnreadableFileOrNoNameChangesNothing) {
  TLEdit edit;
  edit.SetSelText("kept");
  EXPECT_FALSE(edit.LoadFromFile(testing::folders().scratch + "/missing.htm"));
  EXPECT_FALSE(edit.lastError().isEmpty());
  EXPECT_FALSE(edit.LoadFromFile(""));
  EXPECT_FALSE(edit.LoadFromFile("<<untitled>>"));
  EXPECT_FALSE(edit.SaveToFile("<<untitled>>"));
  EXPECT_FALSE(QFile::exists("<<untitled>>"));
  EXPECT_EQ(edit.Text(), "kept");
  EXPECT_TRUE(edit.Modified());
}

// --- events ---

TEST(TLEditEvents, OnChangeComesOncePerProgramChangeAndAfterLoadingWithModifiedClear) {
  TLEdit edit;
  int changes = 0;
  bool modifiedSeen = true;
  edit.OnChange = [&] {
    ++changes;
    modifiedSeen = edit.Modified();
  };
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm", "a\r\nb\r\nc")));
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(modifiedSeen);
  changes = 0;
  edit.SetSelText("x\r\ny");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(modifiedSeen);
  changes = 0;
  edit.StartLine = edit.EndLine = 3;
  edit.StartPos = edit.EndPos = 1;
  edit.ApplySelection();
  EXPECT_EQ(changes, 1);  // the caret moved
}

TEST(TLEditEvents, KeyPressCanSuppressOrReplaceATypedCharacter) {
  TLEdit edit;
  edit.OnKeyPress = [&edit](QChar& key) {
    if (key.unicode() == 233) {  // as the entity translation does
      edit.SetSelText("&eacute;");
      key = QChar();
    } else if (key == 'a') {
      key = 'A';
    }
  };
  edit.show();
  // Typed as the keyboard sends them (QTest knows only ASCII keys).
  for (const QChar c : QString::fromUtf8("ba\xC3\xA9z")) {
    QKeyEvent press(QEvent::KeyPress, c.isLetter() && c.unicode() < 128 ? Qt::Key_A + (c.toUpper().unicode() - 'A') : 0,
                    Qt::NoModifier, QString(c));
    QApplication::sendEvent(&edit, &press);
  }
  EXPECT_EQ(edit.Text(), "bA&eacute;z");
}

TEST(TLEditEvents, InsertKeysToggleInsertModeAndReportIt) {
  TLEdit edit;
  int modeChanges = 0;
  edit.OnChangeMode = [&] { ++modeChanges; };
  edit.SetSelText("abc");
  edit.InsertAt(1, 0, "");
  testing::activate(&edit);
  EXPECT_EQ(edit.InsertMode(), 1);
  testing::press(Qt::Key_Insert);
  EXPECT_EQ(edit.InsertMode(), 0);
  EXPECT_EQ(modeChanges, 1);
  testing::type("X");
  EXPECT_EQ(edit.Text(), "Xbc");
  testing::press(Qt::Key_Insert, Qt::KeypadModifier);
  EXPECT_EQ(edit.InsertMode(), 1);
  EXPECT_EQ(modeChanges, 2);
}

TEST(TLEditEvents, AutoIndentCopiesTheLeadingBlanks) {
  TLEdit edit;
  edit.SetSelText("  \t<li>x");
  edit.show();
  QTest::keyClick(&edit, Qt::Key_Return);
  edit.setAutoIndent(true);
  QTest::keyClicks(&edit, "  y");
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClicks(&edit, "z");
  EXPECT_EQ(edit.Text(), "  \t<li>x\r\n  y\r\n  z");
}

TEST(TLEditEvents, ReadOnlyStopsTheUserButNotTheProgram) {
  TLEdit edit;
  edit.SetSelText("abc");
  edit.setReadOnly(true);
  EXPECT_TRUE(edit.ReadOnly());
  edit.show();
  QTest::keyClicks(&edit, "zz");
  setClipboardText("pasted");
  edit.SelectAll();
  edit.PasteFromClipboard();
  edit.CutToClipboard();
  edit.clearSelection();
  EXPECT_EQ(edit.Text(), "abc");
  edit.SetSelText("set");
  EXPECT_EQ(edit.Text(), "set");
}

// --- word click ---

TEST(TLEditWordClick, ReportsTheWordAsTheControlDefinesIt) {
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm",
                                            "<a href=\"x.htm\">link</a> &amp; text_1\r\n"
                                            "<!DOCTYPE html><!-- note\r\n"
                                            "still note --> <IMG SRC=a.gif")));
  showAndPaint(edit, QSize(700, 200));
  struct Case {
    int line, pos;
    int kind;
    const char* word;
    int position;
  } cases[] = {
      {1, 0, TLEdit::tkMarkup, "<a", 0},        // on the "<"
      {1, 1, TLEdit::tkMarkup, "<a", 0},        // on the name
      {1, 3, TLEdit::tkText, "href", 3},        // an attribute is ordinary text
      {1, 20, TLEdit::tkMarkup, "</a", 20},     // a closing tag
      {1, 25, TLEdit::tkEntity, "&amp;", 25},
      {1, 33, TLEdit::tkText, "text_1", 31},
      {2, 3, TLEdit::tkMarkup, "<!DOCTYPE", 0},
      {2, 22, TLEdit::tkComment, "note", 20},
      {3, 2, TLEdit::tkComment, "still", 0},    // a comment begun on the line above
      {3, 16, TLEdit::tkMarkup, "<IMG", 15},
  };
  for (const Case& c : cases) {
    const WordClick got = doubleClick(edit, c.line, c.pos);
    EXPECT_EQ(got.count, 1) << c.line << ":" << c.pos;
    EXPECT_EQ(got.kind, c.kind) << c.line << ":" << c.pos;
    EXPECT_EQ(got.word, c.word) << c.line << ":" << c.pos;
    EXPECT_EQ(got.position, c.position) << c.line << ":" << c.pos;
    // The selection lies on the word, on its line.
    edit.FetchSelection();
    EXPECT_EQ(std::tuple(edit.StartLine, edit.StartPos, edit.EndLine, edit.EndPos),
              std::tuple(c.line, c.position, c.line, c.position + QString(c.word).size()));
  }
  // A blank reports no word.
  EXPECT_EQ(doubleClick(edit, 1, 24).count, 0);
}

TEST(TLEditWordClick, TheEditorWindowsTagEditStepsWork) {
  // The steps the editor window takes on a double-clicked tag: the caret behind the name, then the
  // attribute text up to the first ">" (or the line's end) selected and replaced.
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm", "x <img src=a.gif alt=x> text\r\n<IMG SRC=b.gif\r\n")));
  showAndPaint(edit);
  edit.OnWordClick = [&edit](int kind, const QString& word, int position) {
    ASSERT_EQ(kind, TLEdit::tkMarkup);
    edit.FetchSelection();
    edit.StartPos = position + int(word.size());
    edit.EndPos = edit.StartPos;
    edit.ApplySelection();
    QString rest;
    bool needClose = false;
    if (edit.LineLength(edit.StartLine) == edit.EndPos) needClose = true;
    else rest = edit.GetSelText();
    if (!rest.contains('>')) needClose = true;
    else rest = rest.left(rest.indexOf('>'));
    edit.EndPos = edit.StartPos + int(rest.size());
    edit.ApplySelection();
    edit.SetSelText(rest.toUpper() + (needClose ? ">" : ""));
  };
  QTest::mouseDClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(edit, 1, 4));
  QTest::mouseDClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(edit, 2, 2));
  EXPECT_EQ(edit.Text(), "x <img SRC=A.GIF ALT=X> text\r\n<IMG SRC=B.GIF>\r\n");
}

// --- colouring ---

TEST(TLEditColouring, TagsAndACommentOverLines) {
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm",
                                            "<p>x</p><foo>\r\n"
                                            "a <!-- one\r\n"
                                            "two\r\n"
                                            "three --> <B>y</B> &amp;\r\n")));
  colourLikeTheEditorWindow(edit);
  showAndPaint(edit);
  EXPECT_EQ(colourAt(edit, 1, 0), kTag);
  EXPECT_EQ(colourAt(edit, 1, 1), kTag);
  EXPECT_EQ(colourAt(edit, 1, 3), kText);
  EXPECT_EQ(colourAt(edit, 1, 4), kUnknownTag);  // "</p" is in neither table
  EXPECT_EQ(colourAt(edit, 1, 9), kUnknownTag);  // "<foo"
  EXPECT_EQ(colourAt(edit, 2, 0), kText);
  EXPECT_EQ(colourAt(edit, 2, 2), kComment);
  EXPECT_EQ(colourAt(edit, 2, 9), kComment);
  EXPECT_EQ(colourAt(edit, 3, 0), kComment);
  EXPECT_EQ(colourAt(edit, 4, 8), kComment);     // the closing "-->"
  EXPECT_EQ(colourAt(edit, 4, 10), kTag);        // "<B"
  EXPECT_EQ(colourAt(edit, 4, 13), kText);
  EXPECT_EQ(colourAt(edit, 4, 19), kEntity);

  // Closing the comment on its first line takes the colour from the lines below.
  edit.InsertAt(2, 10, " -->");
  paint(edit);
  EXPECT_EQ(colourAt(edit, 2, 2), kComment);
  EXPECT_EQ(colourAt(edit, 3, 0), kText);
  EXPECT_EQ(colourAt(edit, 4, 0), kText);
  edit.Undo();
  paint(edit);
  EXPECT_EQ(colourAt(edit, 3, 0), kComment);

  // Colouring off leaves every line in the font colour; on again colours again.
  edit.setHighlight(false);
  paint(edit);
  for (int line = 1; line <= 4; ++line) EXPECT_FALSE(hasFormats(edit, line)) << line;
  edit.setHighlight(true);
  paint(edit);
  EXPECT_EQ(colourAt(edit, 1, 0), kTag);
  // Without a callback nothing is coloured.
  edit.OnControlHighlight = nullptr;
  edit.setHighlight(true);
  paint(edit);
  EXPECT_FALSE(hasFormats(edit, 1));
}

TEST(TLEditColouring, OnlyThePaintedLinesAreColouredAndCommentsReachFarLines) {
  QByteArray text = "<p>start\r\n<!-- opened\r\n";
  for (int i = 0; i < 20000; ++i) text += "<b>line</b>\r\n";
  text += "closed --> <b>after</b>\r\n<p>end";
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("big.htm", text)));
  colourLikeTheEditorWindow(edit);
  showAndPaint(edit);
  // The rest of the page goes in, a piece at a time, while the first screen shows.
  ASSERT_TRUE(testing::waitUntil([&] { return !edit.isLoading(); }));
  EXPECT_EQ(colourAt(edit, 1, 0), kTag);
  EXPECT_EQ(colourAt(edit, 3, 0), kComment);
  EXPECT_FALSE(hasFormats(edit, 10000));
  EXPECT_FALSE(hasFormats(edit, edit.LineCount()));

  testing::moveCaretOf(edit, QTextCursor::End);
  paint(edit);
  const int last = edit.LineCount();
  EXPECT_EQ(colourAt(edit, last, 0), kTag);
  EXPECT_EQ(colourAt(edit, last - 1, 0), kComment);
  EXPECT_EQ(colourAt(edit, last - 1, 11), kTag);
  EXPECT_EQ(colourAt(edit, last - 2, 0), kComment);
  EXPECT_FALSE(hasFormats(edit, 10000));

  // Removing the comment's opening near the top recolours the lines shown at the end.
  edit.StartLine = edit.EndLine = 2;
  edit.StartPos = 0;
  edit.EndPos = 4;
  edit.ApplySelection();
  edit.SetSelText("");
  testing::moveCaretOf(edit, QTextCursor::End);
  paint(edit);
  EXPECT_EQ(colourAt(edit, last - 2, 0), kTag);
  EXPECT_EQ(colourAt(edit, last - 1, 0), kText);
}

TEST(TLEditColouring, FarLinesGetTheCommentStatesOfTheLinesAbove) {
  // The lines above those shown are read for their comment marks alone; a mark in a quoted value is
  // none, and a comment that ends further down ends there.
  struct Case {
    const char* what;
    QByteArray middle;  // a thousand lines down, several thousand above the end
    QColor end;         // the colour of the lines at the end
  };
  const Case cases[] = {
      {"a mark in a quoted value", "<a title=\"<!-- in a value\">x</a>\r\n", kTag},
      {"a comment that stays open", "<!-- opened <b>\r\n", kComment},
      {"a comment closed lines further", "<!-- opened\r\n<b>inside\r\n--> <b>after</b>\r\n", kTag},
      {"one-line comments", "<!-- one --> <!-- two -->\r\n<!-- three --> x\r\n", kTag},
  };
  // Right after loading, and after an edit that leaves the comments as they are: the states of the lines
  // below it are kept (moved with the lines when the edit added or took out a line) or found again.
  struct Edit {
    const char* what;
    int line;  // the caret goes to the start of this line, then the keys are typed
    std::vector<Qt::Key> keys;
    int lines;  // how many lines the edit adds
  };
  const Edit edits[] = {
      {"no edit", 1, {}, 0},
      {"a key at the top", 1, {Qt::Key_X}, 0},
      {"a line break at the top", 1, {Qt::Key_Return}, 1},
      {"a line break above the middle", 1000, {Qt::Key_Return}, 1},
      {"two lines joined at the top", 2, {Qt::Key_Backspace}, -1},
      {"the middle joined to the line above", 1001, {Qt::Key_Backspace}, -1},
  };
  for (const Edit& e : edits) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + e.what);
      QByteArray text;
      for (int i = 0; i < 1000; ++i) text += "<b>line</b> &amp; text\r\n";
      text += c.middle;
      for (int i = 0; i < 5000; ++i) text += "<b>line</b> &amp; text\r\n";
      text += "<b>end";
      TLEdit edit;
      ASSERT_TRUE(edit.LoadFromFile(scratchFile("far.htm", text)));
      colourLikeTheEditorWindow(edit);
      showAndPaint(edit);
      edit.setFocus();
      testing::setCaretOf(edit, QTextCursor(testing::documentOf(edit).findBlockByNumber(e.line - 1)));
      for (const Qt::Key key : e.keys) QTest::keyClick(&edit, key);
      QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
      paint(edit);
      EXPECT_EQ(colourAt(edit, edit.LineCount(), 0), c.end);
      EXPECT_EQ(colourAt(edit, edit.LineCount() - 1, 0), c.end);
      // The first line below the middle.
      const int below = 1000 + int(c.middle.count('\n')) + 1 + e.lines;
      testing::setCaretOf(edit, QTextCursor(testing::documentOf(edit).findBlockByNumber(below - 1)));
      paint(edit);
      EXPECT_EQ(colourAt(edit, below, 0), c.end);
    }
  }
}

// A page on one long line, held split for the screen in many blocks: the comment states noted block by
// block as it went in give the colour of its far end, also after an edit near its start.
TEST(TLEditColouring, AOneLinePagesFarEndHasTheCommentStateOfWhatCameBefore) {
  struct Case {
    const char* what;
    QByteArray middle;
    QColor end;
  };
  const QByteArray filler = testing::minified(50000).toLatin1();
  const Case cases[] = {
      {"a comment closed far along", "<!-- opened " + filler + " closed -->", kTag},
      {"a comment left open", "<!-- opened " + filler, kComment},
      {"a mark in a quoted value", "<a title=\"<!--\">" + filler, kTag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray page = testing::minified(100000).toLatin1() + c.middle + filler + "<b>";
    TLEdit edit;
    ASSERT_TRUE(edit.LoadFromFile(scratchFile("oneline.htm", page)));
    colourLikeTheEditorWindow(edit);
    showAndPaint(edit);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_X);
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    paint(edit);
    const QTextBlock last = testing::documentOf(edit).lastBlock();
    EXPECT_GT(last.blockNumber(), 20);
    EXPECT_EQ(colourAt(edit, last.blockNumber() + 1, last.length() - 4), c.end);  // the "<" of "<b>"
  }
}

TEST(TLEditColouring, TypingAtTheEndColoursTheNewTag) {
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("a.htm", "<p>a\r\n")));
  colourLikeTheEditorWindow(edit);
  showAndPaint(edit);
  testing::moveCaretOf(edit, QTextCursor::End);
  QTest::keyClicks(&edit, "x <table");
  paint(edit);
  EXPECT_EQ(colourAt(edit, 2, 0), kText);
  EXPECT_EQ(colourAt(edit, 2, 2), kTag);
  QTest::keyClicks(&edit, "x");
  paint(edit);
  EXPECT_EQ(colourAt(edit, 2, 2), kUnknownTag);
}

// --- dialogs and printing ---

TEST(TLEditDialogs, FindAndReplace) {
  TLEdit edit;
  edit.SetSelText("one Two two\r\nthree two");
  edit.InsertAt(1, 0, "");
  script().modal("TLEditFindDialog", [](QDialog& d) {
    d.findChild<QLineEdit*>("FindText")->setText("two");
    d.findChild<QCheckBox*>("MatchCase")->setChecked(true);
    d.findChild<QPushButton*>("FindNextButton")->click();
    d.reject();
  });
  edit.Find();
  edit.FetchSelection();
  EXPECT_EQ(std::tuple(edit.StartLine, edit.StartPos, edit.EndLine, edit.EndPos), std::tuple(1, 8, 1, 11));
  edit.FindNext();
  edit.FetchSelection();
  EXPECT_EQ(std::tuple(edit.StartLine, edit.StartPos, edit.EndPos), std::tuple(2, 6, 9));
  script().answer("Search string 'two' not found", mrOk);
  edit.FindNext();

  script().modal("TLEditReplaceDialog", [](QDialog& d) {
    d.findChild<QLineEdit*>("FindText")->setText("two");
    d.findChild<QLineEdit*>("ReplaceText")->setText("2");
    d.findChild<QCheckBox*>("MatchCase")->setChecked(false);
    d.findChild<QPushButton*>("ReplaceAllButton")->click();
    d.reject();
  });
  edit.Replace();
  EXPECT_EQ(edit.Text(), "one 2 2\r\nthree 2");
  edit.Undo();
  EXPECT_EQ(edit.Text(), "one Two two\r\nthree two");
}

TEST(TLEditDialogs, PrintAndFont) {
  TLEdit edit;
  edit.SetSelText("<p>printed</p>\r\nsecond line");
  const QString pdf = testing::folders().scratch + "/printed.pdf";
  script().printToFile(pdf);
  EXPECT_TRUE(edit.Print());
  EXPECT_TRUE(QFile::exists(pdf));
  script().cancelPrintDialog();
  EXPECT_FALSE(edit.Print());

  script().chooseFont([](FontDialog& d) {
    d.name = "DejaVu Sans Mono";
    d.size = 14;
    d.color = QColor(10, 20, 30);
  });
  EXPECT_TRUE(edit.chooseFont());
  EXPECT_EQ(edit.font().pointSizeF(), 14);
  EXPECT_EQ(edit.FontColor(), QColor(10, 20, 30));
}

TEST(TLEditProperties, WrapTabsScrollAndColours) {
  TLEdit edit;
  edit.setWordWrap(true);
  EXPECT_TRUE(edit.WordWrap());
  edit.setWordWrap(false);
  EXPECT_FALSE(edit.WordWrap());
  edit.setTabStopSize(3);
  EXPECT_EQ(edit.TabStopSize(), 3);
  EXPECT_DOUBLE_EQ(edit.tabStopDistance(), 3 * QFontMetricsF(edit.font()).horizontalAdvance(' '));
  edit.setBackgroundColor(Qt::yellow);
  EXPECT_EQ(edit.backgroundColor(), QColor(Qt::yellow));

  int scrolls = 0;
  edit.OnHorzScroll = [&] { ++scrolls; };
  edit.SetSelText(QString(400, 'x'));
  showAndPaint(edit, QSize(200, 100));
  edit.setFirstVisiblePos(20);
  EXPECT_EQ(edit.FirstVisiblePos(), 20);
  EXPECT_GT(scrolls, 0);
}

// --- long lines ---

// A line longer than a few pages, held split for the screen, is one line by line and position.
TEST(TLEditLongLines, TheControlsLinesAreTheTexts) {
  const QString text = "<html>\r\n" + minified(50000) + "\r\n</html>";
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("lines.htm", text.toUtf8())));
  ASSERT_GT(splitsOf(testing::documentOf(edit)).size(), 5u);
  EXPECT_EQ(edit.LineCount(), 3);
  EXPECT_EQ(edit.LineText(2), text.mid(8, text.size() - 17));
  EXPECT_EQ(edit.LineLength(2), text.size() - 17);
  EXPECT_EQ(edit.LineText(3), "</html>");
  // A place far into the long line, by line and position, and back.
  edit.StartLine = edit.EndLine = 2;
  edit.StartPos = 30000;
  edit.EndPos = 30010;
  edit.ApplySelection();
  EXPECT_EQ(edit.SelTextBlock().value_or(QString()), text.mid(8 + 30000, 10));
  edit.FetchSelection();
  EXPECT_EQ(edit.StartLine, 2);
  EXPECT_EQ(edit.StartPos, 30000);
  EXPECT_EQ(edit.EndPos, 30010);
  // With nothing selected, the rest of the line is the rest of the long line.
  edit.StartPos = edit.EndPos = 49000;
  edit.ApplySelection();
  EXPECT_EQ(edit.GetSelText(), text.mid(8 + 49000, text.size() - 17 - 49000));
  edit.InsertAt(2, 40000, "<b>");
  EXPECT_EQ(edit.Text(), QString(text).insert(8 + 40000, "<b>"));
}

// The editor's Find, Replace and Replace All find an occurrence that a split cuts, and select exactly
// its characters.
TEST(TLEditLongLines, SearchFindsAnOccurrenceASplitCuts) {
  const QString text = minified(60000);
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("find.htm", text.toUtf8())));
  const std::vector<int> splits = splitsOf(testing::documentOf(edit));
  ASSERT_GT(splits.size(), 5u);
  const int ext = testing::documentOf(edit).toExternalPosition(splits[3]);
  const QString cut = text.mid(ext - 3, 6);
  ASSERT_EQ(text.indexOf(cut, ext - 10), ext - 3);
  const auto caretAt = [&](int at) {
    QTextCursor c = testing::caretOf(edit);
    c.setPosition(testing::documentOf(edit).toDocumentPosition(at));
    testing::setCaretOf(edit, c);
  };
  const auto selection = [&] {
    const QTextCursor c = testing::caretOf(edit);
    return std::pair(testing::documentOf(edit).toExternalPosition(c.selectionStart()), edit.SelTextBlock().value_or(QString()));
  };
  caretAt(ext - 10);
  script().modal("TLEditFindDialog", [&](QDialog& d) {
    d.findChild<QLineEdit*>("FindText")->setText(cut);
    d.findChild<QCheckBox*>("MatchCase")->setChecked(true);
    d.findChild<QPushButton*>("FindNextButton")->click();
    d.reject();
  });
  edit.Find();
  EXPECT_EQ(selection(), std::pair(ext - 3, cut));
  // Upwards from behind it.
  caretAt(ext + 5);
  script().modal("TLEditFindDialog", [&](QDialog& d) {
    d.findChild<QRadioButton*>("Up")->setChecked(true);
    d.findChild<QPushButton*>("FindNextButton")->click();
    d.reject();
  });
  edit.Find();
  EXPECT_EQ(selection(), std::pair(ext - 3, cut));
  // Replace takes the occurrence found; Replace All every one.
  caretAt(ext - 10);
  script().modal("TLEditReplaceDialog", [&](QDialog& d) {
    d.findChild<QLineEdit*>("ReplaceText")->setText("<>");
    d.findChild<QPushButton*>("FindNextButton")->click();
    d.findChild<QPushButton*>("ReplaceButton")->click();
    d.reject();
  });
  edit.Replace();
  EXPECT_TRUE(sameText(edit.Text(), QString(text).replace(ext - 3, 6, "<>")));
  edit.Undo();
  ASSERT_TRUE(sameText(edit.Text(), text));
  script().modal("TLEditReplaceDialog", [&](QDialog& d) {
    d.findChild<QPushButton*>("ReplaceAllButton")->click();
    d.reject();
  });
  edit.Replace();
  EXPECT_TRUE(sameText(edit.Text(), QString(text).replace(cut, "<>")));
  edit.Undo();
  EXPECT_TRUE(sameText(edit.Text(), text));
}

// Enter with auto-indent in a later piece of an indented long line gives the new line the line's indent.
TEST(TLEditLongLines, AutoIndentTakesTheIndentOfTheLine) {
  const QString text = "  <p>" + minified(50000);
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("indent.htm", text.toUtf8())));
  edit.setAutoIndent(true);
  testing::activate(&edit);
  const std::vector<int> splits = splitsOf(testing::documentOf(edit));
  ASSERT_GT(splits.size(), 5u);
  const int ext = testing::documentOf(edit).toExternalPosition(splits[2]) + 7;
  QTextCursor c = testing::caretOf(edit);
  c.setPosition(testing::documentOf(edit).toDocumentPosition(ext));
  testing::setCaretOf(edit, c);
  testing::press(Qt::Key_Return);
  EXPECT_TRUE(sameText(edit.Text(), QString(text).insert(ext, "\r\n  ")));
}

}  // namespace
}  // namespace platform
