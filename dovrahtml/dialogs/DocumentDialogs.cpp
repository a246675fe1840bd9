/*
 * Builds the document-level tag windows: each constructor lays out its form and ties Command2 to
 * its Command2_Click, which composes the tag from the fields, inserts it into the document and
 * hides the window. Fields cleared after inserting come back empty at the next showing, since
 * hiding keeps them.
 */
#include "dialogs/DocumentDialogs.h"

namespace dovrahtml {

doc::doc(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void doc::Command2_Click() {
  // The combo's text goes in as typed, with no tag built around it.
  insert(ui.Combo1->currentText());
  hide();
}

Head1::Head1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void Head1::Command2_Click() {
  // With level 2 the end is "></H2>", so stepping back 5 leaves the caret just after the opening
  // tag's closing bracket.
  const QString level = ui.Combo2->currentText();
  // The caret goes back the length of a one-digit closing tag, whatever the level typed.
  insert(TagText(QStringLiteral("<H") + level)
             .plain("ALIGN", ui.Combo1)
             .flag("NOWRAP", ui.Check1)
             .quoted("SRC", ui.Text1)
             .quoted("DINGBAT", ui.Text2)
             .end(QStringLiteral("></H") + level + QLatin1Char('>')),
         5);
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2, ui.Check1});
}

// Sets the editable level text, so that after preset "3" the next insert writes an H3 opening tag
// and "</H3>".
void Head1::preset(const QString& level) { ui.Combo2->setEditText(level); }

body1::body1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  // The "Choose Color" buttons, one a row: background, text, link, visited link, active link.
  bindBodyColorButtons(ui);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void body1::Command2_Click() {
  insert(TagText(QStringLiteral("<BODY"))
             .quoted("background", ui.Text1)
             .color("BGCOLOR", ui.Text2)
             .color("TEXT", ui.Text3)
             .color("LINK", ui.Text4)
             .color("VLINK", ui.Text5)
             .color("ALINK", ui.Text6)
             .quoted("BGPROPERTIES", ui.Combo1)
             .end(QStringLiteral(">")));
  hide();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Combo1});
  focusEditor();
}

par1::par1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void par1::Command2_Click() {
  insert(TagText(QStringLiteral("<P"))
             .plain("ALIGN", ui.Combo1)
             .plain("CLEAR", ui.Combo2)
             .flag("NOWRAP", ui.Check1)
             .end(QStringLiteral(">")));
  hide();
  clearFields({ui.Combo1, ui.Combo2});
}

div1::div1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void div1::Command2_Click() {
  // Stepping back 6, the length of "</DIV>", leaves the caret right after the placeholder word
  // Division.
  insert(TagText(QStringLiteral("<DIV")).plain("ALIGN", ui.Combo1).end(QStringLiteral(">Division</DIV>")), 6);
  hide();
  focusEditor();
}

}  // namespace dovrahtml
