// The embed tag's property dialog (TForm_EmbedP): the source file and the size.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_embedp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 50;
  s.Attrs = {textAttr(QStringLiteral("SRC"), QStringLiteral("SrcE")),
             numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent),
             numberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQPercent)};
  s.Buttons = {{QStringLiteral("SpeedButton1"), TButtonAction::FileButton, QStringLiteral("SrcE")}};
  return s;
}

}  // namespace

bool EditEmbedTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TForm_EmbedP>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
