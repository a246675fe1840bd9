#include "platform/controls/tledit.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/files/textfile.h"
#include "platform/ipc/clipboard.h"
#include "platform/text/textdocument.h"

namespace platform {
namespace {

// A block's user state: what the colouring knows of the line. -1: nothing (new or changed text).
constexpr int kEndsInComment = 1;
constexpr int kStartsInComment = 2;
constexpr int kColoured = 4;

struct Token {
  int start;
  int length;
  int kind;
};

bool isNameStart(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool isNameChar(QChar c) {
  const char16_t u = c.unicode();
  return isNameStart(c) || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == ':' || u == '.';
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

int findCommentEnd(const QChar* s, int n, int from) {
  for (int i = from; i + 2 < n; ++i)
    if (s[i] == QLatin1Char('-') && s[i + 1] == QLatin1Char('-') && s[i + 2] == QLatin1Char('>')) return i;
  return -1;
}

// Splits one line into tokens. `inComment` says whether the line starts inside a comment and, on return,
// whether it ends inside one. With `out` null only the comment state is followed.
void tokenize(const QChar* s, int n, bool& inComment, std::vector<Token>* out) {
  auto push = [out](int start, int length, int kind) {
    if (out && length > 0) out->push_back({start, length, kind});
  };
  int i = 0;
  if (inComment) {
    const int end = findCommentEnd(s, n, 0);
    if (end < 0) {
      push(0, n, TLEdit::tkComment);
      return;
    }
    push(0, end + 3, TLEdit::tkComment);
    i = end + 3;
    inComment = false;
  }
  int textStart = -1;
  auto flushText = [&](int end) {
    if (textStart >= 0) push(textStart, end - textStart, TLEdit::tkText);
    textStart = -1;
  };
  bool inTag = false;
  QChar quote;
  while (i < n) {
    const QChar c = s[i];
    if (inTag) {
      if (!quote.isNull()) {
        if (c == quote) quote = QChar();
        if (textStart < 0) textStart = i;
        ++i;
        continue;
      }
      if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        quote = c;
        if (textStart < 0) textStart = i;
        ++i;
        continue;
      }
      if (c == QLatin1Char('>')) {
        flushText(i);
        push(i, 1, TLEdit::tkTagEnd);
        inTag = false;
        ++i;
        continue;
      }
    }
    if (c == QLatin1Char('<')) {
      if (i + 3 < n && s[i + 1] == QLatin1Char('!') && s[i + 2] == QLatin1Char('-') && s[i + 3] == QLatin1Char('-')) {
        flushText(i);
        inTag = false;
        const int end = findCommentEnd(s, n, i + 4);
        if (end < 0) {
          push(i, n - i, TLEdit::tkComment);
          inComment = true;
          return;
        }
        push(i, end + 3 - i, TLEdit::tkComment);
        i = end + 3;
        continue;
      }
      int k = i + 1;
      if (k < n && (s[k] == QLatin1Char('/') || s[k] == QLatin1Char('!'))) ++k;
      if (k < n && isNameStart(s[k])) {
        int m = k + 1;
        while (m < n && isNameChar(s[m])) ++m;
        flushText(i);
        push(i, m - i, TLEdit::tkMarkup);
        inTag = true;
        quote = QChar();
        i = m;
        continue;
      }
    } else if (c == QLatin1Char('&')) {
      int m = i + 1;
      if (m < n && s[m] == QLatin1Char('#')) ++m;
      const int nameStart = m;
      while (m < n && m - i <= 12 && s[m].isLetterOrNumber()) ++m;
      if (m > nameStart && m < n && s[m] == QLatin1Char(';')) {
        flushText(i);
        push(i, m + 1 - i, TLEdit::tkEntity);
        i = m + 1;
        continue;
      }
    }
    if (textStart < 0) textStart = i;
    ++i;
  }
  flushText(n);
}

// Where `mark` next stands in `text` from `from` on (text.size() when nowhere). Its character at `key`,
// the one least often met in a page, is looked for with the fast search for one character, and the rest
// compared there.
qsizetype findMark(QStringView text, QStringView mark, qsizetype key, qsizetype from) {
  const QChar c = mark[key];
  const qsizetype n = mark.size();
  for (qsizetype at = text.indexOf(c, from + key); at >= 0; at = text.indexOf(c, at + 1)) {
    const qsizetype start = at - key;
    if (start + n > text.size()) break;
    qsizetype k = 0;
    while (k < n && text[start + k] == mark[k]) ++k;
    if (k == n) return start;
  }
  return text.size();
}

// Follows the comment states over lines joined by U+2029, the first starting inside a comment when
// `inComment` says so: `note` gets each line that starts or ends inside one (its number among the lines,
// from 0, and its state), and `inComment` says how the last line ends. Only the lines with a mark that can
// change the state are split into tokens.
void followComments(QStringView lines, bool& inComment, const std::function<void(int line, int state)>& note) {
  const qsizetype n = lines.size();
  const QChar separator = QChar::ParagraphSeparator;
  qsizetype start = 0, nextOpen = -1, nextClose = -1;
  int line = 0;
  for (;;) {
    if (!inComment) {
      // On to the line of the next opening; the lines on the way are outside comments.
      if (nextOpen < start) nextOpen = findMark(lines, u"<!--", 1, start);
      if (nextOpen >= n) return;
      const qsizetype before = lines.lastIndexOf(separator, nextOpen);
      if (before >= start) {
        line += int(std::count(lines.begin() + start, lines.begin() + before + 1, separator));
        start = before + 1;
      }
    }
    qsizetype end = lines.indexOf(separator, start);
    if (end < 0) end = n;
    const bool was = inComment;
    if (was && nextClose < start) nextClose = findMark(lines, u"-->", 0, start);
    if (!was || nextClose + 3 <= end) tokenize(lines.data() + start, int(end - start), inComment, nullptr);
    const int state = (was ? kStartsInComment : 0) | (inComment ? kEndsInComment : 0);
    if (state) note(line, state);
    if (end >= n) return;
    start = end + 1;
    ++line;
  }
}

// Lines, for the control's line and position, are the text's: a long line split into several blocks
// for the screen (text/textdocument.h) is one line.

// The first block of a line (from 1, clamped to the lines there are).
QTextBlock blockOfLine(const TextDocument& doc, int line) {
  if (!doc.hasSplitLines()) return doc.findBlockByNumber(std::clamp(line, 1, doc.blockCount()) - 1);
  QTextBlock b = doc.begin();
  for (int n = 1; n < line && b.next().isValid(); b = b.next())
    if (!continuesInNextBlock(b)) ++n;
  while (b.previous().isValid() && continuesInNextBlock(b.previous())) b = b.previous();
  return b;
}

// The line (from 1) and the position in it of a document position.
std::pair<int, int> lineAndPos(const TextDocument& doc, int position) {
  const QTextBlock at = doc.findBlock(position);
  if (!doc.hasSplitLines()) return {at.blockNumber() + 1, position - at.position()};
  int line = 1;
  int lineStart = 0;
  for (QTextBlock b = doc.begin(); b.isValid() && b != at; b = b.next()) {
    if (continuesInNextBlock(b)) continue;
    ++line;
    lineStart = b.next().position();
  }
  // Positions count the characters of the line's text: the splits before are none of them.
  int splits = 0;
  for (QTextBlock b = at; b.isValid() && b.position() > lineStart; b = b.previous()) ++splits;
  return {line, position - lineStart - splits};
}

// The text of the line that starts with the block.
QString lineText(const QTextBlock& first) {
  QString text = blockText(first);
  for (QTextBlock b = first; continuesInNextBlock(b);) {
    b = b.next();
    text += blockText(b);
  }
  return text;
}

}  // namespace

// Colours one line at a time, when the control asks (TLEdit::colourBlock); it is not bound to the
// document's changes, so a large text is never coloured as a whole. It keeps no block user data (the line
// ends live there) and never changes a block's state (the control keeps it).
class TLEditHighlighter final : public QSyntaxHighlighter {
 public:
  explicit TLEditHighlighter(TLEdit* edit) : QSyntaxHighlighter(&edit->textInSoFar()), edit_(edit) {}
  // The control is going: nothing is coloured any more.
  void detach() { edit_ = nullptr; }

