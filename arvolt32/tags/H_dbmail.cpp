// The database mail tag's property dialog (TForm_DBMailP): query, sender, receivers and subject.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbmail.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  s.Attrs = {textAttr(QStringLiteral("QUERY"), QStringLiteral("QueryE")),
             textAttr(QStringLiteral("FROM"), QStringLiteral("FromE")),
             textAttr(QStringLiteral("TO"), QStringLiteral("ToE")),
             textAttr(QStringLiteral("CC"), QStringLiteral("CCE")),
             textAttr(QStringLiteral("SUBJECT"), QStringLiteral("SubjectE"))};
  return s;
}

}  // namespace

bool EditDBMailTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_DBMailP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
