/*
 * Builds the "Tables" dialog's text. The colour and font buttons fill value boxes that both
 * preview the choice and carry it, because tableText reads the colours and the face back from
 * those labels. tableText builds the text from the inside out: cell, then row, then rows, then the
 * table around them. Along the way it normalises the count boxes and asks about counts above 100.
 * When the user declines a count, tableText returns nullopt, which OK passes to writeAndUnload.
 * Tags go through inTagCase piece by piece, so the caption text keeps its case.
 */
#include "dialogs/frmTables.h"

#include <cmath>

#include "dialogs/Choosers.h"
#include "editor/Globals.h"
#include "editor/TagText.h"
#include "platform/base/vbformat.h"
#include "platform/dialogs/prompts.h"
#include "ui_frmTables.h"

namespace tessaly {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// ` ALIGN="X"` and the like for a list's choice, nothing when it is `none`.
QString choiceAttribute(const QString& word, const QComboBox* list, const char* none) {
  // With cboAlignData on LEFT this gives ALIGN="LEFT" with a leading space; on AUTO it gives an
  // empty string.
  return list->currentText() == QLatin1String(none) ? QString() : word + quoted(list->currentText());
}

}  // namespace

frmTables::frmTables(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmTables>()) {
  ui->setupUi(this);
  // These three labels become value boxes because their text is read back later as the chosen
  // colours and the chosen face.
  for (QLabel* box : {ui->lblTableColor, ui->lblFont, ui->lblFontColor}) makeValueBox(box);
  onClick(ui->cmdTableColor, [this] { cmdTableColor_Click(); });
  onClick(ui->cmdFont, [this] { cmdFont_Click(); });
  onClick(ui->cmdFontColor, [this] { cmdFontColor_Click(); });
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
  Form_Load();
}

frmTables::~frmTables() = default;

