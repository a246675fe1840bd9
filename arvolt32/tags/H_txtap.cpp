// The text area's property dialog (TForm_TextAreaP): name, columns, rows, wrapping and alignment.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_txtap.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 84;
  s.Attrs = {TextAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             NumberAttr(QStringLiteral("COLS"), QStringLiteral("ColSE"), StripQHash),
             NumberAttr(QStringLiteral("ROWS"), QStringLiteral("RowSE"), StripQHash),
             ItemAttr(QStringLiteral("WRAP"), QStringLiteral("WrapLB"), StripQHash),
             ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB"), StripQHash)};
  return s;
}

}  // namespace

bool EditTextAreaTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_TextAreaP>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
