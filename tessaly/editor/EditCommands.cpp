#include "editor/EditCommands.h"

#include <QFileInfo>
#include <QPrinter>

#include "editor/DocumentWindow.h"
#include "editor/FrameWindow.h"
#include "platform/dialogs/prompts.h"
#include "platform/print/printer.h"
#include "platform/windows/handlers.h"

namespace tessaly {

void EditCut() {
  if (RichTextBox* editor = ActiveEditor()) editor->cutToClipboard();
}

void EditCopy() {
  if (RichTextBox* editor = ActiveEditor()) editor->copyToClipboard();
}

void EditPaste() {
  if (RichTextBox* editor = ActiveEditor()) editor->pasteFromClipboard();
}

void EditUndo() {
  if (RichTextBox* editor = ActiveEditor()) editor->undoLastChange();
}

void printActiveEditor() {
  FrameWindow* frame = FrameWindow::instance();
  RichTextBox* editor = ActiveEditor();
  if (!frame || !editor) return;
  CommonDialog& dialog = frame->commonDialog();
  dialog.setCancelError(true);
  dialog.setFlags(0x108);  // return a device context, no page numbers
  const bool hasSelection = editor->SelLength() != 0;
  if (hasSelection) dialog.setFlags(dialog.Flags() + 0x1);  // "Selection" chosen
  platform::VBPrinter& printer = platform::Printer();
  // The document's name titles the print job and names the PDF file the dialog proposes.
  if (const DocumentWindow* form = frame->ActiveForm())
    printer.qprinter().setDocName(QFileInfo(form->Caption()).completeBaseName());
  if (!shown(dialog, &CommonDialog::ShowPrinter)) return;
  const bool selectionChosen = dialog.Flags() & 0x1;

  platform::resumeNext([&] { printer.Print(); });  // starts the document
  platform::resumeNext([&] {
    // "All" with text selected prints the whole text; the selection stays.
    if (selectionChosen || !hasSelection)
      editor->SelPrint(printer);
    else
      editor->printAll(printer);
  });
  if (!printer.EndDoc())
    platform::MsgBox(printer.lastError(), platform::vbOKOnly | platform::vbExclamation);
}

}  // namespace tessaly
