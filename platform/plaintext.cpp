#include "platform/plaintext.h"

#include <QAbstractUndoItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

const char* const kLineEndProperty = "platformLineEnd";
const char* const kMixedProperty = "platformMixedLineEnds";
const char* const kStandInsProperty = "platformStandIns";

// A line whose end differs from the document's carries it in its block format, so that Qt's own undo
// and redo, which bring back a block with the format it had, bring back its line end as well.
constexpr int kOwnLineEnd = QTextFormat::UserProperty + 0x4C45;
// A character the document cannot hold as itself (it would split the line, or it is one of the
// document's own frame marks) is held as kStandIn with its own code in this character format property.
constexpr int kOriginalChar = QTextFormat::UserProperty + 0x4F43;
constexpr char16_t kStandIn = 0xFDD2;

bool needsStandIn(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

bool isMixed(const QTextDocument& doc) { return doc.property(kMixedProperty).toBool(); }
bool hasStandIns(const QTextDocument& doc) { return doc.property(kStandInsProperty).toBool(); }

LineEnd blockLineEnd(const QTextDocument& doc, const QTextBlock& block) {
  if (isMixed(doc)) {
    const QVariant own = block.blockFormat().property(kOwnLineEnd);
    if (own.isValid()) return static_cast<LineEnd>(own.toInt());
  }
  return documentLineEnd(doc);
}

// Gives the block the line end e (no property of its own when it is the document's).
void setBlockLineEnd(QTextDocument& doc, const QTextBlock& block, LineEnd e) {
  const QVariant own = block.blockFormat().property(kOwnLineEnd);
  const bool common = e == documentLineEnd(doc);
  if (common ? !own.isValid() : own.isValid() && own.toInt() == static_cast<int>(e)) return;
  QTextBlockFormat f = block.blockFormat();
  if (common) f.clearProperty(kOwnLineEnd);
  else f.setProperty(kOwnLineEnd, static_cast<int>(e));
  QTextCursor(block).setBlockFormat(f);
  if (!common) doc.setProperty(kMixedProperty, true);
}

int lineEndLength(LineEnd e) { return e == LineEnd::CRLF ? 2 : 1; }

// Extra characters a uniform document's line end adds to each block break.
int extraPerBreak(const QTextDocument& doc) { return lineEndLength(documentLineEnd(doc)) - 1; }

// A text split for the document: its lines joined by paragraph separators, the line end of each break,
// and where characters had to be replaced by the stand-in.
struct SplitText {
  QString lines;
  std::vector<LineEnd> ends;
  std::vector<std::pair<int, char16_t>> standIns;  // offset in lines, original character
  int counts[3] = {0, 0, 0};
};

SplitText splitText(const QString& text) {
  SplitText s;
  // Written straight into a buffer of the text's size: documents run to megabytes.
  s.lines = QString(text.size(), Qt::Uninitialized);
  QChar* out = s.lines.data();
  const QChar* in = text.constData();
  qsizetype written = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = in[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < n && in[i + 1] == QLatin1Char('\n')) {
        ++i;
        s.ends.push_back(LineEnd::CRLF);
      } else {
        s.ends.push_back(LineEnd::CR);
      }
    } else if (c == QLatin1Char('\n')) {
      s.ends.push_back(LineEnd::LF);
    } else if (needsStandIn(c)) {
      s.standIns.emplace_back(int(written), c.unicode());
      out[written++] = QChar(kStandIn);
      continue;
    } else {
      out[written++] = c;
      continue;
    }
    ++s.counts[static_cast<int>(s.ends.back())];
    out[written++] = QChar::ParagraphSeparator;
  }
  s.lines.truncate(written);
  return s;
}

