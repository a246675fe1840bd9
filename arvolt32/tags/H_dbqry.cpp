// The database query tag's property dialog (TForm_DBQuery): name, data source, statement, row limit,
// time-out and the DEBUG flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbqry.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {textAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             textAttr(QStringLiteral("DATASOURCE"), QStringLiteral("dataSourceE")),
             textAttr(QStringLiteral("SQL"), QStringLiteral("SQLE")),
             numberAttr(QStringLiteral("MAXROWS"), QStringLiteral("MaxRowsSE")),
             numberAttr(QStringLiteral("TIMEOUT"), QStringLiteral("TimeOutSE")),
             flagAttr(QStringLiteral("DEBUG"), QStringLiteral("DebugCB"))};
  return s;
}

}  // namespace

bool EditDBQueryTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_DBQuery>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
