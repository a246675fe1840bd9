// The table tag's property dialog (TForm_TableP): alignment, units, size (in pixels or per cent), cell
// padding and spacing, the border as a width and as a bare word, and the four colours.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_tablep.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 82;
  s.FirstFocus = QStringLiteral("AlignCB");
  s.OkButton = QStringLiteral("Button1");
  s.CancelButton = QStringLiteral("Button2");
  TAttr width = NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQHashPercent);
  width.Percent = QStringLiteral("WidthPerc");
  TAttr height = NumberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQHashPercent);
  height.Percent = QStringLiteral("HeightPerc");
  s.Attrs = {
      ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB")),                                  // 0
      ItemAttr(QStringLiteral("UNITS"), QStringLiteral("UnitsCB")),                                  // 1
      width,                                                                                         // 2
      height,                                                                                        // 3
      NumberAttr(QStringLiteral("CELLPADDING"), QStringLiteral("CellPaddingSE"), StripQHashPercent), // 4
      NumberAttr(QStringLiteral("CELLSPACING"), QStringLiteral("CellSpacingSE"), StripQHashPercent), // 5
      ColourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorE")),                             // 6
      ColourAttr(QStringLiteral("BORDERCOLORDARK"), QStringLiteral("BorderColorDarkE")),             // 7
      ColourAttr(QStringLiteral("BORDERCOLORLIGHT"), QStringLiteral("BorderColorLightE")),           // 8
      ColourAttr(QStringLiteral("BORDERCOLOR"), QStringLiteral("BorderColorE")),                     // 9
      NumberAttr(QStringLiteral("BORDER"), QStringLiteral("BorderSE"), StripQHashPercent),           // 10
      FlagAttr(QStringLiteral("BORDER"), QStringLiteral("BorderCB")),                                // 11
  };
  s.WriteOrder = {0, 1, 2, 3, 4, 5, 10, 11, 6, 9, 8, 7};
  return s;
}

}  // namespace

bool EditTableTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_TableP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