void frmTables::Form_Load() {
  const QString AUTO = QStringLiteral("AUTO");
  fillList(ui->cboCaptionAlignment, {QStringLiteral("TOP"), QStringLiteral("BOTTOM")}, QStringLiteral("TOP"));
  fillList(ui->cboTableAlignment, {AUTO, QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")}, AUTO);
  fillList(ui->cboWidth, {QStringLiteral("PERCENT"), QStringLiteral("ABSOLUTE")}, QStringLiteral("PERCENT"));
  fillList(ui->cboAlignData, {AUTO, QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")}, AUTO);
  fillList(ui->cboVerticalAlignCell, {AUTO, QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM")}, AUTO);
  fillList(ui->cboCellWidth, {AUTO, QStringLiteral("EQUAL")}, AUTO);
  fillList(ui->cboFontSize, fontSizes(), QString());
}

void frmTables::cmdFont_Click() {
  useChooser(ChooseFontName, ChosenFontName, [this] { showFace(ui->lblFont, ChosenFontName); });
}

void frmTables::cmdFontColor_Click() {
  useChooser(ChooseColorHex, ChosenColorNumber, [this] {
    ui->lblFontColor->setText(ChosenColorHex);
    const QColor color = chosenColor();
    setForeColor(ui->lblFontColor, color);
    // The font label also takes the font colour, so it previews the face and the colour together.
    setForeColor(ui->lblFont, color);
  });
}

void frmTables::cmdTableColor_Click() {
  useChooser(ChooseColorHex, ChosenColorNumber, [this] {
    ui->lblTableColor->setText(ChosenColorHex);
    const QColor color = chosenColor();
    // The table colour becomes the background of all three boxes, so the font colour can be judged
    // against it.
    for (QLabel* box : {ui->lblTableColor, ui->lblFont, ui->lblFontColor}) setBackColor(box, color);
  });
}

bool frmTables::confirmCount(QLineEdit* box, const QString& what) {
  // Counts of 100 or less pass without a question.
  if (platform::Val(box->text()) <= 100) return true;
  const int answer = platform::MsgBox(QStringLiteral("Do you really want ") + box->text() + QLatin1Char(' ') + what +
                                          QLatin1Char('?'),
                                      platform::vbOKCancel | platform::vbExclamation, kProgramTitle);
  if (answer == platform::vbOK) return true;
  // On Cancel the box is reset to "1" before returning false, so the next OK starts from a small
  // count.
  box->setText(QStringLiteral("1"));
  return false;
}

std::optional<TagText> frmTables::tableText() {
  const QString cellAlign = choiceAttribute(QStringLiteral(" ALIGN="), ui->cboAlignData, "AUTO");
  const QString cellVAlign = choiceAttribute(QStringLiteral(" VALIGN="), ui->cboVerticalAlignCell, "AUTO");

  // Only the exact texts "" and "0" are replaced by "1" here.
  if (ui->txtNumberColumns->text().isEmpty()) ui->txtNumberColumns->setText(QStringLiteral("1"));
  if (ui->txtNumberColumns->text() == QLatin1String("0")) ui->txtNumberColumns->setText(QStringLiteral("1"));
  const double columns = platform::Val(ui->txtNumberColumns->text());
  // Whole-number division of 100 by the count rounded to a whole number; a count that is no number
  // (letters) gives no cells, so its width does not matter.
  const double wholeColumns = std::nearbyint(columns);
  // For 3 columns this is qint64(100 / 3) = 33, so each cell gets "33%"; 2.6 columns round to 3
  // and give the same width.
  const QString cellPercent = wholeColumns == 0 ? QString() : QString::number(qint64(100 / wholeColumns));
  // Only a choice other than AUTO, namely EQUAL, writes a cell width.
  const QString cellWidth = ui->cboCellWidth->currentText() == QLatin1String("AUTO")
                                ? QString()
                                : QStringLiteral(" WIDTH=") + quoted(cellPercent + QLatin1Char('%'));

  const QString fontAttributes = colorAttributeIfAny(QStringLiteral(" COLOR="), ui->lblFontColor->text()) +
                                 attributeIfAny(QStringLiteral(" SIZE="), ui->cboFontSize->currentText()) +
                                 attributeIfAny(QStringLiteral(" FACE="), ui->lblFont->text());
  // With no colour, size or face set, no FONT tags are written; otherwise every cell and the
  // caption hold an empty FONT pair.
  const QString fontStart = fontAttributes.isEmpty() ? QString() : QStringLiteral("<FONT") + fontAttributes + QLatin1Char('>');
  const QString fontEnd = fontAttributes.isEmpty() ? QString() : QStringLiteral("</FONT>");

  const QString rowStart =
      QStringLiteral("<TR") + colorAttributeIfAny(QStringLiteral(" BGCOLOR="), ui->lblTableColor->text()) + QLatin1Char('>') + kCrLf;
  const QString rowEnd = QStringLiteral("</TR>") + kCrLf;
  // Attributes go in the order ALIGN, WIDTH, VALIGN, and the cell holds nothing but the FONT pair.
  const QString cell = QStringLiteral("<TD") + cellAlign + cellWidth + cellVAlign + QLatin1Char('>') + fontStart + fontEnd +
                       QStringLiteral("</TD>") + kCrLf;

  // The check reads the box after the replacements above; a declined count stops before any row
  // text is repeated.
  if (!confirmCount(ui->txtNumberColumns, QStringLiteral("columns"))) return std::nullopt;
  const QString row = rowStart + repeated(cell, platform::Val(ui->txtNumberColumns->text())) + rowEnd;

  // An empty rows box becomes "0", which is under the limit, so it never prompts.
  if (ui->txtNumberRows->text().isEmpty()) ui->txtNumberRows->setText(QStringLiteral("0"));
  if (!confirmCount(ui->txtNumberRows, QStringLiteral("rows"))) return std::nullopt;
  const QString rows = repeated(row, platform::Val(ui->txtNumberRows->text()));

  // CENTER is written as a CENTER element around the whole table, not as an ALIGN attribute;
  // tableAlign below leaves it out.
  const bool centred = ui->cboTableAlignment->currentText() == QLatin1String("CENTER");
  const QString centreStart = centred ? QStringLiteral("<CENTER>") + kCrLf : QString();
  const QString centreEnd = centred ? QStringLiteral("</CENTER>") + kCrLf : QString();

  QString tableWidth;
  if (!ui->txtTableWidth->text().isEmpty()) {
    const bool percent = ui->cboWidth->currentText() == QLatin1String("PERCENT");
    tableWidth = QStringLiteral(" WIDTH=") + quoted(ui->txtTableWidth->text() + (percent ? QStringLiteral("%") : QString()));
  }
  // The caption text keeps its case; its tags follow the tag case.
  QString caption;
  if (!ui->txtTableCaption->text().isEmpty()) {
    const QString captionAlign = QStringLiteral(" ALIGN=") + quoted(ui->cboCaptionAlignment->currentText());
    // Only the tag parts go through inTagCase; the caption text between them is kept as typed.
    caption = inTagCase(QStringLiteral("<CAPTION") + captionAlign + QLatin1Char('>') + fontStart) +
              ui->txtTableCaption->text() + inTagCase(fontEnd + QStringLiteral("</CAPTION>")) + kCrLf;
  }
  const QString alignment = ui->cboTableAlignment->currentText();
  // ALIGN is written only for LEFT or RIGHT.
  const QString tableAlign = alignment == QLatin1String("AUTO") || centred ? QString() : QStringLiteral(" ALIGN=") + quoted(alignment);

  const QString tableStart = centreStart + QStringLiteral("<TABLE") +
                             attributeIfAny(QStringLiteral(" BORDER="), ui->txtBorderWidth->text()) + tableWidth +
                             attributeIfAny(QStringLiteral(" CELLPADDING="), ui->txtCellPadding->text()) +
                             attributeIfAny(QStringLiteral(" CELLSPACING="), ui->txtCellSpacing->text()) + tableAlign +
                             QLatin1Char('>') + kCrLf;
  const QString tableEnd = rows + QStringLiteral("</TABLE>") + kCrLf + centreEnd;
  // The start and end are cased here and the caption's tags were cased above, so OK can pass the
  // text on as built.
  return TagText{inTagCase(tableStart) + caption + inTagCase(tableEnd), {}};
}

void frmTables::cmdOK_Click() {
  // Casing::AsBuilt is used because tableText has already applied the tag case to each piece.
  writeAndUnload(Placement::After, Casing::AsBuilt, [this] { return tableText(); });
}

}  // namespace tessaly
