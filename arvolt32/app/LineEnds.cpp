#include "app/LineEnds.h"

#include "platform/plaintext.h"
#include "platform/tledit.h"

namespace arvolt32 {

QString WithLineEnds(const QString& Text, const QString& LineEnd) { return platform::withLineEnds(Text, LineEnd); }

QString DocumentLineEnd(const platform::TLEdit& Editor) {
  return platform::lineEndText(platform::documentLineEnd(*Editor.document()));
}

void InsertLines(platform::TLEdit& Editor, const QString& Text) {
  Editor.SetSelText(WithLineEnds(Text, DocumentLineEnd(Editor)));
}

TUndoStep::TUndoStep(platform::TLEdit& Editor) : cursor_(Editor.document()) { cursor_.beginEditBlock(); }

TUndoStep::~TUndoStep() { cursor_.endEditBlock(); }

}  // namespace arvolt32
