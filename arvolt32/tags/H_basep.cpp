// The base tag's property dialog (TForm_BaseP): the base address (HREF) and target window (TARGET).

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_basep.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 33;
  s.FirstFocus = QStringLiteral("HRefE");
  s.Attrs = {textAttr(QStringLiteral("HREF"), QStringLiteral("HRefE")),
             textAttr(QStringLiteral("TARGET"), QStringLiteral("TargetE"))};
  s.Buttons = {{QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("HRefE")},
               {QStringLiteral("SpeedButton1"), TButtonAction::FileButton, QStringLiteral("HRefE")}};
  return s;
}

}  // namespace

bool EditBaseTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_BaseP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
