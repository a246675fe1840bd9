// The numbered list's property dialog (TForm_OLP): the numbering TYPE, the START number and the
// COMPACT and CONTINUE flags.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_olp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 72;
  s.Attrs = {exactItemAttr(QStringLiteral("TYPE"), QStringLiteral("TypeLB")),
             numberAttr(QStringLiteral("START"), QStringLiteral("StartSE")),
             flagAttr(QStringLiteral("COMPACT"), QStringLiteral("CompactCB")),
             flagAttr(QStringLiteral("CONTINUE"), QStringLiteral("ContinueCB"))};
  return s;
}

}  // namespace

bool EditOLTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_OLP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
