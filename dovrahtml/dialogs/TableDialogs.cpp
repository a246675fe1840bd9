#include "dialogs/TableDialogs.h"

namespace dovrahtml {

namespace {

// A data or header cell ("TD", "TH"): both dialogs have the same fields under the same names.
template <class Form>
QString cellText(const QString& tag, const Form& ui) {
  return TagText(QLatin1Char('<') + tag)
      .color("BGCOLOR", ui.Text1)
      .plain("ROWSPAN", ui.Text2)
      .plain("COLSPAN", ui.Text3)
      .color("BORDERCOLOR", ui.Text4)
      .color("BORDERLIGHTCOLOR", ui.Text5)
      .color("BORDERDARKCOLOR", ui.Text6)
      .plain("ALIGN", ui.Text7)
      .plain("VALIGN", ui.Text8)
      .plain("WIDTH", ui.Text9)
      .flag("NOWRAP", ui.Check1)
      .end(QStringLiteral("></") + tag + QLatin1Char('>'));
}

}  // namespace

tbl1::tbl1(StartupModule& module) : TagForm(module) {
  bindColorButton(ui.Command3, ui.Text4);
  bindColorButton(ui.Command4, ui.Text5);
  bindColorButton(ui.Command5, ui.Text6);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void tbl1::Command2_Click() {
  insert(TagText(QStringLiteral("<TABLE"))
             .plain("BORDER", ui.Text1)
             .plain("CELLPADDING", ui.Text2)
             .plain("CELLSPACING", ui.Text3)
             .color("BORDERCOLOR", ui.Text4)
             .color("BORDERLIGHTCOLOR", ui.Text5)
             .color("BORDERDARKCOLOR", ui.Text6)
             .plain("ALIGN", ui.Text7)
             .plain("VALIGN", ui.Text8)
             .plain("WIDTH", ui.Text9)
             .quoted("FRAME", ui.Combo1)
             .quoted("RULES", ui.Combo2)
             .end(QStringLiteral(">\n</TABLE>")),
         8);
  focusEditor();
  hide();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Text9, ui.Combo1});
}

tbl2::tbl2(StartupModule& module) : TagForm(module) {
  bindColorButton(ui.Command6, ui.Text1);
  bindColorButton(ui.Command3, ui.Text4);
  bindColorButton(ui.Command4, ui.Text5);
  bindColorButton(ui.Command5, ui.Text6);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void tbl2::Command2_Click() {
  insert(cellText(QStringLiteral("TD"), ui), 5);
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Check1});
}

tbl3::tbl3(StartupModule& module) : TagForm(module) {
  bindColorButton(ui.Command3, ui.Text1);
  bindColorButton(ui.Command4, ui.Text4);
  bindColorButton(ui.Command5, ui.Text5);
  bindColorButton(ui.Command6, ui.Text6);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void tbl3::Command2_Click() {
  insert(cellText(QStringLiteral("TH"), ui), 5);
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8, ui.Text9, ui.Check1});
}

tbl4::tbl4(StartupModule& module) : TagForm(module) {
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
