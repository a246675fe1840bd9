// The text control's width (textcontrol.h): a new width, and the switch between wrapping lines and not,
// as its layout takes them (textcontrollayout.h).
#include "platform/controls/textcontrol.h"

#include <QResizeEvent>

#include "platform/controls/textcontrollayout.h"

namespace platform {

void PlainTextControl::resizeEvent(QResizeEvent* e) {
  // The editor would lay out every line of the text again for a new width: the layout takes it and lays
  // out the lines as they are needed. The editor then fits its scroll bars.
  TextControlLayout::of(textInSoFar()).setWidth(viewport()->width());
  QResizeEvent sameWidth(e->size(), QSize(e->size().width(), e->oldSize().height()));
  QPlainTextEdit::resizeEvent(&sameWidth);
}

QPlainTextEdit::LineWrapMode PlainTextControl::lineWrapMode() const {
  return textInSoFar().defaultTextOption().wrapMode() == QTextOption::NoWrap ? NoWrap : WidgetWidth;
}

void PlainTextControl::setLineWrapMode(LineWrapMode mode) {
  if (mode == lineWrapMode()) return;
  // The editor's own switch would lay out every line of the text again: the document's text option
  // wraps or not, which drops the layouts the lines have and lays out none.
  setWordWrapMode(mode == NoWrap ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
  TextControlLayout& layout = TextControlLayout::of(textInSoFar());
  Q_EMIT layout.documentSizeChanged(layout.documentSize());
  ensureCursorVisible();
}

}  // namespace platform
