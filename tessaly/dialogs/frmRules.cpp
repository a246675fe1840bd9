/*
 * Builds the "Rules" dialog's text. The graphic button records a chosen image file and previews
 * it. OK then builds one HR or IMG tag from the recorded graphic, the height and width boxes and
 * the shade list, and writes it after the selection.
 */
#include "dialogs/frmRules.h"

#include <QPixmap>

#include "dialogs/Choosers.h"
#include "ui_frmRules.h"

namespace tessaly {
frmRules::frmRules(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmRules>()) {
  ui->setupUi(this);
  onClick(ui->cmdUseGraphic, [this] { cmdUseGraphic_Click(); });
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
  Form_Load();
}

frmRules::~frmRules() = default;

void frmRules::Form_Load() {
  fillList(ui->cboWidth, {QStringLiteral("PERCENT"), QStringLiteral("ABSOLUTE")}, QStringLiteral("PERCENT"));
  fillList(ui->cboShadow, {QStringLiteral("YES"), QStringLiteral("NO")}, QStringLiteral("YES"));
}

void frmRules::cmdUseGraphic_Click() {
  ChooseImageFile();
  // Path and name are copied into members because OK reads them from here, after the chooser
  // results have been cleared below.
  graphicPath_ = ChosenImagePath;
  graphicName_ = ChosenImageName;
  // A file that is no picture (or is missing) is still the chosen graphic; it only has no preview.
  ui->Image1->setPixmap(graphicPath_.isEmpty() ? QPixmap() : QPixmap(graphicPath_));
  ClearChooserResults();
}

void frmRules::cmdOK_Click() {
  writeAndUnload(Placement::After, Casing::Whole, [this]() -> std::optional<TagText> {
    // With a graphic chosen, the rule becomes an IMG tag naming the file without its folder; with
    // none chosen, it is an HR.
    QString rule = graphicPath_.isEmpty() ? QStringLiteral("<HR") : QStringLiteral("<IMG SRC=") + quoted(graphicName_);
    rule += attributeIfAny(QStringLiteral(" HEIGHT="), ui->txtHeight->text());
    if (!ui->txtWidth->text().isEmpty()) {
      const bool percent = ui->cboWidth->currentText() == QLatin1String("PERCENT");
      // A width of "50" with PERCENT gives WIDTH="50%" in quotes; with ABSOLUTE it gives the
      // number alone.
      rule += QStringLiteral(" WIDTH=") + quoted(ui->txtWidth->text() + (percent ? QStringLiteral("%") : QString()));
    }
    // Any shadow choice other than the exact text "YES" adds NOSHADE.
    if (ui->cboShadow->currentText() != QLatin1String("YES")) rule += QStringLiteral(" NOSHADE");
    return TagText{rule + QStringLiteral(">\r\n"), {}};
  });
}

}  // namespace tessaly
