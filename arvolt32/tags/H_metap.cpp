// The meta tag's property dialog (TForm_MetaP): HTTP-EQUIV, NAME and CONTENT.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_metap.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 68;
  // HTTP-EQUIV, the first field listed, also gets the focus first.
  s.FirstFocus = QStringLiteral("EquivEdit");
  s.Attrs = {textAttr(QStringLiteral("HTTP-EQUIV"), QStringLiteral("EquivEdit")),
             textAttr(QStringLiteral("CONTENT"), QStringLiteral("ContentEdit")),
             textAttr(QStringLiteral("NAME"), QStringLiteral("nameEdit"))};
  // Attrs positions in write order. Listed as HTTP-EQUIV, CONTENT, NAME, they are written as
  // HTTP-EQUIV, NAME, CONTENT.
  s.WriteOrder = {0, 2, 1};
  return s;
}

}  // namespace

bool EditMetaTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_MetaP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
