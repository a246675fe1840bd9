// The text control's clipboard and drops (textcontrol.h): what goes out is the plain text with its line
// ends, what comes in is plain text with its line breaks made the document's own.
#include "platform/controls/textcontrol.h"

#include <QDropEvent>
#include <QMimeData>
#include <utility>

namespace platform {

bool PlainTextControl::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void PlainTextControl::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source || !source->hasText()) return;
  replaceSelectionByUser(textInSoFar().withDocumentLineEnds(source->text()));
}

// Qt holds a drop's change open while the dropped text goes in (insertFromMimeData) and lays out the lines
// it changed only once it is closed: the caret, which is looked up in those lines, is placed after that.
void PlainTextControl::dropEvent(QDropEvent* e) {
  dropping_ = true;
  QPlainTextEdit::dropEvent(e);
  dropping_ = false;
  if (droppedCaret_.isNull()) return;
  const QTextCursor caret = std::exchange(droppedCaret_, QTextCursor());
  placeCaretByUser(caret);
}

QMimeData* PlainTextControl::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(textInSoFar().selectedText(textCursor()));
  return data;
}

void PlainTextControl::pasteText(const QString& text) {
  if (isReadOnly()) return;
  changeAtCaret([&] { replaceSelectionByUser(textInSoFar().withDocumentLineEnds(text)); });
}

void PlainTextControl::cutToClipboard() {
  if (!isReadOnly()) changeAtCaret([this] { cut(); });
}

void PlainTextControl::copyToClipboard() { copy(); }

void PlainTextControl::pasteFromClipboard() {
  if (!isReadOnly()) changeAtCaret([this] { paste(); });
}

}  // namespace platform
