// The table row's property dialog (TForm_TRP): alignments and the four colours.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_trp.h"

namespace arvolt32 {
namespace {

// Six attributes: the two alignments and four colours, with no size or span fields.
TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 87;
  // ALIGN gets the focus first, although VALIGN is listed before it.
  s.FirstFocus = QStringLiteral("AlignLB");
  s.Attrs = {
      itemAttr(QStringLiteral("VALIGN"), QStringLiteral("VAlignLB")),                       // 0
      itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),                         // 1
      colourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorE")),                    // 2
      colourAttr(QStringLiteral("BORDERCOLORDARK"), QStringLiteral("BorderColorDarkE")),    // 3
      colourAttr(QStringLiteral("BORDERCOLORLIGHT"), QStringLiteral("BorderColorLightE")),  // 4
      colourAttr(QStringLiteral("BORDERCOLOR"), QStringLiteral("BorderColorE")),            // 5
  };
  // Uses the Attrs positions noted above. The output order is ALIGN, VALIGN, BGCOLOR, BORDERCOLOR,
  // BORDERCOLORLIGHT, BORDERCOLORDARK, which is the same order the TD and TH cell dialog writes.
  s.WriteOrder = {1, 0, 2, 5, 4, 3};
  return s;
}

}  // namespace

// Hands this spec, the caller's buffer and the case setting to the generic runner, and returns its
// result.
bool EditTRTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_TRP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
