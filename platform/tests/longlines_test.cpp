// Lines of tens of thousands of characters (minified pages, form posts): the text controls hold them
// split into blocks for the screen, and the text, its positions, its files and the user's keys know
// nothing of the splits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <memory>

#include "platform/plaintext.h"
#include "platform/printer.h"
#include "platform/richtextbox.h"
#include "platform/testing/pdf.h"
#include "platform/testing/script.h"
#include "platform/textbox.h"
#include "platform/textfile.h"
#include "platform/tledit.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace platform {
namespace {

using testing::readFile;
using testing::scratchFile;
using testing::script;

// A minified page of about `size` characters on one line.
QString minified(int size) {
  QString out;
  for (int n = 0; out.size() < size; ++n)
    out += QStringLiteral("<tr><td class=\"c%1\">item %1</td><td>&amp; more</td></tr>").arg(n);
  return out;
}

// The document positions where a split for the screen stands (the start of the block after it).
std::vector<int> splitsOf(const QTextDocument& doc) {
  std::vector<int> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (continuesInNextBlock(b)) out.push_back(b.next().position());
  return out;
}

const QString kTexts[] = {
    minified(60000),
    "<html>\r\n" + minified(50000) + "\r\n</html>\r\n",
    "a\nb\n" + minified(40000) + "\r\nc\rd",                    // lines of mixed ends
    QString(45000, QLatin1Char('x')) + "\r\n" + QString(20000, QLatin1Char('y')),  // nowhere to split but anywhere
};

TEST(LongLines, TheTextAndItsPositionsPassOverTheSplits) {
  for (const QString& text : kTexts) {
    SCOPED_TRACE(text.left(20).toStdString());
    QTextDocument doc;
    setTextKeepingLineEnds(doc, text);
    const std::vector<int> splits = splitsOf(doc);
    ASSERT_GT(splits.size(), 5u);
    EXPECT_EQ(textWithLineEnds(doc), text);
    EXPECT_EQ(externalLength(doc), text.size());
    // Every place around a split, and a sample of the others: the same character either way.
    std::vector<int> places;
    for (int p = 0; p < text.size(); p += 997) places.push_back(p);
    for (int s : splits) {
      const int ext = toExternalPosition(doc, s);
      for (int p = ext - 2; p <= ext + 2; ++p) places.push_back(p);
    }
    for (int ext : places) {
      const QChar c = text.at(ext);
      if (c == '\r' || c == '\n') continue;
      const int pos = toDocumentPosition(doc, ext);
      ASSERT_EQ(doc.characterAt(pos), c) << ext;
      ASSERT_EQ(toExternalPosition(doc, pos), ext) << ext;
    }
    // A range over a split has no line end in it.
    const int across = toExternalPosition(doc, splits[2]);
    EXPECT_EQ(textBetween(doc, toDocumentPosition(doc, across - 5), toDocumentPosition(doc, across + 5)),
              text.mid(across - 5, 10));
  }
}

// The encoding the text box's file was read in (the programs keep it beside the box).
TextEncoding textBoxEncoding = TextEncoding::Windows1252;

// The three text controls, as the programs use them for a file.
struct Control {
  const char* name;
  std::function<std::unique_ptr<QPlainTextEdit>()> make;
  std::function<bool(QPlainTextEdit&, const QString&)> load;
  std::function<bool(QPlainTextEdit&, const QString&)> save;
  std::function<QString(QPlainTextEdit&)> text;
};

const Control kControls[] = {
    {"TLEdit", [] { return std::make_unique<TLEdit>(); },
     [](QPlainTextEdit& e, const QString& path) { return static_cast<TLEdit&>(e).LoadFromFile(path); },
     [](QPlainTextEdit& e, const QString& path) { return static_cast<TLEdit&>(e).SaveToFile(path); },
     [](QPlainTextEdit& e) { return static_cast<TLEdit&>(e).Text(); }},
    {"RichTextBox", [] { return std::make_unique<RichTextBox>(); },
     [](QPlainTextEdit& e, const QString& path) { return static_cast<RichTextBox&>(e).LoadFile(path, RichTextBox::rtfText); },
     [](QPlainTextEdit& e, const QString& path) { return static_cast<RichTextBox&>(e).SaveFile(path, RichTextBox::rtfText); },
     [](QPlainTextEdit& e) { return static_cast<RichTextBox&>(e).Text(); }},
    {"TextBox", [] { return std::make_unique<TextBox>(); },
     [](QPlainTextEdit& e, const QString& path) {
       QString text;
       if (!readTextFile(path, text, &textBoxEncoding)) return false;
       static_cast<TextBox&>(e).setText(text);
       return true;
     },
     [](QPlainTextEdit& e, const QString& path) {
       return writeTextFile(path, static_cast<TextBox&>(e).Text(), textBoxEncoding);
     },
     [](QPlainTextEdit& e) { return static_cast<TextBox&>(e).Text(); }},
};

TEST(LongLines, FilesLoadAndSaveByteForByte) {
  // Files read in pieces of a megabyte: a long line over the pieces' seams, a CR LF and a UTF-8
  // character cut by a seam.
  QByteArray seamCrLf = QByteArray(1048575, 'a') + "\r\n" + QByteArray(30000, 'b');
  QByteArray seamUtf8 = QByteArray(1048575, 'c') + "\xC3\xA9" + QByteArray(40000, 'd') + "\n";
  const QByteArray files[] = {
      minified(2600000).toLatin1(),
      seamCrLf,
      seamUtf8,
      "<p>\r\n" + minified(70000).toLatin1() + "\r\n<p>caf\xE9\r\n",  // Windows-1252
  };
  for (const Control& control : kControls) {
    for (const QByteArray& bytes : files) {
      SCOPED_TRACE(std::string(control.name) + " " + bytes.left(10).toStdString());
      const QString path = scratchFile("long.htm", bytes);
      auto edit = control.make();
      ASSERT_TRUE(control.load(*edit, path));
      EXPECT_GT(splitsOf(*edit->document()).size(), 5u);
      EXPECT_EQ(control.text(*edit), decodeText(bytes));
      const QString copy = scratchFile("copy.htm", "");
      ASSERT_TRUE(control.save(*edit, copy));
      EXPECT_TRUE(readFile(copy) == bytes);
    }
  }
}

// A control with a long line, shown, with the focus.
std::unique_ptr<QPlainTextEdit> shown(const Control& control, const QString& text) {
  auto edit = control.make();
  control.load(*edit, scratchFile("keys.htm", text.toUtf8()));
  edit->resize(500, 300);
  edit->show();
  edit->activateWindow();
  edit->setFocus();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
  return edit;
}

// Two texts alike, or where they first differ (texts of tens of thousands of characters are not printed
// whole).
::testing::AssertionResult sameText(const QString& actual, const QString& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  qsizetype at = 0;
  while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at)) ++at;
  const auto around = [at](const QString& t) {
    return QString(t.mid(std::max<qsizetype>(0, at - 20), 40)).replace("\r", "\\r").replace("\n", "\\n").toStdString();
  };
  return ::testing::AssertionFailure() << "lengths " << actual.size() << " and " << expected.size()
                                       << ", first difference at " << at << ": \"" << around(actual)
                                       << "\" where \"" << around(expected) << "\" was expected";
}

