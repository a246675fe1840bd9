// The rich-text control's search: Find and ReplaceAll (richtextbox.h).
#include <QStringMatcher>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controls/richtextbox.h"
#include "platform/controls/textsearch.h"
#include "platform/text/textdocument.h"

namespace platform {
namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

bool hasLineBreak(const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }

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

// The replacements of one ReplaceAll, one after another: the text looked for, its replacement, where each
// next search starts, and how many were made.
class Replacing {
 public:
  using ResumeAt = RichTextBox::ResumeAt;

  Replacing(TextDocument& doc, const QString& text, const QString& replacement, int options, ResumeAt resume,
            long long backUps)
      : doc_(doc),
        text_(text),
        replacement_(replacement),
        needle_(text, (options & RichTextBox::rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive),
        wholeWord_(options & RichTextBox::rtfWholeWord),
        resume_(resume),
        backUps_(backUps) {}

  long long count() const { return count_; }
  // Whether every replacement stays in its line: neither the text nor its replacement holds a line break.
  bool stayInLines() const { return !hasLineBreak(text_) && doc_.insertsAsItIs(replacement_); }

  // --- replacements that stay in their lines ---
  // The first occurrence between two document positions: its line and its place there.
  std::pair<TextLine, int> firstInLines(int from, int until) const {
    return findInTextLines(doc_, needle_, from, until, wholeWord_);
  }
  // Replaces the occurrences from the one found on, line after line, with the cursor `c` (in an edit
  // block): each line is worked on as a string, one occurrence after another as in the document, and
  // written back. The cursor ends behind the last replacement.
  void inLines(QTextCursor& c, std::pair<TextLine, int> found) {
    LaterLines later(*this);
    while (found.first.isValid()) {
      TextLine line = std::move(found.first);
      const QString before = line.text;
      std::vector<std::pair<int, int>> replaced;  // offset in the line as it was then, length
      int behind = 0;
      const QString after = replacedLine(before, found.second, replaced, behind);
      writeLine(c, line, before, after, replaced);
      c.setPosition(line.documentPosition(behind, true));
      later.lineChanged(after.size() - before.size());
      found = later.after(line, c);
    }
  }

  // --- replacements with line breaks ---
  // An occurrence as document positions, and its length in the text (a line end counting with its own).
  struct Match {
    int from = -1, to = -1;
    int length = 0;
  };
  // The first occurrence between two document positions (from external position `extFrom` where it is
  // given); `wholeText` gives the text with its line ends, where the text looked for has line breaks.
  Match search(int from, int until, const std::function<QString()>& wholeText, int extFrom = -1) const {
    Match m;
    if (from > until) return m;
    if (!hasLineBreak(text_)) {
      const auto [line, at] = firstInLines(from, until);
      if (!line.isValid()) return m;
      m.from = line.documentPosition(at);
      m.to = line.documentPosition(at + int(text_.size()), true);
      m.length = int(text_.size());
      return m;
    }
    // A text with line ends can only be found in the whole text.
    const int at = findIn(wholeText(), needle_, extFrom >= 0 ? extFrom : doc_.toExternalPosition(from),
                          doc_.toExternalPosition(until), wholeWord_);
    if (at < 0) return m;
    m.from = doc_.toDocumentPosition(at);
    m.to = doc_.toDocumentPosition(at + int(text_.size()));
    m.length = int(text_.size());
    return m;
  }
  // Replaces the occurrences from the one found on as setSelText makes each, with the cursor `c` (in an
  // edit block), which ends behind the last.
  void acrossLines(QTextCursor& c, Match m, const std::function<QString()>& wholeText) {
    while (m.from >= 0) {
      c.setPosition(m.from);
      c.setPosition(m.to, QTextCursor::KeepAnchor);
      doc_.insertText(c, replacement_);
      ++count_;
      m = search(nextFrom(m.from, m.length, c.position()), doc_.characterCount() - 1, wholeText);
    }
  }

 private:
  // The occurrences after a changed line. Without splits for the screen they are looked for in the text
  // as it was, in one search over it rather than line by line: the lines not yet reached are as they were,
  // `shift` characters further on.
  class LaterLines {
   public:
    explicit LaterLines(const Replacing& all) : all_(all) {
      oneSearch_ = !all.doc_.hasSplitLines();
      for (const QChar c : all.text_) oneSearch_ = oneSearch_ && !c.isNonCharacter() && c != QChar::ParagraphSeparator;
      if (oneSearch_) original_ = all.doc_.toRawText();
    }
    // A line's text grew (or shrank) by `delta` characters.
    void lineChanged(qsizetype delta) { shift_ += delta; }
    // The first occurrence after `line`, whose replacements put the cursor `c` behind the last of them.
    std::pair<TextLine, int> after(const TextLine& line, const QTextCursor& c) const {
      if (oneSearch_) {
        // The line is one block, still the same one after the change.
        const QTextBlock next = line.first.next();
        return next.isValid() ? from(next.position()) : std::pair<TextLine, int>(TextLine(), -1);
      }
      const TextLine next = nextTextLine(textLineOf(c.block()));
      return next.isValid() ? from(next.first.position()) : std::pair<TextLine, int>(TextLine(), -1);
    }

   private:
    std::pair<TextLine, int> from(int position) const {
      const TextDocument& doc = all_.doc_;
      if (!oneSearch_) return findInTextLines(doc, all_.needle_, position, doc.characterCount() - 1, all_.wholeWord_);
      const int at = findIn(original_, all_.needle_, int(position - shift_), int(original_.size()), all_.wholeWord_);
      if (at < 0) return {TextLine(), -1};
      // Its line is as it was, past every change so far: its text is read from the text as it was.
      const qsizetype start = at == 0 ? 0 : original_.lastIndexOf(QChar::ParagraphSeparator, at - 1) + 1;
      qsizetype stop = original_.indexOf(QChar::ParagraphSeparator, at);
      if (stop < 0) stop = original_.size();
      TextLine line;
      line.first = doc.findBlock(int(start + shift_));
      line.text = original_.mid(start, stop - start);
      return {line, int(at - start)};
    }

    const Replacing& all_;
    bool oneSearch_ = false;
    QString original_;
    qsizetype shift_ = 0;
  };

  // Where the search goes on after a replacement at `from` of `length` characters that ends at `behind`.
  // No occurrence stands before the replaced one, so one that the replacement completes with the text
  // before it begins at most its length before it.
  int nextFrom(int from, int length, int behind) const {
    return resume_ == ResumeAt::BeforeMatch && count_ <= backUps_ ? std::max(0, from - length) : behind;
  }

  // A line's text with its occurrences replaced from the one at `at` on; `replaced` gets each (its offset
  // in the line as it was then, and its length), `behind` where the last replacement ends.
  QString replacedLine(const QString& before, int at, std::vector<std::pair<int, int>>& replaced, int& behind) {
    QString after = before;
    while (at >= 0) {
      after.replace(at, text_.size(), replacement_);
      replaced.emplace_back(at, int(text_.size()));
      ++count_;
      behind = at + int(replacement_.size());
      at = findIn(after, needle_, std::max(0, nextFrom(at, int(text_.size()), behind)), int(after.size()), wholeWord_);
    }
    return after;
  }

  // Writes a line's new text back: as one change where the line is one block of one format (only what
  // differs between before and after), else one change for each replacement, a split for the screen inside
  // an occurrence going with it.
  void writeLine(QTextCursor& c, TextLine& line, const QString& before, const QString& after,
                 const std::vector<std::pair<int, int>>& replaced) const {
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
      return;
    }
    const int delta = int(replacement_.size() - text_.size());
    for (const auto& [offset, length] : replaced) {
      c.setPosition(line.documentPosition(offset));
      c.setPosition(line.documentPosition(offset + length, true), QTextCursor::KeepAnchor);
      c.insertText(replacement_);
      std::vector<int> kept;
      for (const int k : line.splits)
        if (k <= offset) kept.push_back(k);
        else if (k >= offset + length) kept.push_back(k + delta);
      line.splits = std::move(kept);
    }
  }

