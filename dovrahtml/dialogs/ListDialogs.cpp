/*
 * Two list dialogs insert an unordered or an ordered list with two sample items; the ordered one
 * also takes TYPE and START. list2 is resizable and fills its note label through Form_Load, called
 * right after setUpWindow in its constructor.
 */
#include "dialogs/ListDialogs.h"

#include <QStringList>

namespace dovrahtml {

list1::list1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void list1::Command2_Click() {
  // With no caret offset, the sample items go in on their own lines between the tags.
  insert(TagText(QStringLiteral("<UL"))
             .plain("TYPE", ui.Combo1)
             .end(QStringLiteral(">\n<LI>1st item\n<LI>2nd item, etc.\n</UL>")));
  focusEditor();
  hide();
  clearFields({ui.Combo1});
}

list2::list2(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Sizable, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
  Form_Load();
}

// join puts a line feed between every two strings. The empty first string gives a blank first
// line, and the empty third string gives a blank line between "NOTE:" and the first type line.
void list2::Form_Load() {
  // One line a piece; the label breaks its lines at line feeds.
  ui.Label3->setText(QStringList({QString(), QStringLiteral("NOTE:"), QString(),
                                  QStringLiteral("Type=A means Capital letters"), QStringLiteral("TYPE=a means small letters"),
                                  QStringLiteral("TYPE=I means large roman count"),
                                  QStringLiteral("TYPE=i means small roman count"), QStringLiteral("TYPE=1 means numeric count")})
                         .join(QLatin1Char('\n')));
}

void list2::Command2_Click() {
  // 5 is one less than the 6 characters of "\n</OL>", so the caret stops at the start of the
  // closing tag's line, below the sample items.
  insert(TagText(QStringLiteral("<OL"))
             .plain("TYPE", ui.Combo1)
             .plain("START", ui.Text1)
             .end(QStringLiteral(">\n<LI>1st item\n<LI>2nd item, etc\n</OL>")),
         5);
  focusEditor();
  hide();
  clearFields({ui.Combo1, ui.Text1});
}

}  // namespace dovrahtml