void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Selects the piece that starts at document position `start` and deletes it with the Delete key, as the
// user would; the text it held.
QString emptyPiece(QPlainTextEdit& edit, int start) {
  const QTextBlock piece = edit.document()->findBlock(start);
  QTextCursor all = edit.textCursor();
  all.setPosition(piece.position());
  all.setPosition(piece.position() + piece.length() - 1, QTextCursor::KeepAnchor);
  edit.setTextCursor(all);
  const QString removed = textBetween(*edit.document(), all.selectionStart(), all.selectionEnd());
  typeKey(Qt::Key_Delete);
  return removed;
}

TEST(LongLines, KeysAtASplitActOnTheTextsCharacters) {
  const QString text = minified(50000);
  for (const Control& control : kControls) {
    SCOPED_TRACE(control.name);
    auto edit = shown(control, text);
    const std::vector<int> splits = splitsOf(*edit->document());
    ASSERT_GT(splits.size(), 5u);
    const int split = splits[1];  // the start of the third block
    const int ext = toExternalPosition(*edit->document(), split);
    const auto caretAt = [&](int pos) {
      QTextCursor c = edit->textCursor();
      c.setPosition(pos);
      edit->setTextCursor(c);
    };
    const auto caret = [&] { return toExternalPosition(*edit->document(), edit->textCursor().position()); };

    // Backspace at the start of a piece takes the character before the split.
    caretAt(split);
    typeKey(Qt::Key_Backspace);
    EXPECT_EQ(control.text(*edit), QString(text).remove(ext - 1, 1));
    EXPECT_EQ(caret(), ext - 1);
    typeKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(control.text(*edit), text);

    // Delete at the end of a piece takes the character after it.
    caretAt(split - 1);
    typeKey(Qt::Key_Delete);
    EXPECT_EQ(control.text(*edit), QString(text).remove(ext, 1));
    typeKey(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(control.text(*edit), text);

    // Right and Left: one press, one character, over the split.
    caretAt(split - 1);
    typeKey(Qt::Key_Right);
    EXPECT_EQ(caret(), ext + 1);
    typeKey(Qt::Key_Left);
    typeKey(Qt::Key_Left);
    EXPECT_EQ(caret(), ext - 1);

    // A line break typed in a piece emptied by the user is a line end of the text.
    const QString removed = emptyPiece(*edit, split);
    caretAt(0);
    caretAt(split);  // the caret comes back to the empty piece
    typeKey(Qt::Key_Return);
    typeKey(Qt::Key_X);
    QString expected = text;
    expected.replace(ext, removed.size(), "\r\nx");
    EXPECT_EQ(control.text(*edit), expected);
  }
}

TEST(LongLines, APastedLongLineIsSplitAndKeptWhole) {
  const QString line = minified(300000);
  for (const Control& control : kControls) {
    SCOPED_TRACE(control.name);
    auto edit = shown(control, "<p>\r\n");
    QTextCursor c = edit->textCursor();
    c.setPosition(3);
    edit->setTextCursor(c);
    QGuiApplication::clipboard()->setText(line);
    typeKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_GT(splitsOf(*edit->document()).size(), 50u);
    EXPECT_EQ(control.text(*edit), "<p>" + line + "\r\n");
    const QString copy = scratchFile("pasted.htm", "");
    ASSERT_TRUE(control.save(*edit, copy));
    EXPECT_TRUE(readFile(copy) == ("<p>" + line + "\r\n").toUtf8());
  }
}

// Lines pasted from another program take the line end of the document's lines, so that a page whose lines
// all end alike stays so when saved; in a page of mixed line ends the pasted text keeps its own. One Undo
// takes the paste back.
TEST(TextControls, PastedLinesTakeTheLineEndOfTheDocument) {
  struct Case {
    const char* document;
    const char* clipboard;
    const char* after;
  };
  const Case cases[] = {
      {"<p>\r\n</p>\r\n", "a\nb\rc\r\n", "<p>a\r\nb\r\nc\r\n\r\n</p>\r\n"},
      {"<p>\n</p>\n", "a\r\nb\rc", "<p>a\nb\nc\n</p>\n"},
      {"<p>\r</p>\r", "a\nb", "<p>a\rb\r</p>\r"},
      {"<p>\r\n</p>\n", "a\nb\r\n", "<p>a\nb\r\n\r\n</p>\n"},  // mixed: the text as it came
  };
  for (const Control& control : kControls) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(control.name) + " " + QString(c.document).toStdString());
      auto edit = shown(control, c.document);
      QTextCursor at = edit->textCursor();
      at.setPosition(3);
      edit->setTextCursor(at);
      QGuiApplication::clipboard()->setText(c.clipboard);
      typeKey(Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(control.text(*edit), QString(c.after));
      const QString copy = scratchFile("pasted.htm", "");
      ASSERT_TRUE(control.save(*edit, copy));
      EXPECT_EQ(readFile(copy), QByteArray(c.after));
      typeKey(Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(control.text(*edit), QString(c.document));
    }
  }
}

