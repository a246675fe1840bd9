// The table row's property dialog (TForm_TRP): alignments and the four colours.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_trp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 87;
  s.FirstFocus = QStringLiteral("AlignLB");
  s.Attrs = {
      ItemAttr(QStringLiteral("VALIGN"), QStringLiteral("VAlignLB")),                       // 0
      ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),                         // 1
      ColourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorE")),                    // 2
      ColourAttr(QStringLiteral("BORDERCOLORDARK"), QStringLiteral("BorderColorDarkE")),    // 3
      ColourAttr(QStringLiteral("BORDERCOLORLIGHT"), QStringLiteral("BorderColorLightE")),  // 4
      ColourAttr(QStringLiteral("BORDERCOLOR"), QStringLiteral("BorderColorE")),            // 5
  };
  s.WriteOrder = {1, 0, 2, 5, 4, 3};
  return s;
}

}  // namespace

bool EditTRTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_TRP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
