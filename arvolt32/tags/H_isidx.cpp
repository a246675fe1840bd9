// The search-index tag's property dialog (TForm_IsIndexP): the ACTION.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_isidx.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 62;
  s.Attrs = {textAttr(QStringLiteral("ACTION"), QStringLiteral("ActionE"))};
  return s;
}

}  // namespace

bool EditIsIndexTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TForm_IsIndexP>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
