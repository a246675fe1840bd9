// The text area's property dialog (TForm_TextAreaP): name, columns, rows, wrapping and alignment.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_txtap.h"

namespace arvolt32 {
namespace {

// Five attributes with neither FirstFocus nor WriteOrder set.
TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 84;
  // NAME is plain text. The two numbers and the two list items all take StripQHash, unlike the
  // other dialogs' numbers, which take no strip function or a per-cent one.
  s.Attrs = {textAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),
             numberAttr(QStringLiteral("COLS"), QStringLiteral("ColSE"), StripQHash),
             numberAttr(QStringLiteral("ROWS"), QStringLiteral("RowSE"), StripQHash),
             itemAttr(QStringLiteral("WRAP"), QStringLiteral("WrapLB"), StripQHash),
             itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB"), StripQHash)};
  return s;
}

}  // namespace

// Hands this spec, the caller's buffer and the case setting to the generic runner, and returns its
// result.
bool EditTextAreaTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_TextAreaP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
