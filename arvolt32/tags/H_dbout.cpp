// The database output tag's property dialog (TForm_DBOutPutP): query, group and row limit.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbout.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {textAttr(QStringLiteral("QUERY"), QStringLiteral("QueryE")),
             textAttr(QStringLiteral("GROUP"), QStringLiteral("GroupE")),
             numberAttr(QStringLiteral("MAXROWS"), QStringLiteral("MaxRowsSE"))};
  return s;
}

}  // namespace

bool EditDBOutputTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_DBOutPutP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
