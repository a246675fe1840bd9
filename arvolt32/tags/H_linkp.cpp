// The link tag's property dialog (TForm_LinkP): HREF, REL, REV, URN, TITLE and METHODS.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_linkp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 65;
  s.FirstFocus = QStringLiteral("HRefEdit");
  s.Attrs = {TextAttr(QStringLiteral("HREF"), QStringLiteral("HRefEdit")),
             TextAttr(QStringLiteral("REL"), QStringLiteral("RelEdit")),
             TextAttr(QStringLiteral("REV"), QStringLiteral("RevEdit")),
             TextAttr(QStringLiteral("URN"), QStringLiteral("UrnEdit")),
             TextAttr(QStringLiteral("TITLE"), QStringLiteral("TitleEdit")),
             TextAttr(QStringLiteral("METHODS"), QStringLiteral("MethodsEdit"))};
  s.Buttons = {{QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("HRefEdit")}};
  return s;
}

}  // namespace

bool EditLinkTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_LinkP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
