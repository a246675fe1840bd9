// The horizontal rule's property dialog (TForm_HRP): alignment, size, width (in pixels or per cent) and
// the NOSHADE flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_hrp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 57;
  TAttr width = numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent);
  width.Percent = QStringLiteral("WidthPerc");
  s.Attrs = {itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),
             numberAttr(QStringLiteral("SIZE"), QStringLiteral("SizeSE"), StripQPercent), width,
             flagAttr(QStringLiteral("NOSHADE"), QStringLiteral("NoShadeCB"))};
  return s;
}

}  // namespace

bool EditHRTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_HRP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
