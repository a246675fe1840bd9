// The text control's keys and input methods (textcontrol.h): line breaks, Insert, Shift+Tab, the keys at a
// split of a long line, typing over the text, and what an input method commits.
#include "platform/controls/textcontrol.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <algorithm>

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

}  // namespace

void PlainTextControl::switchInsertMode() { setOverwriteMode(!overwriteMode()); }

void PlainTextControl::keyPressEvent(QKeyEvent* e) {
  // Undo and Redo as the control's own commands have them (a step of what was done while a text went
  // in puts the caret where the change was).
  if (!isReadOnly() && (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))) {
    undoOrRedo(e->matches(QKeySequence::Undo));
    e->accept();
    return;
  }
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
  const bool overAtSplit = (typesCharacter(e) || shiftTab) && overwriteMode() && textInSoFar().moveToTypeOver(at);
  if (clearMarksForTyping(at) || overAtSplit) setTextCursor(at);
  if (isLineBreakKey(e)) {
    typeLineBreak();
    e->accept();
    return;
  }
  if (shiftTab) {
    // Shift+Tab types a tab as Tab does; left to the base class it would do nothing, or take the focus out
    // of the text and the keys that follow with it.
    QKeyEvent tab(e->type(), Qt::Key_Tab, e->modifiers() & ~Qt::ShiftModifier, QStringLiteral("\t"), e->isAutoRepeat(),
                  ushort(e->count()));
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
  if (!textInSoFar().handleKeyAtSplit(at, e, isReadOnly())) return false;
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

}  // namespace platform
