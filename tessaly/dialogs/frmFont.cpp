/*
 * Writes a FONT pair around the selection in one of two ways: six relative-size buttons, each
 * bound with its own size text, write at once, while OK gathers the face and colour value boxes
 * and the absolute size list. The choosers only fill the value boxes; OK reads their texts back.
 */
#include "dialogs/frmFont.h"

#include "dialogs/Choosers.h"
#include "ui_frmFont.h"

namespace tessaly {
frmFont::frmFont(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmFont>()) {
  ui->setupUi(this);
  makeValueBox(ui->lblFontFace);
  makeValueBox(ui->lblFontColor);
  onClick(ui->cmdFont, [this] { cmdFont_Click(); });
  onClick(ui->cmdFontColor, [this] { cmdFontColor_Click(); });
  const std::pair<QPushButton*, const char*> sizes[] = {
      {ui->cmdFontPlusOne, "+1"},  {ui->cmdFontPlusTwo, "+2"},  {ui->cmdFontPlusThree, "+3"},
      {ui->cmdFontMinusOne, "-1"}, {ui->cmdFontMinusTwo, "-2"}, {ui->cmdFontMinusThree, "-3"},
  };
  // `size` is copied into each lambda, so every button keeps its own text after the loop ends.
  for (const auto& [button, n] : sizes) {
    const QString size = QLatin1String(n);
    onClick(button, [this, size] { relativeSize_Click(size); });
  }
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
  Form_Load();
}

frmFont::~frmFont() = default;

void frmFont::Form_Load() {
  // No size is chosen at first, so OK leaves SIZE out until the user picks one.
  fillList(ui->cboFontSize, fontSizes(), QString());
}

void frmFont::cmdFont_Click() {
  useChooser(ChooseFontName, ChosenFontName, [this] { showFace(ui->lblFontFace, ChosenFontName); });
}

void frmFont::cmdFontColor_Click() {
  useChooser(ChooseColorHex, ChosenColorNumber, [this] {
    ui->lblFontColor->setText(ChosenColorHex);
    const QColor color = chosenColor();
    // Both boxes take the colour, so the face name is previewed in it as well.
    setForeColor(ui->lblFontColor, color);
    setForeColor(ui->lblFontFace, color);
  });
}

void frmFont::relativeSize_Click(const QString& n) {
  // For "+2" this writes `<FONT SIZE="+2">` before the selection and `</FONT>` after it.
  writeAndUnload(Placement::Around, Casing::Whole, [&n] {
    return std::optional<TagText>(TagText{QStringLiteral("<FONT SIZE=") + quoted(n) + QLatin1Char('>'),
                                          QStringLiteral("</FONT>")});
  });
}

void frmFont::cmdOK_Click() {
  writeAndUnload(Placement::Around, Casing::Whole, [this]() -> std::optional<TagText> {
    // Attributes come in the order COLOR, SIZE, FACE, each left out when its box is empty; with
    // none set the pair is `<FONT>` and `</FONT>`.
    QString open = QStringLiteral("<FONT");
    open += colorAttributeIfAny(QStringLiteral(" COLOR="), ui->lblFontColor->text());
    open += attributeIfAny(QStringLiteral(" SIZE="), ui->cboFontSize->currentText());
    open += attributeIfAny(QStringLiteral(" FACE="), ui->lblFontFace->text());
    return TagText{open + QLatin1Char('>'), QStringLiteral("</FONT>")};
  });
}

}  // namespace tessaly
