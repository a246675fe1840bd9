// The select tag's property dialog (TForm_SelectP): name, alignment, size, width and height.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_selp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 77;
  s.Attrs = {textAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),
             numberAttr(QStringLiteral("SIZE"), QStringLiteral("SizeSE")),
             numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE")),
             numberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"))};
  return s;
}

}  // namespace

bool EditSelectTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_SelectP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
