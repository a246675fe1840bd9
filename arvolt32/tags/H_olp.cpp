// The numbered list's property dialog (TForm_OLP): the numbering TYPE, the START number and the
// COMPACT and CONTINUE flags.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_olp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 72;
  s.Attrs = {ExactItemAttr(QStringLiteral("TYPE"), QStringLiteral("TypeLB")),
             NumberAttr(QStringLiteral("START"), QStringLiteral("StartSE")),
             FlagAttr(QStringLiteral("COMPACT"), QStringLiteral("CompactCB")),
             FlagAttr(QStringLiteral("CONTINUE"), QStringLiteral("ContinueCB"))};
  return s;
}

}  // namespace

bool EditOLTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_OLP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
