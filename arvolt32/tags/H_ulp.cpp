// The bullet list's property dialog (TForm_ULP): the bullet TYPE and the COMPACT flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_ulp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 90;
  s.Attrs = {ExactItemAttr(QStringLiteral("TYPE"), QStringLiteral("TypeLB")),
             FlagAttr(QStringLiteral("COMPACT"), QStringLiteral("CompactCB"))};
  return s;
}

}  // namespace

bool EditULTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_ULP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
