#include "platform/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStringMatcher>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>
#include <utility>

#include "platform/plaintext.h"
#include "platform/printer.h"
#include "platform/rtf.h"
#include "platform/twips.h"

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

// Shift+Tab, as the keyboard sends it (Backtab) or spelt out.
bool isShiftTab(const QKeyEvent* e) {
  return e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier));
}

// Byte codes of KeyPress for the keys that have one besides printable text.
int keyAscii(const QKeyEvent* e) {
  const int key = e->key();
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  const bool alt = e->modifiers() & Qt::AltModifier;
  if (alt) return 0;
  if (ctrl) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    if (key == Qt::Key_BracketLeft) return 27;
    if (key == Qt::Key_Backslash) return 28;
    if (key == Qt::Key_BracketRight) return 29;
    return 0;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  const QString t = e->text();
  if (t.size() == 1 && t.at(0).unicode() >= 0x20 && t.at(0).unicode() != 0x7F) return t.at(0).unicode();
  return 0;
}

}  // namespace

int vbKeyCode(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Shifted digits on a US keyboard
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    default: return 0;
  }
}

int vbShiftState(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

// A change made by the program: the events it causes wait for its end, then Change (when the contents
// changed) and SelChange fire once.
class RichTextBox::Batch {
 public:
  explicit Batch(RichTextBox* box) : box_(box) { ++box_->batch_; }
  ~Batch() {
    if (--box_->batch_ > 0) return;
    box_->textValid_ = false;
    const bool changed = std::exchange(box_->changedInBatch_, false);
    const QTextCursor c = box_->textCursor();
    box_->lastAnchor_ = c.anchor();
    box_->lastPosition_ = c.position();
    box_->lastRevision_ = ++box_->revision_;
    if (changed) Q_EMIT box_->Change();
    Q_EMIT box_->SelChange();
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  RichTextBox* box_;
};

// Formatting set by the program: Change fires, SelChange does not.
class RichTextBox::Formatting {
 public:
  explicit Formatting(RichTextBox* box) : box_(box) { ++box_->formatting_; }
  ~Formatting() { --box_->formatting_; }
  Formatting(const Formatting&) = delete;
  Formatting& operator=(const Formatting&) = delete;

 private:
  RichTextBox* box_;
};

// A whole new text that cannot fit in the control shows the vertical scroll bar before it goes in: the bar
// appearing afterwards would narrow the text area and lay out every line of the text once more (and keep
// a layout for each). A text of `characters` characters is at least characters / (width + 1) rows high,
// as every character but a line end is a pixel wide at least and a line end starts a row. Where the
// text fits after all, the bar goes again once it is in, as it would have.
class RichTextBox::ScrollBarFirst {
 public:
  ScrollBarFirst(RichTextBox* box, qint64 characters) : box_(box) {
    if (!box->isVisible() || box->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) return;
    const QWidget* area = box->viewport();
    const qint64 rows = characters / (qint64(area->width()) + 1);
    const int lineHeight = std::max(1, box->fontMetrics().lineSpacing());
    if (rows <= area->height() / lineHeight + 1) return;
    shown_ = true;
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  ~ScrollBarFirst() {
    if (shown_) box_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  ScrollBarFirst(const ScrollBarFirst&) = delete;
  ScrollBarFirst& operator=(const ScrollBarFirst&) = delete;

 private:
  RichTextBox* box_;
  bool shown_ = false;
};

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent) {
  mapLargeBlocks();  // plaintext.h
  setTabChangesFocus(false);
  setUndoRedoEnabled(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::onContentsChanged);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &RichTextBox::onCursorMoved);
  connect(this, &QPlainTextEdit::selectionChanged, this, &RichTextBox::onCursorMoved);
  // The strip between the right margin and the control's edge shows the text's background. Lines always
  // wrap within the text area, so it never scrolls sideways.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  applyPalette();
}

void RichTextBox::onContentsChanged() {
  textValid_ = false;
  if (batch_ > 0) {
    changedInBatch_ = true;
    return;
  }
  Q_EMIT Change();
  // An edit of the user's (typing, deleting, undo) is reported as a selection change even where the caret
  // stays, as the caret's place in the text has changed; the program's formatting is not.
  if (formatting_ > 0) return;
  ++revision_;
  reportSelection();
}

void RichTextBox::onCursorMoved() {
  if (batch_ > 0) return;
  reportSelection();
}

void RichTextBox::reportSelection() {
  const QTextCursor c = textCursor();
  if (c.anchor() == lastAnchor_ && c.position() == lastPosition_ && revision_ == lastRevision_) return;
  lastAnchor_ = c.anchor();
  lastPosition_ = c.position();
  lastRevision_ = revision_;
  Q_EMIT SelChange();
}

void RichTextBox::programChange(const std::function<void()>& change) {
  Batch batch(this);
  change();
}

// --- text ---

QString RichTextBox::Text() const {
  if (!textValid_ || batch_ > 0) {
    text_ = textWithLineEnds(*document());
    textValid_ = batch_ == 0;
  }
  return text_;
}

void RichTextBox::setText(const QString& text) { setText(QString(text)); }

void RichTextBox::setText(QString&& text) {
  const ScrollBarFirst bar(this, text.size());
  programChange([&] {
    const QTextCharFormat format = currentCharFormat();
    setTextKeepingLineEnds(*document(), std::move(text), false, format);
    QTextCursor start(document());
    setTextCursor(start);
    setCurrentCharFormat(format);
  });
}

void RichTextBox::replaceWholeText(const QString& text) {
  const ScrollBarFirst bar(this, text.size());
  programChange([&] {
    const QTextCharFormat format = currentCharFormat();
    setTextKeepingLineEnds(*document(), text, /*keepUndo=*/true, format);
    setTextCursor(QTextCursor(document()));
    setCurrentCharFormat(format);
  });
}

int RichTextBox::TextLength() const { return batch_ > 0 ? externalLength(*document()) : int(Text().size()); }

QString RichTextBox::TextRTF() const { return QString::fromLatin1(writeRtf(*document())); }

namespace {
// RTF held in a string: characters up to 0xFF are its bytes; a string with others is taken as
// Windows-1252 text.
QByteArray rtfBytes(const QString& rtf) {
  for (const QChar c : rtf)
    if (c.unicode() > 0xFF) return encodeWindows1252(rtf);
  return rtf.toLatin1();
}
}  // namespace

void RichTextBox::setTextRTF(const QString& rtf) {
  const QByteArray bytes = rtfBytes(rtf);
  if (!isRtf(bytes)) {
    setText(rtf);
    return;
  }
  programChange([&] {
    readRtf(bytes, *document());
    setTextCursor(QTextCursor(document()));
  });
}

// --- selection ---

int RichTextBox::SelStart() const { return externalSelStart(textCursor()); }

void RichTextBox::setSelStart(int start) {
  programChange([&] {
    QTextCursor c = textCursor();
    setExternalSelStart(c, start);
    setTextCursor(c);
  });
}

int RichTextBox::SelLength() const { return externalSelLength(textCursor()); }

void RichTextBox::setSelLength(int length) {
  programChange([&] {
    QTextCursor c = textCursor();
    setExternalSelLength(c, length);
    setTextCursor(c);
  });
}

QString RichTextBox::SelText() const { return selectedTextWithLineEnds(textCursor()); }

void RichTextBox::setSelText(const QString& text) {
  programChange([&] {
    QTextCursor c = textCursor();
    insertTextKeepingLineEnds(c, text);
    c.clearSelection();
    setTextCursor(c);
  });
}

QString RichTextBox::SelRTF() const {
  const QTextCursor c = textCursor();
  return QString::fromLatin1(writeRtf(*document(), c.selectionStart(), c.selectionEnd()));
}

void RichTextBox::setSelRTF(const QString& rtf) {
  const QByteArray bytes = rtfBytes(rtf);
  if (!isRtf(bytes)) {
    setSelText(rtf);
    return;
  }
  programChange([&] {
    QTextCursor c = textCursor();
    insertRtf(c, bytes);
    setTextCursor(c);
  });
}

// --- formatting ---

QTextCharFormat RichTextBox::selectionFormat() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return c.charFormat();
  // A cursor reports the format of the character before it: put one after the first selected character
  // (when that is a line break, the cursor at its start tells the format of the line end).
  QTextCursor at(document());
  at.setPosition(c.selectionStart() + 1);
  if (at.atBlockStart()) at.setPosition(c.selectionStart());
  return at.charFormat();
}

QFont RichTextBox::selectionFont() const { return selectionFormat().font().resolve(document()->defaultFont()); }

void RichTextBox::mergeFormat(const QTextCharFormat& format) {
  Formatting formatting(this);
  QTextCursor c = textCursor();
  if (c.hasSelection()) {
    c.mergeCharFormat(format);
    return;
  }
  mergeCurrentCharFormat(format);
  // In an empty line the insertion point's format is the line's own, so that it stays when the caret
  // moves away and back (an empty document keeps the font the program gave it).
  if (c.block().length() == 1) {
    c.mergeBlockCharFormat(format);
    mergeCurrentCharFormat(format);
  }
}

QColor RichTextBox::SelColor() const {
  const QTextCharFormat f = selectionFormat();
  if (f.foreground().style() != Qt::NoBrush) return f.foreground().color();
  return palette().color(QPalette::Text);
}

void RichTextBox::setSelColor(const QColor& color) {
  QTextCharFormat f;
  f.setForeground(color);
  mergeFormat(f);
}

QString RichTextBox::SelFontName() const { return selectionFont().family(); }

void RichTextBox::setSelFontName(const QString& name) {
  if (name.isEmpty()) return;
  QTextCharFormat f;
  f.setFontFamilies(QStringList{name});
  mergeFormat(f);
}

double RichTextBox::SelFontSize() const {
  const QFont f = selectionFont();
  return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
}

void RichTextBox::setSelFontSize(double points) {
  if (points <= 0) return;
  QTextCharFormat f;
  f.setFontPointSize(points);
  mergeFormat(f);
}

bool RichTextBox::SelBold() const { return selectionFont().bold(); }

void RichTextBox::setSelBold(bool on) {
  QTextCharFormat f;
  f.setFontWeight(on ? QFont::Bold : QFont::Normal);
  mergeFormat(f);
}

bool RichTextBox::SelItalic() const { return selectionFont().italic(); }

void RichTextBox::setSelItalic(bool on) {
  QTextCharFormat f;
  f.setFontItalic(on);
  mergeFormat(f);
}

bool RichTextBox::SelUnderline() const { return selectionFont().underline(); }

void RichTextBox::setSelUnderline(bool on) {
  QTextCharFormat f;
  f.setFontUnderline(on);
  mergeFormat(f);
}

bool RichTextBox::SelStrikeThru() const { return selectionFont().strikeOut(); }

void RichTextBox::setSelStrikeThru(bool on) {
  QTextCharFormat f;
  f.setFontStrikeOut(on);
  mergeFormat(f);
}

// --- search ---

int RichTextBox::Find(const QString& text, int start, int end, int options) {
  if (text.isEmpty()) return -1;
  const QTextDocument& doc = *document();
  const int length = externalLength(doc);
  const QTextCursor sel = textCursor();
  int from, until;
  if (start < 0) {
    from = sel.hasSelection() ? toExternalPosition(doc, sel.selectionStart()) : 0;
    until = sel.hasSelection() ? toExternalPosition(doc, sel.selectionEnd()) : length;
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
    if (found >= 0) docFound = toDocumentPosition(doc, found);
  } else {
    // Line by line from the line of `from`: a search costs what it passes over.
    const auto [line, at] =
        findInTextLines(doc, needle, toDocumentPosition(doc, from), toDocumentPosition(doc, until), wholeWord);
    if (line.isValid()) {
      docFound = line.documentPosition(at);
      found = toExternalPosition(doc, docFound);
    }
  }
  if (found < 0) return -1;
  if (!(options & rtfNoHighlight)) {
    programChange([&] {
      QTextCursor c(document());
      c.setPosition(docFound);
      c.setPosition(toDocumentPosition(doc, found + int(text.size())), QTextCursor::KeepAnchor);
      setTextCursor(c);
    });
  }
  return found;
}

long long RichTextBox::ReplaceAll(const QString& text, const QString& replacement, int start, int options,
                                  ResumeAt resume, long long backUps) {
  if (text.isEmpty()) return 0;
  QTextDocument& doc = *document();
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
    firstFrom = toDocumentPosition(doc, start);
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

  if (!hasLineBreak(text) && insertsAsItIs(doc, replacement)) {
    // Neither the text nor its replacement holds a line break: every replacement stays in its line. Each
    // line is worked on as a string, one occurrence after another as in the document, and written back
    // as one change in a line of one format, else one change for each replacement.
    std::pair<TextLine, int> found = findInTextLines(doc, needle, firstFrom, firstUntil, wholeWord);
    if (!found.first.isValid()) return 0;
    // Without splits for the screen the later occurrences are looked for in the text as it was, in one
    // search over it rather than line by line: the lines not yet reached are as they were, `shift`
    // characters further on.
    bool oneSearch = !hasSplitLines(doc);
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
    programChange([&] {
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
    const int at = findIn(Text(), needle, extFrom >= 0 ? extFrom : toExternalPosition(doc, from),
                          toExternalPosition(doc, until), wholeWord);
    if (at < 0) return m;
    m.from = toDocumentPosition(doc, at);
    m.to = toDocumentPosition(doc, at + int(text.size()));
    m.length = int(text.size());
    return m;
  };
  Match m = search(firstFrom, firstUntil, extFrom);
  if (m.from < 0) return 0;
  programChange([&] {
    QTextCursor c(&doc);
    c.beginEditBlock();
    while (m.from >= 0) {
      c.setPosition(m.from);
      c.setPosition(m.to, QTextCursor::KeepAnchor);
      insertTextKeepingLineEnds(c, replacement);
      ++count;
      m = search(nextFrom(m.from, m.length, c.position()), doc.characterCount() - 1);
    }
    endEdit(c);
  });
  return count;
}

// --- files ---

bool RichTextBox::LoadFile(const QString& path, FileType type, QString* error) {
  if (type == rtfText) {
    // As setText, read and put in piece by piece: a file of megabytes is never held whole beside the
    // document.
    TextEncoding enc = TextEncoding::Windows1252;
    bool loaded = false;
    // At least a character for every three bytes of the file (UTF-8).
    const ScrollBarFirst bar(this, QFileInfo(path).size() / 3);
    programChange([&] {
      const QTextCharFormat format = currentCharFormat();
      loaded = loadTextKeepingLineEnds(*document(), path, &enc, error, format);
      if (!loaded) return;
      setTextCursor(QTextCursor(document()));
      setCurrentCharFormat(format);
    });
    if (loaded) encoding_ = enc;
    return loaded;
  }
  QByteArray bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  if (!isRtf(bytes)) {
    if (error) *error = QStringLiteral("Invalid file format");
    return false;
  }
  programChange([&] {
    readRtf(bytes, *document());
    setTextCursor(QTextCursor(document()));
  });
  encoding_ = TextEncoding::Windows1252;
  return true;
}

bool RichTextBox::SaveFile(const QString& path, FileType type, QString* error) const {
  if (type == rtfText) return writeTextFile(path, Text(), encoding_, error);
  return writeFileAtomically(path, writeRtf(*document()), error);
}

// --- printing ---

namespace {
// A copy of the document holding only the selection (all of it without one).
std::unique_ptr<QTextDocument> printedCopy(const QTextDocument& doc, const QTextCursor& selection) {
  std::unique_ptr<QTextDocument> copy(doc.clone());
  if (selection.hasSelection()) {
    QTextCursor c(copy.get());
    c.movePosition(QTextCursor::End);
    c.setPosition(selection.selectionEnd(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setPosition(0);
    c.setPosition(selection.selectionStart(), QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  joinSplitLines(*copy);
  return copy;
}
}  // namespace

bool RichTextBox::SelPrint(QPrinter& printer) const {
  std::unique_ptr<QTextDocument> copy = printedCopy(*document(), textCursor());
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  QPainter* p = &painter;
  double y = 0;
  const bool ok = drawTextPages(*copy, &printer, p, page.width(), page.height(), y, [&]() -> QPainter* {
    return printer.newPage() ? &painter : nullptr;
  });
  return painter.end() && ok;
}

bool RichTextBox::SelPrint(VBPrinter& printer) const {
  std::unique_ptr<QTextDocument> copy = printedCopy(*document(), textCursor());
  return printer.PrintDocument(*copy);
}

bool RichTextBox::printAll(VBPrinter& printer) const {
  std::unique_ptr<QTextDocument> copy = printedCopy(*document(), QTextCursor());
  return printer.PrintDocument(*copy);
}

// --- control properties ---

void RichTextBox::setRightMargin(int twips) {
  const int old = rightMargin_;
  rightMargin_ = std::max(0, twips);
  if (rightMargin_ != old) applyWrapWidth();
}

// Lines wrap at the right margin, or at the edge of the text area without one: the text area ends at
// the margin (the control's edge stays where it is, in the text's background colour). The text is laid
// out lazily, only the lines on the screen now, whatever its length.
void RichTextBox::applyWrapWidth() {
  const QMargins margins = viewportMargins();
  int gap = 0;
  if (rightMargin_ > 0) gap = std::max(0, viewport()->width() + margins.right() - twipsToPixels(rightMargin_));
  if (margins.right() != gap) setViewportMargins(0, 0, gap, 0);
}

void RichTextBox::resizeEvent(QResizeEvent* e) {
  // The right margin first: the text is laid out once, for the width it ends with.
  applyWrapWidth();
  QPlainTextEdit::resizeEvent(e);
}

QFont RichTextBox::Font() const { return document()->defaultFont(); }

void RichTextBox::setFont(const QFont& font) {
  Formatting formatting(this);
  QPlainTextEdit::setFont(font);
  document()->setDefaultFont(font);
  QTextCharFormat f;
  f.setFont(font, QTextCharFormat::FontPropertiesAll);
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.mergeCharFormat(f);
  all.mergeBlockCharFormat(f);
  mergeCurrentCharFormat(f);
}

QColor RichTextBox::BackColor() const { return palette().color(QPalette::Base); }

void RichTextBox::setBackColor(const QColor& color) {
  QPalette p = palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(g, QPalette::Base, color);
  setPalette(p);
  applyPalette();
}

void RichTextBox::setLocked(bool locked) {
  setReadOnly(locked);
  if (locked) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextBox::setHideSelection(bool hide) {
  hideSelection_ = hide;
  applyPalette();
}

void RichTextBox::applyPalette() {
  // Without the focus the control draws its selection in the inactive colours: those of the base and
  // the text hide it, the active ones show it.
  QPalette p = palette();
  if (hideSelection_) {
    p.setBrush(QPalette::Inactive, QPalette::Highlight, p.brush(QPalette::Inactive, QPalette::Base));
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, p.brush(QPalette::Inactive, QPalette::Text));
  } else {
    p.setBrush(QPalette::Inactive, QPalette::Highlight, p.brush(QPalette::Active, QPalette::Highlight));
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, p.brush(QPalette::Active, QPalette::HighlightedText));
  }
  setPalette(p);
}

void RichTextBox::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::StyleChange) applyPalette();
}

// --- events ---

bool RichTextBox::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // The window's shortcuts come first; a key nobody claims reaches keyPressEvent as usual.
    e->ignore();
    return true;
  }
  return QPlainTextEdit::event(e);
}

void RichTextBox::keyPressEvent(QKeyEvent* e) {
  const int shift = vbShiftState(e->modifiers());
  const int code = vbKeyCode(e->key());
  if (code != 0) {
    int keyCode = code;
    Q_EMIT KeyDown(keyCode, shift);
    if (keyCode == 0) {
      e->accept();
      return;
    }
  }
  const int ascii = keyAscii(e);
  if (ascii != 0) {
    int keyAsciiValue = ascii;
    Q_EMIT KeyPress(keyAsciiValue);
    if (keyAsciiValue == 0) {
      e->accept();
      return;
    }
    if (keyAsciiValue != ascii) {
      // The handler typed another character in its place.
      if (!isReadOnly()) {
        if (keyAsciiValue == 13) insertUserText(QStringLiteral("\r\n"));
        else if (keyAsciiValue >= 0x20 || keyAsciiValue == 9) insertUserText(QString(QChar(keyAsciiValue)));
      }
      e->accept();
      return;
    }
  }
  if (handleKeyAtSplit(*this, e)) return;
  QTextCursor at = textCursor();
  if (isReadOnly()) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  // A character typed over a split of a long line takes the place of the character behind the split.
  const QString typed = e->text();
  const bool isChar = typed.size() == 1 && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\t')) &&
                      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  const bool overAtSplit = (isChar || isShiftTab(e)) && overwriteMode() && moveToTypeOver(at);
  if (clearMarksForTyping(at) || overAtSplit) setTextCursor(at);
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Every line break is a line of its own (no soft line breaks).
    insertUserText(QStringLiteral("\r\n"));
    e->accept();
    return;
  }
  if (maxLength_ > 0 && !typed.isEmpty() && typed.at(0).unicode() >= 0x20 && !(e->modifiers() & Qt::ControlModifier)) {
    insertUserText(typed);
    e->accept();
    return;
  }
  if (!tabChangesFocus() && isShiftTab(e)) {
    // Shift+Tab types a tab as Tab does; left to the base class it would take the focus out of the text
    // and the keys that follow with it.
    QKeyEvent tab(e->type(), Qt::Key_Tab, e->modifiers() & ~Qt::ShiftModifier, QStringLiteral("\t"),
                  e->isAutoRepeat(), ushort(e->count()));
    QPlainTextEdit::keyPressEvent(&tab);
    e->setAccepted(tab.isAccepted());
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void RichTextBox::keyReleaseEvent(QKeyEvent* e) {
  const int code = vbKeyCode(e->key());
  if (code != 0) {
    int keyCode = code;
    Q_EMIT KeyUp(keyCode, vbShiftState(e->modifiers()));
    if (keyCode == 0) {
      e->accept();
      return;
    }
  }
  QPlainTextEdit::keyReleaseEvent(e);
}

void RichTextBox::mousePressEvent(QMouseEvent* e) {
  int button = 0;
  switch (e->button()) {
    case Qt::LeftButton: button = 1; break;
    case Qt::RightButton: button = 2; break;
    case Qt::MiddleButton: button = 4; break;
    default: break;
  }
  const QPointF at = e->position();
  Q_EMIT MouseDown(button, vbShiftState(e->modifiers()), pixelsToTwips(int(at.x())), pixelsToTwips(int(at.y())));
  QPlainTextEdit::mousePressEvent(e);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

bool RichTextBox::insertUserText(const QString& text) {
  QString t = text;
  if (maxLength_ > 0) {
    const int room = maxLength_ - (TextLength() - SelLength());
    if (room <= 0) {
      QApplication::beep();
      return false;
    }
    if (t.size() > room) {
      t.truncate(room);
      if (t.endsWith(QLatin1Char('\r')) && text.at(room) == QLatin1Char('\n')) t.chop(1);  // never half a CR LF
    }
  }
  if (t.isEmpty()) return false;
  Batch batch(this);
  QTextCursor c = textCursor();
  c.beginEditBlock();
  insertTextKeepingLineEnds(c, t);
  c.endEditBlock();
  setTextCursor(c);
  ensureCursorVisible();
  return true;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void RichTextBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText() || isReadOnly()) return;
  insertUserText(withDocumentLineEnds(*document(), source->text()));
}

QMimeData* RichTextBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(selectedTextWithLineEnds(textCursor()));
  return data;
}

}  // namespace platform
