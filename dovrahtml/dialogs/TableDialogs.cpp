/*
 * Builds the table, cell and column group tags from each form's fields and inserts them with the
 * caret placed inside the element. The table and both cell dialogs share bordersAndPlace for Text4
 * to Text9. The two cell dialogs share the CellDialog template, differing only in the tag, whether
 * Text9 survives Ok, and which buttons pick colours.
 */
#include "dialogs/TableDialogs.h"

namespace dovrahtml {

namespace {

// The attributes that the table and its cells share, from the boxes Text4 to Text9 of either: the three
// border colours, the alignments and the width.
template <class Form>
TagText& bordersAndPlace(TagText& text, const Form& ui) {
  // A template, so the table form and both cell forms, which name these boxes alike, share one
  // order of attributes. For example, Text4 "000000" and Text9 "50%" give " BORDERCOLOR=#000000
  // WIDTH=50%".
  return text.color("BORDERCOLOR", ui.Text4)
      .color("BORDERLIGHTCOLOR", ui.Text5)
      .color("BORDERDARKCOLOR", ui.Text6)
      .plain("ALIGN", ui.Text7)
      .plain("VALIGN", ui.Text8)
      .plain("WIDTH", ui.Text9);
}

}  // namespace


tbl1::tbl1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  bindColorButton(ui.Command3, ui.Text4);
  bindColorButton(ui.Command4, ui.Text5);
  bindColorButton(ui.Command5, ui.Text6);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void tbl1::Command2_Click() {
  TagText text(QStringLiteral("<TABLE"));
  text.plain("BORDER", ui.Text1).plain("CELLPADDING", ui.Text2).plain("CELLSPACING", ui.Text3);
  bordersAndPlace(text, ui).quoted("FRAME", ui.Combo1).quoted("RULES", ui.Combo2);
  // 8 is the length of "</TABLE>", so the caret lands after the line feed, just before the closing
  // tag.
  insert(text.end(QStringLiteral(">\n</TABLE>")), 8);
  focusEditor();
  hide();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Text9, ui.Combo1});
}

template <class Form>
CellDialog<Form>::CellDialog(DialogHost& host, const char* tag, bool keepsWidth, const ColorButtons& colorButtons)
    : TagDialog(host), tag_(QLatin1String(tag)), keepsWidth_(keepsWidth) {
  ui.setupUi(this);
  const std::array<QLineEdit*, 4> boxes = {ui.Text1, ui.Text4, ui.Text5, ui.Text6};
  // ui.*colorButtons[i] picks the i-th button out of this form, so Text1 (BgColor) is served by
  // tbl2's Command6 but by tbl3's Command3.
  for (std::size_t i = 0; i < boxes.size(); ++i) bindColorButton(ui.*colorButtons[i], boxes[i]);
  setUpWindow(TagDialog::Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

template <class Form>
void CellDialog<Form>::Command2_Click() {
  TagText text(QLatin1Char('<') + tag_);
  text.color("BGCOLOR", ui.Text1).plain("ROWSPAN", ui.Text2).plain("COLSPAN", ui.Text3);
  bordersAndPlace(text, ui).flag("NOWRAP", ui.Check1);
  // 5 is the length of "</TD>" or "</TH>", leaving the caret between the opening and closing tags.
  insert(text.end(QStringLiteral("></") + tag_ + QLatin1Char('>')), 5);
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Check1});
  // The data cell keeps its width for the next cell.
  if (!keepsWidth_) clearFields({ui.Text9});
}

// The template's members are defined in this file, not the header, so the instances that tbl2 and
// tbl3 need are made explicitly here.
template class CellDialog<Ui::tbl2>;
template class CellDialog<Ui::tbl3>;

tbl2::tbl2(DialogHost& host)
    : CellDialog(host, "TD", true,
                 {&Ui::tbl2::Command6, &Ui::tbl2::Command3, &Ui::tbl2::Command4, &Ui::tbl2::Command5}) {}

tbl3::tbl3(DialogHost& host)
    : CellDialog(host, "TH", false,
                 {&Ui::tbl3::Command3, &Ui::tbl3::Command4, &Ui::tbl3::Command5, &Ui::tbl3::Command6}) {}

tbl4::tbl4(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void tbl4::Command2_Click() {
  insert(TagText(QStringLiteral("<COLGROUP"))
             .quoted("ALIGN", ui.Combo1)
             .quoted("VALIGN", ui.Combo2)
             .plain("SPAN", ui.Text1)
             .end(QStringLiteral(">\n\n</COLGROUP>")),
         11);
  focusEditor();
  clearFields({ui.Combo1, ui.Combo2, ui.Text1});
}

}  // namespace dovrahtml
