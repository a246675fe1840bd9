// The database cookie tag's property dialog (TForm_DBCookieP): name, value, expiry and the SECURE flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbcook.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {TextAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             TextAttr(QStringLiteral("VALUE"), QStringLiteral("ValueE")),
             TextAttr(QStringLiteral("EXPIRES"), QStringLiteral("ExpiresCB")),
             FlagAttr(QStringLiteral("SECURE"), QStringLiteral("SecureCB"))};
  return s;
}

}  // namespace

bool EditDBCookieTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_DBCookieP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
