/*
 * Six dialogs for server-side include directives each write a directive opened with "<!--#" and
 * closed by kEnd, insert it and hide. Echo, exec, include and email go through TagText; fsize and
 * flastmod share fileDirective, which builds the text by hand. After an insert, the exec and
 * include dialogs put their placeholder texts back instead of emptying their boxes.
 */
#include "dialogs/SsiDialogs.h"

#include <QStringList>

namespace dovrahtml {

namespace {

const QString kEnd = QStringLiteral(" -->");
const QString kFileName = QStringLiteral("<filename>");
// The placeholder texts put back into the exec and include boxes after each insert.
const QString kCommandLine = QStringLiteral("<filename> <arguments>");

// fsize and flastmod: the file named by its virtual path or by its file path, quoted also when empty.
template <class Form>
QString fileDirective(const char* directive, const Form& ui) {
  // A checked Option1 picks Virtual=, otherwise File=. For example, "fsize" with Option1 unchecked
  // and Text1 "a.txt" gives <!--#fsize File="a.txt" -->. Form can be any generated form that has
  // Option1 and Text1.
  return QStringLiteral("<!--#") + QLatin1String(directive) + QLatin1Char(' ') +
         (ui.Option1->isChecked() ? QStringLiteral("Virtual=") : QStringLiteral("File=")) + QLatin1Char('"') +
         ui.Text1->text() + QLatin1Char('"') + kEnd;
}

}  // namespace

ssi1::ssi1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void ssi1::Command2_Click() {
  // The variable comes from Combo1, which keeps its choice afterwards.
  insert(TagText(QStringLiteral("<!--#echo")).quoted("var", ui.Combo1).end(kEnd));
  hide();
}

ssi2::ssi2(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void ssi2::Command2_Click() {
  insert(TagText(QStringLiteral("<!--#exec")).quoted("cmd", ui.Text1).quoted("cgi", ui.Text2).end(kEnd));
  hide();
  // The boxes get their placeholders back rather than being emptied, so the next use shows the
  // expected form of each value.
  ui.Text1->setText(kCommandLine);
  ui.Text2->setText(kFileName);
}

ssi3::ssi3(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void ssi3::Command2_Click() {
  insert(TagText(QStringLiteral("<!--#include")).quoted("virtual", ui.Text1).quoted("file", ui.Text2).end(kEnd));
  hide();
  ui.Text1->setText(kFileName);
  ui.Text2->setText(kFileName);
}

ssi4::ssi4(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
  Form_Load();
}

void ssi4::Form_Load() {
  // The three strings are joined with line feeds, giving one line in the label for each.
  ui.Label2->setText(QStringList({QStringLiteral("NOTE:"),
                                  QStringLiteral("You can also add reply, inreply, id, mesaage, subject, sender."),
                                  QStringLiteral("These are only the requiered. All other, described above, is optional.")})
                         .join(QLatin1Char('\n')));
}

void ssi4::Command2_Click() {
  insert(TagText(QStringLiteral("<!--#email"))
             .quoted("fromaddress", ui.Text1)
             .quoted("toaddress", ui.Text2)
             .quoted("fromhost", ui.Text3)
             .quoted("tohost", ui.Text4)
             .end(kEnd));
  hide();
  // All four address boxes are emptied for the next directive.
  clearFields({ui.Text1, ui.Text2, ui.Text3, ui.Text4});
}

ssi5::ssi5(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void ssi5::Command2_Click() {
  insert(fileDirective("fsize", ui));
  hide();
  clearFields({ui.Text1});
}

ssi6::ssi6(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  // Of these dialogs only ssi6 opens with a Sizable border; otherwise it differs from ssi5 only in
  // the directive name.
  setUpWindow(Border::Sizable, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
}

void ssi6::Command2_Click() {
  insert(fileDirective("flastmod", ui));
  hide();
  clearFields({ui.Text1});
}

}  // namespace dovrahtml
