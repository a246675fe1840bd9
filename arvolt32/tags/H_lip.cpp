// The list item's property dialog (TForm_LIP): the bullet or numbering TYPE and the item's VALUE.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_lip.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 64;
  s.Attrs = {ExactItemAttr(QStringLiteral("TYPE"), QStringLiteral("TypeLB")),
             NumberAttr(QStringLiteral("VALUE"), QStringLiteral("ValueSE"))};
  return s;
}

}  // namespace

bool EditLITag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_LIP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
