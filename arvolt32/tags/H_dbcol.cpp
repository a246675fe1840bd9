// The database column tag's property dialog (TForm_DBCol): header, width, alignment and text.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbcol.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  TAttr align = ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB"));
  // "left" is the column's own alignment: it is not written.
  align.None = QStringLiteral("left");
  s.Attrs = {TextAttr(QStringLiteral("HEADER"), QStringLiteral("HeaderE")),
             NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE")),
             align,
             TextAttr(QStringLiteral("TEXT"), QStringLiteral("TextE"))};
  return s;
}

}  // namespace

bool EditDBColTag(TagBuffer& Buffer, bool LowerCase) { return RunTagEditor<Ui::TForm_DBCol>(Spec(), Buffer, LowerCase); }

}  // namespace arvolt32
