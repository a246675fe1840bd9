// The frame tag's property dialog (TForm_FrameP): source, name, margins, scrolling and the NORESIZE flag.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_framp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 53;
  s.Attrs = {TextAttr(QStringLiteral("SRC"), QStringLiteral("SrcE")),
             TextAttr(QStringLiteral("NAME"), QStringLiteral("NameLB")),
             NumberAttr(QStringLiteral("MARGINWIDTH"), QStringLiteral("marginWidthSE"), StripQPercent),
             NumberAttr(QStringLiteral("MARGINHEIGHT"), QStringLiteral("MarginHeightSE"), StripQPercent),
             ItemAttr(QStringLiteral("SCROLLING"), QStringLiteral("ScrollingLB"), StripQPercent),
             FlagAttr(QStringLiteral("NORESIZE"), QStringLiteral("NoResizeCB"))};
  s.Buttons = {{QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("SrcE")},
               {QStringLiteral("SpeedButton1"), TButtonAction::FileButton, QStringLiteral("SrcE")}};
  return s;
}

}  // namespace

bool EditFrameTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_FrameP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
