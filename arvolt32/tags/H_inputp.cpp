// The input tag's property dialog (TForm_inputP): type (always written), name, value, size, maximum
// length, alignment and the CHECKED flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_inputp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 61;
  TAttr type = itemAttr(QStringLiteral("TYPE"), QStringLiteral("TypeLB"));
  type.Always = true;
  s.Attrs = {textAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             textAttr(QStringLiteral("VALUE"), QStringLiteral("ValueE")),
             type,
             numberAttr(QStringLiteral("SIZE"), QStringLiteral("SizeSE")),
             numberAttr(QStringLiteral("MAXLENGTH"), QStringLiteral("MaxLenSE")),
             itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),
             flagAttr(QStringLiteral("CHECKED"), QStringLiteral("Checked"))};
  s.WriteOrder = {2, 0, 1, 3, 4, 5, 6};
  return s;
}

}  // namespace

bool EditInputTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_inputP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