 protected:
  void highlightBlock(const QString& text) override {
    if (!edit_ || !edit_->colouringActive()) return;
    const int state = currentBlockState();
    bool inComment = state >= 0 && (state & kStartsInComment);
    tokens_.clear();
    tokenize(text.constData(), int(text.size()), inComment, &tokens_);
    const QColor fontColor = edit_->FontColor();
    const QColor backColor = edit_->backgroundColor();
    for (const Token& t : tokens_) {
      QColor fg = fontColor;
      QColor bg = backColor;
      edit_->OnControlHighlight(t.kind, text.mid(t.start, t.length), fg, bg);
      if (fg == fontColor && bg == backColor) continue;
      setFormat(t.start, t.length, formatFor(fg, bg, backColor));
    }
  }

 private:
  const QTextCharFormat& formatFor(const QColor& fg, const QColor& bg, const QColor& backColor) {
    const quint64 key = (quint64(fg.rgba()) << 32) | bg.rgba();
    auto it = formats_.find(key);
    if (it == formats_.end()) {
      QTextCharFormat f;
      f.setForeground(fg);
      if (bg != backColor) f.setBackground(bg);
      it = formats_.insert(key, f);
    }
    return *it;
  }

  TLEdit* edit_;
  std::vector<Token> tokens_;
  QHash<quint64, QTextCharFormat> formats_;
};

TLEdit::TLEdit(QWidget* parent) : PlainTextControl(parent) {
  setInsertKeySwitchesMode(true);
  // Always shown, so that the text width does not change when a long text arrives (which would lay out
  // every line again).
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  highlighter_ = new TLEditHighlighter(this);
  // The highlighter colours only the lines the control hands it.
  QObject::disconnect(&textInSoFar(), &QTextDocument::contentsChange, highlighter_, nullptr);
  connect(&textInSoFar(), &QTextDocument::contentsChange, this, &TLEdit::onContentsChange);
  connect(&textInSoFar(), &QTextDocument::contentsChanged, this, [this] {
    if (!colouring_) notifyChange();
  });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!colouring_) notifyChange();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (OnHorzScroll) OnHorzScroll();
  });
  blockCount_ = textInSoFar().blockCount();
  updateTabStops();
}

