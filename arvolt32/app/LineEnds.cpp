/*
 * Joins the platform's line-end conversion to the editor: insertLines asks the editor for its
 * document's line end, converts the text to it and replaces the selection.
 */
#include "app/LineEnds.h"

#include "platform/controls/tledit.h"
#include "platform/text/textdocument.h"

namespace arvolt32 {

QString withLineEnds(const QString& Text, const QString& LineEnd) { return platform::withLineEnds(Text, LineEnd); }

QString documentLineEnd(const platform::TLEdit& Editor) { return Editor.typedLineEnd(); }

void insertLines(platform::TLEdit& Editor, const QString& Text) {
  Editor.SetSelText(withLineEnds(Text, documentLineEnd(Editor)));
}

}  // namespace arvolt32
