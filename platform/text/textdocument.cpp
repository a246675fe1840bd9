#include "platform/text/textdocument.h"

#include <QAbstractUndoItem>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#include <private/qtextdocument_p.h>
#endif

namespace platform {

// The line-end state of a document, for the functions here that keep it as they change the text.
struct DocumentLines {
  using Lines = TextDocument::Lines;
  static Lines& of(TextDocument& doc) { return doc.lines_; }
};

namespace {

using Lines = DocumentLines::Lines;

// A line whose end differs from the document's has it carried by the paragraph separator that is its line
// end, in the separator's character format (the block character format of the block after it), as a
// split for the screen carries its mark: Qt's own undo and redo bring the separator back with the format
// it had, a deletion of the line end takes it away with the separator, so that the lines it joins end as
// the last of them did, and a line break Qt puts in itself (typed into a plain editor on this document)
// takes the format of the character before it, not the line's end.
constexpr int kOwnLineEnd = QTextFormat::UserProperty + 0x4C45;
// A character the document cannot hold as itself is held as kStandIn (textlines.h) with its own code in
// this character format property.
constexpr int kOriginalChar = QTextFormat::UserProperty + 0x4F43;
// A block break that splits a long line for the screen only, and is no line end of the text, carries this
// character format property on its paragraph separator (the block after it is the line's continuation).
// The mark goes and comes with the separator itself: deleting it joins the two pieces, undo brings it
// back.
constexpr int kSoftBreak = QTextFormat::UserProperty + 0x5342;
// What a document knows of its stand-ins and splits; a document of another class is read mark by mark.
bool mayHoldStandIns(const QTextDocument* doc) {
  const auto* text = qobject_cast<const TextDocument*>(doc);
  return !text || DocumentLines::of(const_cast<TextDocument&>(*text)).standIns;
}
bool mayHoldSplits(const QTextDocument* doc) {
  const auto* text = qobject_cast<const TextDocument*>(doc);
  return !text || text->hasSplitLines();
}

// Whether a block begins where its line was split for the screen.
bool isContinuation(const QTextBlock& b) { return b.isValid() && b.charFormat().hasProperty(kSoftBreak); }

// The line end between a block and the next.
LineEnd blockLineEnd(const TextDocument& doc, const QTextBlock& block) {
  if (doc.hasMixedLineEnds()) {
    const QTextBlock next = block.next();
    const QVariant own = next.isValid() ? next.charFormat().property(kOwnLineEnd) : QVariant();
    if (own.isValid()) return static_cast<LineEnd>(own.toInt());
  }
  return doc.lineEnd();
}

// Gives the break between a block and the next the line end e (no property of its own when it is the
// document's); nothing after the last block.
void setBlockLineEnd(TextDocument& doc, const QTextBlock& block, LineEnd e) {
  const QTextBlock next = block.next();
  if (!next.isValid()) return;
  const QVariant own = next.charFormat().property(kOwnLineEnd);
  const bool common = e == doc.lineEnd();
  if (common ? !own.isValid() : own.isValid() && own.toInt() == static_cast<int>(e)) return;
  QTextCharFormat f = next.charFormat();
  if (common) f.clearProperty(kOwnLineEnd);
  else f.setProperty(kOwnLineEnd, static_cast<int>(e));
  QTextCursor(next).setBlockCharFormat(f);
  if (!common) DocumentLines::of(doc).mixed = true;
}

// The characters the text holds between a block and the next: its line end, none where the line is only
// split for the screen. (`soft`: the document has such splits.)
int breakLength(const TextDocument& doc, const QTextBlock& b, bool soft) {
  if (soft && isContinuation(b.next())) return 0;
  return lineEndLength(blockLineEnd(doc, b));
}
QString breakText(const TextDocument& doc, const QTextBlock& b, bool soft) {
  if (soft && isContinuation(b.next())) return QString();
  return lineEndText(blockLineEnd(doc, b));
}

// Extra characters a uniform document's line end adds to each block break.
int extraPerBreak(const TextDocument& doc) { return lineEndLength(doc.lineEnd()) - 1; }

// Inserts a split text at the cursor (replacing its selection), each piece of a long line in a block of
// its own after a paragraph separator marked as a split for the screen. The text takes `format`, or,
// without one, the cursor's format without marks.
void insertSplit(TextDocument& doc, QTextCursor& c, const SplitText& s, const QTextCharFormat* format) {
  if (s.softBreaks.empty()) {
    if (format) c.insertText(s.lines, *format);
    else c.insertText(s.lines);
    return;
  }
  c.beginEditBlock();
  if (c.hasSelection()) c.removeSelectedText();
  QTextCharFormat text = format ? *format : c.charFormat();
  text.clearProperty(kSoftBreak);
  text.clearProperty(kOriginalChar);
  text.clearProperty(kOwnLineEnd);
  QTextCharFormat split = text;
  split.setProperty(kSoftBreak, true);
  const QTextBlockFormat block = c.blockFormat();
  qsizetype from = 0;
  for (const int at : s.softBreaks) {
    c.insertText(s.lines.mid(from, at - from), text);
    c.insertBlock(block, split);
    from = at;
  }
  c.insertText(s.lines.mid(from), text);
  c.endEditBlock();
  DocumentLines::of(doc).softBreaks = true;
}

// Where a character of split text stands once the text is in the document from `at` on: behind the
// splits for the screen before it.
int placeOf(const SplitText& s, int at, int offset) {
  return at + offset + int(std::upper_bound(s.softBreaks.begin(), s.softBreaks.end(), offset) - s.softBreaks.begin());
}

// Marks the stand-ins of a split text inserted at document position `at`.
void markStandIns(TextDocument& doc, int at, const SplitText& s) {
  if (s.standIns.empty()) return;
  DocumentLines::of(doc).standIns = true;
  for (const auto& [offset, original] : s.standIns) {
    const int place = placeOf(s, at, offset);
    QTextCursor c(&doc);
    c.setPosition(place);
    c.setPosition(place + 1, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setProperty(kOriginalChar, int(original));
    c.mergeCharFormat(f);
  }
}

// Text inserted at the cursor does not take the marks of the character before it: a stand-in's, or a
// split's for the screen (which would make a line break typed there no line end).
bool clearStandInFormat(QTextCursor& c) {
  QTextCharFormat f = c.charFormat();
  if (!f.hasProperty(kOriginalChar) && !f.hasProperty(kSoftBreak) && !f.hasProperty(kOwnLineEnd)) return false;
  f.clearProperty(kOriginalChar);
  f.clearProperty(kSoftBreak);
  f.clearProperty(kOwnLineEnd);
  c.setCharFormat(f);
  return true;
}

// A fragment's text with its stand-ins turned back into the characters they stand for.
QString originalText(const QTextFragment& f) {
  QString t = f.text();
  const QVariant original = f.charFormat().property(kOriginalChar);
  if (original.isValid()) t.replace(QChar(kStandIn), QChar(char16_t(original.toInt())));
  return t;
}

// The text of a block from `from` to `to` (offsets in the block), with its stand-ins turned back.
QString blockTextBetween(const QTextBlock& b, int from, int to) {
  const QString text = b.text();
  if (!mayHoldStandIns(b.document()) || !text.contains(QChar(kStandIn))) return text.mid(from, to - from);
  QString out;
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    const int s = std::max(from, f.position() - b.position());
    const int e = std::min(to, f.position() - b.position() + f.length());
    if (s < e) out += originalText(f).mid(s - (f.position() - b.position()), e - s);
  }
  return out;
}

// Puts back the document's line-end state of a whole-text replacement when it is undone (placed before
// the text change in its edit block, so it runs after the old text is back) or redone (placed after it).
class LineEndsUndo final : public QAbstractUndoItem {
 public:
  LineEndsUndo(TextDocument& doc, Lines state, bool onUndo) : doc_(doc), state_(state), onUndo_(onUndo) {}
  void undo() override {
    if (onUndo_) DocumentLines::of(doc_) = state_;
  }
  void redo() override {
    if (!onUndo_) DocumentLines::of(doc_) = state_;
  }

