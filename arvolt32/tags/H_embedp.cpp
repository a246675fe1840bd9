// The embed tag's property dialog (TForm_EmbedP): the source file and the size.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_embedp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 50;
  s.Attrs = {TextAttr(QStringLiteral("SRC"), QStringLiteral("SrcE")),
             NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent),
             NumberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQPercent)};
  s.Buttons = {{QStringLiteral("SpeedButton1"), TButtonAction::FileButton, QStringLiteral("SrcE")}};
  return s;
}

}  // namespace

bool EditEmbedTag(TagBuffer& Buffer, bool LowerCase) {
  return RunTagEditor<Ui::TForm_EmbedP>(Spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
