/*
 * A plain-text box on the shared text control: text, selection, search and line counts are read
 * through the control's document views, and colours and wrapping are widget settings. Setting the
 * selection first asks for the text as far as the new position, then moves a copy of the caret and
 * sets it back. The document's contentsChanged is passed straight on as Change.
 */
#include "platform/controls/textbox.h"

#include <algorithm>
#include <optional>

#include "platform/controls/textcontrollayout.h"
#include "platform/text/textdocument.h"

namespace platform {

TextBox::TextBox(QWidget* parent) : PlainTextControl(parent) {
  connect(&textInSoFar(), &QTextDocument::contentsChanged, this, &TextBox::Change);
}

QString TextBox::Text() const { return wholeText().withLineEnds(); }

// Copies the text, then replaces it without keeping the undo history; replaceWholeText keeps it.
void TextBox::setText(const QString& text) { replaceText(QString(text), /*keepUndo=*/false, /*keepFormat=*/false); }

void TextBox::replaceWholeText(QString&& text) {
  replaceText(std::move(text), /*keepUndo=*/true, /*keepFormat=*/false);
}

int TextBox::SelStart() const { return textInSoFar().selStart(textCursor()); }

void TextBox::setSelStart(int start) {
  // Gets the document with the text in as far as `start` before the caret is placed there.
  const TextDocument& doc = textThrough(start);
  QTextCursor c = textCursor();
  doc.setSelStart(c, start);
  setTextCursor(c);
}

int TextBox::SelLength() const { return textInSoFar().selLength(textCursor()); }

void TextBox::setSelLength(int length) {
  // The text must be in up to where the selection would end; a negative length needs no more than
  // SelStart.
  const TextDocument& doc = textThrough(SelStart() + std::max(0, length));
  QTextCursor c = textCursor();
  doc.setSelLength(c, length);
  setTextCursor(c);
}

QString TextBox::SelText() const { return textInSoFar().selectedText(textCursor()); }

void TextBox::setSelText(const QString& text) { replaceSelection(text); }

int TextBox::TextLength() const { return wholeText().length(); }

int TextBox::search(const TextSearch& what, int from, bool down) const {
  const std::optional<WholeText::Found> found = wholeText().find(what, from, down);
  return found ? found->place : -1;
}

int TextBox::LineCount() const {
  // A long line split for the screen (text/textdocument.h) is one line.
  if (!WordWrap()) return wholeText().lineCount();
  // Every line as it wraps at the box's width now, whether it was shown at that width or not: all of
  // them in.
  return TextControlLayout::of(textAllIn()).screenLineCount();
}

bool TextBox::WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

void TextBox::setWordWrap(bool wrap) {
  setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // A wrapped box never needs horizontal scrolling, so the bar is switched off with wrapping.
  setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

QColor TextBox::BackColor() const { return palette().color(QPalette::Base); }

// The Base role of the palette is the box's background.
void TextBox::setBackColor(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::Base, c);
  setPalette(p);
}

QColor TextBox::ForeColor() const { return palette().color(QPalette::Text); }

void TextBox::setForeColor(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::Text, c);
  setPalette(p);
}

}  // namespace platform
