// The form tag's property dialog (TForm_FormP): the ACTION and the METHOD, both always written.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_formp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 52;
  TAttr action = TextAttr(QStringLiteral("ACTION"), QStringLiteral("ActionE"));
  action.Always = true;
  TAttr method = ItemAttr(QStringLiteral("METHOD"), QStringLiteral("MethodCB"));
  method.Always = true;
  s.Attrs = {action,
             method};
  return s;
}

}  // namespace

bool EditFormTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_FormP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
