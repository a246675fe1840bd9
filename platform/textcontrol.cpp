#include "platform/textcontrol.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "platform/fileread.h"

namespace platform {
namespace {

// Insert on the main block or on the keypad (its 0 key with Num Lock off).
bool isInsertKey(const QKeyEvent* e) {
  return e->key() == Qt::Key_Insert && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Enter or Return, on the main block or the keypad, with or without Shift or Ctrl.
bool isLineBreakKey(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
         !(e->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
}

// Shift+Tab, as the keyboard sends it (Backtab) or spelt out.
bool isShiftTab(const QKeyEvent* e) {
  return e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier));
}

// A key that types one character (a tab included).
bool typesCharacter(const QKeyEvent* e) {
  const QString typed = e->text();
  return typed.size() == 1 && (typed.at(0).isPrint() || typed.at(0) == QLatin1Char('\t')) &&
         !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The blanks that begin the line the cursor's selection starts in, up to the selection: taken from the
// line's first piece where it is split for the screen.
QString indentAt(const QTextCursor& cursor) {
  QTextCursor at(cursor.document());
  at.setPosition(cursor.selectionStart());
  QTextBlock first = at.block();
  while (first.previous().isValid() && continuesInNextBlock(first.previous())) first = first.previous();
  const QString line = first.text();
  const int before = first == at.block() ? at.positionInBlock() : int(line.size());
  int n = 0;
  while (n < line.size() && n < before && (line.at(n) == QLatin1Char(' ') || line.at(n) == QLatin1Char('\t'))) ++n;
  return line.left(n);
}

// A whole new text that cannot fit in the control shows the vertical scroll bar before it goes in: the bar
// appearing afterwards would narrow the text area and lay out every line of the text once more (and keep
// a layout for each). A text of `characters` characters is at least characters / (width + 1) rows high,
// as every character but a line end is a pixel wide at least and a line end starts a row. Where the
// text fits after all, the bar goes again once it is in, as it would have.
class ScrollBarFirst {
 public:
  ScrollBarFirst(QPlainTextEdit* edit, qint64 characters) : edit_(edit) {
    if (!edit->isVisible() || edit->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) return;
    const QWidget* area = edit->viewport();
    const qint64 rows = characters / (qint64(area->width()) + 1);
    const int lineHeight = std::max(1, edit->fontMetrics().lineSpacing());
    if (rows <= area->height() / lineHeight + 1) return;
    shown_ = true;
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  ~ScrollBarFirst() {
    if (shown_) edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  ScrollBarFirst(const ScrollBarFirst&) = delete;
  ScrollBarFirst& operator=(const ScrollBarFirst&) = delete;

 private:
  QPlainTextEdit* edit_;
  bool shown_ = false;
};

}  // namespace

// --- the text ---

void PlainTextControl::replaceText(QString&& text, bool keepUndo, bool keepFormat) {
  const ScrollBarFirst bar(this, text.size());
  runAsOneChange([&] {
    const QTextCharFormat format = keepFormat ? currentCharFormat() : QTextCharFormat();
    if (keepUndo) {
      finishLoading();
      textDocument().setText(std::move(text), keepUndo, format);
    } else {
      startLoad(TextLoad::ofText(textDocument(), std::move(text), format, pieceWatch()));
    }
    setTextCursor(QTextCursor(document()));
    if (keepFormat) setCurrentCharFormat(format);
  });
}

bool PlainTextControl::loadText(const QString& path, TextEncoding* encoding, QString* error, bool keepFormat,
                                const TextLoad::Seen& seen) {
  // At least a character for every three bytes of the file (UTF-8).
  const ScrollBarFirst bar(this, QFileInfo(path).size() / 3);
  const QTextCharFormat format = keepFormat ? currentCharFormat() : QTextCharFormat();
  ByteChunks bytes;
  if (!readFileChunks(path, bytes, error)) return false;
  startLoad(TextLoad::ofBytes(textDocument(), std::move(bytes), format, pieceWatch(), encoding), seen);
  setTextCursor(QTextCursor(document()));
  if (keepFormat) setCurrentCharFormat(format);
  return true;
}

void PlainTextControl::replaceSelection(const QString& text) {
  changeAtCaret([&] {
    runAsOneChange([&] {
      QTextCursor c = textCursor();
      textDocument().insertText(c, text);
      c.clearSelection();
      setTextCursor(c);
    });
  });
}

void PlainTextControl::replaceSelectionByUser(const QString& text) {
  runAsOneChange([&] {
    QTextCursor c = textCursor();
    c.beginEditBlock();
    textDocument().insertText(c, text);
    c.endEditBlock();
    c.clearSelection();
    setTextCursor(c);
    ensureCursorVisible();
  });
}

void PlainTextControl::runAsOneChange(const std::function<void()>& change) { change(); }

void PlainTextControl::switchInsertMode() { setOverwriteMode(!overwriteMode()); }

// --- keys ---

void PlainTextControl::keyPressEvent(QKeyEvent* e) {
  if (insertKeySwitchesMode_ && isInsertKey(e)) {
    switchInsertMode();
    e->accept();
    return;
  }
  if (handleKeyAtSplit(e)) return;
  if (isReadOnly()) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  // A character typed over the text at the end of a piece of a split line takes the place of the first
  // character beyond the split; in a piece the user emptied, typed text and line breaks do not take the
  // split's mark.
  const bool shiftTab = !tabChangesFocus() && isShiftTab(e);
  QTextCursor at = textCursor();
  const bool overAtSplit = (typesCharacter(e) || shiftTab) && overwriteMode() && textDocument().moveToTypeOver(at);
  if (clearMarksForTyping(at) || overAtSplit) setTextCursor(at);
  if (isLineBreakKey(e)) {
    typeLineBreak();
    e->accept();
    return;
  }
  if (shiftTab) {
    // Shift+Tab types a tab as Tab does; left to the base class it would do nothing, or take the focus out
    // of the text and the keys that follow with it.
    QKeyEvent tab(e->type(), Qt::Key_Tab, e->modifiers() & ~Qt::ShiftModifier, QStringLiteral("\t"),
                  e->isAutoRepeat(), ushort(e->count()));
    QPlainTextEdit::keyPressEvent(&tab);
    e->setAccepted(tab.isAccepted());
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

// Every line break typed is a line end of the text (no line separator within a line, as Qt's editor
// makes for Shift+Enter), the document's own.
void PlainTextControl::typeLineBreak() {
  const QString indent = indentsNewLines_ ? indentAt(textCursor()) : QString();
  replaceSelectionByUser(typedLineEnd() + indent);
}

bool PlainTextControl::handleKeyAtSplit(QKeyEvent* e) {
  QTextCursor at = textCursor();
  if (!textDocument().handleKeyAtSplit(at, e, isReadOnly())) return false;
  setTextCursor(at);
  ensureCursorVisible();
  e->accept();
  return true;
}

void PlainTextControl::inputMethodEvent(QInputMethodEvent* e) {
  // What an input method commits on its own (a letter composed with a dead key, say) is typed as well:
  // each character goes the way of a key's character, through the face's key handling and overwrite.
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

// --- the clipboard and drops ---

bool PlainTextControl::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void PlainTextControl::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source || !source->hasText()) return;
  replaceSelectionByUser(textDocument().withDocumentLineEnds(source->text()));
}

QMimeData* PlainTextControl::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(textDocument().selectedText(textCursor()));
  return data;
}

// --- what programs ask of every face ---

QString waitProgressText(int percent) {
  return percent >= 100 ? QString() : QStringLiteral("Reading the page: %1%").arg(percent);
}

QString PlainTextControl::typedLineEnd() const { return lineEndText(textDocument().lineEnd()); }

void PlainTextControl::pasteText(const QString& text) {
  if (isReadOnly()) return;
  changeAtCaret([&] { replaceSelectionByUser(textDocument().withDocumentLineEnds(text)); });
}

QRect PlainTextControl::selectionRect() const {
  const QTextCursor c = textCursor();
  QTextCursor start(c);
  start.setPosition(c.selectionStart());
  QTextCursor end(c);
  end.setPosition(c.selectionEnd());
  return cursorRect(start).united(cursorRect(end));
}

bool PlainTextControl::hasText() const { return !textDocument().isEmpty(); }

void PlainTextControl::cutToClipboard() {
  if (!isReadOnly()) changeAtCaret([this] { cut(); });
}

void PlainTextControl::copyToClipboard() { copy(); }

void PlainTextControl::pasteFromClipboard() {
  if (!isReadOnly()) changeAtCaret([this] { paste(); });
}

void PlainTextControl::undoLastChange() {
  finishLoading();
  if (!isReadOnly()) undo();
}

bool PlainTextControl::canUndo() const {
  return isLoading() ? textDocument().isModified() : textDocument().isUndoAvailable();
}

PlainTextControl::UndoStep::UndoStep(PlainTextControl& control) : cursor_(&control.textDocument()) {
  control.finishLoading();
  cursor_.beginEditBlock();
}

PlainTextControl::UndoStep::~UndoStep() { cursor_.endEditBlock(); }

}  // namespace platform
