// The cell dialog (TForm_TDP) of the TD and TH tags: alignments, width (in pixels or per cent), spans,
// the NOWRAP flag and the four colours.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_tdp.h"

namespace arvolt32 {
namespace {

// Ten attributes. This spec sets no help context, because runSharedTagEditor supplies it from
// EditCellTag's HelpContext argument along with the caption.
TDialogSpec spec() {
  TDialogSpec s;
  // ALIGN gets the focus first, although VALIGN is listed before it.
  s.FirstFocus = QStringLiteral("AlignCB");
  // WIDTH is paired with the per-cent check box WidthPerc. It is the only number here given
  // StripQPercent.
  TAttr width = numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent);
  width.Percent = QStringLiteral("WidthPerc");
  s.Attrs = {
      itemAttr(QStringLiteral("VALIGN"), QStringLiteral("VAlignCB")),                         // 0
      itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB")),                           // 1
      width,                                                                                  // 2
      numberAttr(QStringLiteral("ROWSPAN"), QStringLiteral("RowSpanSE")),                     // 3
      numberAttr(QStringLiteral("COLSPAN"), QStringLiteral("ColSpanSE")),                     // 4
      colourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorE")),                      // 5
      colourAttr(QStringLiteral("BORDERCOLORDARK"), QStringLiteral("BorderColorDarkE")),      // 6
      colourAttr(QStringLiteral("BORDERCOLORLIGHT"), QStringLiteral("BorderColorLightE")),    // 7
      colourAttr(QStringLiteral("BORDERCOLOR"), QStringLiteral("BorderColorE")),              // 8
      flagAttr(QStringLiteral("NOWRAP"), QStringLiteral("NoWrapCB")),                         // 9
  };
  // Uses the Attrs positions noted above. The output order is ALIGN, VALIGN, WIDTH, ROWSPAN,
  // COLSPAN, NOWRAP, BGCOLOR, BORDERCOLOR, BORDERCOLORLIGHT, BORDERCOLORDARK, so NOWRAP moves
  // ahead of the colours and the border colours reverse.
  s.WriteOrder = {1, 0, 2, 3, 4, 9, 5, 8, 7, 6};
  return s;
}

}  // namespace

// Shared by TD and TH. The caller picks the window caption and the help context, and the same spec
// is used for both.
bool EditCellTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase, int HelpContext) {
  return runSharedTagEditor<Ui::TForm_TDP>(spec(), Caption, HelpContext, Buffer, LowerCase);
}

// TD and TH differ only in caption; both pass help context 83.
bool EditTDTag(TagBuffer& Buffer, bool LowerCase) { return EditCellTag(QStringLiteral("<TD> Editor"), Buffer, LowerCase, 83); }
bool EditTHTag(TagBuffer& Buffer, bool LowerCase) { return EditCellTag(QStringLiteral("<TH> Editor"), Buffer, LowerCase, 83); }

}  // namespace arvolt32
