// The preformatted-text tag's property dialog (TForm_Pre): the WIDTH. Its text is returned as built.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_prep.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 75;
  s.LeadingSpace = false;
  s.FirstFocus = QStringLiteral("WidthSE");
  s.Attrs = {NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"))};
  return s;
}

}  // namespace

bool EditPreTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_Pre>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
