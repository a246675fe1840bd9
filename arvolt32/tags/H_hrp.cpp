// The horizontal rule's property dialog (TForm_HRP): alignment, size, width (in pixels or per cent) and
// the NOSHADE flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_hrp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 57;
  TAttr width = NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent);
  width.Percent = QStringLiteral("WidthPerc");
  s.Attrs = {ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),
             NumberAttr(QStringLiteral("SIZE"), QStringLiteral("SizeSE"), StripQPercent), width,
             FlagAttr(QStringLiteral("NOSHADE"), QStringLiteral("NoShadeCB"))};
  return s;
}

}  // namespace

bool EditHRTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_HRP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
