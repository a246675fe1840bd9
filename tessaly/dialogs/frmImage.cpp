/*
 * Fills the IMAGE tag's fields from a chosen file or by hand. The image button shows the picture
 * in two boxes, fills source, alternative text, height and width, and passes the path to the
 * download estimate. The alignment list copies its choice into lblAlignment. OK reads these fields
 * back into one tag written after the selection.
 */
#include "dialogs/frmImage.h"

#include <QPixmap>

#include "dialogs/Choosers.h"
#include "ui_frmImage.h"

namespace tessaly {

frmImage::frmImage(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmImage>()) {
  ui->setupUi(this);
  makeValueBox(ui->lblDownloadTime);
  onClick(ui->cmdImage, [this] { cmdImage_Click(); });
  onPick(ui->cboAlignment, [this] { cboAlignment_Click(); });
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
  // Runs after onPick, so Form_Load choosing "DEFAULT" runs cboAlignment_Click and lblAlignment
  // starts as "DEFAULT".
  Form_Load();
}

frmImage::~frmImage() = default;

void frmImage::Form_Load() {
  fillList(ui->cboAlignment,
           {QStringLiteral("DEFAULT"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("TOP"),
            QStringLiteral("TEXTTOP"), QStringLiteral("MIDDLE"), QStringLiteral("ABSMIDDLE"), QStringLiteral("BASELINE"),
            QStringLiteral("BOTTOM"), QStringLiteral("ABSBOTTOM")},
           QStringLiteral("DEFAULT"));
  estimate_.load(this, ui->cboModemSpeed, ui->lblDownloadTime);
}

void frmImage::cmdImage_Click() {
  useChooser(ChooseImageFile, ChosenImagePath, [this] {
    const QPixmap picture(ChosenImagePath);
    // Image1 shows the picture fitted to its box, while Picture1 gets the picture as it is.
    showPicture(ui->Image1, picture);
    ui->Picture1->setPixmap(picture);
    ui->txtAltText->setText(ChosenImageName);
    // Source and alternative text both get the file name, not the full path.
    ui->txtSource->setText(ChosenImageName);
    // A file that is no picture (or is missing) has no size to offer: the boxes are left empty.
    ui->txtHeight->setText(picture.isNull() ? QString() : QString::number(picture.height()));
    ui->txtWidth->setText(picture.isNull() ? QString() : QString::number(picture.width()));
    estimate_.fileChosen(ChosenImagePath);
  });
}

void frmImage::cboAlignment_Click() { ui->lblAlignment->setText(ui->cboAlignment->currentText()); }

void frmImage::cmdOK_Click() {
  writeAndUnload(Placement::After, Casing::Whole, [this]() -> std::optional<TagText> {
    // An empty box takes a fixed text, so source, alternative text and alignment are never empty
    // in the tag.
    auto orElse = [](const QString& text, const char* fallback) {
      return text.isEmpty() ? QString::fromLatin1(fallback) : text;
    };
    // HEIGHT and WIDTH are always written, as `HEIGHT=""` when their box is empty, while HSPACE,
    // VSPACE and BORDER are left out when empty.
    const QString tag = QStringLiteral("<IMAGE SRC=") + quoted(orElse(ui->txtSource->text(), "Insert image here")) +
                        QStringLiteral(" ALT=") + quoted(orElse(ui->txtAltText->text(), "Image")) +
                        QStringLiteral(" HEIGHT=") + quoted(ui->txtHeight->text()) + QStringLiteral(" WIDTH=") +
                        quoted(ui->txtWidth->text()) + attributeIfAny(QStringLiteral(" HSPACE="), ui->txtHSpace->text()) +
                        attributeIfAny(QStringLiteral(" VSPACE="), ui->txtVSpace->text()) +
                        attributeIfAny(QStringLiteral(" BORDER="), ui->txtBorder->text()) + QStringLiteral(" ALIGN=") +
                        quoted(orElse(ui->lblAlignment->text(), "DEFAULT")) + QLatin1Char('>');
    return TagText{tag, {}};
  });
}

}  // namespace tessaly
