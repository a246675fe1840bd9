#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "platform/plaintext.h"

namespace platform {
namespace {

TEST(PlainText, LineEndsOfTheFileComeBackExactly) {
  const QString cases[] = {
      "", "one line", "a\r\nb\r\n", "a\nb\nc", "a\rb\r", "crlf\r\nlf\ncr\rend", "\r\n\r\n", "x\r\n\ny\n\r\n",
      QString::fromUtf8("nbsp\xC2\xA0kept\r\n"),
  };
  for (const QString& text : cases) {
    QTextDocument doc;
    setTextKeepingLineEnds(doc, text);
    EXPECT_EQ(textWithLineEnds(doc), text) << text.toStdString();
    EXPECT_EQ(externalLength(doc), text.size()) << text.toStdString();
  }
}

TEST(PlainText, PositionsCountLineEndsAtTheirLength) {
  for (const QString& text : {QString("ab\r\ncd\r\nef"), QString("ab\ncd\nef"), QString("ab\r\ncd\nef")}) {
    QTextDocument doc;
    setTextKeepingLineEnds(doc, text);
    // Every character's external position maps to the document position of the same character.
    for (int ext = 0; ext <= text.size(); ++ext) {
      const QChar c = ext < text.size() ? text.at(ext) : QChar();
      if (c == '\r' || c == '\n') continue;
      const int pos = toDocumentPosition(doc, ext);
      EXPECT_EQ(toExternalPosition(doc, pos), ext) << text.toStdString() << " at " << ext;
      if (ext < text.size()) {
        EXPECT_EQ(doc.characterAt(pos), c) << text.toStdString() << " at " << ext;
      }
    }
  }
  QTextDocument doc;
  setTextKeepingLineEnds(doc, "ab\r\ncd");
  EXPECT_EQ(toDocumentPosition(doc, 3), 2);   // inside the CR LF: end of the first line
  EXPECT_EQ(toDocumentPosition(doc, 99), 5);  // clamped to the end
  EXPECT_EQ(toDocumentPosition(doc, -4), 0);
}

TEST(PlainText, SelectionsAndRangesCarryTheirLineEnds) {
  QTextDocument doc;
  setTextKeepingLineEnds(doc, "one\r\ntwo\nthree");
  QTextCursor c(&doc);
  c.setPosition(toDocumentPosition(doc, 1));
  c.setPosition(toDocumentPosition(doc, 12), QTextCursor::KeepAnchor);
  EXPECT_EQ(selectedTextWithLineEnds(c), "ne\r\ntwo\nthr");
}

TEST(PlainText, InsertedLinesTakeTheDocumentsLineEnd) {
  QTextDocument unix;
  setTextKeepingLineEnds(unix, "a\nb\n");
  QTextCursor c(&unix);
  c.setPosition(1);
  insertTextKeepingLineEnds(c, "<p>\r\n</p>");
  EXPECT_EQ(textWithLineEnds(unix), "a<p>\n</p>\nb\n");

  QTextDocument windows;
  setTextKeepingLineEnds(windows, "a\r\nb");
  QTextCursor w(&windows);
  w.setPosition(1);
  insertTextKeepingLineEnds(w, "1\n2\r\n3");
  EXPECT_EQ(textWithLineEnds(windows), "a1\n2\r\n3\r\nb");

  QTextDocument fresh;
  QTextCursor f(&fresh);
  insertTextKeepingLineEnds(f, "x\r\ny");
  EXPECT_EQ(textWithLineEnds(fresh), "x\r\ny");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(PlainText, UndoAndRedoOfAWholeTextReplacementKeepTheLineEnds) {
  for (const QString& before : {QString("a=1\nb=2\n"), QString("mixed\r\nlf\ncr\r")}) {
    QTextDocument doc;
    setTextKeepingLineEnds(doc, before);
    const QString after = "x\r\ny&z\r\n";
    setTextKeepingLineEnds(doc, after, /*keepUndo=*/true);
    EXPECT_EQ(textWithLineEnds(doc), after);
    doc.undo();
    EXPECT_EQ(textWithLineEnds(doc), before);
    doc.redo();
    EXPECT_EQ(textWithLineEnds(doc), after);
  }
}

}  // namespace
}  // namespace platform
