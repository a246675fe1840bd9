/*
 * Eight dialogs for head tags and page effects build their tag, most of them with TagText, insert
 * it into the editor and hide. The background sound and the marquee tie a loop count box to an
 * "infinite" check box through tieLoopBox, which switches the box between editable and a read-only
 * look. Their constructors set only the look from the starting check state, so any text the form
 * starts with stays until the check box next changes. The marquee and multicol dialogs also reset
 * boxes to fixed values after an insert.
 */
#include "dialogs/HeadDialogs.h"

#include <QPalette>

namespace dovrahtml {

namespace {

// A box that takes no typing looks it: it has the window's colour instead of a text box's.
void setReadOnlyLook(QLineEdit* box, bool readOnly) {
  box->setReadOnly(readOnly);
  // The palette is copied from the parent, not from the box. Clearing read-only therefore brings
  // Base back to the parent's text box colour instead of keeping the window colour set earlier.
  QPalette palette = box->parentWidget()->palette();
  if (readOnly) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  box->setPalette(palette);
}

// A loop count box tied to its "infinite" check box (when the box changes, by a click or by the program).
void tieLoopBox(QCheckBox* infinite, QLineEdit* loop, bool emptyWhenUnticked) {
  // Ticking always empties the box. The flag decides only whether unticking empties it too: true
  // for the background sound, false for the marquee.
  if (infinite->isChecked()) {
    loop->clear();
    setReadOnlyLook(loop, true);
  } else {
    setReadOnlyLook(loop, false);
    if (emptyWhenUnticked) loop->clear();
  }
}

}  // namespace

meta1::meta1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void meta1::Command2_Click() {
  insert(TagText(QStringLiteral("<META"))
             .quoted("HTTP-EQUIV", ui.Text1)
             .quoted("NAME", ui.Text2)
             .quoted("CONTENT", ui.Text3)
             .end(QStringLiteral(">")));
  hide();
  clearFields({ui.Text1, ui.Text2, ui.Text3});
}

is1::is1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void is1::Command2_Click() {
  insert(TagText(QStringLiteral("<ISINDEX")).quoted("PROMPT", ui.Text1).quoted("ACTION", ui.Text2).end(QStringLiteral(">")));
  focusEditor();
  hide();
  clearFields({ui.Text1, ui.Text2});
}

nextid1::nextid1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void nextid1::Command2_Click() {
  // The N value is written bare, even when Text1 is empty, and Text1 is not emptied afterwards.
  insert(QStringLiteral("<NEXTID N=") + ui.Text1->text() + QLatin1Char('>'));
  hide();
}

bgs1::bgs1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  // Only the look follows the starting check state here; tieLoopBox is not called, so nothing is
  // emptied at start.
  setReadOnlyLook(ui.Text2, ui.Check1->isChecked());
  // toggled fires on every change of state, by a click or by setChecked, so the loop box also
  // follows changes the program makes.
  connect(ui.Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void bgs1::Check1_Click() { tieLoopBox(ui.Check1, ui.Text2, true); }

void bgs1::Command2_Click() {
  // An empty loop box means an endless loop, whatever the check box says.
  TagText text(QStringLiteral("<BGSOUND"));
  text.quoted("SRC", ui.Text1);
  if (ui.Text2->text().isEmpty()) text.add(QStringLiteral(" LOOP=INFINITE"));
  else text.plain("LOOP", ui.Text2);
  insert(text.end(QStringLiteral(">")));
  hide();
  clearFields({ui.Text1, ui.Text2});
  focusEditor();
}

mar1::mar1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  bindColorButton(ui.Command3, ui.Text1);
  // Ticked from the start, the loop count takes no typing; its "1" stays for when the box is unticked.
  setReadOnlyLook(ui.Text6, ui.Check1->isChecked());
  connect(ui.Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void mar1::Check1_Click() { tieLoopBox(ui.Check1, ui.Text6, false); }

void mar1::Command2_Click() {
  TagText text(QStringLiteral("<MARQUEE"));
  text.plain("ALIGN", ui.Combo1)
      .plain("DIRECTION", ui.Combo2)
      .plain("BEHAVIOR", ui.Combo3)
      .color("BGCOLOR", ui.Text1)
      .plain("HEIGHT", ui.Text2)
      .plain("WIDTH", ui.Text3)
      .plain("HSPACE", ui.Text4)
      .plain("VSPACE", ui.Text5);
  // An empty loop box ticks the check box, and that toggle runs Check1_Click, making the box
  // read-only. A ticked box wins over any text: ticked at start with its "1", the tag still gets
  // LOOP=INFINITE.
  if (ui.Text6->text().isEmpty()) ui.Check1->setChecked(true);
  if (ui.Check1->isChecked()) text.add(QStringLiteral(" LOOP=INFINITE"));
  else text.add(QStringLiteral(" LOOP=") + ui.Text6->text());
  text.plain("SCROLLAMOUNT", ui.Text7).plain("SCROLLDELAY", ui.Text8);
  // LOOP is always written, between VSPACE and SCROLLAMOUNT. 10 is the length of "</MARQUEE>", so
  // the caret lands between the opening and closing tags.
  insert(text.end(QStringLiteral("></MARQUEE>")), 10);
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6, ui.Text7, ui.Text8});
  // Whatever the state before, the dialog ends ticked, with the loop box empty and read-only.
  ui.Check1->setChecked(true);
}

multicol1::multicol1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void multicol1::Command2_Click() {
  // COLS is put straight into the opening text with no check of its own. An empty box stops here
  // with a message, before hide, so the dialog stays open with its values.
  if (ui.Text1->text().isEmpty()) {
    tell(kNoColumns);
    return;
  }
  // 11 is one less than the 12 characters of "\n</MULTICOL>", so the caret stops at the start of
  // the closing tag's line, after the sample text.
  insert(TagText(QStringLiteral("<MULTICOL COLS=") + ui.Text1->text())
             .plain("GUTTER", ui.Text2)
             .plain("WIDTH", ui.Text3)
             .end(QStringLiteral(">Columns' text goes here\n</MULTICOL>")),
         11);
  hide();
  focusEditor();
  // Columns goes back to 2 after each insert; the other two boxes go back to empty.
  ui.Text1->setText(QStringLiteral("2"));
  clearFields({ui.Text2, ui.Text3});
}

spacer1::spacer1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void spacer1::Command2_Click() {
  // TYPE goes through quotedAlways while ALIGN uses quoted. No box is emptied afterwards.
  insert(TagText(QStringLiteral("<SPACER"))
             .quotedAlways("TYPE", ui.Combo1)
             .plain("SIZE", ui.Text1)
             .plain("WIDTH", ui.Text2)
             .plain("HEIGHT", ui.Text3)
             .quoted("ALIGN", ui.Combo2)
             .end(QStringLiteral(">")));
  hide();
}

fontc1::fontc1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  bindColorButton(ui.Command3, ui.Text1);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void fontc1::Command2_Click() {
  // 7 is the length of "</FONT>", so the caret lands after the sample text, just before the
  // closing tag.
  insert(TagText(QStringLiteral("<FONT"))
             .color("COLOR", ui.Text1)
             .plain("SIZE", ui.Text2)
             .quoted("FACE", ui.Combo1)
             .end(QStringLiteral(">Your text with these setting goes here</FONT>")),
         7);
  hide();
  focusEditor();
  clearFields({ui.Text1, ui.Text2, ui.Combo1});
}

}  // namespace dovrahtml
