// The paragraph dialog (TForm_PP) of the P, H1 to H6 and DIV tags: the alignment. Its text is returned
// as built, each piece with its own leading blank.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_pp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.LeadingSpace = false;
  s.Attrs = {itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB"))};
  return s;
}

}  // namespace

bool EditParagraphTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase, int HelpContext) {
  return runSharedTagEditor<Ui::TForm_PP>(spec(), Caption, HelpContext, Buffer, LowerCase);
}

bool EditPTag(TagBuffer& Buffer, bool LowerCase) { return EditParagraphTag(QStringLiteral("<P> Editor"), Buffer, LowerCase, 74); }
bool EditDivTag(TagBuffer& Buffer, bool LowerCase) {
  return EditParagraphTag(QStringLiteral("<DIV> Editor"), Buffer, LowerCase, 1);
}
bool EditH1Tag(TagBuffer& Buffer, bool LowerCase) { return EditParagraphTag(QStringLiteral("<H1> Editor"), Buffer, LowerCase, 55); }
bool EditH2Tag(TagBuffer& Buffer, bool LowerCase) { return EditParagraphTag(QStringLiteral("<H2> Editor"), Buffer, LowerCase, 55); }
bool EditH3Tag(TagBuffer& Buffer, bool LowerCase) { return EditParagraphTag(QStringLiteral("<H3> Editor"), Buffer, LowerCase, 55); }
bool EditH4Tag(TagBuffer& Buffer, bool LowerCase) { return EditParagraphTag(QStringLiteral("<H4> Editor"), Buffer, LowerCase, 55); }
bool EditH5Tag(TagBuffer& Buffer, bool LowerCase) { return EditParagraphTag(QStringLiteral("<H5> Editor"), Buffer, LowerCase, 55); }
bool EditH6Tag(TagBuffer& Buffer, bool LowerCase) { return EditParagraphTag(QStringLiteral("<H6> Editor"), Buffer, LowerCase, 55); }

}  // namespace arvolt32
