// The database query tag's property dialog (TForm_DBQuery): name, data source, statement, row limit,
// time-out and the DEBUG flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbqry.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {TextAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             TextAttr(QStringLiteral("DATASOURCE"), QStringLiteral("dataSourceE")),
             TextAttr(QStringLiteral("SQL"), QStringLiteral("SQLE")),
             NumberAttr(QStringLiteral("MAXROWS"), QStringLiteral("MaxRowsSE")),
             NumberAttr(QStringLiteral("TIMEOUT"), QStringLiteral("TimeOutSE")),
             FlagAttr(QStringLiteral("DEBUG"), QStringLiteral("DebugCB"))};
  return s;
}

}  // namespace

bool EditDBQueryTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_DBQuery>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