 private:
  TextDocument& doc_;
  Lines state_;
  bool onUndo_;
};

// Gives the line ends of `ends` to the lines from the one that begins with block `first` on (a line split
// for the screen ends after its last piece).
void applyInsertedLineEnds(TextDocument& doc, int first, const std::vector<LineEnd>& ends) {
  const bool soft = doc.hasSplitLines();
  QTextBlock b = doc.findBlockByNumber(first);
  for (LineEnd e : ends) {
    while (soft && isContinuation(b.next())) b = b.next();
    if (!b.next().isValid()) return;
    setBlockLineEnd(doc, b, e);
    b = b.next();
  }
}

}  // namespace

// Served from the heap (glibc raises its mapping threshold as big blocks are freed), every growth of a
// long document's tables copies them and leaves the old copy in the process, and a freed text of megabytes
// stays in it. Measured on a 10 MB page: a third less peak memory while loading, and faster.
void mapLargeBlocks() {
#ifdef __GLIBC__
  static const bool done = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
  (void)done;
#endif
}

TextDocument::TextDocument(QObject* parent) : QTextDocument(parent) {}

void TextDocument::setLineEnd(LineEnd e) { lines_.common = e; }

void TextDocument::setTypedLineEnd(LineEnd e) {
  if (lineEnd() == e) return;
  std::vector<LineEnd> ends;
  for (QTextBlock b = begin(); b.isValid() && b.next().isValid(); b = b.next()) ends.push_back(blockLineEnd(*this, b));
  const bool undo = isUndoRedoEnabled();
  setUndoRedoEnabled(false);
  setLineEnd(e);
  QTextBlock b = begin();
  for (LineEnd own : ends) {
    setBlockLineEnd(*this, b, own);
    b = b.next();
  }
  setUndoRedoEnabled(undo);
}

namespace {

// After a whole new text went in: the document's line end is the common one, the lines whose end is
// another get their own, and the stand-ins are marked.
void markNewText(TextDocument& doc, const SplitText& split, bool soft) {
  const LineEnd common = commonLineEnd(split.counts);
  DocumentLines::of(doc) = Lines{common, false, false, soft};
  const int* counts = split.counts;
  if ((counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0) > 1) {
    QTextBlock b = doc.begin();
    for (LineEnd e : split.ends) {
      while (soft && isContinuation(b.next())) b = b.next();
      if (!b.next().isValid()) break;
      if (e != common) setBlockLineEnd(doc, b, e);
      b = b.next();
    }
  }
  markStandIns(doc, 0, split);
}

void setSplitText(TextDocument& doc, SplitText split, bool keepUndo, const QTextCharFormat& format) {
  const Lines before = DocumentLines::of(doc);
  const bool formatted = !format.properties().isEmpty();
  const auto markLines = [&] { markNewText(doc, split, !split.softBreaks.empty()); };

  if (!keepUndo) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    if (formatted || !split.softBreaks.empty()) {
      // The new text and its line breaks take the format as they go in: no pass over the text after.
      doc.clear();
      QTextCursor c(&doc);
      c.beginEditBlock();
      if (formatted) c.setBlockCharFormat(format);
      insertSplit(doc, c, split, formatted ? &format : nullptr);
      c.endEditBlock();
    } else {
      doc.setPlainText(split.lines);
    }
    split.lines = QString();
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
  clearStandInFormat(c);
  insertSplit(doc, c, split, formatted ? &format : nullptr);
  split.lines = QString();
  markLines();
  doc.appendUndoItem(new LineEndsUndo(doc, DocumentLines::of(doc), /*onUndo=*/false));
  c.endEditBlock();
}

}  // namespace

void TextDocument::setText(const QString& text, bool keepUndo, const QTextCharFormat& format) {
  setSplitText(*this, splitText(text), keepUndo, format);
}

void TextDocument::setText(QString&& text, bool keepUndo, const QTextCharFormat& format) {
  setSplitText(*this, splitText(std::move(text)), keepUndo, format);
}

void TextDocument::startPieces(LineEnd common, const QTextCharFormat* format) {
  setUndoRedoEnabled(false);
  clear();
  if (format) QTextCursor(this).setBlockCharFormat(*format);
  lines_ = Lines{common, false, false, false};
}

int TextDocument::appendPiece(const SplitText& piece, const QTextCharFormat* format) {
  const int at = characterCount() - 1;
  QTextCursor c(this);
  c.movePosition(QTextCursor::End);
  // The piece's first characters go on the line the document ends with, which may have begun pieces ago.
  QTextBlock line0 = c.block();
  while (isContinuation(line0) && line0.previous().isValid()) line0 = line0.previous();
  const int firstLine = line0.blockNumber();
  // The text takes the format before it without the marks of a character or a line break there.
  QTextCharFormat clean = c.charFormat();
  clean.clearProperty(kOriginalChar);
  clean.clearProperty(kSoftBreak);
  clean.clearProperty(kOwnLineEnd);
  insertSplit(*this, c, piece, format ? format : &clean);
  const LineEnd common = lineEnd();
  if (std::any_of(piece.ends.begin(), piece.ends.end(), [common](LineEnd e) { return e != common; }))
    applyInsertedLineEnds(*this, firstLine, piece.ends);
  markStandIns(*this, at, piece);
  return at;
}

namespace {
// The whole text of a document whose lines all end alike and that holds no stand-in: its characters as
// it holds them, read at once without the splits of long lines for the screen, each line break written
// as the line end in the same buffer (from its end, where a CR LF makes the text longer). Null for a
// document that holds other marks (a frame's), whose lines are read one by one.
QString uniformTextWithLineEnds(const TextDocument& doc) {
  if (!doc.rootFrame()->childFrames().isEmpty()) return {};
  std::vector<int> splits;
  QString text = doc.textWithoutSplits(splits);
  const qsizetype breaks = doc.blockCount() - 1 - qsizetype(splits.size());
  if (text.count(QChar::ParagraphSeparator) != breaks) return {};
  if (breaks == 0) return text;
  const QString end = lineEndText(doc.lineEnd());
  if (end.size() == 1) {
    std::replace(text.begin(), text.end(), QChar(QChar::ParagraphSeparator), end.at(0));
    return text;
  }
  const qsizetype n = text.size();
  text.resize(n + breaks * (end.size() - 1));
  QChar* const data = text.data();
  qsizetype to = text.size();
  for (qsizetype from = n; from > 0;) {
    const qsizetype at = QStringView(data, from).lastIndexOf(QChar::ParagraphSeparator);
    to -= from - (at + 1);
    std::copy_backward(data + at + 1, data + from, data + to + (from - (at + 1)));
    if (at < 0) break;
    to -= end.size();
    std::copy(end.begin(), end.end(), data + to);
    from = at;
  }
  return text;
}
}  // namespace

QString TextDocument::textWithLineEnds() const {
  const bool uniform = !lines_.mixed && !lines_.standIns;
  if (uniform) {
    QString text = uniformTextWithLineEnds(*this);
    if (!text.isNull()) return text;
  }
  QString out;
  out.reserve(characterCount() + blockCount());
  const bool mixed = lines_.mixed;
  const bool soft = lines_.softBreaks;
  const bool standIns = lines_.standIns;
  const QString common = lineEndText(lineEnd());
  for (QTextBlock b = begin(); b.isValid(); b = b.next()) {
    out += standIns ? blockText(b) : b.text();
    if (b.next().isValid()) out += mixed || soft ? breakText(*this, b, soft) : common;
  }
  return out;
}

int TextDocument::lineCount() const {
  if (!lines_.softBreaks) return blockCount();
  int lines = 1;
  for (QTextBlock b = begin(); b.next().isValid(); b = b.next())
    if (!isContinuation(b.next())) ++lines;
  return lines;
}

QString fragmentText(const QTextFragment& fragment) { return originalText(fragment); }

QString blockText(const QTextBlock& block) {
  if (!block.isValid()) return {};
  return blockTextBetween(block, 0, block.length() - 1);
}

QString TextDocument::textBetween(int from, int to) const {
  if (from > to) std::swap(from, to);
  from = std::max(0, from);
  to = std::min(to, characterCount() - 1);
  QString out;
  for (QTextBlock b = findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
    const int start = std::max(from, b.position()) - b.position();
    const int end = std::min(to, b.position() + b.length() - 1) - b.position();
    out += blockTextBetween(b, start, end);
    if (b.position() + b.length() - 1 < to && b.next().isValid()) out += breakText(*this, b, lines_.softBreaks);
  }
  return out;
}

QString TextDocument::charactersBetween(int from, int to) const {
  from = std::max(0, from);
  to = std::min(to, characterCount());
  QString out;
  if (from >= to) return out;
  out.reserve(to - from);
  // The document's storage: its characters in one buffer, and its fragments (runs of that buffer in the
  // document's order), walked from the one that holds `from`, each one's place counted on from there.
  const QTextDocumentPrivate* storage = QTextDocumentPrivate::get(this);
  const QString buffer = storage->buffer();
  auto it = storage->find(from);
  for (int at = it.atEnd() ? to : int(it.position()); !it.atEnd() && at < to; ++it) {
    const QTextFragmentData* fragment = it.value();
    const int size = int(fragment->size_array[0]);
    const int first = std::max(from, at);
    const int last = std::min(to, at + size);
    if (first < last) out += QStringView(buffer).sliced(fragment->stringPosition + (first - at), last - first);
    at += size;
  }
  return out;
}

QString TextDocument::selectedText(const QTextCursor& cursor) const {
  if (!cursor.hasSelection()) return {};
  return textBetween(cursor.selectionStart(), cursor.selectionEnd());
}

int TextDocument::toDocumentPosition(int ext) const {
  const int last = characterCount() - 1;
  if (ext <= 0) return 0;
  const bool soft = lines_.softBreaks;
  if (!lines_.mixed && !soft) {
    const int extra = extraPerBreak(*this);
    if (extra == 0) return std::min(ext, last);
    // The block that holds ext: the last block whose external start is <= ext.
    int lo = 0, hi = blockCount() - 1;
    while (lo < hi) {
      const int mid = (lo + hi + 1) / 2;
      const QTextBlock b = findBlockByNumber(mid);
      if (b.position() + mid * extra <= ext) lo = mid;
      else hi = mid - 1;
    }
    const QTextBlock b = findBlockByNumber(lo);
    const int within = ext - (b.position() + lo * extra);
    return std::min(b.position() + std::min(within, b.length() - 1), last);
  }
  int extStart = 0;
  for (QTextBlock b = begin(); b.isValid(); b = b.next()) {
    const int len = b.length() - 1;
    if (ext < extStart + len || !b.next().isValid()) return std::min(b.position() + (ext - extStart), last);
    // At a line end (or inside a CR LF): the end of the line. At a split for the screen, which is no
    // character: the start of the next block, where the character there stands.
    const int term = breakLength(*this, b, soft);
    if (ext < extStart + len + term) return b.position() + len;
    extStart += len + term;
  }
  return last;
}

std::vector<int> TextDocument::toDocumentPositions(const std::vector<int>& ascending) const {
  std::vector<int> out;
  out.reserve(ascending.size());
  const int last = characterCount() - 1;
  const bool soft = lines_.softBreaks;
  QTextBlock b = begin();
  int extStart = 0;  // the external position of b's start
  for (const int ext : ascending) {
    if (ext <= 0) {
      out.push_back(0);
      continue;
    }
    // As toDocumentPosition, from the block the last position was found in.
    for (;;) {
      const int len = b.length() - 1;
      if (ext < extStart + len || !b.next().isValid()) {
        out.push_back(std::min(b.position() + (ext - extStart), last));
        break;
      }
      const int term = breakLength(*this, b, soft);
      if (ext < extStart + len + term) {
        out.push_back(b.position() + len);
        break;
      }
      extStart += len + term;
      b = b.next();
    }
  }
  return out;
}

int TextDocument::toExternalPosition(int pos) const {
  pos = std::clamp(pos, 0, characterCount() - 1);
  const QTextBlock target = findBlock(pos);
  const bool soft = lines_.softBreaks;
  if (!lines_.mixed && !soft) return pos + target.blockNumber() * extraPerBreak(*this);
  int extra = 0;
  for (QTextBlock b = begin(); b.isValid() && b != target; b = b.next()) extra += breakLength(*this, b, soft) - 1;
  return pos + extra;
}

int TextDocument::externalLength() const { return toExternalPosition(characterCount() - 1); }

int TextDocument::selStart(const QTextCursor& cursor) const { return toExternalPosition(cursor.selectionStart()); }

int TextDocument::selLength(const QTextCursor& cursor) const {
  return toExternalPosition(cursor.selectionEnd()) - toExternalPosition(cursor.selectionStart());
}

void TextDocument::setSelStart(QTextCursor& cursor, int start) const { cursor.setPosition(toDocumentPosition(start)); }

void TextDocument::setSelLength(QTextCursor& cursor, int length) const {
  const int start = selStart(cursor);
  cursor.setPosition(toDocumentPosition(start));
  cursor.setPosition(toDocumentPosition(start + std::max(0, length)), QTextCursor::KeepAnchor);
}

bool continuesInNextBlock(const QTextBlock& block) {
  return block.isValid() && mayHoldSplits(block.document()) && isContinuation(block.next());
}

QString TextDocument::textWithoutSplits(std::vector<int>& splits) const {
  splits.clear();
  QString text = toRawText();
  if (!lines_.softBreaks) return text;
  qsizetype out = 0;
  QChar* data = text.data();
  for (QTextBlock b = begin(); b.isValid(); b = b.next()) {
    const qsizetype from = b.position(), length = b.length() - 1;
    std::copy(data + from, data + from + length, data + out);
    out += length;
    if (!b.next().isValid()) break;
    if (isContinuation(b.next())) splits.push_back(int(out));
    else data[out++] = QChar::ParagraphSeparator;
  }
  text.truncate(out);
  return text;
}

void joinSplitLines(QTextDocument& doc) {
  // A copy (QTextDocument::clone) keeps the marks of the splits: they are read here.
  const bool undo = doc.isUndoRedoEnabled();
  doc.setUndoRedoEnabled(false);
  QTextCursor c(&doc);
  for (QTextBlock b = doc.lastBlock(); b.isValid() && b.previous().isValid();) {
    const QTextBlock before = b.previous();
    if (isContinuation(b)) {
      c.setPosition(b.position() - 1);
      c.deleteChar();
    }
    b = before;
  }
  doc.setUndoRedoEnabled(undo);
  if (auto* text = qobject_cast<TextDocument*>(&doc)) DocumentLines::of(*text).softBreaks = false;
}

bool TextDocument::handleKeyAtSplit(QTextCursor& cursor, const QKeyEvent* e, bool readOnly) const {
  if (!lines_.softBreaks) return false;
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  const QTextBlock block = cursor.block();
  const bool atSplitEnd = cursor.atBlockEnd() && isContinuation(block.next());
  const bool atSplitStart = cursor.atBlockStart() && isContinuation(block);
  if ((e->key() == Qt::Key_Right || e->key() == Qt::Key_Left) && (mods & ~Qt::ShiftModifier) == 0) {
    // One press, one character: the split itself is no step.
    const bool right = e->key() == Qt::Key_Right;
    if (right ? !atSplitEnd : !atSplitStart) return false;
    const auto mode = mods & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    const auto step = right ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter;
    cursor.movePosition(step, mode);  // over the split
    cursor.movePosition(step, mode);  // and the character beyond it
    return true;
  }
  if ((e->key() != Qt::Key_Delete && e->key() != Qt::Key_Backspace) || mods != Qt::NoModifier || readOnly ||
      cursor.hasSelection())
    return false;
  // Backspace and Delete take the character on the other side of the split (or the line end there), and
  // the splits on the way.
  const bool forward = e->key() == Qt::Key_Delete;
  if (forward ? !atSplitEnd : !atSplitStart) return false;
  QTextCursor probe(cursor);
  const int from = cursor.position();
  const auto step = forward ? QTextCursor::NextCharacter : QTextCursor::PreviousCharacter;
  while (forward ? probe.atBlockEnd() && isContinuation(probe.block().next())
                 : probe.atBlockStart() && isContinuation(probe.block()))
    if (!probe.movePosition(step)) return true;
  if (!probe.movePosition(step)) return true;  // nothing but splits up to the end
  cursor.setPosition(from);
  cursor.setPosition(probe.position(), QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  return true;
}

bool clearMarksForTyping(QTextCursor& cursor) { return !cursor.hasSelection() && clearStandInFormat(cursor); }

bool TextDocument::moveToTypeOver(QTextCursor& cursor) const {
  if (!lines_.softBreaks || cursor.hasSelection()) return false;
  bool moved = false;
  while (cursor.atBlockEnd() && isContinuation(cursor.block().next()) && cursor.movePosition(QTextCursor::NextBlock))
    moved = true;
  return moved;
}

bool TextDocument::insertsAsItIs(const QString& text) const {
  if (lines_.standIns) return false;
  for (const QChar c : text)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || needsStandIn(c)) return false;
  return true;
}

QString TextDocument::withDocumentLineEnds(const QString& text) const {
  return lines_.mixed ? text : withLineEnds(text, lineEndText(lineEnd()));
}

namespace {
// Whether the document holds a line end (a split for the screen is none).
bool holdsLineEnd(const TextDocument& doc) {
  if (doc.blockCount() < 2) return false;
  if (!doc.hasSplitLines()) return true;
  for (QTextBlock b = doc.begin(); b.next().isValid(); b = b.next())
    if (!isContinuation(b.next())) return true;
  return false;
}
}  // namespace

QString TextDocument::withCommandLineEnds(const QString& text) const {
  return holdsLineEnd(*this) ? withLineEnds(text, lineEndText(lineEnd())) : text;
}

void TextDocument::insertText(QTextCursor& cursor, const QString& text) {
  TextDocument& doc = *this;
  // A long line goes on from the characters before the cursor in its line.
  LineProgress line;
  line.length = cursor.selectionStart() - findBlock(cursor.selectionStart()).position();
  const SplitText split = splitText(text, line);
  // Whose line ends the new lines get: a document whose lines all end alike gives them its own; one
  // without a line end yet takes the text's, as a new text would; in one of mixed line ends each keeps
  // the end it came with.
  const bool mixed = lines_.mixed;
  const Lines before = lines_;
  const bool takesTextsEnds = !mixed && !split.ends.empty() && !holdsLineEnd(doc);
  const LineEnd common = takesTextsEnds ? commonLineEnd(split.counts) : before.common;
  bool keepOwn = false;
  if (mixed || takesTextsEnds)
    for (LineEnd e : split.ends) keepOwn |= e != common;
  // The line the text goes into keeps the end it has, now behind the last inserted line; the new lines
  // start with the format of the block they break, which in a document of mixed line ends may carry the
  // end of the line before it, and so get their own.
  const int startBlock = findBlock(cursor.selectionStart()).blockNumber();
  const bool retag = keepOwn || (mixed && !split.ends.empty());
  const bool newCommon = common != before.common;
  if (!retag && !newCommon && split.standIns.empty() && split.softBreaks.empty() && !lines_.standIns &&
      !lines_.softBreaks) {
    cursor.insertText(split.lines);
    return;
  }
  cursor.beginEditBlock();
  // The document's line end goes back and forth with the text that gave it (see setSplitText).
  if (newCommon) {
    appendUndoItem(new LineEndsUndo(doc, before, /*onUndo=*/true));
    setLineEnd(common);
  }
  if (cursor.hasSelection()) cursor.removeSelectedText();
  clearStandInFormat(cursor);
  const int at = cursor.position();
  insertSplit(doc, cursor, split, nullptr);
  if (retag) {
    std::vector<LineEnd> ends = split.ends;
    if (!keepOwn) std::fill(ends.begin(), ends.end(), common);
    applyInsertedLineEnds(doc, startBlock, ends);
  }
  markStandIns(doc, at, split);
  if (newCommon) appendUndoItem(new LineEndsUndo(doc, lines_, /*onUndo=*/false));
  cursor.endEditBlock();
}

}  // namespace platform
