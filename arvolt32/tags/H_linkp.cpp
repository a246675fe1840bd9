// The link tag's property dialog (TForm_LinkP): HREF, REL, REV, URN, TITLE and METHODS.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_linkp.h"

namespace arvolt32 {
namespace {

// Six attributes, each a free-text field. HRefEdit holds HREF, gets the focus first, and is the
// control named by the dialog's one extra button.
TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 65;
  s.FirstFocus = QStringLiteral("HRefEdit");
  s.Attrs = {textAttr(QStringLiteral("HREF"), QStringLiteral("HRefEdit")),
             textAttr(QStringLiteral("REL"), QStringLiteral("RelEdit")),
             textAttr(QStringLiteral("REV"), QStringLiteral("RevEdit")),
             textAttr(QStringLiteral("URN"), QStringLiteral("UrnEdit")),
             textAttr(QStringLiteral("TITLE"), QStringLiteral("TitleEdit")),
             textAttr(QStringLiteral("METHODS"), QStringLiteral("MethodsEdit"))};
  // Button1 runs the HrefBuilder action with HRefEdit as its control. No other button is declared
  // here.
  s.Buttons = {{QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("HRefEdit")}};
  return s;
}

}  // namespace

// Hands this spec, the caller's buffer and the case setting to the generic runner, and returns its
// result unchanged.
bool EditLinkTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_LinkP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
