// The text control's clipboard and drops (textcontrol.h): what goes out is the plain text with its line
// ends, what comes in is plain text with its line breaks made the document's own.
#include "platform/controls/textcontrol.h"

#include <QMimeData>

namespace platform {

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

void PlainTextControl::pasteText(const QString& text) {
  if (isReadOnly()) return;
  changeAtCaret([&] { replaceSelectionByUser(textDocument().withDocumentLineEnds(text)); });
}

void PlainTextControl::cutToClipboard() {
  if (!isReadOnly()) changeAtCaret([this] { cut(); });
}

void PlainTextControl::copyToClipboard() { copy(); }

void PlainTextControl::pasteFromClipboard() {
  if (!isReadOnly()) changeAtCaret([this] { paste(); });
}

}  // namespace platform