  TextDocument& doc_;
  QString text_;
  QString replacement_;
  Needle needle_;
  bool wholeWord_;
  ResumeAt resume_;
  long long backUps_;
  long long count_ = 0;
};

}  // namespace

int RichTextBox::Find(const QString& text, int start, int end, int options) {
  if (text.isEmpty()) return -1;
  const WholeText whole = wholeText();
  const TextDocument& doc = whole.in();
  const QTextCursor sel = textCursor();
  // The end of the text needs no counting: a match ends by it anyway.
  constexpr int kTextEnd = std::numeric_limits<int>::max() / 2;
  int from, until;
  if (start < 0) {
    from = sel.hasSelection() ? doc.toExternalPosition(sel.selectionStart()) : 0;
    until = sel.hasSelection() ? doc.toExternalPosition(sel.selectionEnd()) : kTextEnd;
  } else {
    from = start;
    until = end < 0 ? kTextEnd : end;
  }
  if (from > until) return -1;
  // From the line of `from` on, as far as a match is found: the lines that are in, then the rest as the
  // control holds it while it goes in.
  const std::optional<WholeText::Found> found = whole.find(searchFor(text, options), from, true, until);
  if (!found) return -1;
  if (!(options & rtfNoHighlight)) {
    // A match in the rest is selected once the rest is in.
    const int place = found->place;
    TextDocument& in = found->to >= 0 ? textInSoFar() : textThrough(place + int(text.size()));
    const int docFrom = found->from >= 0 ? found->from : in.toDocumentPosition(place);
    const int docTo = found->to >= 0 ? found->to : in.toDocumentPosition(place + int(text.size()));
    runAsOneChange([&] {
      QTextCursor c(&in);
      c.setPosition(docFrom);
      c.setPosition(docTo, QTextCursor::KeepAnchor);
      setTextCursor(c);
    });
  }
  return found->place;
}