TLEdit::~TLEdit() {
  // The highlighter belongs to the document and goes with it; it must not call back into this object.
  if (highlighter_) highlighter_->detach();
}

// --- change notification ---

void TLEdit::notifyChange() {
  if (quiet_) {
    pendingChange_ = true;
    return;
  }
  if (OnChange) OnChange();
}

void TLEdit::endQuiet(bool changed) {
  if (--quiet_ > 0) {
    pendingChange_ = pendingChange_ || changed;
    return;
  }
  const bool notify = pendingChange_ || changed;
  pendingChange_ = false;
  if (notify) notifyChange();
}

// --- lazy colouring ---

void TLEdit::onContentsChange(int from, int removed, int added) {
  if (colouring_) return;
  TextDocument* doc = &textInSoFar();
  const int count = doc->blockCount();
  const int delta = count - blockCount_;
  blockCount_ = count;
  if (loading_) {
    statesValidTo_ = 0;
    anyColoured_ = false;
    return;
  }
  if (removed == 0 && added == 0) return;
  QTextBlock first = doc->findBlock(from);
  if (!first.isValid()) first = doc->lastBlock();
  QTextBlock last = doc->findBlock(from + added);
  if (!last.isValid()) last = doc->lastBlock();
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    b.setUserState(-1);
    if (b == last) break;
  }
  const int k = first.blockNumber();
  const int kEnd = last.blockNumber();
  if (statesFromLoad_) {
    if (keepLoadedStates(k, kEnd, delta)) return;
    statesFromLoad_ = false;
    loadedStates_ = std::vector<std::pair<int, int>>();
  }
  if (statesValidTo_ <= k) return;
  // The blocks behind the change moved by delta; they stay right when the changed lines end in the same
  // comment state as before.
  const int validBehind = std::max(k, statesValidTo_ + delta);
  statesValidTo_ = k;
  ensureStates(kEnd);
  const QTextBlock next = last.next();
  if (validBehind > kEnd + 1 && next.isValid()) {
    // A line with no state among the known ones is one the load found no comment mark on.
    const int nextState = std::max(next.userState(), 0);
    const bool endsIn = last.userState() & kEndsInComment;
    if (bool(nextState & kStartsInComment) == endsIn) statesValidTo_ = validBehind;
  }
}