// Marks the stand-ins of a text inserted at document position `at`.
void markStandIns(QTextDocument& doc, int at, const std::vector<std::pair<int, char16_t>>& standIns) {
  if (standIns.empty()) return;
  doc.setProperty(kStandInsProperty, true);
  for (const auto& [offset, original] : standIns) {
    QTextCursor c(&doc);
    c.setPosition(at + offset);
    c.setPosition(at + offset + 1, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setProperty(kOriginalChar, int(original));
    c.mergeCharFormat(f);
  }
}

// Text inserted at the cursor does not take the stand-in mark of the character before it.
void clearStandInFormat(QTextCursor& c) {
  QTextCharFormat f = c.charFormat();
  if (!f.hasProperty(kOriginalChar)) return;
  f.clearProperty(kOriginalChar);
  c.setCharFormat(f);
}

// A fragment's text with its stand-ins turned back into the characters they stand for.
QString originalText(const QTextFragment& f) {
  QString t = f.text();
  const QVariant original = f.charFormat().property(kOriginalChar);
  if (original.isValid()) t.replace(QChar(kStandIn), QChar(char16_t(original.toInt())));
  return t;
}

// The text of a block from `from` to `to` (offsets in the block), with its stand-ins turned back.
QString blockTextBetween(const QTextDocument& doc, const QTextBlock& b, int from, int to) {
  const QString text = b.text();
  if (!hasStandIns(doc) || !text.contains(QChar(kStandIn))) return text.mid(from, to - from);
  QString out;
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    const int s = std::max(from, f.position() - b.position());
    const int e = std::min(to, f.position() - b.position() + f.length());
    if (s < e) out += originalText(f).mid(s - (f.position() - b.position()), e - s);
  }
  return out;
}

// The line ends of a whole document, as they stand outside its blocks.
struct LineEndState {
  LineEnd common = LineEnd::CRLF;
  bool mixed = false;
  bool standIns = false;
};

LineEndState captureLineEnds(const QTextDocument& doc) {
  return {documentLineEnd(doc), isMixed(doc), hasStandIns(doc)};
}

void applyLineEnds(QTextDocument& doc, const LineEndState& s) {
  setDocumentLineEnd(doc, s.common);
  doc.setProperty(kMixedProperty, s.mixed);
  doc.setProperty(kStandInsProperty, s.standIns);
}

// Puts back the document's line-end state of a whole-text replacement when it is undone (placed before
// the text change in its edit block, so it runs after the old text is back) or redone (placed after it).
class LineEndsUndo final : public QAbstractUndoItem {
 public:
  LineEndsUndo(QTextDocument& doc, LineEndState state, bool onUndo) : doc_(doc), state_(state), onUndo_(onUndo) {}
  void undo() override {
    if (onUndo_) applyLineEnds(doc_, state_);
  }
  void redo() override {
    if (!onUndo_) applyLineEnds(doc_, state_);
  }

 private:
  QTextDocument& doc_;
  LineEndState state_;
  bool onUndo_;
};

// Gives the lines from `first` on the line ends of the split text (the first ends.size() lines), and
// the line after them `tail`.
void applyInsertedLineEnds(QTextDocument& doc, int first, const std::vector<LineEnd>& ends, std::optional<LineEnd> tail) {
  QTextBlock b = doc.findBlockByNumber(first);
  for (LineEnd e : ends) {
    if (!b.isValid()) return;
    setBlockLineEnd(doc, b, e);
    b = b.next();
  }
  if (tail && b.isValid()) setBlockLineEnd(doc, b, *tail);
}

}  // namespace

QString lineEndText(LineEnd e) {
  switch (e) {
    case LineEnd::CRLF: return QStringLiteral("\r\n");
    case LineEnd::LF: return QStringLiteral("\n");
    case LineEnd::CR: return QStringLiteral("\r");
  }
  return {};
}

LineEnd documentLineEnd(const QTextDocument& doc) {
  const QVariant v = doc.property(kLineEndProperty);
  return v.isValid() ? static_cast<LineEnd>(v.toInt()) : LineEnd::CRLF;
}

void setDocumentLineEnd(QTextDocument& doc, LineEnd e) { doc.setProperty(kLineEndProperty, static_cast<int>(e)); }

