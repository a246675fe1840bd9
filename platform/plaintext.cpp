#include "platform/plaintext.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>

namespace platform {
namespace {

const char* const kLineEndProperty = "platformLineEnd";
const char* const kMixedProperty = "platformMixedLineEnds";

// A line end of its own, on the lines of a document whose line ends are mixed.
class LineEndData final : public QTextBlockUserData {
 public:
  explicit LineEndData(LineEnd e) : end(e) {}
  LineEnd end;
};

bool isMixed(const QTextDocument& doc) { return doc.property(kMixedProperty).toBool(); }

LineEnd blockLineEnd(const QTextDocument& doc, const QTextBlock& block) {
  if (isMixed(doc))
    if (auto* data = dynamic_cast<LineEndData*>(block.userData())) return data->end;
  return documentLineEnd(doc);
}

int lineEndLength(LineEnd e) { return e == LineEnd::CRLF ? 2 : 1; }

// Extra characters a uniform document's line end adds to each block break.
int extraPerBreak(const QTextDocument& doc) { return lineEndLength(documentLineEnd(doc)) - 1; }

// The line ends of a whole document: the common one, and each line's own when they are mixed.
struct LineEndState {
  LineEnd common = LineEnd::CRLF;
  bool mixed = false;
  std::vector<LineEnd> ends;  // one per line break, only when mixed
};

LineEndState captureLineEnds(const QTextDocument& doc) {
  LineEndState s;
  s.common = documentLineEnd(doc);
  s.mixed = isMixed(doc);
  if (s.mixed)
    for (QTextBlock b = doc.begin(); b.isValid() && b.next().isValid(); b = b.next()) s.ends.push_back(blockLineEnd(doc, b));
  return s;
}

void applyLineEnds(QTextDocument& doc, const LineEndState& s) {
  setDocumentLineEnd(doc, s.common);
  doc.setProperty(kMixedProperty, s.mixed);
  if (!s.mixed) return;
  QTextBlock block = doc.begin();
  for (LineEnd e : s.ends) {
    if (!block.isValid()) break;
    block.setUserData(e != s.common ? new LineEndData(e) : nullptr);
    block = block.next();
  }
}

// Puts back the line ends of a whole-text replacement when it is undone (placed before the text change
// in its edit block, so it runs after the old text is back) or redone (placed after it).
class LineEndsUndo final : public QAbstractUndoItem {
 public:
  LineEndsUndo(QTextDocument& doc, LineEndState state, bool onUndo) : doc_(doc), state_(std::move(state)), onUndo_(onUndo) {}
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

void setTextKeepingLineEnds(QTextDocument& doc, const QString& text, bool keepUndo) {
  std::vector<LineEnd> ends;
  // Written straight into a buffer of the text's size: documents run to megabytes.
  QString lines(text.size(), Qt::Uninitialized);
  QChar* out = lines.data();
  const QChar* in = text.constData();
  qsizetype written = 0;
  int counts[3] = {0, 0, 0};
  const int n = text.size();
  for (int i = 0; i < n; ++i) {
    const QChar c = in[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < n && in[i + 1] == QLatin1Char('\n')) {
        ++i;
        ends.push_back(LineEnd::CRLF);
      } else {
        ends.push_back(LineEnd::CR);
      }
    } else if (c == QLatin1Char('\n')) {
      ends.push_back(LineEnd::LF);
    } else {
      out[written++] = c;
      continue;
    }
    ++counts[static_cast<int>(ends.back())];
    out[written++] = QChar::ParagraphSeparator;
  }
  lines.truncate(written);
  LineEnd common = LineEnd::CRLF;
  if (counts[1] > counts[0] && counts[1] >= counts[2]) common = LineEnd::LF;
  else if (counts[2] > counts[0] && counts[2] > counts[1]) common = LineEnd::CR;
  const int kinds = (counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0);

  const LineEndState before = captureLineEnds(doc);
  LineEndState after;
  after.common = common;
  after.mixed = kinds > 1;
  if (after.mixed) after.ends = std::move(ends);

  if (!keepUndo) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.setPlainText(lines);
    doc.setUndoRedoEnabled(undo);
    applyLineEnds(doc, after);
    return;
  }
  // One step of the undo history: the text and its line ends go back and forth together.
  QTextCursor c(&doc);
  c.beginEditBlock();
  doc.appendUndoItem(new LineEndsUndo(doc, before, /*onUndo=*/true));
  c.select(QTextCursor::Document);
  c.insertText(lines);
  applyLineEnds(doc, after);
  doc.appendUndoItem(new LineEndsUndo(doc, after, /*onUndo=*/false));
  c.endEditBlock();
}

QString textWithLineEnds(const QTextDocument& doc) {
  QString out;
  out.reserve(doc.characterCount() + doc.blockCount());
  const bool mixed = isMixed(doc);
  const QString common = lineEndText(documentLineEnd(doc));
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    out += b.text();
    if (b.next().isValid()) out += mixed ? lineEndText(blockLineEnd(doc, b)) : common;
  }
  return out;
}

QString textBetween(const QTextDocument& doc, int from, int to) {
  if (from > to) std::swap(from, to);
  from = std::max(0, from);
  to = std::min(to, doc.characterCount() - 1);
  QString out;
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
    const int start = std::max(from, b.position()) - b.position();
    const int end = std::min(to, b.position() + b.length() - 1) - b.position();
    out += b.text().mid(start, end - start);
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
  // Each line end of the text as given, so that a CR LF document keeps exactly the inserted text;
  // a document of another uniform line end gives the new lines its own.
  std::vector<LineEnd> ends;
  QString lines;
  lines.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
      ++i;
      ends.push_back(LineEnd::CRLF);
    } else if (c == QLatin1Char('\r')) {
      ends.push_back(LineEnd::CR);
    } else if (c == QLatin1Char('\n')) {
      ends.push_back(LineEnd::LF);
    } else {
      lines += c;
      continue;
    }
    lines += QChar::ParagraphSeparator;
  }
  const LineEnd common = documentLineEnd(*doc);
  bool keepOwn = false;
  if (common == LineEnd::CRLF)
    for (LineEnd e : ends) keepOwn |= e != LineEnd::CRLF;
  if (!keepOwn) {
    cursor.insertText(lines);
    return;
  }
  // The inserted lines end differently from the document: mark their blocks.
  doc->setProperty(kMixedProperty, true);
  const int startBlock = doc->findBlock(cursor.selectionStart()).blockNumber();
  // The line end of the line the text goes into moves to the last inserted line.
  const QTextBlock first = doc->findBlockByNumber(startBlock);
  auto* own = dynamic_cast<LineEndData*>(first.userData());
  const LineEnd tailEnd = own ? own->end : common;
  cursor.insertText(lines);
  QTextBlock b = doc->findBlockByNumber(startBlock);
  for (LineEnd e : ends) {
    if (!b.isValid()) break;
    b.setUserData(e != common ? new LineEndData(e) : nullptr);
    b = b.next();
  }
  if (b.isValid()) b.setUserData(tailEnd != common ? new LineEndData(tailEnd) : nullptr);
}

}  // namespace platform
