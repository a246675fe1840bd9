#pragma once
// Markup the program writes into a document takes the document's own line end. The writers (the table,
// list and image-map writers, the frame wizard, the tag commands and the palette) build their lines
// with CR LF; every line break of what they insert (CR LF, LF or CR) becomes the line end the document
// gives its lines, so that a document never gets a line end of another kind from them.

#include <QString>

#include "platform/controls/textcontrol.h"

namespace platform {
class TLEdit;
}

namespace arvolt32 {

// The text with every line break (CR LF, LF or CR) written as LineEnd.
QString withLineEnds(const QString& Text, const QString& LineEnd);
// The line end of the editor's document: "\r\n", "\n" or "\r" (in a document of mixed line ends, the
// one most of its lines have).
QString documentLineEnd(const platform::TLEdit& Editor);
// Replaces the selection by the text, or inserts it at the caret (SetSelText), its line breaks in the
// document's own line end.
void insertLines(platform::TLEdit& Editor, const QString& Text);

// While it lives, the changes made to the editor's text are one step of its undo history, so that a
// command that writes its markup piece by piece (a tag pair around the selection, a table) is taken back
// by one Undo and brought again by one Redo.
using TUndoStep = platform::PlainTextControl::UndoStep;

}  // namespace arvolt32
