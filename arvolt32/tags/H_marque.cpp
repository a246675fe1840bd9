// The marquee tag's property dialog (TForm_MarqueeP): alignment, behaviour, background colour,
// direction, size (in pixels or per cent), spacing, loops, scroll amount and delay.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_marque.h"

namespace arvolt32 {
namespace {

// Eleven attributes with no WriteOrder set. The help context 1 is the same value the DIV editor
// passes.
TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  // HEIGHT and WIDTH are numbers, each paired through Percent with a check box. Per the file's
  // header, that box marks the size as per cent rather than pixels.
  TAttr height = numberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQPercent);
  height.Percent = QStringLiteral("HeightPerCB");
  TAttr width = numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent);
  width.Percent = QStringLiteral("WidthPerCB");
  // DIRECTION is the only list item given StripQHash. Every number here takes StripQPercent.
  s.Attrs = {
      itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB")),
      itemAttr(QStringLiteral("BEHAVIOR"), QStringLiteral("BehaviorCB")),
      colourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorCE")),
      itemAttr(QStringLiteral("DIRECTION"), QStringLiteral("DirectionCB"), StripQHash),
      height,
      width,
      numberAttr(QStringLiteral("HSPACE"), QStringLiteral("HSpaceSE"), StripQPercent),
      textAttr(QStringLiteral("LOOP"), QStringLiteral("LoopCB")),
      numberAttr(QStringLiteral("SCROLLAMOUNT"), QStringLiteral("ScrollAmountSE"), StripQPercent),
      numberAttr(QStringLiteral("SCROLLDELAY"), QStringLiteral("ScrollDelaySE"), StripQPercent),
      numberAttr(QStringLiteral("VSPACE"), QStringLiteral("VSpaceSE"), StripQPercent),
  };
  return s;
}

}  // namespace

// Hands this spec, the caller's buffer and the case setting to the generic runner, and returns its
// result.
bool EditMarqueeTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TForm_MarqueeP>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
