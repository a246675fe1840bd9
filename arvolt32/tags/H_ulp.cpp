// The bullet list's property dialog (TForm_ULP): the bullet TYPE and the COMPACT flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_ulp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 90;
  s.Attrs = {exactItemAttr(QStringLiteral("TYPE"), QStringLiteral("TypeLB")),
             flagAttr(QStringLiteral("COMPACT"), QStringLiteral("CompactCB"))};
  return s;
}

}  // namespace

bool EditULTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_ULP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
