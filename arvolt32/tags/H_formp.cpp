// The form tag's property dialog (TForm_FormP): the ACTION and the METHOD, both always written.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_formp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 52;
  TAttr action = textAttr(QStringLiteral("ACTION"), QStringLiteral("ActionE"));
  action.Always = true;
  TAttr method = itemAttr(QStringLiteral("METHOD"), QStringLiteral("MethodCB"));
  method.Always = true;
  s.Attrs = {action,
             method};
  return s;
}

}  // namespace

bool EditFormTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_FormP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
