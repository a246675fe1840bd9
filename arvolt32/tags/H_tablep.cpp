// The table tag's property dialog (TForm_TableP): alignment, units, size (in pixels or per cent), cell
// padding and spacing, the border as a width and as a bare word, and the four colours.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_tablep.h"

namespace arvolt32 {
namespace {

// Twelve attributes. BORDER appears twice, as a number from BorderSE and as a bare flag from
// BorderCB.
TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 82;
  s.FirstFocus = QStringLiteral("AlignCB");
  // The dialog's OK and Cancel buttons are named explicitly as Button1 and Button2.
  s.OkButton = QStringLiteral("Button1");
  s.CancelButton = QStringLiteral("Button2");
  // WIDTH and HEIGHT are each paired with a per-cent check box (WidthPerc, HeightPerc). Every
  // number in this dialog takes StripQHashPercent.
  TAttr width = numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQHashPercent);
  width.Percent = QStringLiteral("WidthPerc");
  TAttr height = numberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQHashPercent);
  height.Percent = QStringLiteral("HeightPerc");
  s.Attrs = {
      itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB")),                                  // 0
      itemAttr(QStringLiteral("UNITS"), QStringLiteral("UnitsCB")),                                  // 1
      width,                                                                                         // 2
      height,                                                                                        // 3
      numberAttr(QStringLiteral("CELLPADDING"), QStringLiteral("CellPaddingSE"), StripQHashPercent), // 4
      numberAttr(QStringLiteral("CELLSPACING"), QStringLiteral("CellSpacingSE"), StripQHashPercent), // 5
      colourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorE")),                             // 6
      colourAttr(QStringLiteral("BORDERCOLORDARK"), QStringLiteral("BorderColorDarkE")),             // 7
      colourAttr(QStringLiteral("BORDERCOLORLIGHT"), QStringLiteral("BorderColorLightE")),           // 8
      colourAttr(QStringLiteral("BORDERCOLOR"), QStringLiteral("BorderColorE")),                     // 9
      numberAttr(QStringLiteral("BORDER"), QStringLiteral("BorderSE"), StripQHashPercent),           // 10
      flagAttr(QStringLiteral("BORDER"), QStringLiteral("BorderCB")),                                // 11
  };
  // Uses the Attrs positions noted above. The output order is ALIGN, UNITS, WIDTH, HEIGHT,
  // CELLPADDING, CELLSPACING, BORDER number, BORDER flag, BGCOLOR, BORDERCOLOR, BORDERCOLORLIGHT,
  // BORDERCOLORDARK. So the two BORDER entries end up side by side, and the border colours come
  // out in the reverse of their listed order.
  s.WriteOrder = {0, 1, 2, 3, 4, 5, 10, 11, 6, 9, 8, 7};
  return s;
}

}  // namespace

// Hands this spec, the caller's buffer and the case setting to the generic runner, and returns its
// result.
bool EditTableTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_TableP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