void TLEdit::ensureStates(int last) {
  TextDocument* doc = &textInSoFar();
  last = std::min(last, doc->blockCount() - 1);
  if (last < statesValidTo_) return;
  if (statesFromLoad_) {
    ensureStatesFromLoad(last);
    return;
  }
  QTextBlock b = doc->findBlockByNumber(statesValidTo_);
  bool inComment = false;
  if (statesValidTo_ > 0) {
    const int prev = b.previous().userState();
    inComment = prev >= 0 && (prev & kEndsInComment);
  }
  // A line without "<!--" (or, inside a comment, without "-->") ends as it starts: only the lines with a
  // mark are split into tokens. Over many lines the text is read once, as the document holds it, and
  // each mark found once.
  const bool many = last - statesValidTo_ > 1000;
  const QString raw = many ? doc->toRawText() : QString();
  const QStringView open(u"<!--"), close(u"-->");
  qsizetype nextOpen = -1, nextClose = -1;  // the next marks at or after the line's start (raw.size(): none)
  qsizetype pos = b.isValid() ? b.position() : 0;
  for (int n = statesValidTo_; b.isValid() && n <= last; b = b.next(), ++n) {
    const int start = inComment ? kStartsInComment : 0;
    const qsizetype length = b.length() - 1;
    QString own;
    QStringView text;
    bool marked;
    if (many) {
      text = QStringView(raw).mid(pos, length);
      const auto next = [&](qsizetype& at, QStringView mark, qsizetype key) {
        if (at < pos) at = findMark(raw, mark, key, pos);
        return at + mark.size() <= pos + length;
      };
      marked = inComment ? next(nextClose, close, 0) : next(nextOpen, open, 1);
    } else {
      own = b.text();
      text = own;
      marked = text.contains(inComment ? close : open);
    }
    if (marked) tokenize(text.data(), int(text.size()), inComment, nullptr);
    const int state = start | (inComment ? kEndsInComment : 0);
    const int old = b.userState();
    if (old < 0 || (old & (kStartsInComment | kEndsInComment)) != state) b.setUserState(state);
    pos += length + 1;
  }
  statesValidTo_ = last + 1;
}

// The text as loaded: the lines have no state, which counts as no comment at either end, but for those
// noted while loading.
void TLEdit::ensureStatesFromLoad(int last) {
  TextDocument* doc = &textInSoFar();
  QTextBlock b;
  int at = -1;
  for (; loadedStatesUsed_ < loadedStates_.size() && loadedStates_[loadedStatesUsed_].first <= last;
       ++loadedStatesUsed_) {
    const auto [number, state] = loadedStates_[loadedStatesUsed_];
    if (at < 0 || number - at > 64) {
      b = doc->findBlockByNumber(number);
    } else {
      for (; at < number; ++at) b = b.next();
    }
    at = number;
    if (b.isValid() && (b.userState() < 0 || (b.userState() & (kStartsInComment | kEndsInComment)) != state))
      b.setUserState(state);
  }
  statesValidTo_ = std::max(statesValidTo_, last + 1);
}

