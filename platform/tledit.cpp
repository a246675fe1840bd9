#include "platform/tledit.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/plaintext.h"
#include "platform/printer.h"
#include "platform/prompts.h"

namespace platform {
namespace {

// A block's user state: what the colouring knows of the line. -1: nothing (new or changed text).
constexpr int kEndsInComment = 1;
constexpr int kStartsInComment = 2;
constexpr int kColoured = 4;

// Lines from which a text counts as long: laying it out again is felt.
constexpr int kLongText = 20000;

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
// for the screen (plaintext.h) is one line.

int lineCount(const QTextDocument& doc) {
  if (!hasSplitLines(doc)) return doc.blockCount();
  int lines = 1;
  for (QTextBlock b = doc.begin(); b.next().isValid(); b = b.next())
    if (!continuesInNextBlock(b)) ++lines;
  return lines;
}

// The first block of a line (from 1, clamped to the lines there are).
QTextBlock blockOfLine(const QTextDocument& doc, int line) {
  if (!hasSplitLines(doc)) return doc.findBlockByNumber(std::clamp(line, 1, doc.blockCount()) - 1);
  QTextBlock b = doc.begin();
  for (int n = 1; n < line && b.next().isValid(); b = b.next())
    if (!continuesInNextBlock(b)) ++n;
  while (b.previous().isValid() && continuesInNextBlock(b.previous())) b = b.previous();
  return b;
}

// The line (from 1) and the position in it of a document position.
std::pair<int, int> lineAndPos(const QTextDocument& doc, int position) {
  const QTextBlock at = doc.findBlock(position);
  if (!hasSplitLines(doc)) return {at.blockNumber() + 1, position - at.position()};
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
  explicit TLEditHighlighter(TLEdit* edit) : QSyntaxHighlighter(edit->document()), edit_(edit) {}
  TLEdit* edit_;

 protected:
  void highlightBlock(const QString& text) override {
    if (!edit_ || !edit_->colouringActive()) return;
    const int state = currentBlockState();
    bool inComment = state >= 0 && (state & kStartsInComment);
    tokens_.clear();
    tokenize(text.constData(), int(text.size()), inComment, &tokens_);
    const QColor fontColor = edit_->FontColor();
    const QColor backColor = edit_->BackgroundColor();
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

  std::vector<Token> tokens_;
  QHash<quint64, QTextCharFormat> formats_;
};

TLEdit::TLEdit(QWidget* parent) : QPlainTextEdit(parent) {
  mapLargeBlocks();  // plaintext.h
  setTabChangesFocus(false);
  // Always shown, so that the text width does not change when a long text arrives (which would lay out
  // every line again).
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  highlighter_ = new TLEditHighlighter(this);
  // The highlighter colours only the lines the control hands it.
  QObject::disconnect(document(), &QTextDocument::contentsChange, highlighter_, nullptr);
  connect(document(), &QTextDocument::contentsChange, this, &TLEdit::onContentsChange);
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    if (!colouring_) notifyChange();
  });
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!colouring_) notifyChange();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (OnHorzScroll) OnHorzScroll();
  });
  relayoutTimer_.setSingleShot(true);
  relayoutTimer_.setInterval(200);
  connect(&relayoutTimer_, &QTimer::timeout, this, &TLEdit::relayoutForWidth);
  blockCount_ = document()->blockCount();
  updateTabStops();
}

