// The applet tag's property dialog (TForm_AppletP): class file and its base, alternative text, name,
// size, spacing and alignment.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_appp.h"

namespace arvolt32 {
namespace {

// WriteOrder lists Attrs indexes in the order they are written. CODE (1) goes before CODEBASE (0),
// and the other seven keep their listed order.
TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 1002;
  // The four size and spacing boxes go through StripQPercent, the same helper the embed and image
  // dialogs use for theirs.
  s.Attrs = {
      textAttr(QStringLiteral("CODEBASE"), QStringLiteral("CodeBaseE")),                // 0
      textAttr(QStringLiteral("CODE"), QStringLiteral("CodeE")),                        // 1
      textAttr(QStringLiteral("ALT"), QStringLiteral("AltE")),                          // 2
      textAttr(QStringLiteral("NAME"), QStringLiteral("NameE")),                        // 3
      numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent),    // 4
      numberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQPercent),  // 5
      numberAttr(QStringLiteral("VSPACE"), QStringLiteral("VSpaceSE"), StripQPercent),  // 6
      numberAttr(QStringLiteral("HSPACE"), QStringLiteral("HSpaceSE"), StripQPercent),  // 7
      itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB")),                     // 8
  };
  s.WriteOrder = {1, 0, 2, 3, 4, 5, 6, 7, 8};
  return s;
}

}  // namespace

// Runs the generic editor with this form's generated UI; Buffer holds the tag, LowerCase is passed
// on, and the result is runTagEditor's.
bool EditAppletTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TForm_AppletP>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