// An edit of the lines from `first` to `last` (`delta` lines more than before) while the states are the
// ones noted while loading: the edited lines' states are found and noted in their place, those behind
// the edit move with their lines. False, with nothing noted, when the edited lines end otherwise in or
// out of a comment than the line behind them starts: the lines behind have other states now.
bool TLEdit::keepLoadedStates(int first, int last, int delta) {
  const int oldLast = last - delta;  // the last edited line as it was numbered before the edit
  const auto byLine = [](const std::pair<int, int>& e, int line) { return e.first < line; };
  const auto notedState = [&](int line) {  // of a line outside the edited ones, numbered as before
    const auto it = std::lower_bound(loadedStates_.begin(), loadedStates_.end(), line, byLine);
    return it != loadedStates_.end() && it->first == line ? it->second : 0;
  };
  bool inComment = first > 0 && (notedState(first - 1) & kEndsInComment);
  std::vector<std::pair<int, int>> edited;
  QTextBlock b = textInSoFar().findBlockByNumber(first);
  for (int n = first; n <= last && b.isValid(); ++n, b = b.next()) {
    const int start = inComment ? kStartsInComment : 0;
    const QString text = b.text();
    tokenize(text.constData(), int(text.size()), inComment, nullptr);
    const int state = start | (inComment ? kEndsInComment : 0);
    if (state) edited.emplace_back(n, state);
  }
  const bool nextStartsInComment = b.isValid() && (notedState(oldLast + 1) & kStartsInComment);
  if (b.isValid() && inComment != nextStartsInComment) return false;
  std::vector<std::pair<int, int>> states;
  states.reserve(loadedStates_.size() + edited.size());
  const auto behind = std::lower_bound(loadedStates_.begin(), loadedStates_.end(), oldLast + 1, byLine);
  states.insert(states.end(), loadedStates_.begin(), std::lower_bound(loadedStates_.begin(), behind, first, byLine));
  states.insert(states.end(), edited.begin(), edited.end());
  for (auto it = behind; it != loadedStates_.end(); ++it) states.emplace_back(it->first + delta, it->second);
  loadedStates_ = std::move(states);
  // The lines whose states were set from the notes keep them (they moved with their lines); the edited
  // ones among them get theirs.
  if (statesValidTo_ > first) {
    statesValidTo_ = std::max(last + 1, statesValidTo_ + delta);
    QTextBlock line = textInSoFar().findBlockByNumber(first);
    for (const auto& [number, state] : edited) {
      for (int n = line.blockNumber(); n < number; ++n) line = line.next();
      line.setUserState(state);
    }
  }
  loadedStatesUsed_ = std::size_t(std::lower_bound(loadedStates_.begin(), loadedStates_.end(), statesValidTo_, byLine) -
                                  loadedStates_.begin());
  return true;
}

void TLEdit::colourBlock(const QTextBlock& block) {
  ensureStates(block.blockNumber());
  QTextBlock b = block;
  const int state = b.userState();
  if (state >= 0 && (state & kColoured)) return;
  b.setUserState(std::max(state, 0) | kColoured);
  anyColoured_ = true;
  rehighlight(b);
}

// Colouring changes no text: the document is as modified as it was, and says nothing of it (while a text
// goes in, its undo history is off, and the document would take any edit for a change).
void TLEdit::rehighlight(const QTextBlock& block) {
  TextDocument& doc = textInSoFar();
  const bool modified = doc.isModified();
  ++colouring_;
  {
    const QSignalBlocker quiet(&doc);
    highlighter_->rehighlightBlock(block);
    doc.setModified(modified);
  }
  --colouring_;
}

void TLEdit::dropColouring(bool clearFormats) {
  if (!anyColoured_) return;
  anyColoured_ = false;
  ++colouring_;
  for (QTextBlock b = textInSoFar().begin(); b.isValid(); b = b.next()) {
    const int state = b.userState();
    if (state < 0 || !(state & kColoured)) continue;
    b.setUserState(state & ~kColoured);
    if (clearFormats) rehighlight(b);  // colouring is off: the block loses its formats
  }
  --colouring_;
}

void TLEdit::setHighlight(bool on) {
  highlight_ = on;
  dropColouring(!colouringActive());
  viewport()->update();
}

void TLEdit::recolourAll() {
  dropColouring(!colouringActive());
  viewport()->update();
}

void TLEdit::paintEvent(QPaintEvent* e) {
  if (colouringActive()) {
    const int bottom = viewport()->height();
    const QPointF offset = contentOffset();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
      if (blockBoundingGeometry(b).translated(offset).top() > bottom) break;
      if (b.isVisible()) colourBlock(b);
    }
  } else if (anyColoured_) {
    dropColouring(true);
  }
  QPlainTextEdit::paintEvent(e);
}

// --- selection ---

QTextCursor TLEdit::cursorAt(int line, int pos) const {
  // The place may lie in lines still to go in.
  const TextDocument& doc = lineIsIn(line) ? textInSoFar() : textAllIn();
  QTextBlock b = blockOfLine(doc, line);
  pos = std::max(0, pos);
  while (pos > b.length() - 1 && continuesInNextBlock(b)) {
    pos -= b.length() - 1;
    b = b.next();
  }
  QTextCursor c(b);
  c.setPosition(b.position() + std::min(pos, b.length() - 1));
  return c;
}

