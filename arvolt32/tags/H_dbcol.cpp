// The database column tag's property dialog (TForm_DBCol): header, width, alignment and text.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbcol.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1;
  TAttr align = itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignCB"));
  // "left" is the column's own alignment: it is not written.
  align.None = QStringLiteral("left");
  s.Attrs = {textAttr(QStringLiteral("HEADER"), QStringLiteral("HeaderE")),
             numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE")),
             align,
             textAttr(QStringLiteral("TEXT"), QStringLiteral("TextE"))};
  return s;
}

}  // namespace

bool EditDBColTag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_DBCol>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
