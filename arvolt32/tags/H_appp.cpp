// The applet tag's property dialog (TForm_AppletP): class file and its base, alternative text, name,
// size, spacing and alignment.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_appp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 1002;
  s.Attrs = {
      TextAttr(QStringLiteral("CODEBASE"), QStringLiteral("CodeBaseE")),                // 0
      TextAttr(QStringLiteral("CODE"), QStringLiteral("CodeE")),                        // 1
      TextAttr(QStringLiteral("ALT"), QStringLiteral("AltE")),                          // 2
      TextAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),                        // 3
      NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent),    // 4
      NumberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQPercent),  // 5
      NumberAttr(QStringLiteral("VSPACE"), QStringLiteral("VSpaceSE"), StripQPercent),  // 6
      NumberAttr(QStringLiteral("HSPACE"), QStringLiteral("HSpaceSE"), StripQPercent),  // 7
      ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),                     // 8
  };
  s.WriteOrder = {1, 0, 2, 3, 4, 5, 6, 7, 8};
  return s;
}

}  // namespace

bool EditAppletTag(TagBuffer& Buffer, bool LowerCase) {
  return RunTagEditor<Ui::TForm_AppletP>(Spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