void setTypedLineEnd(QTextDocument& doc, LineEnd e) {
  if (documentLineEnd(doc) == e) return;
  std::vector<LineEnd> ends;
  for (QTextBlock b = doc.begin(); b.isValid() && b.next().isValid(); b = b.next()) ends.push_back(blockLineEnd(doc, b));
  const bool undo = doc.isUndoRedoEnabled();
  doc.setUndoRedoEnabled(false);
  setDocumentLineEnd(doc, e);
  QTextBlock b = doc.begin();
  for (LineEnd own : ends) {
    setBlockLineEnd(doc, b, own);
    b = b.next();
  }
  doc.setUndoRedoEnabled(undo);
}

void setTextKeepingLineEnds(QTextDocument& doc, const QString& text, bool keepUndo) {
  SplitText split = splitText(text);
  const int* counts = split.counts;
  LineEnd common = LineEnd::CRLF;
  if (counts[1] > counts[0] && counts[1] >= counts[2]) common = LineEnd::LF;
  else if (counts[2] > counts[0] && counts[2] > counts[1]) common = LineEnd::CR;
  const int kinds = (counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0);
  const LineEndState before = captureLineEnds(doc);
  const LineEndState after{common, false, false};

  // The lines whose end is not the common one get their own.
  const auto markLines = [&] {
    applyLineEnds(doc, after);
    if (kinds > 1) {
      QTextBlock b = doc.begin();
      for (LineEnd e : split.ends) {
        if (e != common) setBlockLineEnd(doc, b, e);
        b = b.next();
      }
    }
    markStandIns(doc, 0, split.standIns);
  };

  if (!keepUndo) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.setPlainText(split.lines);
    markLines();
    doc.setUndoRedoEnabled(undo);
    return;
  }
  // One step of the undo history: the text and its line ends go back and forth together.
  QTextCursor c(&doc);
  c.beginEditBlock();
  doc.appendUndoItem(new LineEndsUndo(doc, before, /*onUndo=*/true));
  c.select(QTextCursor::Document);
  c.removeSelectedText();
  // The new lines start without the old first line's own line end or stand-in.
  QTextBlockFormat blockFormat = c.blockFormat();
  blockFormat.clearProperty(kOwnLineEnd);
  c.setBlockFormat(blockFormat);
  clearStandInFormat(c);
  c.insertText(split.lines);
  markLines();
  doc.appendUndoItem(new LineEndsUndo(doc, captureLineEnds(doc), /*onUndo=*/false));
  c.endEditBlock();
}

QString textWithLineEnds(const QTextDocument& doc) {
  QString out;
  out.reserve(doc.characterCount() + doc.blockCount());
  const bool mixed = isMixed(doc);
  const bool standIns = hasStandIns(doc);
  const QString common = lineEndText(documentLineEnd(doc));
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    out += standIns ? blockText(b) : b.text();
    if (b.next().isValid()) out += mixed ? lineEndText(blockLineEnd(doc, b)) : common;
  }
  return out;
}

QString fragmentText(const QTextFragment& fragment) { return originalText(fragment); }

QString blockText(const QTextBlock& block) {
  if (!block.isValid()) return {};
  return blockTextBetween(*block.document(), block, 0, block.length() - 1);
}

QString textBetween(const QTextDocument& doc, int from, int to) {
  if (from > to) std::swap(from, to);
  from = std::max(0, from);
  to = std::min(to, doc.characterCount() - 1);
  QString out;
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
    const int start = std::max(from, b.position()) - b.position();
    const int end = std::min(to, b.position() + b.length() - 1) - b.position();
    out += blockTextBetween(doc, b, start, end);
    if (b.position() + b.length() - 1 < to && b.next().isValid()) out += lineEndText(blockLineEnd(doc, b));
  }
  return out;
}

