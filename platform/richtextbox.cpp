#include "platform/richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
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

// The position of `needle` in `hay` from `from`, a match wholly before `until`, whole words when asked.
int findIn(const QString& hay, const QString& needle, int from, int until, Qt::CaseSensitivity cs, bool wholeWord) {
  int at = from;
  while (true) {
    at = int(hay.indexOf(needle, at, cs));
    if (at < 0 || at + needle.size() > until) return -1;
    const bool startOk = at == 0 || !isWordChar(hay.at(at - 1));
    const int after = at + int(needle.size());
    const bool endOk = after >= hay.size() || !isWordChar(hay.at(after));
    if (!wholeWord || (startOk && endOk)) return at;
    ++at;
  }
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
    case Qt::Key_Tab: return 9;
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

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  setTabChangesFocus(false);
  setUndoRedoEnabled(true);
  setLineWrapMode(QTextEdit::WidgetWidth);
  connect(document(), &QTextDocument::contentsChanged, this, &RichTextBox::onContentsChanged);
  connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::onCursorMoved);
  connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::onCursorMoved);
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

void RichTextBox::setText(const QString& text) {
  programChange([&] {
    const QTextCharFormat format = currentCharFormat();
    setTextKeepingLineEnds(*document(), text);
    if (!format.properties().isEmpty()) {
      const bool undo = document()->isUndoRedoEnabled();
      document()->setUndoRedoEnabled(false);
      QTextCursor all(document());
      all.select(QTextCursor::Document);
      // Merged, so that the marks of characters held as stand-ins stay (the new text has no others).
      all.mergeCharFormat(format);
      all.setBlockCharFormat(format);
      document()->setUndoRedoEnabled(undo);
      // The layout of a text reformatted whole is not always redone by itself (a single line stays
      // blank until the next key): it is asked for here.
      document()->markContentsDirty(0, document()->characterCount());
    }
    QTextCursor start(document());
    setTextCursor(start);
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

  int found = -1;  // external position
  int docFound = -1;
  if (hasLineBreak(text)) {
    // A text with line ends can only be found in the whole text.
    found = findIn(Text(), text, from, until, cs, wholeWord);
    if (found >= 0) docFound = toDocumentPosition(doc, found);
  } else {
    // Line by line from the block of `from`: a search costs what it passes over.
    const int docFrom = toDocumentPosition(doc, from);
    const int docUntil = toDocumentPosition(doc, until);
    for (QTextBlock b = doc.findBlock(docFrom); b.isValid() && b.position() <= docUntil; b = b.next()) {
      const int offset = std::max(0, docFrom - b.position());
      const int limit = std::min(int(b.length() - 1), docUntil - b.position());
      const int at = findIn(b.text(), text, offset, limit, cs, wholeWord);
      if (at >= 0) {
        docFound = b.position() + at;
        found = toExternalPosition(doc, docFound);
        break;
      }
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

// --- files ---

bool RichTextBox::LoadFile(const QString& path, FileType type, QString* error) {
  if (type == rtfText) {
    QString text;
    TextEncoding enc = TextEncoding::Windows1252;
    if (!readTextFile(path, text, &enc, error)) return false;
    setText(text);
    encoding_ = enc;
    return true;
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
  return copy;
}
}  // namespace

bool RichTextBox::SelPrint(QPrinter& printer) const {
  preparePrinter(printer);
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

// --- control properties ---

void RichTextBox::setRightMargin(int twips) {
  rightMargin_ = std::max(0, twips);
  if (rightMargin_ == 0) {
    setLineWrapMode(QTextEdit::WidgetWidth);
  } else {
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(std::max(1, twipsToPixels(rightMargin_)));
  }
}

QFont RichTextBox::Font() const { return document()->defaultFont(); }

void RichTextBox::setFont(const QFont& font) {
  Formatting formatting(this);
  QTextEdit::setFont(font);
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
  QTextEdit::changeEvent(e);
  if (e->type() == QEvent::StyleChange) applyPalette();
}

// --- events ---

bool RichTextBox::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // The window's shortcuts come first; a key nobody claims reaches keyPressEvent as usual.
    e->ignore();
    return true;
  }
  return QTextEdit::event(e);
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
  if (isReadOnly()) {
    QTextEdit::keyPressEvent(e);
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Every line break is a line of its own (no soft line breaks).
    insertUserText(QStringLiteral("\r\n"));
    e->accept();
    return;
  }
  const QString t = e->text();
  if (maxLength_ > 0 && !t.isEmpty() && t.at(0).unicode() >= 0x20 && !(e->modifiers() & Qt::ControlModifier)) {
    insertUserText(t);
    e->accept();
    return;
  }
  QTextEdit::keyPressEvent(e);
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
  QTextEdit::keyReleaseEvent(e);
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
  QTextEdit::mousePressEvent(e);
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
  insertUserText(source->text());
}

QMimeData* RichTextBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(selectedTextWithLineEnds(textCursor()));
  return data;
}

}  // namespace platform
