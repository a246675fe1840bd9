#include "dialogs/htmlwiz1.h"

#include "platform/base/twips.h"

namespace dovrahtml {

namespace {

const QString LF = QStringLiteral("\n");
const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

struct Meta {
  const char* name;
  const char* content;
};
const Meta kMetas[] = {
    {"AUTHOR", "Author's name"},
    {"DESCRIPTION", "Description of page."},
    {"KEYWORDS", "Keywords"},
    {"GENERATOR", "Veskar 4.01"},
};

QString quotedText(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The parts of the wizard's text in the order they are written; each gives nothing unless its field
// asks for it.
using Part = QString (*)(const Ui::htmlwiz1& ui);
const Part kParts[] = {
    // The advertisement comments.
    [](const Ui::htmlwiz1& ui) {
      return ui.Check2->isChecked() ? QStringLiteral("<!-- This help file was created with Veskar -->") + LF +
                                          QStringLiteral("<!-- A freeware HTML editor, using HTML Wizard -->") + LF
                                    : QString();
    },
    // The document type line.
    [](const Ui::htmlwiz1& ui) {
      const QString type = ui.Combo1->currentText();
      return type.isEmpty() ? QString() : type + LF;
    },
    // The META lines.
    [](const Ui::htmlwiz1& ui) {
      QString text;
      if (ui.Check1->isChecked())
        for (const Meta& m : kMetas)
          text += QStringLiteral("<META NAME=") + quotedText(QLatin1String(m.name)) + QStringLiteral(" CONTENT=") +
                  quotedText(QString::fromLatin1(m.content)) + QStringLiteral(">") + LF;
      return text;
    },
    // The head with the title.
    [](const Ui::htmlwiz1& ui) {
      const QString title = ui.Text1->text();
      return title.isEmpty() ? QString()
                             : QStringLiteral("<HEAD>") + LF + QStringLiteral("<TITLE>") + title +
                                   QStringLiteral("</TITLE>") + LF + QStringLiteral("</HEAD>") + LF;
    },
    // The BODY start tag, always written.
    [](const Ui::htmlwiz1& ui) {
      return TagText(QStringLiteral("<BODY"))
          .quoted("background", ui.Text7)
          .color("BGCOLOR", ui.Text2)
          .color("TEXT", ui.Text3)
          .color("LINK", ui.Text4)
          .color("VLINK", ui.Text5)
          .color("ALINK", ui.Text6)
          .end(QStringLiteral(">") + LF);
    },
    // The header image; it and the image map end in CR LF, a whole line break in every editor.
    [](const Ui::htmlwiz1& ui) {
      return ui.Check3->isChecked() ? QStringLiteral("<IMG SRC=") + quotedText(QStringLiteral("your image")) +
                                          QStringLiteral(">") + CRLF
                                    : QString();
    },
    // The image map.
    [](const Ui::htmlwiz1& ui) {
      return ui.Check4->isChecked() ? QStringLiteral("<IMG SRC=") + quotedText(QStringLiteral("your image map")) +
                                          QStringLiteral(" USEMAP=") +
                                          quotedText(QStringLiteral("where map infos are")) + QStringLiteral(">") + CRLF
                                    : QString();
    },
    // The heading, with no line break after it.
    [](const Ui::htmlwiz1& ui) {
      const QString heading = ui.Text8->text();
      return heading.isEmpty() ? QString()
                               : QStringLiteral("<H1 ALIGN=youralign>") + heading + QStringLiteral("</H1>");
    },
    // The rule.
    [](const Ui::htmlwiz1& ui) {
      return ui.Check5->isChecked() ? QStringLiteral("<HR WIdth=xx% SIZE=x>") + LF : QString();
    },
};

// The message the wizard shows when it has written its text (lines separated by CR).
QString wizardDoneMessage() {
  return QStringLiteral("Ok. Now the basic form of your HTML docuemnt has been created.") + CR + CR +
         QStringLiteral("Now you must correct the settings and adjust them as your desire") + CR +
         QStringLiteral("You can also use the templates for a basic form of your HTML documet") + CR + CR +
         QStringLiteral("Thank you for using Veskar HTML Wizard");
}

}  // namespace


htmlwiz1::htmlwiz1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  ui.Combo1->setCurrentIndex(-1);
  ui.Combo1->clearEditText();
  // The "Choose Color" buttons beside the colour boxes: background, text, link, visited, active link.
  bindBodyColorButtons(ui);
  setUpWindow(Border::Fixed, ui.Command2, [this] { Command2_Click(); }, ui.Command1);
  move(platform::twipsPoint(1410, 900));
}

QString htmlwiz1::buildText() const {
  QString text;
  for (Part part : kParts) text += part(ui);
  return text;
}

void htmlwiz1::Command2_Click() {
  insert(buildText());
  hide();
  tell(wizardDoneMessage());
}

}  // namespace dovrahtml