TEST(LongLines, TheEditorControlsLinesAreTheTexts) {
  const QString text = "<html>\r\n" + minified(50000) + "\r\n</html>";
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("lines.htm", text.toUtf8())));
  ASSERT_GT(splitsOf(*edit.document()).size(), 5u);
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

TEST(LongLines, FindReplaceAllAndRichTextOverTheSplits) {
  const QString text = minified(60000);
  RichTextBox box;
  box.setText(text);
  const std::vector<int> splits = splitsOf(*box.document());
  ASSERT_GT(splits.size(), 5u);
  // A word that a split cuts is found whole.
  const int ext = toExternalPosition(*box.document(), splits[3]);
  const QString cut = text.mid(ext - 3, 6);
  EXPECT_EQ(box.Find(cut, ext - 10), ext - 3);
  EXPECT_EQ(box.SelText(), cut);
  // Replace All over every piece, the occurrences the splits cut included.
  EXPECT_EQ(box.ReplaceAll("td", "TableData", 0, RichTextBox::rtfMatchCase), text.count("td"));
  EXPECT_EQ(box.Text(), QString(text).replace("td", "TableData"));
  box.undo();
  EXPECT_EQ(box.Text(), text);
  // Its rich text holds one paragraph, as that of a short line: the splits are no paragraph ends.
  RichTextBox copy;
  copy.setTextRTF(box.TextRTF());
  EXPECT_EQ(copy.Text(), text);
  RichTextBox shortLine;
  shortLine.setText("<p>");
  EXPECT_EQ(box.TextRTF().count("\\par"), shortLine.TextRTF().count("\\par"));
}