int RichTextBox::search(const TextSearch& what, int from, bool down) const {
  const std::optional<WholeText::Found> found = wholeText().find(what, from, down);
  return found ? found->place : -1;
}

TextSearch RichTextBox::searchFor(const QString& text, int options) {
  return TextSearch(text, (options & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive,
                    (options & rtfWholeWord) ? TextSearch::Words::LettersDigitsAndUnderscore : TextSearch::Words::Any);
}

long long RichTextBox::ReplaceAll(const QString& text, const QString& replacement, int start, int options,
                                  ResumeAt resume, long long backUps) {
  if (text.isEmpty()) return 0;
  TextDocument& doc = textAllIn();
  Replacing all(doc, text, replacement, options, resume, backUps);
  // The first search: from `start` to the end, in the selection, or in the whole text.
  const QTextCursor sel = textCursor();
  int from = 0, until = doc.characterCount() - 1, extFrom = -1;
  if (start >= 0) {
    from = doc.toDocumentPosition(start);
    extFrom = start;
  } else if (sel.hasSelection()) {
    from = sel.selectionStart();
    until = sel.selectionEnd();
  }
  // One edit of the document, made with a cursor of its own: the control's caret moves once, behind the
  // last replacement, and the text is laid out once.
  const auto replaceAll = [&](const std::function<void(QTextCursor&)>& replace) {
    runAsOneChange([&] {
      QTextCursor c(&doc);
      c.beginEditBlock();
      replace(c);
      const int caretAt = c.position();
      c.endEditBlock();
      QTextCursor caret(&doc);
      caret.setPosition(caretAt);
      setTextCursor(caret);
    });
  };
  if (all.stayInLines()) {
    const std::pair<TextLine, int> found = all.firstInLines(from, until);
    if (!found.first.isValid()) return 0;
    replaceAll([&](QTextCursor& c) { all.inLines(c, found); });
    return all.count();
  }
  const auto wholeText = [this] { return Text(); };
  const Replacing::Match first = all.search(from, until, wholeText, extFrom);
  if (first.from < 0) return 0;
  replaceAll([&](QTextCursor& c) { all.acrossLines(c, first, wholeText); });
  return all.count();
}

}  // namespace platform
