/*
 * Runs the HREF builder: assembleUrl joins a scheme and up to four part texts into one URL, and
 * the dialog writes it into the URL box whenever the scheme or any part box changes. A scheme
 * change first relabels the part boxes and shows only those that scheme needs, then reassembles.
 * The constructor connects the signals before FormCreate selects "file", so the URL is already
 * filled when the dialog shows.
 */
#include "tags/H_hrefb.h"

#include "platform/dialogs/prompts.h"
#include "ui_H_hrefb.h"

namespace arvolt32 {

QString assembleUrl(const QString& Scheme, const QString& Host, const QString& Path, const QString& File,
                    const QString& Target) {
  if (Scheme == QLatin1String("mailto") || Scheme == QLatin1String("news")) return Scheme + QLatin1Char(':') + Host;
  if (Scheme == QLatin1String("telnet"))
    return QStringLiteral("telnet://") + Path + QLatin1Char(':') + File + QLatin1Char('@') + Host;
  if (Scheme == QLatin1String("wais"))
    return QStringLiteral("wais://") + Host + QLatin1Char('/') + Target + QLatin1Char('/') + Path;
  QString url = Scheme + QStringLiteral("://") + Host;
  if (!Path.isEmpty()) url += QLatin1Char('/') + Path;
  if (!File.isEmpty()) url += QLatin1Char('/') + File;
  if (!Target.isEmpty()) url += QLatin1Char('#') + Target;
  return url;
}

TForm_RefB::TForm_RefB(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm_RefB>()) {
  ui->setupUi(this);
  connect(ui->ResourceLB, &QComboBox::currentIndexChanged, this, &TForm_RefB::ResourceLBChange);
  for (QLineEdit* box : {ui->hostE, ui->PathE, ui->FileE, ui->targetE})
    connect(box, &QLineEdit::textChanged, this, &TForm_RefB::URLChange);
  connect(ui->OkButton, &QPushButton::clicked, this, &TForm_RefB::OkButtonClick);
  connect(ui->CancelButton, &QPushButton::clicked, this, &TForm_RefB::CancelButtonClick);
  FormCreate();
  // Fixes the window at its laid-out size, grown to at least the minimum size hint, so hiding rows
  // later never resizes it.
  setFixedSize(size().expandedTo(minimumSizeHint()));
}

TForm_RefB::~TForm_RefB() = default;

void TForm_RefB::FormCreate() {
  ui->ResourceLB->setCurrentIndex(ui->ResourceLB->findText(QStringLiteral("file")));
  // Called directly because setCurrentIndex emits currentIndexChanged only when the index really
  // changes, which it does not if "file" is already selected.
  ResourceLBChange();
  ui->ResourceLB->setFocus();
}

QString TForm_RefB::url() const { return ui->URLE->text(); }

void TForm_RefB::ResourceLBChange() {
  const QString scheme = ui->ResourceLB->currentText();
  const bool mail = scheme == QLatin1String("mailto") || scheme == QLatin1String("news");
  const bool telnet = scheme == QLatin1String("telnet");
  const bool wais = scheme == QLatin1String("wais");
  ui->Label1->setText(scheme == QLatin1String("mailto") ? QStringLiteral("E-Mail Address")
                      : scheme == QLatin1String("news") ? QStringLiteral("Newsgroup")
                                                        : QStringLiteral("Host Address"));
  ui->FirstSepL->setText(mail ? QStringLiteral(":") : QStringLiteral("://"));
  // Each scheme shows exactly the boxes assembleUrl reads: only the host for mailto and news, no
  // target for telnet and no file for wais.
  const bool path = !mail;
  const bool file = !mail && !wais;
  const bool target = !mail && !telnet;
  // The separator labels use the same flags plus extra scheme checks, so telnet hides all three
  // and wais keeps only the second.
  ui->SecondSepL->setVisible(!mail && !telnet);
  ui->PathL->setVisible(path);
  ui->PathE->setVisible(path);
  ui->PathL->setText(telnet ? QStringLiteral("Logon UserName") : QStringLiteral("Path"));
  ui->ThirdSepL->setVisible(file && !telnet);
  ui->FileL->setVisible(file);
  ui->FileE->setVisible(file);
  ui->FileL->setText(telnet ? QStringLiteral("Password") : QStringLiteral("File"));
  // The password shows as asterisks; its text (and so the URL) is unchanged.
  ui->FileE->setEchoMode(telnet ? QLineEdit::Password : QLineEdit::Normal);
  ui->fourthSepL->setVisible(target && !wais);
  ui->TargetL->setVisible(target);
  ui->targetE->setVisible(target);
  ui->TargetL->setText(wais ? QStringLiteral("Type") : QStringLiteral("Target"));
  URLChange();
}

void TForm_RefB::URLChange() {
  ui->URLE->setText(assembleUrl(ui->ResourceLB->currentText(), ui->hostE->text(), ui->PathE->text(),
                                ui->FileE->text(), ui->targetE->text()));
}

void TForm_RefB::OkButtonClick() { done(platform::mrOk); }
void TForm_RefB::CancelButtonClick() { done(platform::mrCancel); }

}  // namespace arvolt32
