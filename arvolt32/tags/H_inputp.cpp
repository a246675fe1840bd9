// The input tag's property dialog (TForm_inputP): type (always written), name, value, size, maximum
// length, alignment and the CHECKED flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_inputp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 61;
  TAttr type = ItemAttr(QStringLiteral("TYPE"), QStringLiteral("TypeLB"));
  type.Always = true;
  s.Attrs = {TextAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             TextAttr(QStringLiteral("VALUE"), QStringLiteral("ValueE")),
             type,
             NumberAttr(QStringLiteral("SIZE"), QStringLiteral("SizeSE")),
             NumberAttr(QStringLiteral("MAXLENGTH"), QStringLiteral("MaxLenSE")),
             ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),
             FlagAttr(QStringLiteral("CHECKED"), QStringLiteral("Checked"))};
  s.WriteOrder = {2, 0, 1, 3, 4, 5, 6};
  return s;
}

}  // namespace

bool EditInputTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_inputP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
