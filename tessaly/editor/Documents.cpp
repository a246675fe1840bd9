#include "editor/Documents.h"

#include "editor/Toolbars.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/windows/handlers.h"

namespace tessaly {

SlotArray<QPointer<frmNotePad>> Documents;
SlotArray<DocumentState> DocumentStates;

void createDocumentSlots(int slots) {
  Documents.clear();
  DocumentStates.clear();
  Documents.resize(slots);
  DocumentStates.resize(slots);
}

int FindFreeSlot() {
  const int n = DocumentStates.count();
  for (int i = 1; i <= n; ++i) {
    if (DocumentStates[i].Deleted) {
      DocumentStates[i].Deleted = false;
      return i;
    }
  }
  if (n >= kMaxSlots) throw platform::VBError(6, QStringLiteral("Overflow"));
  Documents.resize(n + 1);
  DocumentStates.resize(n + 1);
  return n + 1;
}

frmNotePad* NewUntitledDocument() {
  const int s = FindFreeSlot();
  auto* form = new frmNotePad;
  Documents[s] = form;
  form->setTag(QString::number(s));
  if (frmMDI* frame = frmMDI::instance()) frame->addChild(form);
  form->setCaption(QStringLiteral("Untitled:") + QString::number(s));
  DocumentStates[s].Changed = false;
  if (frmMDI* frame = frmMDI::instance()) {
    frame->showChild(form);
    for (ToolbarKind toolbar : {ToolbarKind::Standard, ToolbarKind::Form, ToolbarKind::Special}) frame->showToolbar(toolbar, true);
  }
  return form;
}

bool AnyDocumentOpen() {
  for (int i = 1; i <= DocumentStates.count(); ++i)
    if (!DocumentStates[i].Deleted) return true;
  return false;
}

DocumentState* stateOf(const frmNotePad* form) {
  if (!form) return nullptr;
  const int s = form->slot();
  return DocumentStates.contains(s) ? &DocumentStates[s] : nullptr;
}

}  // namespace tessaly
