// The option tag's property dialog (TForm_OptionP): the VALUE and the SELECTED flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_optnp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 73;
  s.Attrs = {textAttr(QStringLiteral("VALUE"), QStringLiteral("ValueE")),
             flagAttr(QStringLiteral("SELECTED"), QStringLiteral("SelectCB"))};
  return s;
}

}  // namespace

bool EditOptionTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_OptionP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
