// The area tag's property dialog (TForm_AreaP): the hot spot's COORDS and its link (HREF); an area
// without a link is written with the NOHREF flag.

#include <QLineEdit>

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_areap.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 31;
  TAttr nohref = flagAttr(QStringLiteral("NOHREF"), QString());
  nohref.WriteIf = [](const TTagDialog& d) { return d.control<QLineEdit>(QStringLiteral("HRefE"))->text().isEmpty(); };
  s.Attrs = {textAttr(QStringLiteral("COORDS"), QStringLiteral("CoordsE")),
             textAttr(QStringLiteral("HREF"), QStringLiteral("HRefE")), nohref};
  s.Buttons = {{QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("HRefE")},
               {QStringLiteral("SpeedButton1"), TButtonAction::FileButton, QStringLiteral("HRefE")}};
  return s;
}

}  // namespace

bool EditAreaTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_AreaP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
