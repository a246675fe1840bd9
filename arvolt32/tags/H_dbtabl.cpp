// The database table tag's property dialog (TForm_DBTableP): query, column spacing, header lines,
// row limit and the HTMLTABLE flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbtabl.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {textAttr(QStringLiteral("QUERY"), QStringLiteral("QueryE")),
             numberAttr(QStringLiteral("COLSPACING"), QStringLiteral("ColSpacingSE")),
             numberAttr(QStringLiteral("HEADERLINES"), QStringLiteral("HeaderLinesSE")),
             numberAttr(QStringLiteral("MAXROWS"), QStringLiteral("MaxRowsSE")),
             flagAttr(QStringLiteral("HTMLTABLE"), QStringLiteral("HTMLTableCB"))};
  return s;
}

}  // namespace

bool EditDBTableTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_DBTableP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
