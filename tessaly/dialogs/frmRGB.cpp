/*
 * Builds the "Hex Value" dialog's text. The colour button puts the chooser's hex text into a value
 * box and paints the box's background in that colour. OK writes "#" plus whatever that box holds.
 */
#include "dialogs/frmRGB.h"

#include "dialogs/Choosers.h"
#include "ui_frmRGB.h"

namespace tessaly {

frmRGB::frmRGB(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmRGB>()) {
  ui->setupUi(this);
  makeValueBox(ui->lblHexValue);
  onClick(ui->cmdSelectColor, [this] { cmdSelectColor_Click(); });
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
}

frmRGB::~frmRGB() = default;

void frmRGB::cmdSelectColor_Click() {
  useChooser(ChooseColorHex, ChosenColorNumber, [this] {
    ui->lblHexValue->setText(ChosenColorHex);
    setBackColor(ui->lblHexValue, chosenColor());
  });
}

void frmRGB::cmdOK_Click() {
  // The written text is read back from the label, so the label's text is the one place the chosen
  // colour is kept.
  writeAndUnload(Placement::After, Casing::AsBuilt,
                 [this] { return TagText{QLatin1Char('#') + ui->lblHexValue->text(), {}}; });
}

}  // namespace tessaly
