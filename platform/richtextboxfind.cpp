// The rich-text control's search: Find and ReplaceAll (richtextbox.h).
#include <QStringMatcher>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/plaintext.h"
#include "platform/richtextbox.h"

namespace platform {
namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

bool hasLineBreak(const QString& s) {
  return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

// A text looked for, case folded or not, its search prepared once for the many places it is looked for
// in. The prepared search folds case one UTF-16 unit at a time: a text with surrogates, whose letters may
// fold as pairs, is looked for as QString::indexOf does it.
class Needle {
 public:
  Needle(const QString& text, Qt::CaseSensitivity cs) : text_(text), cs_(cs), matcher_(text, cs) {
    for (const QChar c : text) prepared_ = prepared_ && (cs == Qt::CaseSensitive || !c.isSurrogate());
  }
  int size() const { return int(text_.size()); }
  int in(const QString& hay, int from) const {
    return int(prepared_ ? matcher_.indexIn(hay, from) : hay.indexOf(text_, from, cs_));
  }

 private:
  QString text_;
  Qt::CaseSensitivity cs_;
  QStringMatcher matcher_;
  bool prepared_ = true;
};

// The position of `needle` in `hay` from `from`, a match wholly before `until`, whole words when asked.
int findIn(const QString& hay, const Needle& needle, int from, int until, bool wholeWord) {
  int at = from;
  while (true) {
    at = needle.in(hay, at);
    if (at < 0 || at + needle.size() > until) return -1;
    const bool startOk = at == 0 || !isWordChar(hay.at(at - 1));
    const int after = at + needle.size();
    const bool endOk = after >= hay.size() || !isWordChar(hay.at(after));
    if (!wholeWord || (startOk && endOk)) return at;
    ++at;
  }
}

// A line of the document as its text has it: its blocks (more than one where it is split for the screen),
// its characters, and where in them each split stands.
struct TextLine {
  QTextBlock first;
  QString text;
  std::vector<int> splits;  // offsets in text: a split before the character there

  bool isValid() const { return first.isValid(); }
  // The document position of a place in the text: before the character there (behind a split that
  // stands there), or, with `end`, right after the character before it (before such a split).
  int documentPosition(int offset, bool end = false) const {
    const auto it = end ? std::lower_bound(splits.begin(), splits.end(), offset)
                        : std::upper_bound(splits.begin(), splits.end(), offset);
    return first.position() + offset + int(it - splits.begin());
  }
  // The place in the text of a document position in the line.
  int offsetOf(int position) const {
    int before = 0;
    for (std::size_t k = 0; k < splits.size(); ++k)
      if (first.position() + splits[k] + int(k) < position) ++before;
    return position - first.position() - before;
  }
};

// The line a block belongs to.
TextLine textLineOf(QTextBlock b) {
  while (b.previous().isValid() && continuesInNextBlock(b.previous())) b = b.previous();
  TextLine line;
  line.first = b;
  line.text = b.text();
  while (continuesInNextBlock(b)) {
    b = b.next();
    line.splits.push_back(int(line.text.size()));
    line.text += b.text();
  }
  return line;
}

// The line after a line (an invalid one after the last).
TextLine nextTextLine(const TextLine& line) {
  QTextBlock b = line.first;
  while (continuesInNextBlock(b)) b = b.next();
  return b.next().isValid() ? textLineOf(b.next()) : TextLine();
}

// The first occurrence of `needle` (no line break in it) between two document positions, line by line:
// its line and its place there; an invalid line when there is none.
std::pair<TextLine, int> findInTextLines(const QTextDocument& doc, const Needle& needle, int from, int until,
                                         bool wholeWord) {
  TextLine line = textLineOf(doc.findBlock(from));
  int offset = line.offsetOf(from);
  while (line.isValid() && line.first.position() <= until) {
    const int end = line.documentPosition(int(line.text.size()));
    const int limit = until < end ? line.offsetOf(until) : int(line.text.size());
    const int at = findIn(line.text, needle, offset, limit, wholeWord);
    if (at >= 0) return {line, at};
    if (until <= end) break;
    line = nextTextLine(line);
    offset = 0;
  }
  return {TextLine(), -1};
}

}  // namespace

int RichTextBox::Find(const QString& text, int start, int end, int options) {
  finishLoading();
  if (text.isEmpty()) return -1;
  const TextDocument& doc = textDocument();
  const int length = doc.externalLength();
  const QTextCursor sel = textCursor();
  int from, until;
  if (start < 0) {
    from = sel.hasSelection() ? doc.toExternalPosition(sel.selectionStart()) : 0;
    until = sel.hasSelection() ? doc.toExternalPosition(sel.selectionEnd()) : length;
  } else {
    from = start;
    until = end < 0 ? length : std::min(end, length);
  }
  if (from > until) return -1;
  const Qt::CaseSensitivity cs = (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const bool wholeWord = options & rtfWholeWord;
  const Needle needle(text, cs);

  int found = -1;  // external position
  int docFound = -1;
  if (hasLineBreak(text)) {
    // A text with line ends can only be found in the whole text.
    found = findIn(Text(), needle, from, until, wholeWord);
    if (found >= 0) docFound = doc.toDocumentPosition(found);
  } else {
    // Line by line from the line of `from`: a search costs what it passes over.
    const auto [line, at] =
        findInTextLines(doc, needle, doc.toDocumentPosition(from), doc.toDocumentPosition(until), wholeWord);
    if (line.isValid()) {
      docFound = line.documentPosition(at);
      found = doc.toExternalPosition(docFound);
    }
  }
  if (found < 0) return -1;
  if (!(options & rtfNoHighlight)) {
    runAsOneChange([&] {
      QTextCursor c(&textDocument());
      c.setPosition(docFound);
      c.setPosition(doc.toDocumentPosition(found + int(text.size())), QTextCursor::KeepAnchor);
      setTextCursor(c);
    });
  }
  return found;
}

long long RichTextBox::ReplaceAll(const QString& text, const QString& replacement, int start, int options,
                                  ResumeAt resume, long long backUps) {
  finishLoading();
  if (text.isEmpty()) return 0;
  TextDocument& doc = textDocument();
  const Qt::CaseSensitivity cs = (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const bool wholeWord = options & rtfWholeWord;
  const Needle needle(text, cs);
  const int end = doc.characterCount() - 1;
  // Ends the one edit of the replacements: the control's caret goes, once, behind the last of them.
  const auto endEdit = [&](QTextCursor& c) {
    const int caretAt = c.position();
    c.endEditBlock();
    QTextCursor caret(&doc);
    caret.setPosition(caretAt);
    setTextCursor(caret);
  };
  // The first search: from `start` to the end, in the selection, or in the whole text.
  const QTextCursor sel = textCursor();
  int firstFrom = 0, firstUntil = end, extFrom = -1;
  if (start >= 0) {
    firstFrom = doc.toDocumentPosition(start);
    extFrom = start;
  } else if (sel.hasSelection()) {
    firstFrom = sel.selectionStart();
    firstUntil = sel.selectionEnd();
  }
  long long count = 0;
  // Where the search goes on after a replacement at `from` of `length` characters that ends at `behind`.
  // No occurrence stands before the replaced one, so one that the replacement completes with the text
  // before it begins at most its length before it.
  const auto nextFrom = [&](int from, int length, int behind) {
    return resume == ResumeAt::BeforeMatch && count <= backUps ? std::max(0, from - length) : behind;
  };

  if (!hasLineBreak(text) && doc.insertsAsItIs(replacement)) {
    // Neither the text nor its replacement holds a line break: every replacement stays in its line. Each
    // line is worked on as a string, one occurrence after another as in the document, and written back
    // as one change in a line of one format, else one change for each replacement.
    std::pair<TextLine, int> found = findInTextLines(doc, needle, firstFrom, firstUntil, wholeWord);
    if (!found.first.isValid()) return 0;
    // Without splits for the screen the later occurrences are looked for in the text as it was, in one
    // search over it rather than line by line: the lines not yet reached are as they were, `shift`
    // characters further on.
    bool oneSearch = !doc.hasSplitLines();
    for (const QChar c : text) oneSearch = oneSearch && !c.isNonCharacter() && c != QChar::ParagraphSeparator;
    const QString original = oneSearch ? doc.toRawText() : QString();
    qsizetype shift = 0;
    const auto findFrom = [&](int from) -> std::pair<TextLine, int> {
      if (!oneSearch) return findInTextLines(doc, needle, from, doc.characterCount() - 1, wholeWord);
      const int at = findIn(original, needle, int(from - shift), int(original.size()), wholeWord);
      if (at < 0) return {TextLine(), -1};
      // Its line is as it was, past every change so far: its text is read from the text as it was.
      const qsizetype start = at == 0 ? 0 : original.lastIndexOf(QChar::ParagraphSeparator, at - 1) + 1;
      qsizetype stop = original.indexOf(QChar::ParagraphSeparator, at);
      if (stop < 0) stop = original.size();
      TextLine line;
      line.first = doc.findBlock(int(start + shift));
      line.text = original.mid(start, stop - start);
      return {line, int(at - start)};
    };
    runAsOneChange([&] {
      // One edit of the document, made with a cursor of its own: the control's caret moves once, at the
      // end, and the text is laid out once.
      QTextCursor c(&doc);
      c.beginEditBlock();
      while (found.first.isValid()) {
        TextLine line = std::move(found.first);
        const QString before = line.text;
        QString after = before;
        std::vector<std::pair<int, int>> replaced;  // offset in the line as it was then, length
        int behind = 0;
        for (int at = found.second; at >= 0;) {
          after.replace(at, text.size(), replacement);
          replaced.emplace_back(at, int(text.size()));
          ++count;
          behind = at + int(replacement.size());
          at = findIn(after, needle, std::max(0, nextFrom(at, int(text.size()), behind)), int(after.size()), wholeWord);
        }
        bool oneFormat = line.splits.empty();
        int format = -1;
        for (auto it = line.first.begin(); !it.atEnd() && oneFormat; ++it) {
          if (format >= 0 && it.fragment().charFormatIndex() != format) oneFormat = false;
          format = it.fragment().charFormatIndex();
        }
        if (oneFormat) {
          const int base = line.first.position();
          int prefix = 0;
          const int shorter = int(std::min(before.size(), after.size()));
          while (prefix < shorter && before.at(prefix) == after.at(prefix)) ++prefix;
          int suffix = 0;
          while (suffix < shorter - prefix && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
            ++suffix;
          c.setPosition(base + prefix);
          c.setPosition(base + int(before.size()) - suffix, QTextCursor::KeepAnchor);
          c.insertText(after.mid(prefix, after.size() - prefix - suffix));
        } else {
          // One replacement at a time; a split for the screen inside an occurrence goes with it.
          const int delta = int(replacement.size() - text.size());
          for (const auto& [offset, length] : replaced) {
            c.setPosition(line.documentPosition(offset));
            c.setPosition(line.documentPosition(offset + length, true), QTextCursor::KeepAnchor);
            c.insertText(replacement);
            std::vector<int> kept;
            for (const int k : line.splits)
              if (k <= offset) kept.push_back(k);
              else if (k >= offset + length) kept.push_back(k + delta);
            line.splits = std::move(kept);
          }
        }
        c.setPosition(line.documentPosition(behind, true));
        shift += after.size() - before.size();
        if (oneSearch) {
          // The line is one block, still the same one after the change.
          const QTextBlock next = line.first.next();
          found = next.isValid() ? findFrom(next.position()) : std::pair<TextLine, int>(TextLine(), -1);
        } else {
          const TextLine next = nextTextLine(textLineOf(c.block()));
          found = next.isValid() ? findFrom(next.first.position()) : std::pair<TextLine, int>(TextLine(), -1);
        }
      }
      endEdit(c);
    });
    return count;
  }

  // A text or a replacement with line breaks: the replacements are made as setSelText makes them.
  struct Match {
    int from = -1, to = -1;  // document positions
    int length = 0;          // in the text, a line end counting with its own length
  };
  const bool acrossLines = hasLineBreak(text);
  const auto search = [&](int from, int until, int extFrom = -1) {
    Match m;
    if (from > until) return m;
    if (!acrossLines) {
      const auto [line, at] = findInTextLines(doc, needle, from, until, wholeWord);
      if (!line.isValid()) return m;
      m.from = line.documentPosition(at);
      m.to = line.documentPosition(at + int(text.size()), true);
      m.length = int(text.size());
      return m;
    }
    // A text with line ends can only be found in the whole text.
    const int at = findIn(Text(), needle, extFrom >= 0 ? extFrom : doc.toExternalPosition(from),
                          doc.toExternalPosition(until), wholeWord);
    if (at < 0) return m;
    m.from = doc.toDocumentPosition(at);
    m.to = doc.toDocumentPosition(at + int(text.size()));
    m.length = int(text.size());
    return m;
  };
  Match m = search(firstFrom, firstUntil, extFrom);
  if (m.from < 0) return 0;
  runAsOneChange([&] {
    QTextCursor c(&doc);
    c.beginEditBlock();
    while (m.from >= 0) {
      c.setPosition(m.from);
      c.setPosition(m.to, QTextCursor::KeepAnchor);
      doc.insertText(c, replacement);
      ++count;
      m = search(nextFrom(m.from, m.length, c.position()), doc.characterCount() - 1);
    }
    endEdit(c);
  });
  return count;
}

}  // namespace platform
