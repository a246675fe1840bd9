// The table caption's property dialog (TForm_CaptionP): the alignment.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_captp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 41;
  s.Attrs = {itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB"))};
  return s;
}

}  // namespace

bool EditCaptionTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TForm_CaptionP>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
