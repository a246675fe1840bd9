// The marquee tag's property dialog (TForm_MarqueeP): alignment, behaviour, background colour,
// direction, size (in pixels or per cent), spacing, loops, scroll amount and delay.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_marque.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  TAttr height = NumberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQPercent);
  height.Percent = QStringLiteral("HeightPerCB");
  TAttr width = NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent);
  width.Percent = QStringLiteral("WidthPerCB");
  s.Attrs = {
      ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB")),
      ItemAttr(QStringLiteral("BEHAVIOR"), QStringLiteral("BehaviorCB")),
      ColourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorCE")),
      ItemAttr(QStringLiteral("DIRECTION"), QStringLiteral("DirectionCB"), StripQHash),
      height,
      width,
      NumberAttr(QStringLiteral("HSPACE"), QStringLiteral("HSpaceSE"), StripQPercent),
      TextAttr(QStringLiteral("LOOP"), QStringLiteral("LoopCB")),
      NumberAttr(QStringLiteral("SCROLLAMOUNT"), QStringLiteral("ScrollAmountSE"), StripQPercent),
      NumberAttr(QStringLiteral("SCROLLDELAY"), QStringLiteral("ScrollDelaySE"), StripQPercent),
      NumberAttr(QStringLiteral("VSPACE"), QStringLiteral("VSpaceSE"), StripQPercent),
  };
  return s;
}

}  // namespace

bool EditMarqueeTag(TagBuffer& Buffer, bool LowerCase) {
  return RunTagEditor<Ui::TForm_MarqueeP>(Spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