TLEdit::~TLEdit() {
  // The highlighter belongs to the document and goes with it; it must not call back into this object.
  if (highlighter_) highlighter_->edit_ = nullptr;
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
  QTextDocument* doc = document();
  const int count = doc->blockCount();
  const int delta = count - blockCount_;
  blockCount_ = count;
  if (loading_) {
    statesValidTo_ = 0;
    anyColoured_ = false;
    return;
  }
  if (removed == 0 && added == 0) return;
  if (statesFromLoad_) {
    statesFromLoad_ = false;
    loadedStates_ = std::vector<std::pair<int, int>>();
  }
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
  if (statesValidTo_ <= k) return;
  // The blocks behind the change moved by delta; they stay right when the changed lines end in the same
  // comment state as before.
  const int validBehind = std::max(k, statesValidTo_ + delta);
  statesValidTo_ = k;
  ensureStates(kEnd);
  const QTextBlock next = last.next();
  if (validBehind > kEnd + 1 && next.isValid()) {
    const int nextState = next.userState();
    const bool endsIn = last.userState() & kEndsInComment;
    if (nextState >= 0 && bool(nextState & kStartsInComment) == endsIn) statesValidTo_ = validBehind;
  }
}

void TLEdit::ensureStates(int last) {
  QTextDocument* doc = document();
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
  QTextDocument* doc = document();
  QTextBlock b;
  int at = -1;
  for (; loadedStatesUsed_ < loadedStates_.size() && loadedStates_[loadedStatesUsed_].first <= last; ++loadedStatesUsed_) {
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

void TLEdit::colourBlock(const QTextBlock& block) {
  ensureStates(block.blockNumber());
  QTextBlock b = block;
  const int state = b.userState();
  if (state >= 0 && (state & kColoured)) return;
  b.setUserState(std::max(state, 0) | kColoured);
  anyColoured_ = true;
  ++colouring_;
  highlighter_->rehighlightBlock(b);
  --colouring_;
}

void TLEdit::dropColouring(bool clearFormats) {
  if (!anyColoured_) return;
  anyColoured_ = false;
  ++colouring_;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    const int state = b.userState();
    if (state < 0 || !(state & kColoured)) continue;
    b.setUserState(state & ~kColoured);
    if (clearFormats) highlighter_->rehighlightBlock(b);  // colouring is off: the block loses its formats
  }
  --colouring_;
}

void TLEdit::setHighlight(bool on) {
  highlight_ = on;
  dropColouring(!colouringActive());
  viewport()->update();
}

void TLEdit::Rehighlight() {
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

void TLEdit::resizeEvent(QResizeEvent* e) {
  // A new width makes the base class lay out every line again (and give each a layout object). Without
  // word wrap the width plays no part in the layout, so the old width is passed on. With word wrap a long
  // text gets its new width once the resizing has stopped.
  const bool widthChanged = e->oldSize().isValid() && e->oldSize().width() != e->size().width();
  if (widthChanged && (!WordWrap() || document()->blockCount() > kLongText)) {
    QResizeEvent sameWidth(e->size(), QSize(e->size().width(), e->oldSize().height()));
    QPlainTextEdit::resizeEvent(&sameWidth);
    if (WordWrap()) relayoutTimer_.start();
    return;
  }
  QPlainTextEdit::resizeEvent(e);
}

void TLEdit::relayoutForWidth() {
  if (!WordWrap()) return;
  QResizeEvent newWidth(size(), QSize(0, size().height()));
  QPlainTextEdit::resizeEvent(&newWidth);
}

// --- selection ---

QTextCursor TLEdit::cursorAt(int line, int pos) const {
  QTextBlock b = blockOfLine(*document(), line);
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
  std::tie(StartLine, StartPos) = lineAndPos(*document(), c.anchor());
  std::tie(EndLine, EndPos) = lineAndPos(*document(), c.position());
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
  return toExternalPosition(*document(), c.selectionEnd()) - toExternalPosition(*document(), c.selectionStart());
}

QString TLEdit::GetSelText() {
  QTextCursor c = textCursor();
  if (!c.hasSelection()) {
    QTextBlock last = c.block();
    while (continuesInNextBlock(last)) last = last.next();
    c.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    setTextCursor(c);
  }
  return selectedTextWithLineEnds(c);
}

std::optional<QString> TLEdit::SelTextBlock() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return std::nullopt;
  return selectedTextWithLineEnds(c);
}

void TLEdit::ReplaceSelFromBlock(const QString& block) { SetSelText(block); }

void TLEdit::SetSelText(const QString& text) {
  beginQuiet();
  QTextCursor c = textCursor();
  insertTextKeepingLineEnds(c, text);
  setTextCursor(c);
  endQuiet(true);
}

void TLEdit::InsertAt(int line, int pos, const QString& text) {
  beginQuiet();
  setTextCursor(cursorAt(line, pos));
  SetSelText(text);
  endQuiet(true);
}

// --- lines and text ---

int TLEdit::LineCount() const { return lineCount(*document()); }

int TLEdit::LineLength(int line) const {
  if (line < 1 || line > LineCount()) return 0;
  if (!hasSplitLines(*document())) return document()->findBlockByNumber(line - 1).length() - 1;
  return int(LineText(line).size());
}

QString TLEdit::LineText(int line) const {
  if (line < 1 || line > LineCount()) return {};
  return lineText(blockOfLine(*document(), line));
}

QString TLEdit::Text() const { return textWithLineEnds(*document()); }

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
  // Read and put in piece by piece: a file of megabytes is never held whole beside the document. The
  // lines in comments are noted on the way, for the first colouring far down.
  loadedStates_.clear();
  loadedStatesUsed_ = 0;
  bool inComment = false;
  const bool loaded = loadTextKeepingLineEnds(*document(), name, &encoding, &lastError_, QTextCharFormat(),
                                              [&](QStringView lines, int at) {
                                                const int first = document()->findBlock(at).blockNumber();
                                                followComments(lines, inComment, [&](int line, int state) {
                                                  loadedStates_.emplace_back(first + line, state);
                                                });
                                              });
  loading_ = false;
  statesFromLoad_ = loaded && !hasSplitLines(*document());
  if (!statesFromLoad_) loadedStates_ = std::vector<std::pair<int, int>>();
  statesValidTo_ = 0;
  blockCount_ = document()->blockCount();
  if (loaded) {
    encoding_ = encoding;
    // The mark stays out of the text, where the caret could go before it and typing push it off the
    // file's start.
    byteOrderMark_ = document()->characterAt(0) == QChar(QChar::ByteOrderMark);
    if (byteOrderMark_) {
      const bool undo = document()->isUndoRedoEnabled();
      document()->setUndoRedoEnabled(false);
      QTextCursor(document()).deleteChar();
      document()->setUndoRedoEnabled(undo);
    }
    setTextCursor(QTextCursor(document()));
    document()->setModified(false);
  }
  endQuiet(loaded);
  return loaded;
}

