// The frameset tag's property dialog (TForm_FrameSetP): the ROWS and COLS size lists.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_framsp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 54;
  s.FirstFocus = QStringLiteral("RowsE");
  s.Attrs = {TextAttr(QStringLiteral("ROWS"), QStringLiteral("RowsE")),
             TextAttr(QStringLiteral("COLS"), QStringLiteral("ColsE"))};
  return s;
}

}  // namespace

bool EditFrameSetTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_FrameSetP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
