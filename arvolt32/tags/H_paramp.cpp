// The parameter tag's property dialog (TForm_ParamP): NAME and VALUE.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_paramp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1003;
  s.Attrs = {textAttr(QStringLiteral("NAME"), QStringLiteral("nameEdit")),
             textAttr(QStringLiteral("VALUE"), QStringLiteral("ValueEdit"))};
  return s;
}

}  // namespace

bool EditParamTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TForm_ParamP>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