bool TLEdit::SaveToFile(const QString& name) {
  lastError_.clear();
  if (isNoFileName(name)) return false;
  QString text;
  if (MacStyleSave || UnixStyleSave) {
    const QString end = MacStyleSave ? QStringLiteral("\r") : QStringLiteral("\n");
    text.reserve(document()->characterCount() + document()->blockCount());
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
      text += blockText(b);
      if (b.next().isValid() && !continuesInNextBlock(b)) text += end;
    }
  } else {
    text = Text();
  }
  if (byteOrderMark_) text.prepend(QChar(QChar::ByteOrderMark));
  TextEncoding used = encoding_;
  if (!writeTextFile(name, text, encoding_, &lastError_, &used)) return false;
  encoding_ = used;
  return true;
}

bool TLEdit::Modified() const { return document()->isModified(); }

void TLEdit::setModified(bool modified) { document()->setModified(modified); }

// --- editing commands ---

void TLEdit::CopyToClipboard() {
  const QTextCursor c = textCursor();
  if (c.hasSelection()) setClipboardText(selectedTextWithLineEnds(c));
}

void TLEdit::CutToClipboard() {
  if (isReadOnly() || !textCursor().hasSelection()) return;
  CopyToClipboard();
  ClearSelection();
}

void TLEdit::PasteFromClipboard() {
  if (isReadOnly() || !clipboardHasText()) return;
  SetSelText(withDocumentLineEnds(*document(), clipboardText()));
}

