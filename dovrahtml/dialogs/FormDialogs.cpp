/*
 * Five dialogs build one form tag each from their boxes with TagText, insert it into the editor,
 * hide, and empty the boxes they list for the next use. Each constructor loads its generated form
 * and then passes setUpWindow the button whose click inserts, followed by the other button. The
 * order of the attribute calls is the order of the attributes in the tag. Where insert gets a
 * second number, it matches characters counted back from the end of the text, which puts the caret
 * inside the element.
 */
#include "dialogs/FormDialogs.h"

namespace dovrahtml {

formss1::formss1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command1, [this] { Command1_Click(); }, ui.Command2);
}

// 9 is the length of "\n\n</FORM>": two line feeds plus the seven characters of the closing tag.
void formss1::Command1_Click() {
  // The caret goes to the end of the first line, behind the opening tag.
  insert(TagText(QStringLiteral("<FORM"))
             .plain("ACTION", ui.Text1)
             .quoted("METHOD", ui.Text2)
             .plain("ENCTYPE", ui.Text3)
             .end(QStringLiteral(">\n\n</FORM>")),
         9);
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2, ui.Text3});
}

formss2::formss2(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  // A click sets the lone option button, as it does any option button; it never clears it.
  connect(ui.Option1, &QAbstractButton::clicked, this, [this] { ui.Option1->setChecked(true); });
  // Here Command2 inserts and Command1 is the other button, the reverse of formss1.
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void formss2::Command2_Click() {
  insert(TagText(QStringLiteral("<INPUT"))
             .plain("TYPE", ui.Combo1)
             .plain("ALIGN", ui.Combo2)
             .quoted("VALUE", ui.Text1)
             .quoted("NAME", ui.Text2)
             .plain("SIZE", ui.Text3)
             .plain("MAXLENGTH", ui.Text4)
             .quoted("SRC", ui.Text5)
             .flag("CHECKED", ui.Option1)
             .end(QStringLiteral(">")));
  hide();
  // Option1 is in the list, so after each insert the CHECKED flag starts off again until the next
  // click sets it.
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Option1});
}

formss3::formss3(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void formss3::Command2_Click() {
  insert(TagText(QStringLiteral("<TEXTAREA"))
             .plain("ROWS", ui.Text1)
             .plain("COLS", ui.Text2)
             .quoted("NAME", ui.Text3)
             .plain("WRAP", ui.Combo1)
             .end(QStringLiteral("></TEXTAREA>")),
         11);
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Combo1});
}

formss4::formss4(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void formss4::Command2_Click() {
  TagText text(QStringLiteral("<OPTION"));
  text.quoted("VALUE", ui.Text1);
  // Only the first checked of the four option buttons adds its flag; with none checked, the tag
  // carries VALUE alone.
  if (ui.Option1->isChecked()) text.flag("PLAIN", true);
  else if (ui.Option2->isChecked()) text.flag("CHECKED", true);
  else if (ui.Option3->isChecked()) text.flag("SELECTED", true);
  else if (ui.Option4->isChecked()) text.flag("DISABLED", true);
  insert(text.end(QStringLiteral(">")));
  hide();
  clearFields({ui.Text1});
  // Option2 is checked again after every insert, so the next option starts as CHECKED.
  ui.Option2->setChecked(true);
}

formss5::formss5(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void formss5::Command2_Click() {
  // With no caret offset, the three sample OPTION lines go in with the list, each on its own line
  // after the opening tag.
  insert(TagText(QStringLiteral("<SELECT"))
             .quoted("NAME", ui.Text1)
             .plain("SIZE", ui.Text2)
             .flag("MULTIPLE", ui.Check1)
             .end(QStringLiteral(">\n<OPTION>1st option\n<OPTION>2nd option\n<OPTION>and goes on....\n</SELECT>")));
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2});
}

}  // namespace dovrahtml
