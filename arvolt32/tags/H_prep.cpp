// The preformatted-text tag's property dialog (TForm_Pre): the WIDTH. Its text is returned as built.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_prep.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 75;
  s.LeadingSpace = false;
  s.FirstFocus = QStringLiteral("WidthSE");
  s.Attrs = {numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"))};
  return s;
}

}  // namespace

bool EditPreTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_Pre>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
