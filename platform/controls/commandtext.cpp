// The text control's insertion of a command's text (textcontrol.h): its line breaks end as the document's
// lines do, whatever line ends the command wrote.
#include "platform/controls/textcontrol.h"

namespace platform {

void PlainTextControl::insertCommandText(const QString& text) {
  // Read from the document inside the change: a change that reaches the last line of a page going in has
  // the rest put in first, and the rest may bring the document its first line end.
  changeAtCaret([&] { replaceSelection(textInSoFar().withCommandLineEnds(text)); });
}

void PlainTextControl::wrapSelection(const QString& before, const QString& after) {
  changeAtCaret([&] {
    const TextDocument& doc = textInSoFar();
    replaceSelection(doc.withCommandLineEnds(before) + doc.selectedText(textCursor()) +
                     doc.withCommandLineEnds(after));
  });
}

}  // namespace platform