void TLEdit::FetchSelection() {
  const QTextCursor c = textCursor();
  std::tie(StartLine, StartPos) = lineAndPos(textInSoFar(), c.anchor());
  std::tie(EndLine, EndPos) = lineAndPos(textInSoFar(), c.position());
}

void TLEdit::ApplySelection() {
  beginQuiet();
  QTextCursor c = cursorAt(StartLine, StartPos);
  c.setPosition(cursorAt(EndLine, EndPos).position(), QTextCursor::KeepAnchor);
  setTextCursor(c);
  endQuiet(true);
}

int TLEdit::SelLength() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return 0;
  return textInSoFar().selLength(c);
}

QString TLEdit::GetSelText() {
  QTextCursor c = textCursor();
  if (!c.hasSelection()) {
    // The rest of the caret's line, which may go on in what is still to go in.
    textThroughLineOf(c.position());
    QTextBlock last = c.block();
    while (continuesInNextBlock(last)) last = last.next();
    c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    setTextCursor(c);
  }
  return textInSoFar().selectedText(c);
}

std::optional<QString> TLEdit::SelTextBlock() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return std::nullopt;
  return textInSoFar().selectedText(c);
}

void TLEdit::ReplaceSelFromBlock(const QString& block) { SetSelText(block); }

void TLEdit::SetSelText(const QString& text) { replaceSelection(text); }

void TLEdit::InsertAt(int line, int pos, const QString& text) {
  beginQuiet();
  setTextCursor(cursorAt(line, pos));
  SetSelText(text);
  endQuiet(true);
}

// --- lines and text ---

int TLEdit::LineCount() const { return wholeText().lineCount(); }

// Whether a line is wholly in while the rest of a text goes in (the last line that is in may go on in
// the next piece).
bool TLEdit::lineIsIn(int line) const { return isLoading() && line >= 1 && line < textInSoFar().lineCount(); }

int TLEdit::LineLength(int line) const {
  const TextDocument& doc = textInSoFar();
  if (isLoading() && !lineIsIn(line)) return int(LineText(line).size());
  if (line < 1 || line > doc.lineCount()) return 0;
  if (!doc.hasSplitLines()) return doc.findBlockByNumber(line - 1).length() - 1;
  return int(LineText(line).size());
}

QString TLEdit::LineText(int line) const {
  const TextDocument& doc = textInSoFar();
  const int in = doc.lineCount();
  if (line < 1 || (line > in && !isLoading())) return {};
  if (line < in || !isLoading()) return lineText(blockOfLine(doc, line));
  // While a text goes in: the last line that is in goes on in the rest, and the lines after it are
  // read from the rest.
  const WholeText whole = wholeText();
  if (line > whole.lineCount()) return {};
  const QString inRest = whole.restLine(line - in);
  return line == in ? lineText(blockOfLine(doc, in)).append(inRest) : inRest;
}

QString TLEdit::Text() const { return wholeText().withLineEnds(); }

// --- files ---

namespace {
bool isNoFileName(const QString& name) { return name.isEmpty() || name == QLatin1String("<<untitled>>"); }
}  // namespace

bool TLEdit::LoadFromFile(const QString& name) {
  lastError_.clear();
  if (isNoFileName(name)) return false;
  TextEncoding encoding = TextEncoding::Windows1252;
  beginQuiet();
  loading_ = true;
  // The lines in comments are noted as the pieces go in, for the first colouring far down.
  std::vector<std::pair<int, int>> states = std::exchange(loadedStates_, {});
  const bool endsInComment = std::exchange(loadEndsInComment_, false);
  const bool loaded =
      loadText(name, &encoding, &lastError_, /*keepFormat=*/false,
               [this](QStringView lines, int at, const std::vector<int>&) { noteLoadedComments(lines, at); });
  loading_ = false;
  if (loaded) {
    loadedStatesUsed_ = 0;
    statesFromLoad_ = true;
    statesValidTo_ = 0;
    afterLoadPiece();
    encoding_ = encoding;
    setTextCursor(QTextCursor(&textInSoFar()));
    textInSoFar().setModified(false);
  } else {
    // The text stays as it was, and what was noted of it.
    loadedStates_ = std::move(states);
    loadEndsInComment_ = endsInComment;
  }
  endQuiet(loaded);
  return loaded;
}

