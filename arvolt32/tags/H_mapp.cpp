// The map tag's property dialog (TForm_MapP): the map's NAME. Its text is returned as built, each piece
// with its own leading blank.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_mapp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 66;
  s.FirstFocus = QStringLiteral("nameEdit");
  s.LeadingSpace = false;
  s.Attrs = {textAttr(QStringLiteral("NAME"), QStringLiteral("nameEdit"))};
  return s;
}

}  // namespace

bool EditMapTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_MapP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
