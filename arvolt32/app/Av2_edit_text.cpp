// The editor window's commands on its text as text: stripping tags from the selection, changing the
// case of its letters, entities for typed accented letters, the internal preview scrolling along with
// the caret line, and the spelling check.

#include <QAction>

#include "app/Av2_edit.h"
#include "app/Av2_html.h"
#include "app/ESLE16.h"
#include "app/EntityNames.h"
#include "platform/controls/tledit.h"
#include "ui_Av2_edit.h"

namespace arvolt32 {
namespace {

// The text with the letters A to Z made lower case (or a to z upper case); every other character stays.
QString changeAsciiCase(QString text, bool upper) {
  const char16_t from = upper ? u'a' : u'A';
  for (QChar& c : text)
    if (c.unicode() >= from && c.unicode() <= from + 25) c = QChar(char16_t(c.unicode() ^ 0x20));
  return text;
}

}  // namespace

void TEditForm::StripHTMLClick() {
  platform::TLEdit* e = LEdit();
  const std::optional<QString> block = e->SelTextBlock();
  if (!block) return;
  QString text = *block;
  for (qsizetype open = text.indexOf(QLatin1Char('<')); open >= 0; open = text.indexOf(QLatin1Char('<'))) {
    const qsizetype close = text.indexOf(QLatin1Char('>'), open + 1);
    // A tag left open: the selection stays as it was.
    if (close < 0) return;
    text.remove(open, close - open + 1);
  }
  e->ReplaceSelFromBlock(text);
}

void TEditForm::Lowercase1Click() {
  if (const std::optional<QString> block = LEdit()->SelTextBlock())
    LEdit()->ReplaceSelFromBlock(changeAsciiCase(*block, false));
}

void TEditForm::Uppercase1Click() {
  if (const std::optional<QString> block = LEdit()->SelTextBlock())
    LEdit()->ReplaceSelFromBlock(changeAsciiCase(*block, true));
}

void TEditForm::LEditKeyPress(QChar& Key) {
  const int code = Key.unicode();
  if (code < 192 || code > 255) return;
  // The multiplication and division signs have no entity: nothing goes in.
  const QString& entity = EntityNames[size_t(code - 185)];
  if (!entity.isEmpty()) LEdit()->SetSelText(entity);
  Key = QChar(0);
}

void TEditForm::SyncBrowser1Click() {
  syncBrowser_ = !syncBrowser_;
  ui->SyncBrowser1->setChecked(syncBrowser_);
  ui->SyncBrowser2->setChecked(syncBrowser_);
}

void TEditForm::syncScrollStep() {
  if (!syncBrowser_ || !Form_HTMLView || Form_HTMLView->linkedEditor() != this) return;
  Form_HTMLView->syncScroll(LEdit()->StartLine, LEdit()->LineCount());
}

void TEditForm::CheckSpelling1Click() {
  auto* dialog = findChild<TLEditSpellDlg*>(QStringLiteral("LEditSpellDlg1"), Qt::FindDirectChildrenOnly);
  if (!dialog) {
    dialog = new TLEditSpellDlg(this);
    dialog->setObjectName(QStringLiteral("LEditSpellDlg1"));
    dialog->setSuggestAutomatically(true);
    dialog->setMaxSuggestions(10);
    dialog->setConfirmAdd(true);
    dialog->setDictionaryPath(QStringLiteral("APPLICATIONPATH"));
    dialog->setLanguage(QStringLiteral("en_US"));
    dialog->setUserDictionary(QStringLiteral("CUSTOM.DIC"));
    dialog->setHTMLSupport(true);
  }
  dialog->SpellCheck(LEdit());
}

}  // namespace arvolt32