void TLEdit::afterLoadPiece() { blockCount_ = textInSoFar().blockCount(); }

// A piece of the page went in at document position `at`: the comment states of its blocks are noted.
// The piece's first characters went on the block the page ended with (its states are found again from
// its start); where no line is split for the screen, blocks are the piece's lines, read from `lines` at
// once, else block by block.
void TLEdit::noteLoadedComments(QStringView lines, int at) {
  QTextBlock b = textInSoFar().findBlock(at);
  const int first = b.blockNumber();
  while (!loadedStates_.empty() && loadedStates_.back().first >= first) loadedStates_.pop_back();
  // A state already set on the continued block from its old note is set again from the new one.
  loadedStatesUsed_ = std::min(loadedStatesUsed_, loadedStates_.size());
  if (statesValidTo_ > first) {
    b.setUserState(-1);
    statesValidTo_ = first;
  }
  bool inComment = loadEndsInComment_;
  if (!textInSoFar().hasSplitLines()) {
    followComments(lines, inComment, [&](int line, int state) { loadedStates_.emplace_back(first + line, state); });
    loadEndsInComment_ = inComment;
    return;
  }
  for (; b.isValid(); b = b.next()) {
    const bool startsIn = inComment;
    const QString text = b.text();
    tokenize(text.constData(), int(text.size()), inComment, nullptr);
    const int state = (startsIn ? kStartsInComment : 0) | (inComment ? kEndsInComment : 0);
    if (state) loadedStates_.emplace_back(b.blockNumber(), state);
    if (!b.next().isValid()) loadEndsInComment_ = startsIn;
  }
}

bool TLEdit::SaveToFile(const QString& name) {
  lastError_.clear();
  if (isNoFileName(name)) return false;
  SaveTarget target(name);
  return SaveToFile(target);
}

bool TLEdit::SaveToFile(SaveTarget& target) {
  lastError_.clear();
  if (isNoFileName(target.path())) return false;
  const WholeText whole = wholeText();
  QString text;
  if (MacStyleSave || UnixStyleSave) {
    const QString end = MacStyleSave ? QStringLiteral("\r") : QStringLiteral("\n");
    const TextDocument& doc = whole.in();
    text.reserve(doc.characterCount() + doc.blockCount());
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      text += blockText(b);
      if (b.next().isValid() && !continuesInNextBlock(b)) text += end;
    }
    // The rest of a text still going in, its line ends made the same.
    text += withLineEnds(whole.rest(), end);
  } else {
    text = whole.withLineEnds();
  }
  TextEncoding used = encoding_;
  if (!writeTextFile(target, text, encoding_, &lastError_, &used)) return false;
  encoding_ = used;
  return true;
}

bool TLEdit::Modified() const { return textInSoFar().isModified(); }

void TLEdit::setModified(bool modified) { textInSoFar().setModified(modified); }

// --- editing commands ---

void TLEdit::CopyToClipboard() {
  const QTextCursor c = textCursor();
  if (c.hasSelection()) setClipboardText(textInSoFar().selectedText(c));
}

void TLEdit::CutToClipboard() {
  if (isReadOnly() || !textCursor().hasSelection()) return;
  CopyToClipboard();
  clearSelection();
}

void TLEdit::PasteFromClipboard() {
  if (isReadOnly() || !clipboardHasText()) return;
  pasteText(clipboardText());
}

void TLEdit::clearSelection() {
  if (isReadOnly() || !textCursor().hasSelection()) return;
  changeAtCaret([this] {
    QTextCursor c = textCursor();
    c.removeSelectedText();
    setTextCursor(c);
  });
}

void TLEdit::SelectAll() { selectWholeText(); }

void TLEdit::Undo() { undoLastChange(); }

void TLEdit::Redo() { redoLastChange(); }

void TLEdit::runAsOneChange(const std::function<void()>& change) {
  beginQuiet();
  change();
  endQuiet(true);
}

// --- keys and mouse ---

