// The list item's property dialog (TForm_LIP): the bullet or numbering TYPE and the item's VALUE.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_lip.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 64;
  s.Attrs = {exactItemAttr(QStringLiteral("TYPE"), QStringLiteral("TypeLB")),
             numberAttr(QStringLiteral("VALUE"), QStringLiteral("ValueSE"))};
  return s;
}

}  // namespace

bool EditLITag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_LIP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
