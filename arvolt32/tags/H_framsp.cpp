// The frameset tag's property dialog (TForm_FrameSetP): the ROWS and COLS size lists.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_framsp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 54;
  s.FirstFocus = QStringLiteral("RowsE");
  s.Attrs = {textAttr(QStringLiteral("ROWS"), QStringLiteral("RowsE")),
             textAttr(QStringLiteral("COLS"), QStringLiteral("ColsE"))};
  return s;
}

}  // namespace

bool EditFrameSetTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_FrameSetP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
