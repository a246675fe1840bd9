// The frame tag's property dialog (TForm_FrameP): source, name, margins, scrolling and the NORESIZE flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_framp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 53;
  // The two margins and SCROLLING go through StripQPercent; NORESIZE is a bare flag tied to its
  // check box.
  s.Attrs = {textAttr(QStringLiteral("SRC"), QStringLiteral("SrcE")),
             textAttr(QStringLiteral("NAME"), QStringLiteral("NameLB")),
             numberAttr(QStringLiteral("MARGINWIDTH"), QStringLiteral("marginWidthSE"), StripQPercent),
             numberAttr(QStringLiteral("MARGINHEIGHT"), QStringLiteral("MarginHeightSE"), StripQPercent),
             itemAttr(QStringLiteral("SCROLLING"), QStringLiteral("ScrollingLB"), StripQPercent),
             flagAttr(QStringLiteral("NORESIZE"), QStringLiteral("NoResizeCB"))};
  // Both buttons fill the source box, one through the HREF builder and the other through a file
  // choice.
  s.Buttons = {{QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("SrcE")},
               {QStringLiteral("SpeedButton1"), TButtonAction::FileButton, QStringLiteral("SrcE")}};
  return s;
}

}  // namespace

// Returns runTagEditor's result for the FRAME tag in Buffer.
bool EditFrameTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_FrameP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
