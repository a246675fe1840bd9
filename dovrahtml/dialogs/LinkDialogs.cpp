/*
 * Five dialogs for links, images and map areas build their tag from the boxes with TagText, insert
 * it into the editor and hide. The image and embed dialogs empty their text boxes after inserting.
 * The anchor, link and area dialogs keep theirs, so the previous values show on the next use. The
 * area dialog will not insert without coordinates.
 */
#include "dialogs/LinkDialogs.h"

namespace dovrahtml {

anchor1::anchor1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void anchor1::Command2_Click() {
  // 4 is the length of "</A>", so the caret lands between the opening and closing tags.
  insert(TagText(QStringLiteral("<A"))
             .quoted("HREF", ui.Text1)
             .quoted("NAME", ui.Text2)
             .quoted("TITLE", ui.Text3)
             .plain("METHODS", ui.Text4)
             .quoted("TARGET", ui.Text5)
             .plain("REL", ui.Text6)
             .plain("REV", ui.Text7)
             .quoted("OnMouseOver", ui.Text8)
             .end(QStringLiteral("></A>")),
         4);
  hide();
  focusEditor();
}

link1::link1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void link1::Command2_Click() {
  insert(TagText(QStringLiteral("<LINK"))
             .quoted("REL", ui.Text1)
             .quoted("TYPE", ui.Text2)
             .quoted("HREF", ui.Text3)
             .quoted("TITLE", ui.Text4)
             .end(QStringLiteral(">")));
  hide();
  focusEditor();
}

img1::img1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void img1::Command2_Click() {
  insert(TagText(QStringLiteral("<IMG"))
             .quoted("SRC", ui.Text1)
             .quoted("LOWSRC", ui.Text2)
             .quoted("ALT", ui.Text3)
             .plain("ALIGN", ui.Combo1)
             .plain("WIDTH", ui.Text4)
             .plain("HEIGHT", ui.Text5)
             .plain("BORDER", ui.Text6)
             .quoted("USEMAP", ui.Text7)
             .end(QStringLiteral(">")));
  hide();
  // The ALIGN combo is not in the list and keeps its choice.
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7});
  focusEditor();
}

img2::img2(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void img2::Command2_Click() {
  insert(TagText(QStringLiteral("<EMBED"))
             .quoted("SRC", ui.Text1)
             .plain("WIDTH", ui.Text2)
             .plain("HEIGHT", ui.Text3)
             .plain("BORDER", ui.Text4)
             .plain("LOOP", ui.Text5)
             .end(QStringLiteral(">")));
  // Unlike img1, this dialog makes no focusEditor call after hiding.
  hide();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5});
}

Area1::Area1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void Area1::Command2_Click() {
  // An empty Coords box shows kNoCoords and returns before hide, leaving the dialog open with its
  // values.
  if (ui.Text1->text().isEmpty()) {
    tell(kNoCoords);
    return;
  }
  // SHAPE goes through quotedAlways, COORDS and HREF through quoted.
  insert(TagText(QStringLiteral("<AREA"))
             .quotedAlways("SHAPE", ui.Combo1)
             .quoted("COORDS", ui.Text1)
             .quoted("HREF", ui.Text2)
             .end(QStringLiteral(">")));
  focusEditor();
  hide();
}

}  // namespace dovrahtml