// A piece emptied by the user: what is typed there, and a line break after it, are the text's own.
TEST(LongLines, TextAndALineBreakTypedInAnEmptiedPieceAreTheTexts) {
  const QString text = minified(50000);
  for (const Control& control : kControls) {
    SCOPED_TRACE(control.name);
    auto edit = shown(control, text);
    const std::vector<int> splits = splitsOf(*edit->document());
    ASSERT_GT(splits.size(), 5u);
    const int ext = toExternalPosition(*edit->document(), splits[1]);
    const QString removed = emptyPiece(*edit, splits[1]);
    typeKey(Qt::Key_X);
    typeKey(Qt::Key_Return);
    typeKey(Qt::Key_Y);
    EXPECT_TRUE(sameText(control.text(*edit), QString(text).replace(ext, removed.size(), "x\r\ny")));
    const QString copy = scratchFile("typed.htm", "");
    ASSERT_TRUE(control.save(*edit, copy));
    EXPECT_TRUE(readFile(copy) == QString(text).replace(ext, removed.size(), "x\r\ny").toUtf8());
    for (int i = 0; i < 4; ++i) typeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(sameText(control.text(*edit), text));
  }
}

// A character outside the BMP where a split would fall (at the pieces' usual places, and where a file
// read in pieces of a megabyte goes on in its next piece) stays whole in one piece: the caret and typed
// text never come between its halves.
TEST(LongLines, NoSplitFallsInsideASurrogatePair) {
  const QByteArray emoji = "\xF0\x9F\x98\x80";
  std::vector<QByteArray> files = {QByteArray(1048576, 'x') + emoji + QByteArray(30000, 'y')};
  for (int at : {4095, 4096, 8191, 16383, 16384, 16385}) files.push_back(QByteArray(at, 'x') + emoji + QByteArray(30000, 'y'));
  for (const Control& control : kControls) {
    for (const QByteArray& bytes : files) {
      SCOPED_TRACE(std::string(control.name) + " " + std::to_string(bytes.indexOf(emoji)));
      auto edit = control.make();
      ASSERT_TRUE(control.load(*edit, scratchFile("pair.htm", bytes)));
      const std::vector<int> splits = splitsOf(*edit->document());
      ASSERT_GT(splits.size(), 3u);
      for (int s : splits) EXPECT_FALSE(edit->document()->characterAt(s).isLowSurrogate()) << s;
      const QString copy = scratchFile("pair copy.htm", "");
      ASSERT_TRUE(control.save(*edit, copy));
      EXPECT_TRUE(readFile(copy) == bytes);
    }
  }
}

// Keys over a split: Shift+Right selects the characters either side, Copy gives them and nothing more,
// Cut and Paste put them back, Undo gives the text as it was; Ctrl+A copies the whole text.
TEST(LongLines, CopyCutAndPasteOverASplitKeepTheText) {
  const QString text = "<p>\r\n" + minified(50000);
  for (const Control& control : kControls) {
    SCOPED_TRACE(control.name);
    auto edit = shown(control, text);
    const std::vector<int> splits = splitsOf(*edit->document());
    ASSERT_GT(splits.size(), 5u);
    const int ext = toExternalPosition(*edit->document(), splits[1]);
    QTextCursor c = edit->textCursor();
    c.setPosition(toDocumentPosition(*edit->document(), ext - 3));
    edit->setTextCursor(c);
    for (int i = 0; i < 6; ++i) typeKey(Qt::Key_Right, Qt::ShiftModifier);
    typeKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(sameText(QGuiApplication::clipboard()->text(), text.mid(ext - 3, 6)));
    typeKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(sameText(control.text(*edit), QString(text).remove(ext - 3, 6)));
    typeKey(Qt::Key_V, Qt::ControlModifier);
    typeKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(sameText(control.text(*edit), QString(text).insert(ext + 3, text.mid(ext - 3, 6))));
    for (int i = 0; i < 3; ++i) typeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(sameText(control.text(*edit), text));
    typeKey(Qt::Key_A, Qt::ControlModifier);
    typeKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(sameText(QGuiApplication::clipboard()->text(), text));
  }
}

