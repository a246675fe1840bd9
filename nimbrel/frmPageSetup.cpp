/*
 * Edits the six page set-up values as text. The four margin boxes pass typed keys through a filter
 * that lets in only blanks, digits and periods, and checkMargins tests the typed text before OK
 * closes the window or Save stores it. Save records what it stored in savedValues_ and sets
 * saved_, and both stay set after Cancel. Default only refills the boxes and stores nothing.
 */
#include "frmPageSetup.h"

#include <QKeyEvent>

#include "nimbrel.h"
#include "platform/dialogs/prompts.h"
#include "ui_frmPageSetup.h"

namespace nimbrel {

frmPageSetup::frmPageSetup(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmPageSetup>()) {
  ui->setupUi(this);
  setUpDialog(*this, parent, 915, 1440);
  for (QLineEdit* box : {ui->txtLeft, ui->txtRight, ui->txtTop, ui->txtBottom}) box->installEventFilter(this);
  connect(ui->cmdOK, &QPushButton::clicked, this, &frmPageSetup::cmdOK_Click);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmPageSetup::cmdCancel_Click);
  connect(ui->Command1, &QPushButton::clicked, this, &frmPageSetup::Command1_Click);
  connect(ui->Command2, &QPushButton::clicked, this, &frmPageSetup::Command2_Click);
}

frmPageSetup::~frmPageSetup() = default;

void frmPageSetup::setValues(const PageSetupValues& v) {
  ui->txtHeader->setText(v.header);
  ui->txtFooter->setText(v.footer);
  ui->txtLeft->setText(v.left);
  ui->txtRight->setText(v.right);
  ui->txtTop->setText(v.top);
  ui->txtBottom->setText(v.bottom);
}

PageSetupValues frmPageSetup::values() const {
  return {ui->txtHeader->text(), ui->txtFooter->text(), ui->txtLeft->text(),
          ui->txtRight->text(),  ui->txtTop->text(),    ui->txtBottom->text()};
}

bool frmPageSetup::checkMargins() {
  bool valid = true;
  for (QLineEdit* box : {ui->txtLeft, ui->txtRight, ui->txtTop, ui->txtBottom}) {
    // Every invalid box gets its own message, but only the first one takes the focus: with left
    // and top both wrong, two messages show and the caret lands in left.
    if (isValidMargin(box->text())) continue;
    platform::MsgBox(QStringLiteral("Invalid margin entry!"), platform::vbExclamation);
    if (valid) box->setFocus();
    valid = false;
  }
  return valid;
}

void frmPageSetup::cmdOK_Click() {
  if (checkMargins()) accept();
}

void frmPageSetup::cmdCancel_Click() { reject(); }

void frmPageSetup::Command1_Click() {
  if (!checkMargins()) return;
  savedValues_ = values();
  storePageSetup(savedValues_);
  saved_ = true;
}

void frmPageSetup::Command2_Click() { setValues(defaultPageSetup()); }

bool frmPageSetup::eventFilter(QObject* watched, QEvent* event) {
  // The margin boxes take blanks, digits and periods; keys that type nothing (Backspace, arrows,
  // Ctrl+ combinations) pass.
  if (event->type() == QEvent::KeyPress) {
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Only keys whose text starts with a printable character are checked; returning true swallows
    // the key, so the box never sees it.
    if (!text.isEmpty() && text.at(0).isPrint()) {
      for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('.') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
          return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace nimbrel
