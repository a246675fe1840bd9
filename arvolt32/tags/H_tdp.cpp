// The cell dialog (TForm_TDP) of the TD and TH tags: alignments, width (in pixels or per cent), spans,
// the NOWRAP flag and the four colours.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_tdp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.FirstFocus = QStringLiteral("AlignCB");
  TAttr width = NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent);
  width.Percent = QStringLiteral("WidthPerc");
  s.Attrs = {
      ItemAttr(QStringLiteral("VALIGN"), QStringLiteral("VAlignCB")),                         // 0
      ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB")),                           // 1
      width,                                                                                  // 2
      NumberAttr(QStringLiteral("ROWSPAN"), QStringLiteral("RowSpanSE")),                     // 3
      NumberAttr(QStringLiteral("COLSPAN"), QStringLiteral("ColSpanSE")),                     // 4
      ColourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorE")),                      // 5
      ColourAttr(QStringLiteral("BORDERCOLORDARK"), QStringLiteral("BorderColorDarkE")),      // 6
      ColourAttr(QStringLiteral("BORDERCOLORLIGHT"), QStringLiteral("BorderColorLightE")),    // 7
      ColourAttr(QStringLiteral("BORDERCOLOR"), QStringLiteral("BorderColorE")),              // 8
      FlagAttr(QStringLiteral("NOWRAP"), QStringLiteral("NoWrapCB")),                         // 9
  };
  s.WriteOrder = {1, 0, 2, 3, 4, 9, 5, 8, 7, 6};
  return s;
}

}  // namespace

bool EditCellTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase, int HelpContext) {
  return RunSharedTagEditor<Ui::TForm_TDP>(Spec(), Caption, HelpContext, Buffer, LowerCase);
}

bool EditTDTag(TagBuffer& Buffer, bool LowerCase) { return EditCellTag(QStringLiteral("<TD> Editor"), Buffer, LowerCase, 83); }
bool EditTHTag(TagBuffer& Buffer, bool LowerCase) { return EditCellTag(QStringLiteral("<TH> Editor"), Buffer, LowerCase, 83); }

}  // namespace arvolt32