void TLEdit::ClearSelection() {
  if (isReadOnly()) return;
  QTextCursor c = textCursor();
  if (!c.hasSelection()) return;
  c.removeSelectedText();
  setTextCursor(c);
}

void TLEdit::SelectAll() { selectAll(); }

void TLEdit::Undo() {
  if (!isReadOnly()) undo();
}

void TLEdit::Redo() {
  if (!isReadOnly()) redo();
}

QMimeData* TLEdit::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(selectedTextWithLineEnds(textCursor()));
  return data;
}

void TLEdit::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source || !source->hasText()) return;
  SetSelText(withDocumentLineEnds(*document(), source->text()));
  ensureCursorVisible();
}

// --- keys and mouse ---

void TLEdit::keyPressEvent(QKeyEvent* e) {
  // Insert on the main block or on the keypad (its 0 key with Num Lock off).
  if (e->key() == Qt::Key_Insert && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    setInsertMode(InsertMode() ? 0 : 1);
    e->accept();
    return;
  }
  if (handleKeyAtSplit(*this, e)) return;
  QTextCursor at = textCursor();
  if (isReadOnly()) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  const QString typed = e->text();
  const bool isChar = typed.size() == 1 && typed.at(0).isPrint() &&
                      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  const bool overAtSplit = isChar && overwriteMode() && moveToTypeOver(at);
  if (clearMarksForTyping(at) || overAtSplit) setTextCursor(at);
  if (isChar && OnKeyPress) {
    QChar key = typed.at(0);
    OnKeyPress(key);
    if (key.isNull()) {
      e->accept();
      return;
    }
    if (key != typed.at(0)) {
      QKeyEvent replaced(e->type(), e->key(), e->modifiers(), QString(key), e->isAutoRepeat(), e->count());
      QPlainTextEdit::keyPressEvent(&replaced);
      return;
    }
  }
  const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                     !(e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
  if (enter && autoIndent_) {
    QTextCursor c = textCursor();
    // The indent of the line the break goes into: where a selection starts, since the break replaces it;
    // taken from the line's first piece where it is split for the screen.
    QTextCursor at(document());
    at.setPosition(c.selectionStart());
    QTextBlock first = at.block();
    while (first.previous().isValid() && continuesInNextBlock(first.previous())) first = first.previous();
    const QString line = first.text();
    const int before = first == at.block() ? at.positionInBlock() : int(line.size());
    int n = 0;
    while (n < line.size() && n < before && (line.at(n) == QLatin1Char(' ') || line.at(n) == QLatin1Char('\t')))
      ++n;
    beginQuiet();
    c.beginEditBlock();
    c.insertBlock();
    c.insertText(line.left(n));
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
    endQuiet(true);
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void TLEdit::inputMethodEvent(QInputMethodEvent* e) {
  // What an input method commits on its own (a letter composed with a dead key, say) is typed as well:
  // each character goes the way of a key's character, through OnKeyPress and overwrite.
  // Each character is one code point (a surrogate pair stays whole); a commit with anything but printable
  // characters goes in as the input method gave it.
  const QString text = e->commitString();
  QStringList typed;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    typed << text.mid(i, n);
    i += n;
  }
  const bool printable =
      std::all_of(typed.begin(), typed.end(), [](const QString& c) { return QChar::isPrint(c.toUcs4().value(0)); });
  if (isReadOnly() || text.isEmpty() || !printable || !e->preeditString().isEmpty() || e->replacementLength() != 0) {
    QPlainTextEdit::inputMethodEvent(e);
    return;
  }
  // The text the input method showed while composing goes away first.
  QInputMethodEvent endComposing;
  QPlainTextEdit::inputMethodEvent(&endComposing);
  for (const QString& c : typed) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, c);
    keyPressEvent(&key);
  }
  e->accept();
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
  if (OnWordClick) OnWordClick(t->kind, text.mid(start, end - start), lineAndPos(*document(), block.position() + start).second);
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

void TLEdit::setInsertMode(int mode) {
  const bool overwrite = mode == 0;
  if (overwrite == overwriteMode()) return;
  setOverwriteMode(overwrite);
  if (OnChangeMode) OnChangeMode();
}

QColor TLEdit::FontColor() const { return palette().color(QPalette::Text); }

void TLEdit::setFontColor(const QColor& c) { setPaletteColor(QPalette::Text, c); }

QColor TLEdit::BackgroundColor() const { return palette().color(QPalette::Base); }

void TLEdit::setBackgroundColor(const QColor& c) { setPaletteColor(QPalette::Base, c); }

// The colours the callback starts from change with it: the lines are coloured again.
void TLEdit::setPaletteColor(QPalette::ColorRole role, const QColor& c) {
  QPalette p = palette();
  p.setColor(role, c);
  setPalette(p);
  Rehighlight();
}

// --- find and replace ---

namespace {

// The control's find and replace dialog. It stays open while the user searches; its buttons act on the
// control at once.
class SearchDialog final : public QDialog {
 public:
  SearchDialog(bool replace, QWidget* parent) : QDialog(parent) {
    setObjectName(replace ? QStringLiteral("TLEditReplaceDialog") : QStringLiteral("TLEditFindDialog"));
    setWindowTitle(replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
    auto* grid = new QGridLayout;
    findText = new QLineEdit;
    findText->setObjectName(QStringLiteral("FindText"));
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"));
    findLabel->setBuddy(findText);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findText, 0, 1);
    if (replace) {
      replaceText = new QLineEdit;
      replaceText->setObjectName(QStringLiteral("ReplaceText"));
      auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"));
      replaceLabel->setBuddy(replaceText);
      grid->addWidget(replaceLabel, 1, 0);
      grid->addWidget(replaceText, 1, 1);
    }
    wholeWord = new QCheckBox(QStringLiteral("Match &whole word only"));
    wholeWord->setObjectName(QStringLiteral("WholeWord"));
    matchCase = new QCheckBox(QStringLiteral("Match &case"));
    matchCase->setObjectName(QStringLiteral("MatchCase"));
    grid->addWidget(wholeWord, 2, 0, 1, 2);
    grid->addWidget(matchCase, 3, 0, 1, 2);
    if (!replace) {
      up = new QRadioButton(QStringLiteral("&Up"));
      up->setObjectName(QStringLiteral("Up"));
      down = new QRadioButton(QStringLiteral("&Down"));
      down->setObjectName(QStringLiteral("Down"));
      down->setChecked(true);
      auto* direction = new QHBoxLayout;
      direction->addWidget(up);
      direction->addWidget(down);
      grid->addLayout(direction, 4, 0, 1, 2);
    }
    auto* buttons = new QVBoxLayout;
    findNext = addButton(buttons, QStringLiteral("&Find Next"), QStringLiteral("FindNextButton"));
    findNext->setDefault(true);
    if (replace) {
      replaceOne = addButton(buttons, QStringLiteral("&Replace"), QStringLiteral("ReplaceButton"));
      replaceAll = addButton(buttons, QStringLiteral("Replace &All"), QStringLiteral("ReplaceAllButton"));
    }
    QPushButton* cancel = addButton(buttons, QStringLiteral("Cancel"), QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
  }

  QLineEdit* findText = nullptr;
  QLineEdit* replaceText = nullptr;
  QCheckBox* wholeWord = nullptr;
  QCheckBox* matchCase = nullptr;
  QRadioButton* up = nullptr;
  QRadioButton* down = nullptr;
  QPushButton* findNext = nullptr;
  QPushButton* replaceOne = nullptr;
  QPushButton* replaceAll = nullptr;

 private:
  QPushButton* addButton(QVBoxLayout* layout, const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
  }
};

// The text as the search commands see it: the document's characters without the splits for the screen
// (plaintext.h), so that an occurrence a split cuts is found whole, with the way back to document
// positions.
struct SearchText {
  QString text;
  std::vector<int> splits;  // places in text where a split for the screen stands

  explicit SearchText(const QTextDocument& doc) { text = textWithoutSplits(doc, splits); }
  // The place in text of a document position.
  int placeOf(int position) const {
    // The block after split i starts at document position splits[i] + i + 1.
    int lo = 0, hi = int(splits.size());
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (splits[mid] + mid + 1 <= position) lo = mid + 1;
      else hi = mid;
    }
    return position - lo;
  }
  // The document position of the start of an occurrence at `place` (behind a split there), and of the
  // end of one that ends at `place` (before a split there).
  int startAt(int place) const { return place + int(std::upper_bound(splits.begin(), splits.end(), place) - splits.begin()); }
  int endAt(int place) const { return place + int(std::lower_bound(splits.begin(), splits.end(), place) - splits.begin()); }
};

// Where the text holds `what` from `from` on (down) or starting before `from` (up), as the document's own
// search finds it: a whole word has no letter or digit on either side. -1 when nowhere.
int findInText(const QString& text, const QString& what, int from, bool down, Qt::CaseSensitivity cs, bool wholeWord) {
  int at = down ? from : from - 1;
  while (at >= 0) {
    at = int(down ? text.indexOf(what, at, cs) : text.lastIndexOf(what, at, cs));
    if (at < 0) return -1;
    const int end = at + int(what.size());
    if (!wholeWord || ((at == 0 || !text.at(at - 1).isLetterOrNumber()) &&
                       (end >= text.size() || !text.at(end).isLetterOrNumber())))
      return at;
    at += down ? 1 : -1;
  }
  return -1;
}

void reportNotFound(const QString& text) {
  MessageDlg(QStringLiteral("Search string '%1' not found").arg(text), mtInformation, mbOK);
}

}  // namespace

bool TLEdit::findNext(const Search& s, bool quiet) {
  if (s.text.isEmpty()) return false;
  const SearchText text(*document());
  const QTextCursor c = textCursor();
  const int from = text.placeOf(s.down ? c.selectionEnd() : c.selectionStart());
  const int at = findInText(text.text, s.text, from, s.down, s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive,
                            s.wholeWord);
  if (at < 0) {
    if (!quiet) reportNotFound(s.text);
    return false;
  }
  QTextCursor found(document());
  found.setPosition(text.startAt(at));
  found.setPosition(text.endAt(at + int(s.text.size())), QTextCursor::KeepAnchor);
  setTextCursor(found);
  return true;
}

int TLEdit::replaceAll(const Search& s) {
  if (s.text.isEmpty()) return 0;
  const Qt::CaseSensitivity cs = s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // Every occurrence in the text as it was, left to right; replaced from the last on, so that the places
  // of those before stay where they were.
  const SearchText text(*document());
  std::vector<int> places;
  for (int at = findInText(text.text, s.text, 0, true, cs, s.wholeWord); at >= 0;
       at = findInText(text.text, s.text, at + int(s.text.size()), true, cs, s.wholeWord))
    places.push_back(at);
  if (places.empty()) return 0;
  beginQuiet();
  QTextCursor edit(document());
  edit.beginEditBlock();
  for (auto it = places.rbegin(); it != places.rend(); ++it) {
    QTextCursor found(document());
    found.setPosition(text.startAt(*it));
    found.setPosition(text.endAt(*it + int(s.text.size())), QTextCursor::KeepAnchor);
    insertTextKeepingLineEnds(found, s.replacement);
  }
  edit.endEditBlock();
  endQuiet(true);
  return int(places.size());
}

void TLEdit::runSearchDialog(bool replace) {
  SearchDialog dialog(replace, this);
  if (lastSearch_) {
    dialog.findText->setText(lastSearch_->text);
    dialog.matchCase->setChecked(lastSearch_->matchCase);
    dialog.wholeWord->setChecked(lastSearch_->wholeWord);
    if (dialog.replaceText) dialog.replaceText->setText(lastSearch_->replacement);
    if (dialog.up) dialog.up->setChecked(!lastSearch_->down);
  }
  const QTextCursor c = textCursor();
  if (c.hasSelection() && c.selectionStart() >= c.block().position() &&
      c.selectionEnd() <= c.block().position() + c.block().length() - 1)
    dialog.findText->setText(c.selectedText());
  auto current = [&dialog] {
    Search s;
    s.text = dialog.findText->text();
    if (dialog.replaceText) s.replacement = dialog.replaceText->text();
    s.matchCase = dialog.matchCase->isChecked();
    s.wholeWord = dialog.wholeWord->isChecked();
    s.down = !dialog.up || !dialog.up->isChecked();
    return s;
  };
  connect(dialog.findNext, &QPushButton::clicked, &dialog, [this, current] {
    lastSearch_ = current();
    findNext(*lastSearch_, false);
  });
  if (replace) {
    connect(dialog.replaceOne, &QPushButton::clicked, &dialog, [this, current] {
      lastSearch_ = current();
      const Search& s = *lastSearch_;
      QTextCursor sel = textCursor();
      const Qt::CaseSensitivity cs = s.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
      if (sel.hasSelection() && selectedTextWithLineEnds(sel).compare(s.text, cs) == 0) SetSelText(s.replacement);
      findNext(s, false);
    });
    connect(dialog.replaceAll, &QPushButton::clicked, &dialog, [this, current] {
      lastSearch_ = current();
      if (replaceAll(*lastSearch_) == 0) reportNotFound(lastSearch_->text);
    });
  }
  execModal(dialog);
}

void TLEdit::Find() { runSearchDialog(false); }

void TLEdit::Replace() { runSearchDialog(true); }

void TLEdit::FindNext() {
  if (!lastSearch_ || lastSearch_->text.isEmpty()) {
    Find();
    return;
  }
  findNext(*lastSearch_, false);
}

// --- printing and font ---

bool TLEdit::Print() {
  lastError_.clear();
  // The program's Printer object, so that what the printer set-up chose applies here too.
  VBPrinter& out = Printer();
  if (out.isPrinting()) out.KillDoc();
  PrintDialog d;
  d.printer = &out.qprinter();
  d.allowSelection = textCursor().hasSelection();
  if (!runPrintDialog(d)) return false;
  QTextDocument copy;
  copy.setDefaultFont(font());
  QTextOption option = copy.defaultTextOption();
  option.setTabStopDistance(tabStopDistance());
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  copy.setDefaultTextOption(option);
  // The text as the control holds it, in a copy that keeps the characters a line cannot hold as
  // themselves as this control does, so that the page shows them as the screen does.
  setTextKeepingLineEnds(copy, d.selectionOnly ? selectedTextWithLineEnds(textCursor()) : Text());
  if (!out.PrintDocument(copy)) {
    out.EndDoc();
    lastError_ = out.lastError().isEmpty() ? QStringLiteral("Cannot start printing.") : out.lastError();
    return false;
  }
  if (!out.EndDoc()) {
    lastError_ = out.lastError();
    return false;
  }
  return true;
}

bool TLEdit::ChooseFont() {
  const QFont f = font();
  FontDialog d;
  d.name = f.family();
  d.size = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
  d.bold = f.bold();
  d.italic = f.italic();
  d.underline = f.underline();
  d.strikeout = f.strikeOut();
  d.color = FontColor();
  d.effects = true;
  if (!chooseFont(d)) return false;
  QFont chosen(d.name);
  chosen.setPointSizeF(d.size);
  chosen.setBold(d.bold);
  chosen.setItalic(d.italic);
  chosen.setUnderline(d.underline);
  chosen.setStrikeOut(d.strikeout);
  setFont(chosen);
  setFontColor(d.color);
  return true;
}

}  // namespace platform
