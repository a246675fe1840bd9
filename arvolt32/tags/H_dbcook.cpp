// The database cookie tag's property dialog (TForm_DBCookieP): name, value, expiry and the SECURE flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbcook.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {textAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             textAttr(QStringLiteral("VALUE"), QStringLiteral("ValueE")),
             textAttr(QStringLiteral("EXPIRES"), QStringLiteral("ExpiresCB")),
             flagAttr(QStringLiteral("SECURE"), QStringLiteral("SecureCB"))};
  return s;
}

}  // namespace

bool EditDBCookieTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_DBCookieP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
