// The database mail tag's property dialog (TForm_DBMailP): query, sender, receivers and subject.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbmail.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {TextAttr(QStringLiteral("QUERY"), QStringLiteral("QueryE")),
             TextAttr(QStringLiteral("FROM"), QStringLiteral("FromE")),
             TextAttr(QStringLiteral("TO"), QStringLiteral("ToE")),
             TextAttr(QStringLiteral("CC"), QStringLiteral("CCE")),
             TextAttr(QStringLiteral("SUBJECT"), QStringLiteral("SubjectE"))};
  return s;
}

}  // namespace

bool EditDBMailTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_DBMailP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
