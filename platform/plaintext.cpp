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

  const bool undo = doc.isUndoRedoEnabled();
  if (!keepUndo) doc.setUndoRedoEnabled(false);
  if (keepUndo) {
    QTextCursor c(&doc);
    c.select(QTextCursor::Document);
    c.insertText(lines);
  } else {
    doc.setPlainText(lines);
  }
  if (!keepUndo) doc.setUndoRedoEnabled(undo);
  setDocumentLineEnd(doc, common);
  doc.setProperty(kMixedProperty, kinds > 1);
  if (kinds > 1) {
    QTextBlock block = doc.begin();
    for (LineEnd e : ends) {
      if (!block.isValid()) break;
      if (e != common) block.setUserData(new LineEndData(e));
      block = block.next();
    }
  }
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