void TLEdit::keyPressEvent(QKeyEvent* e) {
  // A typed character goes to OnKeyPress first, which may suppress it or type another in its place.
  const QString typed = e->text();
  const bool isChar = typed.size() == 1 && typed.at(0).isPrint() &&
                      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (isChar && OnKeyPress && !isReadOnly()) {
    QChar key = typed.at(0);
    OnKeyPress(key);
    if (key.isNull()) {
      e->accept();
      return;
    }
    if (key != typed.at(0)) {
      QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(key), e->isAutoRepeat(), e->count());
      PlainTextControl::keyPressEvent(&replaced);
      return;
    }
  }
  PlainTextControl::keyPressEvent(e);
}

void TLEdit::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    QPlainTextEdit::mouseDoubleClickEvent(e);
    return;
  }
  const QPoint at = e->position().toPoint();
  const QTextCursor hit = cursorForPosition(at);
  const QTextBlock block = hit.block();
  const QString text = block.text();
  // The character under the mouse: the caret position found is the nearest gap between characters.
  int col = hit.positionInBlock();
  if (col > 0 && at.x() < cursorRect(hit).left()) --col;
  if (col >= text.size()) {
    QPlainTextEdit::mouseDoubleClickEvent(e);
    return;
  }
  ensureStates(block.blockNumber());
  const int state = block.userState();
  bool inComment = state >= 0 && (state & kStartsInComment);
  std::vector<Token> tokens;
  tokenize(text.constData(), int(text.size()), inComment, &tokens);
  const auto t = std::find_if(tokens.begin(), tokens.end(),
                              [col](const Token& t) { return t.start <= col && col < t.start + t.length; });
  if (t == tokens.end()) {
    QPlainTextEdit::mouseDoubleClickEvent(e);
    return;
  }
  int start = t->start;
  int end = t->start + t->length;
  if (t->kind == tkText || t->kind == tkComment) {
    if (!isWordChar(text.at(col))) {
      QPlainTextEdit::mouseDoubleClickEvent(e);
      return;
    }
    start = col;
    while (start > t->start && isWordChar(text.at(start - 1))) --start;
    end = col + 1;
    while (end < t->start + t->length && isWordChar(text.at(end))) ++end;
  }
  e->accept();
  QTextCursor c(block);
  c.setPosition(block.position() + start);
  c.setPosition(block.position() + end, QTextCursor::KeepAnchor);
  setTextCursor(c);
  if (OnWordClick)
    OnWordClick(t->kind, text.mid(start, end - start), lineAndPos(textInSoFar(), block.position() + start).second);
}

void TLEdit::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::FontChange) updateTabStops();
}

// --- properties ---

bool TLEdit::WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

void TLEdit::setWordWrap(bool wrap) {
  if (wrap != WordWrap()) setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TLEdit::setTabStopSize(int characters) {
  tabStopSize_ = std::max(1, characters);
  updateTabStops();
}

void TLEdit::updateTabStops() {
  setTabStopDistance(tabStopSize_ * QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')));
}

int TLEdit::FirstVisiblePos() const {
  return horizontalScrollBar()->value() / std::max(1, fontMetrics().averageCharWidth());
}

void TLEdit::setFirstVisiblePos(int column) {
  horizontalScrollBar()->setValue(std::max(0, column) * std::max(1, fontMetrics().averageCharWidth()));
}

int TLEdit::InsertMode() const { return overwriteMode() ? 0 : 1; }

void TLEdit::switchInsertMode() { setInsertMode(InsertMode() ? 0 : 1); }

void TLEdit::setInsertMode(int mode) {
  const bool overwrite = mode == 0;
  if (overwrite == overwriteMode()) return;
  setOverwriteMode(overwrite);
  if (OnChangeMode) OnChangeMode();
}

QColor TLEdit::FontColor() const { return palette().color(QPalette::Text); }

void TLEdit::setFontColor(const QColor& c) { setPaletteColor(QPalette::Text, c); }

QColor TLEdit::backgroundColor() const { return palette().color(QPalette::Base); }

void TLEdit::setBackgroundColor(const QColor& c) { setPaletteColor(QPalette::Base, c); }

// The colours the callback starts from change with it: the lines are coloured again.
void TLEdit::setPaletteColor(QPalette::ColorRole role, const QColor& c) {
  QPalette p = palette();
  p.setColor(role, c);
  setPalette(p);
  recolourAll();
}

}  // namespace platform
