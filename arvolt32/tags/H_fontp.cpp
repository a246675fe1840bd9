// The font dialog (TForm_FontP) of the FONT and BASEFONT tags: face (the screen fonts), size and colour.

#include <QComboBox>
#include <QFontDatabase>

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_fontp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  // SIZE is read from the list through StripQHash, and the item "0" counts as no size, so it is
  // not written.
  TAttr size = itemAttr(QStringLiteral("SIZE"), QStringLiteral("SizeLB"), StripQHash);
  size.None = QStringLiteral("0");
  s.Attrs = {itemAttr(QStringLiteral("FACE"), QStringLiteral("FontLB")), size,
             colourAttr(QStringLiteral("COLOR"), QStringLiteral("ColorLB"))};
  // Refills the face list each time a dialog is made: "(none)" at index 0, then the font families
  // sorted without regard to case. clear drops any items the form itself lists, and index 0 makes
  // "(none)" the starting choice.
  s.OnCreate = [](TTagDialog& d) {
    auto* fonts = d.control<QComboBox>(QStringLiteral("FontLB"));
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    fonts->clear();
    fonts->addItem(QStringLiteral("(none)"));
    fonts->addItems(families);
    fonts->setCurrentIndex(0);
  };
  return s;
}

}  // namespace

// FONT and BASEFONT share one form and spec; only the caption and the help context (51 or 34)
// differ.
bool EditFontLikeTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase, int HelpContext) {
  return runSharedTagEditor<Ui::TForm_FontP>(spec(), Caption, HelpContext, Buffer, LowerCase);
}

bool EditFontTag(TagBuffer& Buffer, bool LowerCase) {
  return EditFontLikeTag(QStringLiteral("<Font> Editor"), Buffer, LowerCase, 51);
}

bool EditBaseFontTag(TagBuffer& Buffer, bool LowerCase) {
  return EditFontLikeTag(QStringLiteral("<BaseFont> Editor"), Buffer, LowerCase, 34);
}

}  // namespace arvolt32
