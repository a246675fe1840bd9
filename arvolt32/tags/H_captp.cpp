// The table caption's property dialog (TForm_CaptionP): the alignment.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_captp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 41;
  s.Attrs = {ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB"))};
  return s;
}

}  // namespace

bool EditCaptionTag(TagBuffer& Buffer, bool LowerCase) {
  return RunTagEditor<Ui::TForm_CaptionP>(Spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
