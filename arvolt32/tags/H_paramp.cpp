// The parameter tag's property dialog (TForm_ParamP): NAME and VALUE.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_paramp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1003;
  s.Attrs = {TextAttr(QStringLiteral("NAME"), QStringLiteral("nameEdit")),
             TextAttr(QStringLiteral("VALUE"), QStringLiteral("ValueEdit"))};
  return s;
}

}  // namespace

bool EditParamTag(TagBuffer& Buffer, bool LowerCase) {
  return RunTagEditor<Ui::TForm_ParamP>(Spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
