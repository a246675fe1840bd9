/*
 * Builds a UL or OL element from lines typed in a memo and inserts it into an editor. TListDialog
 * only collects the lines and closes with OK or Cancel. After it closes, WriteListMarkup turns
 * items() into pieces through listMarkup and inserts them.
 */
#include "tags/H_listd.h"

#include "platform/controls/tledit.h"
#include "platform/dialogs/prompts.h"
#include "ui_H_listd.h"

namespace arvolt32 {

// For Items {a, b} and "UL" the pieces are "<UL>\r\n", "   <LI>a</LI>\r\n", "   <LI>b</LI>\r\n"
// and "</UL>\r\n". With no items, only the opening and closing pieces are produced.
QStringList listMarkup(const QStringList& Items, const QString& TagWord) {
  const QString crlf = QStringLiteral("\r\n");
  QStringList pieces;
  pieces << QLatin1Char('<') + TagWord + QLatin1Char('>') + crlf;
  for (const QString& item : Items) pieces << QStringLiteral("   <LI>") + item + QStringLiteral("</LI>") + crlf;
  pieces << QStringLiteral("</") + TagWord + QLatin1Char('>') + crlf;
  return pieces;
}

TListDialog::TListDialog(QWidget* parent) : THelpDialog(parent), ui(std::make_unique<Ui::TListDialog>()) {
  ui->setupUi(this);
  connect(ui->Button3, &QPushButton::clicked, this, &TListDialog::Button3Click);
  connect(ui->Button4, &QPushButton::clicked, this, &TListDialog::Button4Click);
  FormCreate();
  ui->ListMemo->setFocus();
}

TListDialog::~TListDialog() = default;

void TListDialog::FormCreate() { setHelpContext(100); }

QStringList TListDialog::items() const {
  QStringList lines = ui->ListMemo->toPlainText().split(QLatin1Char('\n'));
  // split always returns at least one element, so last() has one to read. An empty memo gives [""]
  // and then no items. "a\nb\n" gives [a, b, ""] and then [a, b].
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

void TListDialog::Button3Click() { done(platform::mrOk); }
void TListDialog::Button4Click() { done(platform::mrCancel); }

void WriteListMarkup(const TListDialog& Dialog, platform::TLEdit& Editor, const QString& TagWord) {
  // Each piece goes in through its own insertCommandText call, in listMarkup's order.
  for (const QString& piece : listMarkup(Dialog.items(), TagWord)) Editor.insertCommandText(piece);
}

}  // namespace arvolt32
