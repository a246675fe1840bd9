// The child window's Options menu: the window font, the tag colour and when tags are coloured, the case
// in which tags are written, and the commands that colour the tags or change their case at once. Every
// setting is stored at once.
#include "dialogs/Choosers.h"
#include "editor/Globals.h"
#include "editor/MenuBinding.h"
#include "editor/Settings.h"
#include "editor/TagColoring.h"
#include "editor/frmNotePad.h"
#include "platform/base/vbcolor.h"
#include "platform/windows/handlers.h"
#include "ui_frmNotePad.h"

namespace tessaly {
namespace {

[[noreturn]] void typeMismatch() { throw platform::VBError(13, QStringLiteral("Type mismatch")); }

// A stored text as the forms run time converts it to a number, or to True/False (a word in any case,
// or a number: 0 is False); a text that is neither fails with "Type mismatch".
double numberOf(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok) typeMismatch();
  return value;
}

bool booleanOf(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  return numberOf(t) != 0;
}

QColor colorOf(const QString& text) {
  QColor color;
  if (!colorFromNumberText(text, &color)) typeMismatch();
  return color;
}

}  // namespace

void frmNotePad::bindOptionsMenu() {
  bindMenuItem(ui->mnuOptionsWindowFont, this, [this] { mnuOptionsWindowFont_Click(); });
  bindMenuItem(ui->mnuOptionsChooseTagBracketColor, this, [this] { mnuOptionsChooseTagBracketColor_Click(); });
  bindMenuItem(ui->mnuOptionsColorTagBracketsOpening, this, [this] { mnuOptionsColorTagBracketsOpening_Click(); });
  bindMenuItem(ui->mnuOptionsColorTagBrackets, this, [this] { mnuOptionsColorTagBrackets_Click(); });
  bindMenuItem(ui->mnuOptionsUseLowercaseTags, this, [this] { mnuOptionsUseLowercaseTags_Click(); });
  bindMenuItem(ui->mnuOptionsTagsLowercase, this, [this] { mnuOptionsTagsLowercase_Click(); });
  bindMenuItem(ui->mnuOptionsTagsUppercase, this, [this] { mnuOptionsTagsUppercase_Click(); });
}

void frmNotePad::mnuOptionsWindowFont_Click() {
  using platform::resumeNext;
  CommonDialog& dialog = CommonDialog1;
  RichTextBox* box = RichTextBox1;
  dialog.setCancelError(true);
  resumeNext([this] { ReadFontSettings(); });
  // Each stored text that cannot be read leaves that property as the dialog control had it.
  const auto& f = FontSettings;
  resumeNext([&] { dialog.setFontName(f[0].isEmpty() ? box->SelFontName() : f[0]); });
  resumeNext([&] { dialog.setFontSize(f[1].isEmpty() ? box->SelFontSize() : double(float(numberOf(f[1])))); });
  resumeNext([&] { dialog.setFontBold(f[2].isEmpty() ? box->SelBold() : booleanOf(f[2])); });
  resumeNext([&] { dialog.setFontItalic(!f[3].isEmpty() && booleanOf(f[3])); });
  resumeNext([&] { dialog.setFontStrikethru(!f[4].isEmpty() && booleanOf(f[4])); });
  resumeNext([&] { dialog.setFontUnderline(!f[5].isEmpty() && booleanOf(f[5])); });
  resumeNext([&] { dialog.setColor(f[6].isEmpty() ? box->SelColor() : colorOf(f[6])); });
  dialog.setFlags(0x103);  // screen and printer fonts, effects
  if (!shown(dialog, &CommonDialog::ShowFont)) return;

  resumeNext([&] { box->setSelFontName(dialog.FontName()); });
  resumeNext([&] { if (dialog.FontSize() > 0) box->setSelFontSize(dialog.FontSize()); });
  resumeNext([&] { box->setSelBold(dialog.FontBold()); });
  resumeNext([&] { box->setSelItalic(dialog.FontItalic()); });
  resumeNext([&] { box->setSelStrikeThru(dialog.FontStrikethru()); });
  resumeNext([&] { box->setSelUnderline(dialog.FontUnderline()); });
  resumeNext([&] { box->setSelColor(dialog.Color()); });

  FontDefaults = {box->SelFontName(),
                  QString::number(float(box->SelFontSize()), 'g', 7),
                  boolText(box->SelBold()),
                  boolText(box->SelItalic()),
                  boolText(box->SelStrikeThru()),
                  boolText(box->SelUnderline()),
                  QString::number(platform::vbColor(box->SelColor()))};
  for (size_t k = 0; k < kFontKeys.size(); ++k) storeSetting(kFontSection, kFontKeys[k], FontDefaults[k]);
}

void frmNotePad::mnuOptionsChooseTagBracketColor_Click() {
  platform::resumeNext([] { ChooseTagColor(); });
  // Cancelled: the colour of the text at the caret.
  LastTagColor = !ChosenColorNumber.isEmpty() ? ChosenColorNumber : QString::number(platform::vbColor(RichTextBox1->SelColor()));
  storeSetting(QStringLiteral("ColorOfTags"), LastTagColor);
}

void frmNotePad::mnuOptionsColorTagBracketsOpening_Click() {
  const bool on = !ui->mnuOptionsColorTagBracketsOpening->isChecked();
  ui->mnuOptionsColorTagBracketsOpening->setChecked(on);
  storeSetting(QStringLiteral("ColorTags"), boolText(on));
}

void frmNotePad::mnuOptionsColorTagBrackets_Click() {
  platform::resumeNext([] { ColorAllTags(); });
  RichTextBox1_SelChange();
}

void frmNotePad::mnuOptionsUseLowercaseTags_Click() {
  const bool on = !ui->mnuOptionsUseLowercaseTags->isChecked();
  ui->mnuOptionsUseLowercaseTags->setChecked(on);
  UseLowercaseTags = on;
  storeSetting(QStringLiteral("TagCase"), boolText(on));
}

void frmNotePad::mnuOptionsTagsLowercase_Click() {
  platform::resumeNext([] { MakeTagsLowercase(); });
  RichTextBox1_SelChange();
}

void frmNotePad::mnuOptionsTagsUppercase_Click() {
  platform::resumeNext([] { MakeTagsUppercase(); });
  RichTextBox1_SelChange();
}

}  // namespace tessaly
