/*
 * Builds the BODY start tag from value boxes. Each colour button copies the chosen colour's hex
 * digits into its box and repaints boxes to preview the colour. The image button shows the picture
 * and its file name and passes the path to the download estimate. OK reads those box texts back,
 * so an empty box means its attribute is left out of the tag.
 */
#include "dialogs/frmBody.h"

#include <QPixmap>

#include "dialogs/Choosers.h"
#include "ui_frmBody.h"

namespace tessaly {

frmBody::frmBody(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmBody>()) {
  ui->setupUi(this);
  for (QLabel* box : {ui->lblBackgroundHex, ui->lblTextHex, ui->lblLinkHex, ui->lblVisitedLinkHex,
                      ui->lblClickedLinkHex, ui->lblImage, ui->lblDownloadTime})
    makeValueBox(box);
  onClick(ui->cmdBackcolor, [this] { cmdBackcolor_Click(); });
  onClick(ui->cmdTextColor, [this] { cmdTextColor_Click(); });
  onClick(ui->cmdLinkColor, [this] { cmdLinkColor_Click(); });
  onClick(ui->cmdVLink, [this] { cmdVLink_Click(); });
  onClick(ui->cmdCLink, [this] { cmdCLink_Click(); });
  onClick(ui->cmdBackgroundImage, [this] { cmdBackgroundImage_Click(); });
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
  // Runs last, after every control is set up and bound, and hooks the modem speed list and the
  // time box to the estimate.
  Form_Load();
}

frmBody::~frmBody() = default;

void frmBody::Form_Load() { estimate_.load(this, ui->cboModemSpeed, ui->lblDownloadTime); }

// useChooser tests ChosenColorNumber, while the box gets the digits of ChosenColorHex; `preview`
// receives chosenColor(), so each caller decides which boxes show the colour.
void frmBody::chooseColor(QLabel* hexLabel, const std::function<void(const QColor&)>& preview) {
  useChooser(ChooseColorHex, ChosenColorNumber, [&] {
    hexLabel->setText(ChosenColorHex);
    preview(chosenColor());
  });
}

void frmBody::cmdBackcolor_Click() {
  // The background colour fills all five hex boxes, so each text and link colour is previewed
  // against it.
  chooseColor(ui->lblBackgroundHex, [this](const QColor& c) {
    for (QLabel* box : {ui->lblBackgroundHex, ui->lblTextHex, ui->lblLinkHex, ui->lblVisitedLinkHex,
                        ui->lblClickedLinkHex})
      setBackColor(box, c);
  });
}

void frmBody::cmdTextColor_Click() {
  chooseColor(ui->lblTextHex, [this](const QColor& c) {
    // lblBackgroundHex is in this list too, so its digits are drawn in the text colour over the
    // background colour.
    for (QLabel* text : {ui->lblTextHex, ui->Label1, ui->lblImage, ui->lblBackgroundHex}) setForeColor(text, c);
  });
}

void frmBody::cmdLinkColor_Click() {
  chooseColor(ui->lblLinkHex, [this](const QColor& c) {
    for (QLabel* text : {ui->lblLinkHex, ui->Label2}) setForeColor(text, c);
  });
}

void frmBody::cmdVLink_Click() {
  chooseColor(ui->lblVisitedLinkHex, [this](const QColor& c) {
    for (QLabel* text : {ui->lblVisitedLinkHex, ui->Label3}) setForeColor(text, c);
  });
}

void frmBody::cmdCLink_Click() {
  chooseColor(ui->lblClickedLinkHex, [this](const QColor& c) {
    for (QLabel* text : {ui->lblClickedLinkHex, ui->Label4}) setForeColor(text, c);
  });
}

void frmBody::cmdBackgroundImage_Click() {
  useChooser(ChooseImageFile, ChosenImagePath, [this] {
    // A file that is no picture (or is missing) is still the chosen image; the preview stays empty.
    showPicture(ui->Image1, QPixmap(ChosenImagePath));
    // The BACKGROUND attribute is later built from this name, not from the full path.
    ui->lblImage->setText(ChosenImageName);
    estimate_.fileChosen(ChosenImagePath);
  });
}

void frmBody::cmdOK_Click() {
  writeAndUnload(Placement::Around, Casing::Whole, [this]() -> std::optional<TagText> {
    auto color = [](const char* word, const QLabel* hex) { return colorAttributeIfAny(QLatin1String(word), hex->text()); };
    // With only lblBackgroundHex holding "000080" this gives `<BODY BGCOLOR="#000080">`; with
    // every box empty it is just `<BODY>`.
    const QString open = QStringLiteral("<BODY") + attributeIfAny(QStringLiteral(" BACKGROUND="), ui->lblImage->text()) +
                         color(" BGCOLOR=", ui->lblBackgroundHex) + color(" TEXT=", ui->lblTextHex) +
                         color(" LINK=", ui->lblLinkHex) + color(" VLINK=", ui->lblVisitedLinkHex) +
                         color(" ALINK=", ui->lblClickedLinkHex) + QLatin1Char('>');
    return TagText{open, QStringLiteral("</BODY>")};
  });
}

}  // namespace tessaly
