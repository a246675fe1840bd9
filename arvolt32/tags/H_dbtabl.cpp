// The database table tag's property dialog (TForm_DBTableP): query, column spacing, header lines,
// row limit and the HTMLTABLE flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbtabl.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {TextAttr(QStringLiteral("QUERY"), QStringLiteral("QueryE")),
             NumberAttr(QStringLiteral("COLSPACING"), QStringLiteral("ColSpacingSE")),
             NumberAttr(QStringLiteral("HEADERLINES"), QStringLiteral("HeaderLinesSE")),
             NumberAttr(QStringLiteral("MAXROWS"), QStringLiteral("MaxRowsSE")),
             FlagAttr(QStringLiteral("HTMLTABLE"), QStringLiteral("HTMLTableCB"))};
  return s;
}

}  // namespace

bool EditDBTableTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_DBTableP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
