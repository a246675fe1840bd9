// The document type's dialog (TForm_DocTypeP): the whole text after "<!DOCTYPE" in one editable box,
// with the usual public identifiers to pick; it is returned exactly as the box holds it.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_doctyp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.WholeText = QStringLiteral("DocTypeLB");
  return s;
}

}  // namespace

bool EditDocTypeTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TForm_DocTypeP>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
