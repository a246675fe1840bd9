// The search-index tag's property dialog (TForm_IsIndexP): the ACTION.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_isidx.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 62;
  s.Attrs = {TextAttr(QStringLiteral("ACTION"), QStringLiteral("ActionE"))};
  return s;
}

}  // namespace

bool EditIsIndexTag(TagBuffer& Buffer, bool LowerCase) {
  return RunTagEditor<Ui::TForm_IsIndexP>(Spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
