/*
 * Three frame dialogs build a FRAMESET, a FRAME or an IFRAME tag from their boxes, insert it into
 * the editor and hide. frame1 also ties its colour button to its border colour box through
 * bindColorButton.
 */
#include "dialogs/FrameDialogs.h"

namespace dovrahtml {

frame1::frame1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  bindColorButton(ui.Command1, ui.Text4);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command3);
}

void frame1::Command2_Click() {
  // 12 is one less than the 13 characters of "\n\n</FRAMESET>", so counting back from the end
  // stops after the first line feed, on the empty line between the tags.
  insert(TagText(QStringLiteral("<FRAMESET"))
             .quoted("ROWS", ui.Text1)
             .quoted("COLS", ui.Text2)
             .plain("BORDER", ui.Text3)
             .color("BORDERCOLOR", ui.Text4)
             .end(QStringLiteral(">\n\n</FRAMESET>")),
         12);
  focusEditor();
  hide();
  // Only the border boxes are emptied, so ROWS and COLS stay for the next frameset.
  clearFields({ui.Text3, ui.Text4});
}

frame2::frame2(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command3);
}

void frame2::Command2_Click() {
  TagText text(QStringLiteral("<FRAME"));
  text.quoted("SRC", ui.Text1)
      .quoted("NAME", ui.Text2)
      .plain("MARGINHEIGHT", ui.Text4)
      .plain("MARGINWIDTH", ui.Text3)
      .plain("FRAMEBORDER", ui.Text5)
      .plain("FRAMESPACING", ui.Text6);
  // When neither of the first two option buttons is checked, no SCROLLING attribute is written.
  if (ui.Option1->isChecked()) text.add(QStringLiteral(" SCROLLING=YES"));
  else if (ui.Option2->isChecked()) text.add(QStringLiteral(" SCROLLING=NO"));
  insert(text.flag("NORESIZE", ui.Check1).end(QStringLiteral(">")));
  hide();
  // frame2 empties none of its boxes, so they keep their values for the next frame.
  focusEditor();
}

frame3::frame3(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void frame3::Command2_Click() {
  // The sample text between the tags goes in whole, with no caret offset.
  insert(TagText(QStringLiteral("<IFRAME"))
             .quoted("NAME", ui.Text1)
             .quoted("SRC", ui.Text2)
             .plain("WIDTH", ui.Text3)
             .plain("HEIGHT", ui.Text4)
             .end(QStringLiteral(">Floating frame goes in here</IFRAME>")));
  hide();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4});
  focusEditor();
}

}  // namespace dovrahtml
