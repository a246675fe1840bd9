// The select tag's property dialog (TForm_SelectP): name, alignment, size, width and height.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_selp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 77;
  s.Attrs = {TextAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),
             NumberAttr(QStringLiteral("SIZE"), QStringLiteral("SizeSE")),
             NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE")),
             NumberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"))};
  return s;
}

}  // namespace

bool EditSelectTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_SelectP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
