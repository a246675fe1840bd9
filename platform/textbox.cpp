/*
 * Implements the form text box on top of PlainTextControl. The whole-text readers (Text,
 * TextLength, LineCount) and the selection setters first call finishLoading, so that a text still
 * going in piece by piece is complete before they read or move in it. The selection is read and
 * set through the external* helpers, and the text through textWithLineEnds. Colours live in the
 * widget palette: Base is the background and Text is the foreground.
 */
#include "platform/textbox.h"

#include <QTextBlock>
#include <QTextLayout>

#include "platform/plaintext.h"

namespace platform {

TextBox::TextBox(QWidget* parent) : PlainTextControl(parent) {
  // contentsChanged fires for typed and program changes alike. Pieces after the first go in with
  // the document's signals blocked, so they raise no Change.
  connect(document(), &QTextDocument::contentsChanged, this, &TextBox::Change);
}

QString TextBox::Text() const {
  finishLoading();
  return textWithLineEnds(*document());
}

// Without keepUndo, replaceText starts a load, so a long text may still be going in when this
// returns.
void TextBox::setText(const QString& text) { replaceText(QString(text), /*keepUndo=*/false, /*keepFormat=*/false); }

int TextBox::SelStart() const { return externalSelStart(textCursor()); }

void TextBox::setSelStart(int start) {
  finishLoading();
  QTextCursor c = textCursor();
  setExternalSelStart(c, start);
  setTextCursor(c);
}

int TextBox::SelLength() const { return externalSelLength(textCursor()); }

void TextBox::setSelLength(int length) {
  finishLoading();
  QTextCursor c = textCursor();
  setExternalSelLength(c, length);
  setTextCursor(c);
}

QString TextBox::SelText() const { return selectedTextWithLineEnds(textCursor()); }

void TextBox::setSelText(const QString& text) { replaceSelection(text); }

int TextBox::TextLength() const {
  finishLoading();
  return externalLength(*document());
}

int TextBox::LineCount() const {
  finishLoading();
  if (!WordWrap()) {
    // A long line split for the screen (plaintext.h) is one line.
    int lines = document()->blockCount();
    // Each block that continues into the next one is a piece of the same line. A line split into 3
    // blocks gives blockCount 3, minus 2 continuations, so 1 line.
    if (hasSplitLines(*document()))
      for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) lines -= continuesInNextBlock(b);
    return lines;
  }
  int lines = 0;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    // A block with no layout, or with one not yet laid out, counts as one line.
    lines += layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
  }
  return lines;
}

bool TextBox::WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

void TextBox::setWordWrap(bool wrap) {
  setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // A wrapped text never needs horizontal scrolling.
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
