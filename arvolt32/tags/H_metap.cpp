// The meta tag's property dialog (TForm_MetaP): HTTP-EQUIV, NAME and CONTENT.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_metap.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 68;
  s.FirstFocus = QStringLiteral("EquivEdit");
  s.Attrs = {TextAttr(QStringLiteral("HTTP-EQUIV"), QStringLiteral("EquivEdit")),
             TextAttr(QStringLiteral("CONTENT"), QStringLiteral("ContentEdit")),
             TextAttr(QStringLiteral("NAME"), QStringLiteral("nameEdit"))};
  s.WriteOrder = {0, 2, 1};
  return s;
}

}  // namespace

bool EditMetaTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_MetaP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
