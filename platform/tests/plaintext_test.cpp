#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <utility>
#include <vector>

#include "platform/files/textfile.h"
#include "platform/tests/longtext.h"
#include "platform/text/textdocument.h"
#include "platform/text/textlines.h"
#include "platform/text/textload.h"
#include "testing/script.h"

namespace platform {
namespace {

TEST(PlainText, LineEndsOfTheFileComeBackExactly) {
  const QString cases[] = {
      "",         "one line",       "a\r\nb\r\n",
      "a\nb\nc",  "a\rb\r",         "crlf\r\nlf\ncr\rend",
      "\r\n\r\n", "x\r\n\ny\n\r\n", QString::fromUtf8("nbsp\xC2\xA0kept\r\n"),
  };
  for (const QString& text : cases) {
    TextDocument doc;
    doc.setText(text);
    EXPECT_EQ(doc.textWithLineEnds(), text) << text.toStdString();
    EXPECT_EQ(doc.externalLength(), text.size()) << text.toStdString();
  }
}

TEST(PlainText, PositionsCountLineEndsAtTheirLength) {
  for (const QString& text : {QString("ab\r\ncd\r\nef"), QString("ab\ncd\nef"), QString("ab\r\ncd\nef")}) {
    TextDocument doc;
    doc.setText(text);
    // Every character's external position maps to the document position of the same character.
    for (int ext = 0; ext <= text.size(); ++ext) {
      const QChar c = ext < text.size() ? text.at(ext) : QChar();
      if (c == '\r' || c == '\n') continue;
      const int pos = doc.toDocumentPosition(ext);
      EXPECT_EQ(doc.toExternalPosition(pos), ext) << text.toStdString() << " at " << ext;
      if (ext < text.size()) {
        EXPECT_EQ(doc.characterAt(pos), c) << text.toStdString() << " at " << ext;
      }
    }
  }
  TextDocument doc;
  doc.setText("ab\r\ncd");
  EXPECT_EQ(doc.toDocumentPosition(3), 2);   // inside the CR LF: end of the first line
  EXPECT_EQ(doc.toDocumentPosition(99), 5);  // clamped to the end
  EXPECT_EQ(doc.toDocumentPosition(-4), 0);
}

TEST(PlainText, SelectionsAndRangesCarryTheirLineEnds) {
  TextDocument doc;
  doc.setText("one\r\ntwo\nthree");
  QTextCursor c(&doc);
  c.setPosition(doc.toDocumentPosition(1));
  c.setPosition(doc.toDocumentPosition(12), QTextCursor::KeepAnchor);
  EXPECT_EQ(doc.selectedText(c), "ne\r\ntwo\nthr");
}

// Inserted lines take the line end of a document whose lines all end alike; a document without a line end
// yet takes the text's (the one most of its lines have, the others keeping theirs, as a new text does);
// in a document of mixed line ends each keeps its own. Undo takes the text back with the document's line
// end as it was: a line break typed then is the one the document had.
TEST(PlainText, InsertedLinesTakeTheDocumentsLineEnd) {
  struct Case {
    const char* document;
    int at;
    const char* inserted;
    const char* after;
  };
  const Case cases[] = {
      {"a\nb\n", 1, "<p>\r\n</p>", "a<p>\n</p>\nb\n"},
      {"a\r\nb", 1, "1\n2\r\n3\r4", "a1\r\n2\r\n3\r\n4\r\nb"},
      {"a\rb", 1, "1\r\n2", "a1\r2\rb"},
      {"", 0, "x\r\ny", "x\r\ny"},
      {"", 0, "x\ny\nz", "x\ny\nz"},
      {"abc", 3, "\rx\r\ny\r", "abc\rx\r\ny\r"},        // no line end yet: the text's own, CR for most
      {"a\r\nb\nc", 1, "1\r2\n3", "a1\r2\n3\r\nb\nc"},  // mixed: as given
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.document) + " + " + k.inserted);
    TextDocument doc;
    doc.setText(k.document);
    const LineEnd before = doc.lineEnd();
    QTextCursor c(&doc);
    c.setPosition(doc.toDocumentPosition(k.at));
    doc.insertText(c, k.inserted);
    EXPECT_EQ(doc.textWithLineEnds(), k.after);
    doc.undo();
    EXPECT_EQ(doc.textWithLineEnds(), k.document);
    EXPECT_EQ(doc.lineEnd(), before);
    doc.redo();
    EXPECT_EQ(doc.textWithLineEnds(), k.after);
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

using testing::minified;
using testing::splitsOf;

TEST(PlainText, UndoAndRedoOfAWholeTextReplacementKeepTheLineEnds) {
  for (const QString& before : {QString("a=1\nb=2\n"), QString("mixed\r\nlf\ncr\r")}) {
    TextDocument doc;
    doc.setText(before);
    const QString after = "x\r\ny&z\r\n";
    doc.setText(after, /*keepUndo=*/true);
    EXPECT_EQ(doc.textWithLineEnds(), after);
    doc.undo();
    EXPECT_EQ(doc.textWithLineEnds(), before);
    doc.redo();
    EXPECT_EQ(doc.textWithLineEnds(), after);
  }
}

// Every Unicode character, in pieces of a few thousand, between line ends of each kind.
std::vector<QString> everyCharacter() {
  std::vector<QString> pieces;
  QString piece;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c == '\r' || c == '\n') continue;
    const char32_t one[] = {c};
    piece += QString::fromUcs4(one, 1);
    if (c % 97 == 0)
      piece += c % 3 == 0 ? QStringLiteral("\r\n") : c % 3 == 1 ? QStringLiteral("\n") : QStringLiteral("\r");
    if (piece.size() > 4000) {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  pieces.push_back(piece);
  return pieces;
}

TEST(PlainText, EveryCharacterComesBackAsItWas) {
  // U+2029 and the document's frame marks U+FDD0 and U+FDD1 among them: the document would take them
  // for line breaks.
  for (const QString& piece : everyCharacter()) {
    TextDocument doc;
    doc.setText(piece);
    ASSERT_EQ(doc.textWithLineEnds(), piece);
    ASSERT_EQ(doc.externalLength(), piece.size());

    TextDocument typed;
    typed.setText("<>");
    QTextCursor c(&typed);
    c.setPosition(1);
    typed.insertText(c, piece);
    ASSERT_EQ(typed.textWithLineEnds(), "<" + piece + ">");
    c.setPosition(1);
    c.setPosition(typed.toDocumentPosition(1 + piece.size()), QTextCursor::KeepAnchor);
    ASSERT_EQ(typed.selectedText(c), piece);
  }
}

TEST(PlainText, KeptCharactersStayThemselvesThroughEditsAndUndo) {
  const QString odd = QString(QChar(0x2029)) + QChar(0xFDD0) + QChar(0xFDD1) + QChar(0xFDD2);
  TextDocument doc;
  doc.setText("a" + odd + "b\r\nc");
  EXPECT_EQ(blockText(doc.begin()), "a" + odd + "b");
  // Text typed or inserted right behind them is itself, even the stand-in's own character.
  QTextCursor c(&doc);
  c.setPosition(5);
  c.insertText("x");
  doc.insertText(c, QString(QChar(0xFDD2)) + "\r\n");
  EXPECT_EQ(doc.textWithLineEnds(), "a" + odd + "x" + QChar(0xFDD2) + "\r\nb\r\nc");
  doc.undo();
  doc.undo();
  EXPECT_EQ(doc.textWithLineEnds(), "a" + odd + "b\r\nc");
  doc.setText("new", /*keepUndo=*/true);
  doc.undo();
  EXPECT_EQ(doc.textWithLineEnds(), "a" + odd + "b\r\nc");
}

TEST(PlainText, UndoAndRedoOfEditsBringBackEachLinesOwnEnd) {
  struct Case {
    const char* name;
    QString before;
    int from, to;  // external positions of the selection that is replaced
    QString inserted;
  };
  const Case cases[] = {
      {"insertion ending in a bare CR", "ab\r\ncd", 1, 1, "x\r"},
      {"insertion of mixed lines", "ab\r\ncd\r\n", 4, 4, "1\n2\r3\r\n"},
      {"deletion over mixed lines", "one\r\ntwo\nthree\rfour\r\n", 2, 16, ""},
      {"replacement in a mixed text", "a\nb\r\nc\rd", 0, 7, "x\ry\nz"},
  };
  for (const Case& k : cases) {
    TextDocument doc;
    doc.setText(k.before);
    QTextCursor c(&doc);
    c.setPosition(doc.toDocumentPosition(k.from));
    c.setPosition(doc.toDocumentPosition(k.to), QTextCursor::KeepAnchor);
    doc.insertText(c, k.inserted);
    const QString after = doc.textWithLineEnds();
    doc.undo();
    EXPECT_EQ(doc.textWithLineEnds(), k.before) << k.name;
    doc.redo();
    EXPECT_EQ(doc.textWithLineEnds(), after) << k.name;
    doc.undo();
    // A line break typed now (as the controls type it) takes the document's line end.
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    doc.insertText(end, lineEndText(doc.lineEnd()));
    EXPECT_EQ(doc.textWithLineEnds(), k.before + lineEndText(doc.lineEnd())) << k.name;
  }
}

// Lines longer than a few pages of characters are held split for the screen; the text and its positions
// know nothing of the splits.
TEST(PlainText, TheTextAndItsPositionsPassOverTheSplitsOfLongLines) {
  const QString texts[] = {
      minified(60000), "<html>\r\n" + minified(50000) + "\r\n</html>\r\n",
      "a\nb\n" + minified(40000) + "\r\nc\rd",                                       // lines of mixed ends
      QString(45000, QLatin1Char('x')) + "\r\n" + QString(20000, QLatin1Char('y')),  // nowhere to split but anywhere
  };
  for (const QString& text : texts) {
    SCOPED_TRACE(text.left(20).toStdString());
    TextDocument doc;
    doc.setText(text);
    const std::vector<int> splits = splitsOf(doc);
    ASSERT_GT(splits.size(), 5u);
    EXPECT_EQ(doc.textWithLineEnds(), text);
    EXPECT_EQ(doc.externalLength(), text.size());
    // Every place around a split, and a sample of the others: the same character either way.
    std::vector<int> places;
    for (int p = 0; p < text.size(); p += 997) places.push_back(p);
    for (int s : splits) {
      const int ext = doc.toExternalPosition(s);
      for (int p = ext - 2; p <= ext + 2; ++p) places.push_back(p);
    }
    for (int ext : places) {
      const QChar c = text.at(ext);
      if (c == '\r' || c == '\n') continue;
      const int pos = doc.toDocumentPosition(ext);
      ASSERT_EQ(doc.characterAt(pos), c) << ext;
      ASSERT_EQ(doc.toExternalPosition(pos), ext) << ext;
    }
    // A range over a split has no line end in it.
    const int across = doc.toExternalPosition(splits[2]);
    EXPECT_EQ(doc.textBetween(doc.toDocumentPosition(across - 5), doc.toDocumentPosition(across + 5)),
              text.mid(across - 5, 10));
  }
}

// A file put into a document a piece at a time gives the document the text a whole reading gives it,
// wherever the pieces' seams fall (of what is put in, and of the file's bytes as they were read): in a CR
// LF, in a UTF-8 or UTF-16 character, in a long line split for the screen, before a stand-in; lines whose
// end is not the first piece's keep theirs, and the line end a line typed gets is the whole text's from
// the first piece on.
TEST(PlainText, AFilePutInPieceByPieceIsTheFileWhole) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const QByteArray crlf = QByteArray("<p>a</p>\r\n").repeated(300);
  const Case cases[] = {
      {"CR LF", crlf},
      {"LF", QByteArray("<li>b\n").repeated(300)},
      {"CR", QByteArray("c\r").repeated(300)},
      {"first lines LF, most CR LF", QByteArray("x\n").repeated(20) + crlf},
      {"first lines CR LF, most CR", QByteArray("x\r\n").repeated(20) + QByteArray("y\r").repeated(300)},
      {"CR LF, UTF-16, first lines LF",
       QByteArray("\xFF\xFE") + QByteArray("a\0\n\0", 4).repeated(20) + QByteArray("b\0\r\0\n\0", 6).repeated(300)},
      {"mixed throughout", QByteArray("a\r\nb\nc\rd\n").repeated(100)},
      {"a long line", "<p>\r\n" + testing::minified(40000).toLatin1() + "\r\n<b>end"},
      {"stand-ins", QByteArray("a\xE2\x80\xA9"
                               "b\r\n")
                        .repeated(100)},
      {"UTF-8", QByteArray("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\r\n").repeated(100)},
      {"UTF-16", QByteArray("\xFF\xFE") + QByteArray("a\0\xE9\0\r\0\n\0\x3D\xD8\x00\xDE", 12).repeated(100)},
      {"no line end at all", "only"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    const QString path = testing::scratchFile(QStringLiteral("pieces.htm"), c.bytes);
    TextEncoding whole{};
    QString expected;
    ASSERT_TRUE(readTextFile(path, expected, &whole)) << c.name;
    TextDocument read;
    read.setText(expected);
    // Pieces of 3 and 1000 characters put in, from the bytes as the file is read or in chunks of 3.
    for (const auto& [piece, chunk] : {std::pair<qsizetype, qsizetype>{3, 0}, {1000, 0}, {1000, 3}}) {
      SCOPED_TRACE(::testing::Message() << c.name << ", pieces of " << piece << ", chunks of " << chunk);
      TextDocument doc;
      doc.setText(QStringLiteral("old\r\ntext"));
      TextEncoding found{};
      ByteChunks bytes;
      if (chunk == 0) {
        ASSERT_TRUE(readFileChunks(path, bytes));
      } else {
        for (qsizetype at = 0; at < c.bytes.size(); at += chunk) bytes.push_back(c.bytes.mid(at, chunk));
      }
      const std::unique_ptr<TextLoad> load = TextLoad::ofBytes(doc, std::move(bytes), {}, {}, &found);
      EXPECT_EQ(found, whole);
      bool done = load->putIn(piece);
      EXPECT_EQ(doc.lineEnd(), read.lineEnd());
      while (!done) done = load->putIn(piece);
      EXPECT_TRUE(testing::sameText(doc.textWithLineEnds(), expected));
      EXPECT_EQ(doc.externalLength(), expected.size());
      EXPECT_EQ(doc.toExternalPosition(doc.characterCount() - 1), expected.size());
      EXPECT_EQ(doc.lineEnd(), read.lineEnd());
      EXPECT_EQ(doc.hasMixedLineEnds(), read.hasMixedLineEnds());
    }
  }
}

// The line ends of a text counted before it is split, its bytes a piece at a time wherever the pieces'
// seams fall (in a CR LF too), give the line end most of its lines have, as splitting it gives it: also
// where one kind has one line more or fewer than another.
TEST(PlainText, LineEndsCountedPieceByPieceGiveTheCommonOne) {
  const QByteArray filler = "<p>some text</p>";
  const auto lines = [&](const char* end, int n) {
    QByteArray out;
    for (int i = 0; i < n; ++i) out += filler.left(i % 17) + end;
    return out;
  };
  const QByteArray cases[] = {
      lines("\r\n", 9) + lines("\n", 9),          // a tie: CR LF
      lines("\r\n", 9) + lines("\n", 10),         // LF
      lines("\n", 10) + lines("\r\n", 9) + "\r",  // LF, with a CR at the very end
      lines("\r", 12) + lines("\r\n", 11),        // CR
      lines("\r", 11) + lines("\n", 11),          // a tie of LF and CR: LF
      lines("\r\n", 40) + lines("\n", 39) + lines("\r", 39),
      QByteArray("\r\r\n\n") + lines("\r\n", 3) + "\r",
      "no line end at all",
  };
  for (const QByteArray& text : cases) {
    SCOPED_TRACE(text.toStdString());
    const SplitText split = splitText(QString::fromLatin1(text));
    const LineEnd expected = commonLineEnd(split.counts);
    for (qsizetype piece = 1; piece <= 40; ++piece) {
      LineEndCounts bytes;
      LineEndCounts characters;
      for (qsizetype at = 0; at < text.size(); at += piece) {
        bytes.addBytes(text.mid(at, piece));
        characters.add(QString::fromLatin1(text.mid(at, piece)));
      }
      EXPECT_EQ(bytes.common(), expected) << "pieces of " << piece;
      EXPECT_EQ(characters.common(), expected) << "pieces of " << piece;
    }
  }
}

// A file of megabytes is read in chunks straight from the system and looked through once for its encoding
// and its line ends. Whatever its size (around the chunks' edges too) its bytes are read whole, and a byte
// that decides the encoding found wherever it lies: at any place of a run of ASCII (the look goes through
// such runs sixteen bytes at a time), across a chunk's edge, or far behind the first screen. The page
// that goes in is the file's text, and written back in the encoding found it gives the file's bytes; a CR
// LF cut by a chunk's edge counts as one line end.
TEST(PlainText, AFilesEncodingAndLineEndsAreFoundWhereverItsBytesLie) {
  constexpr qsizetype kChunk = 1 << 20;
  const QByteArray line = "<p>a line of the page</p>\r\n";
  // The file's bytes with `bytes` put in at `at`.
  const auto page = [&](qsizetype size, qsizetype at, const QByteArray& bytes) {
    QByteArray out = line.repeated(size / line.size() + 1).left(size);
    out.replace(at, bytes.size(), bytes);
    return out;
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
  };
  std::vector<Case> cases = {
      {"empty", "", TextEncoding::Windows1252},
      {"a byte", "a", TextEncoding::Windows1252},
      {"a chunk less a byte", page(kChunk - 1, 0, "a"), TextEncoding::Windows1252},
      {"a chunk", page(kChunk, 0, "a"), TextEncoding::Windows1252},
      {"a chunk and a byte", page(kChunk + 1, 0, "a"), TextEncoding::Windows1252},
      {"UTF-8 cut by a chunk's edge", page(2 * kChunk + 17, kChunk - 1, "\xC3\xA9"), TextEncoding::Utf8},
      {"Windows-1252 past two chunks", page(2 * kChunk + 17, 2 * kChunk + 3, "\xE9"), TextEncoding::Windows1252},
      {"UTF-8 far behind, then a byte that is not", page(3 * kChunk, kChunk + 5, "\xC3\xA9") + "\xFF",
       TextEncoding::Windows1252},
      {"CR LF cut by a chunk's edge", page(kChunk + 40, kChunk - 1, "\r\n"), TextEncoding::Windows1252},
      {"UTF-16 past a chunk", "\xFF\xFE" + QByteArray("a\0\r\0\n\0", 6).repeated(kChunk / 5) + QByteArray("\xE9\0", 2),
       TextEncoding::Utf16LE},
  };
  for (qsizetype at = 0; at < 40; ++at) {
    cases.push_back({"UTF-8 in a run of ASCII", page(64, at, "\xE2\x82\xAC"), TextEncoding::Utf8});
    cases.push_back({"Windows-1252 in a run of ASCII", page(64, at, "\x80"), TextEncoding::Windows1252});
    cases.push_back({"a UTF-8 lead byte alone in a run of ASCII", page(64, at, "\xC3"), TextEncoding::Windows1252});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.name << " (" << c.bytes.size() << " bytes)");
    const QString path = testing::scratchFile(QStringLiteral("chunks.htm"), c.bytes);
    ByteChunks chunks;
    ASSERT_TRUE(readFileChunks(path, chunks));
    QByteArray read;
    for (const QByteArray& chunk : chunks) read += chunk;
    EXPECT_TRUE(read == c.bytes);
    TextDocument whole;
    whole.setText(decodeText(c.bytes));
    // Put in from the chunks read, and from the file as it goes in.
    for (const bool fromFile : {false, true}) {
      SCOPED_TRACE(fromFile ? "read as it goes in" : "read first");
      TextDocument doc;
      TextEncoding found{};
      std::unique_ptr<TextLoad> load;
      if (fromFile) {
        auto file = std::make_unique<FileReader>();
        ASSERT_TRUE(file->open(path));
        load = TextLoad::ofFile(doc, std::move(file), {}, {}, &found, nullptr);
        ASSERT_TRUE(load);
      } else {
        load = TextLoad::ofBytes(doc, ByteChunks(chunks), {}, {}, &found);
      }
      EXPECT_EQ(found, c.encoding);
      bool done = load->putIn(64 * 1024);
      EXPECT_EQ(load->lineBreaksToGoIn() + doc.lineCount() - 1, whole.lineCount() - 1);
      EXPECT_EQ(doc.lineEnd(), whole.lineEnd());
      while (!done) done = load->putIn(64 * 1024);
      EXPECT_TRUE(encodeText(doc.textWithLineEnds(), found) == c.bytes);
    }
  }
}

}  // namespace
}  // namespace platform
