#include "platform/controls/richtextbox.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/base/twips.h"
#include "platform/files/textfile.h"
#include "platform/print/printer.h"
#include "platform/text/rtf.h"
#include "platform/text/textdocument.h"

namespace platform {
namespace {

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

// The forms run time's key code (vbKeyA = 65, vbKeyF1 = 112, vbKeyDelete = 46, ...) of a Qt key; 0 when
// it has none.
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

// The Shift argument of the key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int vbShiftState(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

}  // namespace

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

RichTextBox::RichTextBox(QWidget* parent) : PlainTextControl(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(&textInSoFar(), &QTextDocument::contentsChanged, this, &RichTextBox::onContentsChanged);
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

void RichTextBox::runAsOneChange(const std::function<void()>& change) {
  Batch batch(this);
  change();
}

// --- text ---

QString RichTextBox::Text() const {
  if (!textValid_ || batch_ > 0) {
    text_ = wholeText().withLineEnds();
    textValid_ = batch_ == 0;
  }
  return text_;
}

void RichTextBox::setText(const QString& text) { setText(QString(text)); }

void RichTextBox::setText(QString&& text) { replaceText(std::move(text), /*keepUndo=*/false, /*keepFormat=*/true); }

void RichTextBox::replaceWholeText(const QString& text) {
  replaceText(QString(text), /*keepUndo=*/true, /*keepFormat=*/true);
}

int RichTextBox::TextLength() const {
  // The text held for Text where it is still the control's; else counted, without building the text.
  if (textValid_ && batch_ == 0) return int(text_.size());
  return wholeText().length();
}

// --- selection ---

int RichTextBox::SelStart() const { return textInSoFar().selStart(textCursor()); }

void RichTextBox::setSelStart(int start) {
  const TextDocument& doc = textThrough(start);
  runAsOneChange([&] {
    QTextCursor c = textCursor();
    doc.setSelStart(c, start);
    setTextCursor(c);
  });
}

int RichTextBox::SelLength() const { return textInSoFar().selLength(textCursor()); }

void RichTextBox::setSelLength(int length) {
  const TextDocument& doc = textThrough(SelStart() + std::max(0, length));
  runAsOneChange([&] {
    QTextCursor c = textCursor();
    doc.setSelLength(c, length);
    setTextCursor(c);
  });
}

RichTextBox::Selection RichTextBox::selection() const {
  const TextDocument& doc = textInSoFar();
  const QTextCursor c = textCursor();
  return {doc.toExternalPosition(c.anchor()), doc.toExternalPosition(c.position())};
}

void RichTextBox::setSelection(const Selection& selection) {
  const TextDocument& doc = textThrough(std::max(selection.anchor, selection.caret));
  runAsOneChange([&] {
    QTextCursor c = textCursor();
    c.setPosition(doc.toDocumentPosition(selection.anchor));
    c.setPosition(doc.toDocumentPosition(selection.caret), QTextCursor::KeepAnchor);
    setTextCursor(c);
  });
}

QString RichTextBox::SelText() const { return textInSoFar().selectedText(textCursor()); }

void RichTextBox::setSelText(const QString& text) { replaceSelection(text); }

// --- formatting ---

QTextCharFormat RichTextBox::selectionFormat() const {
  const QTextCursor c = textCursor();
  if (!c.hasSelection()) return c.charFormat();
  // A cursor reports the format of the character before it: put one after the first selected character
  // (when that is a line break, the cursor at its start tells the format of the line end).
  QTextCursor at(&textInSoFar());
  at.setPosition(c.selectionStart() + 1);
  if (at.atBlockStart()) at.setPosition(c.selectionStart());
  return at.charFormat();
}

QFont RichTextBox::selectionFont() const { return selectionFormat().font().resolve(textInSoFar().defaultFont()); }

void RichTextBox::mergeFormat(const QTextCharFormat& format) {
  Formatting formatting(this);
  changeAtCaret([&] {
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
  });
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

// --- many stretches at once ---

namespace {
// The document positions of the stretches' starts and ends, in one pass over the text.
std::vector<int> documentPositionsOf(const TextDocument& doc, const std::vector<RichTextBox::Stretch>& stretches) {
  std::vector<int> places;
  places.reserve(stretches.size() * 2);
  for (const RichTextBox::Stretch& s : stretches) {
    places.push_back(s.start);
    places.push_back(s.start + std::max(0, s.length));
  }
  return doc.toDocumentPositions(places);
}
}  // namespace

void RichTextBox::setColorOf(const std::vector<Stretch>& stretches, const QColor& color) {
  if (stretches.empty()) return;
  TextDocument& doc = textAllIn();
  const std::vector<int> at = documentPositionsOf(doc, stretches);
  QTextCharFormat f;
  f.setForeground(color);
  Formatting formatting(this);
  QTextCursor c(&doc);
  c.beginEditBlock();
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    c.setPosition(at[2 * k]);
    c.setPosition(at[2 * k + 1], QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
  }
  c.endEditBlock();
}

void RichTextBox::replaceStretches(const std::vector<std::pair<Stretch, QString>>& replacements) {
  if (replacements.empty()) return;
  TextDocument& doc = textAllIn();
  std::vector<Stretch> stretches;
  stretches.reserve(replacements.size());
  for (const auto& r : replacements) stretches.push_back(r.first);
  const std::vector<int> at = documentPositionsOf(doc, stretches);
  runAsOneChange([&] {
    QTextCursor c(&doc);
    c.beginEditBlock();
    // From the last on: the places found for those before stay where they were.
    for (std::size_t k = replacements.size(); k-- > 0;) {
      const QString& text = replacements[k].second;
      const int from = at[2 * k], to = at[2 * k + 1];
      // The stretch's pieces, block by block: as many characters as the text, where no line end lies in it.
      std::vector<std::pair<int, int>> pieces;
      int held = 0;
      for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        const int start = std::max(from, b.position());
        const int end = std::min(to, b.position() + b.length() - 1);
        if (end > start) pieces.emplace_back(start, end);
        held += std::max(0, end - start);
      }
      if (held == replacements[k].first.length && held == text.size() && doc.insertsAsItIs(text)) {
        qsizetype offset = held;
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
          offset -= it->second - it->first;
          c.setPosition(it->first);
          c.setPosition(it->second, QTextCursor::KeepAnchor);
          c.insertText(text.mid(offset, it->second - it->first));
        }
      } else {
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        doc.insertText(c, text);
      }
    }
    c.endEditBlock();
  });
}

namespace {
// Colours a stretch of a piece of the text (places in the piece, `to` not included) that begins at
// document position `at`, with splits for the screen at `splits` (places before which one stands).
void colourPiece(QTextCursor& c, int at, const std::vector<int>& splits, qsizetype from, qsizetype to,
                 const QColor& color) {
  if (to <= from) return;
  const auto start = std::upper_bound(splits.begin(), splits.end(), int(from)) - splits.begin();
  const auto end = std::lower_bound(splits.begin(), splits.end(), int(to)) - splits.begin();
  c.setPosition(at + int(from + start));
  c.setPosition(at + int(to + end), QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setForeground(color);
  c.mergeCharFormat(f);
}
}  // namespace

void RichTextBox::colourAsItGoesIn(const std::function<void(QStringView piece, const ColourStretch& colour)>& pass,
                                   const std::function<void()>& end) {
  TextDocument& doc = textInSoFar();
  const auto passOver = [&doc, pass](QStringView lines, int at, const std::vector<int>& splits) {
    QTextCursor c(&doc);
    c.beginEditBlock();
    pass(lines,
         [&](qsizetype from, qsizetype to, const QColor& color) { colourPiece(c, at, splits, from, to, color); });
    c.endEditBlock();
  };
  {
    Formatting formatting(this);
    std::vector<int> splits;
    const QString in = doc.textWithoutSplits(splits);
    passOver(in, 0, splits);
  }
  if (followLoad(passOver, end)) return;
  if (end) end();
}

// --- files ---

bool RichTextBox::LoadFile(const QString& path, FileType type, QString* error) {
  if (type == rtfText) {
    // As setText, read and put in piece by piece: a file of megabytes is never held whole beside the
    // document.
    TextEncoding enc = TextEncoding::Windows1252;
    bool loaded = false;
    runAsOneChange([&] { loaded = loadText(path, &enc, error, /*keepFormat=*/true); });
    if (loaded) encoding_ = enc;
    return loaded;
  }
  QByteArray bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  if (!isRtf(bytes)) {
    if (error) *error = QStringLiteral("Invalid file format");
    return false;
  }
  runAsOneChange([&] {
    TextDocument& doc = textAllIn();
    readRtf(bytes, doc);
    setTextCursor(QTextCursor(&doc));
  });
  encoding_ = TextEncoding::Windows1252;
  return true;
}

bool RichTextBox::SaveFile(const QString& path, FileType type, QString* error) const {
  if (type == rtfText) return writeTextFile(path, Text(), encoding_, error);
  return writeFileAtomically(path, writeRtf(textAllIn()), error);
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

bool RichTextBox::SelPrint(VBPrinter& printer) const {
  std::unique_ptr<QTextDocument> copy = printedCopy(textAllIn(), textCursor());
  return printer.printDocument(*copy);
}

bool RichTextBox::printAll(VBPrinter& printer) const {
  std::unique_ptr<QTextDocument> copy = printedCopy(textAllIn(), QTextCursor());
  return printer.printDocument(*copy);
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
  PlainTextControl::resizeEvent(e);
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
  return PlainTextControl::event(e);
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
        if (keyAsciiValue == 13) typeLineBreak();
        else if (keyAsciiValue >= 0x20 || keyAsciiValue == 9) replaceSelectionByUser(QString(QChar(keyAsciiValue)));
      }
      e->accept();
      return;
    }
  }
  PlainTextControl::keyPressEvent(e);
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

}  // namespace platform
