#pragma once
// Clipboard, undo and printing of the active child's editor, shared by the child's menus and the
// frame's standard toolbar.

namespace tessaly {

void EditCut();
void EditCopy();
void EditPaste();
void EditUndo();

// The printer dialog on the frame's CommonDialog1 (with "Selection" chosen when the editor has a
// selection), then the selection, or the whole text, printed as one document. Cancel prints nothing.
void printActiveEditor();

}  // namespace tessaly
