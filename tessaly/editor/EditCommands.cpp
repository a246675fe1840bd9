#include "editor/EditCommands.h"

#include "editor/frmMDI.h"

namespace tessaly {

void EditCut() {
  if (RichTextBox* editor = ActiveEditor()) editor->cut();
}

void EditCopy() {
  if (RichTextBox* editor = ActiveEditor()) editor->copy();
}

void EditPaste() {
  if (RichTextBox* editor = ActiveEditor()) editor->paste();
}

void EditUndo() {
  if (RichTextBox* editor = ActiveEditor()) editor->undo();
}

// Printing waits for the platform's printer.
void PrintActiveEditor() {}

}  // namespace tessaly
