// The body tag's property dialog (TForm_BodyP, "Body Parameters"): the background image and the five
// colours of the document.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_bodyp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 39;
  s.FirstFocus = QStringLiteral("BackGround");
  s.Attrs = {
      TextAttr(QStringLiteral("BACKGROUND"), QStringLiteral("BackGround")),  // 0
      ColourAttr(QStringLiteral("TEXT"), QStringLiteral("TextColor")),       // 1
      ColourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorColor")), // 2
      ColourAttr(QStringLiteral("ALINK"), QStringLiteral("AlinkColor")),     // 3
      ColourAttr(QStringLiteral("VLINK"), QStringLiteral("VLinkColor")),     // 4
      ColourAttr(QStringLiteral("LINK"), QStringLiteral("LinkColor")),       // 5
  };
  s.WriteOrder = {0, 1, 5, 2, 3, 4};
  TButton image{QStringLiteral("SpeedButton1"), TButtonAction::ImagePicker, QStringLiteral("BackGround")};
  image.FocusTarget = false;
  s.Buttons = {image};
  return s;
}

}  // namespace

bool EditBodyTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_BodyP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
