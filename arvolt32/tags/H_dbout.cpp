// The database output tag's property dialog (TForm_DBOutPutP): query, group and row limit.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbout.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {TextAttr(QStringLiteral("QUERY"), QStringLiteral("QueryE")),
             TextAttr(QStringLiteral("GROUP"), QStringLiteral("GroupE")),
             NumberAttr(QStringLiteral("MAXROWS"), QStringLiteral("MaxRowsSE"))};
  return s;
}

}  // namespace

bool EditDBOutputTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_DBOutPutP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
