/*
 * Builds the "Sound" dialog's text. The find button shows the chosen sound's name in the text box
 * and passes its path to the download estimate. OK writes one BGSOUND or EMBED tag for the chosen
 * browser after the selection.
 */
#include "dialogs/frmSound.h"

#include "dialogs/Choosers.h"
#include "ui_frmSound.h"

namespace tessaly {

frmSound::frmSound(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmSound>()) {
  ui->setupUi(this);
  onClick(ui->cmdFindSound, [this] { cmdFindSound_Click(); });
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
  Form_Load();
}

frmSound::~frmSound() = default;

void frmSound::Form_Load() {
  fillList(ui->cboBrowser, {QStringLiteral("EXPLORER"), QStringLiteral("NETSCAPE")}, QStringLiteral("NETSCAPE"));
  fillList(ui->cboLoop, {QStringLiteral("LOOP"), QStringLiteral("PLAY ONCE")}, QStringLiteral("LOOP"));
  // The estimate is given the modem list and the time label here, before any file is chosen.
  estimate_.load(this, ui->cboModem, ui->lblDownloadTime);
}

void frmSound::cmdFindSound_Click() {
  useChooser(ChooseSoundFile, ChosenSoundName, [this] {
    ui->txtSound->setText(ChosenSoundName);
    // The box shows only the name, but the estimate is given the full path.
    estimate_.fileChosen(ChosenSoundPath);
  });
}

void frmSound::cmdOK_Click() {
  writeAndUnload(Placement::After, Casing::Whole, [this]() -> std::optional<TagText> {
    const bool explorer = ui->cboBrowser->currentText() == QLatin1String("EXPLORER");
    const bool loop = ui->cboLoop->currentText() == QLatin1String("LOOP");
    // The two tags spell looping differently: BGSOUND takes INFINITE or 1, and EMBED takes TRUE or
    // FALSE.
    const QString loopValue = explorer ? (loop ? QStringLiteral("INFINITE") : QStringLiteral("1"))
                                       : (loop ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    // For NETSCAPE with LOOP the tag is EMBED with SRC, AUTOSTART "TRUE", LOOP "TRUE" and HIDDEN
    // "TRUE"; for EXPLORER, BGSOUND has no AUTOSTART and no HIDDEN. This tag ends without a CR LF.
    const QString tag =
        QLatin1Char('<') + (explorer ? QStringLiteral("BGSOUND SRC=") : QStringLiteral("EMBED SRC=")) +
        quoted(ui->txtSound->text()) + (explorer ? QString() : QStringLiteral(" AUTOSTART=") + quoted(QStringLiteral("TRUE"))) +
        QStringLiteral(" LOOP=") + quoted(loopValue) +
        (explorer ? QString() : QStringLiteral(" HIDDEN=") + quoted(QStringLiteral("TRUE"))) + QLatin1Char('>');
    return TagText{tag, {}};
  });
}

}  // namespace tessaly
