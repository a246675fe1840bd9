/*
 * Keeps two slot arrays in step, the windows in `Documents` and their flags in `DocumentStates`,
 * so that one slot number indexes both. `FindFreeSlot` reuses the lowest deleted slot and grows
 * both arrays by one only when none is free. `NewUntitledDocument` takes a slot, then binds a new
 * child window to it through its Tag and caption. The lookups skip deleted slots.
 */
#include "editor/Documents.h"

#include "editor/DocumentWindow.h"
#include "editor/FrameWindow.h"
#include "platform/windows/handlers.h"

namespace tessaly {

SlotArray<QPointer<DocumentWindow>> Documents;
SlotArray<DocumentState> DocumentStates;

void createDocumentSlots(int slots) {
  Documents.clear();
  DocumentStates.clear();
  Documents.resize(slots);
  DocumentStates.resize(slots);
}

int FindFreeSlot() {
  const int n = DocumentStates.count();
  // Slots are numbered from 1, so the loop runs to `n` inclusive. With slots 1 to 3 and slot 2
  // deleted, it returns 2.
  for (int i = 1; i <= n; ++i) {
    if (DocumentStates[i].Deleted) {
      // The slot is marked open before it is returned, so a second call cannot hand out the same
      // slot.
      DocumentStates[i].Deleted = false;
      return i;
    }
  }
  // This runs only when no slot is free. With 32767 slots all open, the error is raised and both
  // arrays stay as they were.
  if (n >= kMaxSlots) throw platform::VBError(6, QStringLiteral("Overflow"));
  Documents.resize(n + 1);
  DocumentStates.resize(n + 1);
  return n + 1;
}

DocumentWindow* NewUntitledDocument() {
  FrameWindow* frame = FrameWindow::instance();
  if (!frame) return nullptr;
  const int s = FindFreeSlot();
  DocumentWindow* form = frame->newChild();
  Documents[s] = form;
  form->setTag(QString::number(s));
  frame->addChild(form);
  // Slot 3, for example, gives the caption "Untitled:3".
  form->setCaption(QStringLiteral("Untitled:") + QString::number(s));
  DocumentStates[s].Changed = false;
  frame->showChild(form);
  for (ToolbarKind toolbar : {ToolbarKind::Standard, ToolbarKind::Form, ToolbarKind::Special})
    frame->showToolbar(toolbar, true);
  return form;
}

bool AnyDocumentOpen() {
  for (int i = 1; i <= DocumentStates.count(); ++i)
    if (!DocumentStates[i].Deleted) return true;
  return false;
}

QList<DocumentWindow*> openDocumentWindows() {
  QList<DocumentWindow*> windows;
  for (int i = 1; i <= Documents.count(); ++i) {
    DocumentWindow* form = Documents[i];
    // A `QPointer` becomes null once its window is destroyed, so null entries are skipped along
    // with deleted slots.
    if (form && !DocumentStates[i].Deleted && !form->isUnloaded()) windows << form;
  }
  return windows;
}

DocumentState* stateOf(const DocumentWindow* form) {
  if (!form) return nullptr;
  const int s = form->slot();
  return DocumentStates.contains(s) ? &DocumentStates[s] : nullptr;
}

}  // namespace tessaly