// The editor's Find, Replace and Replace All find an occurrence that a split cuts, and select exactly
// its characters.
TEST(LongLines, TheEditorsSearchFindsAnOccurrenceASplitCuts) {
  const QString text = minified(60000);
  TLEdit edit;
  ASSERT_TRUE(edit.LoadFromFile(scratchFile("find.htm", text.toUtf8())));
  const std::vector<int> splits = splitsOf(*edit.document());
  ASSERT_GT(splits.size(), 5u);
  const int ext = toExternalPosition(*edit.document(), splits[3]);
  const QString cut = text.mid(ext - 3, 6);
  ASSERT_EQ(text.indexOf(cut, ext - 10), ext - 3);
  const auto caretAt = [&](int at) {
    QTextCursor c = edit.textCursor();
    c.setPosition(toDocumentPosition(*edit.document(), at));
    edit.setTextCursor(c);
  };
  const auto selection = [&] {
    const QTextCursor c = edit.textCursor();
    return std::pair(toExternalPosition(*edit.document(), c.selectionStart()), edit.SelTextBlock().value_or(QString()));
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
TEST(LongLines, AutoIndentTakesTheIndentOfTheLine) {
  const QString text = "  <p>" + minified(50000);
  auto edit = shown(kControls[0], text);
  static_cast<TLEdit&>(*edit).setAutoIndent(true);
  const std::vector<int> splits = splitsOf(*edit->document());
  ASSERT_GT(splits.size(), 5u);
  const int ext = toExternalPosition(*edit->document(), splits[2]) + 7;
  QTextCursor c = edit->textCursor();
  c.setPosition(toDocumentPosition(*edit->document(), ext));
  edit->setTextCursor(c);
  typeKey(Qt::Key_Return);
  EXPECT_TRUE(sameText(kControls[0].text(*edit), QString(text).insert(ext, "\r\n  ")));
}

// On paper a long line is wrapped by the page alone: the pieces it is held in for the screen make no line
// breaks there.
TEST(LongLines, APrintedLongLineBreaksOnlyWhereThePageIsFull) {
  const QString text = QString("abcd ").repeated(12000);
  RichTextBox box;
  box.setText(text);
  ASSERT_GT(splitsOf(*box.document()).size(), 5u);
  const QString out = testing::folders().scratch + "/printed.pdf";
  {
    QPrinter printer;
    printer.setOutputFileName(out);
    ASSERT_TRUE(box.SelPrint(printer));
  }
  const testing::PdfDocument pdf = testing::readPdf(out);
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  QStringList lines;
  for (int page = 0; page < pdf.pageCount(); ++page) lines += pdf.lines(page);
  ASSERT_GT(lines.size(), 20);
  const qsizetype full = lines.first().count("abcd");
  for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].count("abcd"), full) << "printed line " << i;
  EXPECT_EQ(lines.join(' ').simplified(), text.simplified());
}

// Typing over the text (Insert toggles it) replaces the characters of the line one by one, across a split
// as anywhere else.
TEST(LongLines, TypingOverTheTextReplacesTheCharactersBeyondASplit) {
  const QString text = minified(50000);
  auto edit = shown(kControls[0], text);
  const std::vector<int> splits = splitsOf(*edit->document());
  ASSERT_GT(splits.size(), 5u);
  const int ext = toExternalPosition(*edit->document(), splits[1]);
  QTextCursor c = edit->textCursor();
  c.setPosition(toDocumentPosition(*edit->document(), ext - 3));
  edit->setTextCursor(c);
  typeKey(Qt::Key_Insert);
  ASSERT_EQ(static_cast<TLEdit&>(*edit).InsertMode(), 0);
  QTest::keyClicks(QApplication::focusWidget(), "ABCDEF");
  EXPECT_TRUE(sameText(kControls[0].text(*edit), QString(text).replace(ext - 3, 6, "ABCDEF")));
  EXPECT_EQ(toExternalPosition(*edit->document(), edit->textCursor().position()), ext + 3);
  // Each character typed over is taken back in two steps, its removal and its typing.
  for (int i = 0; i < 12; ++i) typeKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(sameText(kControls[0].text(*edit), text));
}

}  // namespace
}  // namespace platform
