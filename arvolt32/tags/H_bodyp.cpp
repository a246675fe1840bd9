// The body tag's property dialog (TForm_BodyP, "Body Parameters"): the background image and the five
// colours of the document.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_bodyp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 39;
  // Focus starts in the background image box, ahead of the colour choices.
  s.FirstFocus = QStringLiteral("BackGround");
  s.Attrs = {
      textAttr(QStringLiteral("BACKGROUND"), QStringLiteral("BackGround")),  // 0
      colourAttr(QStringLiteral("TEXT"), QStringLiteral("TextColor")),       // 1
      colourAttr(QStringLiteral("BGCOLOR"), QStringLiteral("BGColorColor")), // 2
      colourAttr(QStringLiteral("ALINK"), QStringLiteral("AlinkColor")),     // 3
      colourAttr(QStringLiteral("VLINK"), QStringLiteral("VLinkColor")),     // 4
      colourAttr(QStringLiteral("LINK"), QStringLiteral("LinkColor")),       // 5
  };
  // Writes BACKGROUND, TEXT, LINK, BGCOLOR, ALINK and VLINK: LINK (index 5) moves up next to TEXT,
  // so the written order differs from the list above.
  s.WriteOrder = {0, 1, 5, 2, 3, 4};
  // The picker button fills the BackGround box with the chosen image; FocusTarget is cleared for
  // this button only.
  TButton image{QStringLiteral("SpeedButton1"), TButtonAction::ImagePicker, QStringLiteral("BackGround")};
  image.FocusTarget = false;
  s.Buttons = {image};
  return s;
}

}  // namespace

// Returns runTagEditor's result for the BODY tag in Buffer.
bool EditBodyTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_BodyP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
