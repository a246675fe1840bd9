// The background-sound tag's property dialog (TForm_BGSoundP): the sound file (SRC) and the LOOP count.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_bgsnd.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 35;
  s.Attrs = {textAttr(QStringLiteral("SRC"), QStringLiteral("SrcE")),
             textAttr(QStringLiteral("LOOP"), QStringLiteral("LoopCB"))};
  s.Buttons = {{QStringLiteral("SpeedButton1"), TButtonAction::SoundFile, QStringLiteral("SrcE")}};
  return s;
}

}  // namespace

bool EditBGSoundTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TForm_BGSoundP>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
