#include "platform/textbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/plaintext.h"

namespace platform {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  mapLargeBlocks();
  setTabChangesFocus(false);
  connect(document(), &QTextDocument::contentsChanged, this, &TextBox::Change);
}

QString TextBox::Text() const { return textWithLineEnds(*document()); }

void TextBox::setText(const QString& text) {
  setTextKeepingLineEnds(*document(), text);
  moveCursor(QTextCursor::Start);
}

int TextBox::SelStart() const { return externalSelStart(textCursor()); }

void TextBox::setSelStart(int start) {
  QTextCursor c = textCursor();
  setExternalSelStart(c, start);
  setTextCursor(c);
}

int TextBox::SelLength() const { return externalSelLength(textCursor()); }

void TextBox::setSelLength(int length) {
  QTextCursor c = textCursor();
  setExternalSelLength(c, length);
  setTextCursor(c);
}

QString TextBox::SelText() const { return selectedTextWithLineEnds(textCursor()); }

void TextBox::setSelText(const QString& text) {
  QTextCursor c = textCursor();
  insertTextKeepingLineEnds(c, text);
  setTextCursor(c);
}

int TextBox::TextLength() const { return externalLength(*document()); }

int TextBox::LineCount() const {
  if (!WordWrap()) {
    // A long line split for the screen (plaintext.h) is one line.
    int lines = document()->blockCount();
    if (hasSplitLines(*document()))
      for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) lines -= continuesInNextBlock(b);
    return lines;
  }
  int lines = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    lines += layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
  }
  return lines;
}

void TextBox::keyPressEvent(QKeyEvent* e) {
  if (handleKeyAtSplit(*this, e)) return;
  QTextCursor at = textCursor();
  if (!isReadOnly() && clearMarksForTyping(at)) setTextCursor(at);
  QPlainTextEdit::keyPressEvent(e);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source || !source->hasText()) return;
  setSelText(withDocumentLineEnds(*document(), source->text()));
  ensureCursorVisible();
}

QMimeData* TextBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(SelText());
  return data;
}

bool TextBox::WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

void TextBox::setWordWrap(bool wrap) {
  setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

QColor TextBox::BackColor() const { return palette().color(QPalette::Base); }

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
