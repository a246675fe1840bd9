// The background-sound tag's property dialog (TForm_BGSoundP): the sound file (SRC) and the LOOP count.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_bgsnd.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 35;
  s.Attrs = {TextAttr(QStringLiteral("SRC"), QStringLiteral("SrcE")),
             TextAttr(QStringLiteral("LOOP"), QStringLiteral("LoopCB"))};
  s.Buttons = {{QStringLiteral("SpeedButton1"), TButtonAction::SoundFile, QStringLiteral("SrcE")}};
  return s;
}

}  // namespace

bool EditBGSoundTag(TagBuffer& Buffer, bool LowerCase) {
  return RunTagEditor<Ui::TForm_BGSoundP>(Spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
