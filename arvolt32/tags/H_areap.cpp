// The area tag's property dialog (TForm_AreaP): the hot spot's COORDS and its link (HREF); an area
// without a link is written with the NOHREF flag.

#include <QLineEdit>

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_areap.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 31;
  TAttr nohref = FlagAttr(QStringLiteral("NOHREF"), QString());
  nohref.WriteIf = [](const TTagDialog& d) { return d.Control<QLineEdit>(QStringLiteral("HRefE"))->text().isEmpty(); };
  s.Attrs = {TextAttr(QStringLiteral("COORDS"), QStringLiteral("CoordsE")),
             TextAttr(QStringLiteral("HREF"), QStringLiteral("HRefE")), nohref};
  s.Buttons = {{QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("HRefE")},
               {QStringLiteral("SpeedButton1"), TButtonAction::FileButton, QStringLiteral("HRefE")}};
  return s;
}

}  // namespace

bool EditAreaTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_AreaP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
