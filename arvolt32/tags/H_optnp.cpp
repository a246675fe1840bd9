// The option tag's property dialog (TForm_OptionP): the VALUE and the SELECTED flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_optnp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 73;
  s.Attrs = {TextAttr(QStringLiteral("VALUE"), QStringLiteral("ValueE")),
             FlagAttr(QStringLiteral("SELECTED"), QStringLiteral("SelectCB"))};
  return s;
}

}  // namespace

bool EditOptionTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_OptionP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
