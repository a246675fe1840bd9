/*
 * Tests the RTF reader and writer with round trips and hand-written input. A document built with
 * several character formats is written, checked for escapes and its colour table, read back,
 * compared character by character and written again to the same bytes. Other cases give RTF text
 * to the reader and check the plain text with "\r\n" line ends, the dropping of the final
 * paragraph mark, the refusal of non-RTF input and the insertion of a written range at a cursor.
 * Look and lookAt turn the format at a position into values that can be compared.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/text/rtf.h"
#include "platform/text/textdocument.h"

namespace platform {
namespace {

// What the RTF keeps of one character.
struct Look {
  QString font;
  double size = 0;
  bool bold = false, italic = false, underline = false, strike = false;
  QColor color;  // invalid: the default colour
  bool operator==(const Look&) const = default;
};

// Prints a Look in failure messages as family, size, a letter for each flag that is set, and the
// colour name or "auto".
std::ostream& operator<<(std::ostream& os, const Look& l) {
  return os << l.font.toStdString() << " " << l.size << (l.bold ? " b" : "") << (l.italic ? " i" : "")
            << (l.underline ? " u" : "") << (l.strike ? " s" : "") << " "
            << (l.color.isValid() ? l.color.name().toStdString() : "auto");
}

Look lookAt(const QTextDocument& doc, int pos) {
  QTextCursor c(const_cast<QTextDocument*>(&doc));
  // A cursor reports the format of the character before it, so pos + 1 reads the character at pos.
  c.setPosition(pos + 1);
  const QTextCharFormat f = c.charFormat();
  // Resolving against the document's default font fills in a family or size the format leaves
  // unset, so unset and default values compare equal.
  const QFont font = f.font().resolve(doc.defaultFont());
  Look l{font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(), font.strikeOut(), {}};
  // Without a foreground brush the colour stays invalid, which stands for the default colour.
  if (f.foreground().style() != Qt::NoBrush) l.color = f.foreground().color();
  return l;
}

std::string plain(const TextDocument& doc) { return doc.textWithLineEnds().toStdString(); }

// The caller owns the returned document; a failed read fails the test with the reader's error, and
// the document is still returned.
TextDocument* read(const QByteArray& rtf) {
  auto* doc = new TextDocument;
  QString error;
  EXPECT_TRUE(readRtf(rtf, *doc, &error)) << error.toStdString();
  return doc;
}

// A document with every kind of formatting the programs set, line breaks, tabs and characters inside and
// outside Windows-1252.
void buildFormatted(QTextDocument& doc) {
  QTextCursor c(&doc);
  QTextCharFormat tag;
  tag.setFontFamilies({"Courier New"});
  tag.setFontPointSize(10);
  tag.setForeground(QColor(255, 0, 0));
  QTextCharFormat body;
  body.setFontFamilies({"MS Sans Serif"});
  body.setFontPointSize(8.5);
  QTextCharFormat strong = body;
  strong.setFontWeight(QFont::Bold);
  strong.setFontItalic(true);
  strong.setForeground(QColor(0, 0, 255));
  QTextCharFormat marked = body;
  marked.setFontUnderline(true);
  marked.setFontStrikeOut(true);
  c.insertText("<b>", tag);
  // é and € fall inside Windows-1252, the braces and the backslash need escapes, → falls outside
  // it, and the emoji needs a surrogate pair.
  c.insertText(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC {x} \\ \xE2\x86\x92 \xF0\x9F\x98\x80"), body);
  c.insertText("</b>", tag);
  c.insertBlock(QTextBlockFormat(), body);
  c.insertText("bold", strong);
  c.insertText("\tkept", marked);
  c.insertBlock(QTextBlockFormat(), body);
  // Two blocks in a row leave an empty paragraph, which gives the "\r\n\r\n" before "<p>".
  c.insertBlock(QTextBlockFormat(), body);
  c.insertText("<p>", tag);
}

TEST(Rtf, WrittenDocumentReadsBackWithTextAndFormats) {
  TextDocument doc;
  buildFormatted(doc);
  const QByteArray rtf = writeRtf(doc);
  ASSERT_TRUE(isRtf(rtf));
  // Windows-1252 characters as \'hh, others as \u with a fallback, braces and backslashes escaped.
  EXPECT_TRUE(rtf.contains("caf\\'e9 \\'80 \\{x\\} \\\\ \\u8594?")) << rtf.toStdString();
  // Entry 0 of the colour table is empty for the default colour, then red and blue follow in the
  // order of first use.
  EXPECT_TRUE(rtf.contains("{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}")) << rtf.toStdString();
  EXPECT_FALSE(rtf.contains('\xE9'));

  std::unique_ptr<TextDocument> back(read(rtf));
  EXPECT_EQ(plain(*back), plain(doc));
  EXPECT_EQ(plain(*back), std::string("<b>caf\xC3\xA9 \xE2\x82\xAC {x} \\ \xE2\x86\x92 \xF0\x9F\x98\x80</b>\r\n"
                                            "bold\tkept\r\n\r\n<p>"));
  ASSERT_EQ(back->characterCount(), doc.characterCount());
  // characterCount includes the document's final mark, and lookAt reads pos + 1, so stopping at
  // count - 1 keeps the cursor inside the document.
  for (int pos = 0; pos < doc.characterCount() - 1; ++pos) {
    if (doc.characterAt(pos) == QChar::ParagraphSeparator) continue;
    EXPECT_EQ(lookAt(*back, pos), lookAt(doc, pos)) << "at " << pos;
  }
  // And the second generation writes the same bytes.
  EXPECT_EQ(writeRtf(*back).toStdString(), rtf.toStdString());
}

TEST(Rtf, WordProcessorFileOpensWithItsText) {
  // As a word processor writes it: tables, generator, style sheet, document information, a picture,
  // a field, optional destinations, a Unicode character with its fallback and 8-bit text.
  const QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033"
      "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial{\\*\\panose 020b0604020202020204};}"
      "{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
      "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green128\\blue0;}\r\n"
      "{\\stylesheet{\\s0 Normal;}{\\*\\cs1 Hyperlink;}}\r\n"
      "{\\info{\\title Greeting}{\\author Someone}{\\creatim\\yr2024\\mo5\\dy1}}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs22\\lang9 Caf\\'e9 \\b bold\\b0  and "
      "{\\cf1\\ul blue}\\cf0\\ulnone  text\\par\r\n"
      "\\pard{\\pict\\wmetafile8\\picw100\\pich100 0100090000035000000000}"
      "{\\field{\\*\\fldinst{HYPERLINK \"http://example.com\"}}{\\fldrslt{\\cf2 link}}}\\par\r\n"
      "\\f1\\fs24 dash\\emdash\\u8364\\'80 euro\\tab end \\unknownword42 here\\par\r\n"
      "}\r\n";
  std::unique_ptr<TextDocument> doc(read(rtf));
  EXPECT_EQ(plain(*doc), std::string("Caf\xC3\xA9 bold and blue text\r\nlink\r\n"
                                           "dash\xE2\x80\x94\xE2\x82\xAC euro\tend here"));
  const QString text = doc->toPlainText();
  const Look bold = lookAt(*doc, int(text.indexOf("bold")));
  EXPECT_EQ(bold.font, "Arial");
  // \fs counts half-points, so \fs22 is 11 points and \fs24 is 12.
  EXPECT_EQ(bold.size, 11);
  EXPECT_TRUE(bold.bold);
  const Look blue = lookAt(*doc, int(text.indexOf("blue")));
  EXPECT_EQ(blue.color, QColor(0, 0, 255));
  EXPECT_TRUE(blue.underline);
  EXPECT_FALSE(blue.bold);
  const Look after = lookAt(*doc, int(text.indexOf("text")));
  EXPECT_FALSE(after.color.isValid());
  EXPECT_FALSE(after.underline);
  // \cf2 picks the green entry, because entry 0 is the empty default.
  EXPECT_EQ(lookAt(*doc, int(text.indexOf("link"))).color, QColor(0, 128, 0));
  EXPECT_EQ(lookAt(*doc, int(text.indexOf("euro"))).font, "Times New Roman");
  EXPECT_EQ(lookAt(*doc, int(text.indexOf("euro"))).size, 12);
}

TEST(Rtf, LastParagraphMarkIsTheDocumentsOwn) {
  const struct {
    const char* rtf;
    const char* text;
  } cases[] = {
      {"{\\rtf1 abc}", "abc"},
      {"{\\rtf1 abc\\par}", "abc"},
      {"{\\rtf1 abc\\par\\par}", "abc\r\n"},
      {"{\\rtf1 a\\line b\\par}", "a\r\nb"},
      {"{\\rtf1 \\par}", ""},
      {"{\\rtf1 }", ""},
      {"{\\rtf1 a\\\r\nb}", "a\r\nb"},             // an escaped line end is a \par
      {"{\\rtf1 a\r\nb}", "ab"},                     // bare line ends are not text
      {"{\\rtf1\\uc2 x\\u233\\'65\\'66y}", "x\xC3\xA9y"},  // two fallback bytes skipped
      {"{\\rtf1\\uc0 x\\u-10179\\u-8704 y}", "x\xF0\x9F\x98\x80y"},  // a surrogate pair, no fallback
      {"{\\rtf1 {\\*\\unknown skipped {nested}}kept}", "kept"},
      {"{\\rtf1 a{\\bin3 }}}b}", "ab"},
      {"{\\rtf1 unterminated", "unterminated"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TextDocument> doc(read(c.rtf));
    EXPECT_EQ(plain(*doc), c.text) << c.rtf;
  }
}

TEST(Rtf, NotRtfIsRefusedAndLeavesTheDocument) {
  TextDocument doc;
  doc.setText("kept");
  QString error;
  EXPECT_FALSE(readRtf("<html>not rtf</html>", doc, &error));
  EXPECT_EQ(error, "Invalid file format");
  // A refused read leaves the earlier text of the target as it was.
  EXPECT_EQ(plain(doc), "kept");
  // Empty input is not RTF, but whitespace and line ends before "{\rtf" are allowed.
  EXPECT_FALSE(isRtf(""));
  EXPECT_TRUE(isRtf("\r\n {\\rtf1}"));
}

TEST(Rtf, SelectionRangeWritesAndInsertsWithoutAFinalMark) {
  TextDocument doc;
  buildFormatted(doc);
  const QString text = doc.toPlainText();
  const int from = int(text.indexOf("bold"));
  const int to = int(text.indexOf("<p>"));
  const QByteArray part = writeRtf(doc, from, to);  // "bold\tkept", two line breaks

  TextDocument target;
  target.setText("[]");
  QTextCursor c(&target);
  c.setPosition(1);
  ASSERT_TRUE(insertRtf(c, part));
  // The range ends before "<p>", so both of its paragraph breaks arrive, but no final mark of its
  // own is inserted.
  EXPECT_EQ(plain(target), "[bold\tkept\r\n\r\n]");
  EXPECT_EQ(c.position(), int(target.toPlainText().indexOf(']')));
  // Target position 1 is the "b" of "bold" and position 5 is the tab, compared with the same
  // characters in the source.
  EXPECT_EQ(lookAt(target, 1), lookAt(doc, from));
  EXPECT_EQ(lookAt(target, 5), lookAt(doc, from + 4));
}

}  // namespace
}  // namespace platform