QString selectedTextWithLineEnds(const QTextCursor& cursor) {
  if (!cursor.hasSelection() || !cursor.document()) return {};
  return textBetween(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
}

int toDocumentPosition(const QTextDocument& doc, int ext) {
  const int last = doc.characterCount() - 1;
  if (ext <= 0) return 0;
  if (!isMixed(doc)) {
    const int extra = extraPerBreak(doc);
    if (extra == 0) return std::min(ext, last);
    // The block that holds ext: the last block whose external start is <= ext.
    int lo = 0, hi = doc.blockCount() - 1;
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      const QTextBlock b = doc.findBlockByNumber(mid);
      if (b.position() + mid * extra <= ext) lo = mid;
      else hi = mid - 1;
    }
    const QTextBlock b = doc.findBlockByNumber(lo);
    const int within = ext - (b.position() + lo * extra);
    return std::min(b.position() + std::min(within, b.length() - 1), last);
  }
  int extStart = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int len = b.length() - 1;
    if (ext <= extStart + len) return b.position() + (ext - extStart);
    if (!b.next().isValid()) return last;
    const int term = lineEndLength(blockLineEnd(doc, b));
    if (ext < extStart + len + term) return b.position() + len;
    extStart += len + term;
  }
  return last;
}

int toExternalPosition(const QTextDocument& doc, int pos) {
  pos = std::clamp(pos, 0, doc.characterCount() - 1);
  const QTextBlock target = doc.findBlock(pos);
  if (!isMixed(doc)) return pos + target.blockNumber() * extraPerBreak(doc);
  int extra = 0;
  for (QTextBlock b = doc.begin(); b.isValid() && b != target; b = b.next())
    extra += lineEndLength(blockLineEnd(doc, b)) - 1;
  return pos + extra;
}

int externalLength(const QTextDocument& doc) { return toExternalPosition(doc, doc.characterCount() - 1); }

int externalSelStart(const QTextCursor& cursor) {
  return cursor.document() ? toExternalPosition(*cursor.document(), cursor.selectionStart()) : 0;
}

int externalSelLength(const QTextCursor& cursor) {
  if (!cursor.document()) return 0;
  const QTextDocument& doc = *cursor.document();
  return toExternalPosition(doc, cursor.selectionEnd()) - toExternalPosition(doc, cursor.selectionStart());
}

void setExternalSelStart(QTextCursor& cursor, int start) {
  if (cursor.document()) cursor.setPosition(toDocumentPosition(*cursor.document(), start));
}

void setExternalSelLength(QTextCursor& cursor, int length) {
  if (!cursor.document()) return;
  const QTextDocument& doc = *cursor.document();
  const int start = externalSelStart(cursor);
  cursor.setPosition(toDocumentPosition(doc, start));
  cursor.setPosition(toDocumentPosition(doc, start + std::max(0, length)), QTextCursor::KeepAnchor);
}

void insertTextKeepingLineEnds(QTextCursor& cursor, const QString& text) {
  QTextDocument* doc = cursor.document();
  if (!doc) return;
  const SplitText split = splitText(text);
  // Each line end of the text as given, so that a CR LF document keeps exactly the inserted text;
  // a document of another uniform line end gives the new lines its own.
  const LineEnd common = documentLineEnd(*doc);
  bool keepOwn = false;
  if (common == LineEnd::CRLF)
    for (LineEnd e : split.ends) keepOwn |= e != LineEnd::CRLF;
  // The line the text goes into: its end moves to the last inserted line, and the new lines, which
  // start with its format, get their own.
  const int startBlock = doc->findBlock(cursor.selectionStart()).blockNumber();
  const LineEnd tailEnd = blockLineEnd(*doc, doc->findBlockByNumber(startBlock));
  const bool retag = keepOwn || (isMixed(*doc) && tailEnd != common && !split.ends.empty());
  if (!retag && split.standIns.empty() && !hasStandIns(*doc)) {
    cursor.insertText(split.lines);
    return;
  }
  cursor.beginEditBlock();
  if (cursor.hasSelection()) cursor.removeSelectedText();
  clearStandInFormat(cursor);
  cursor.insertText(split.lines);
  const int at = cursor.position() - int(split.lines.size());
  if (retag) {
    std::vector<LineEnd> ends = split.ends;
    if (!keepOwn) std::fill(ends.begin(), ends.end(), common);
    applyInsertedLineEnds(*doc, startBlock, ends, tailEnd);
  }
  markStandIns(*doc, at, split.standIns);
  cursor.endEditBlock();
}

}  // namespace platform
