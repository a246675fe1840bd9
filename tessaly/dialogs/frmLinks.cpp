/*
 * Builds an A tag pair around the selection from a link kind, the address typed or chosen, a
 * target and a link name. The kind list turns the target list and the page chooser on or off, and
 * OK puts the kind before the address unless it is a relative link.
 */
#include "dialogs/frmLinks.h"

#include "dialogs/Choosers.h"
#include "ui_frmLinks.h"

namespace tessaly {

frmLinks::frmLinks(QWidget* parent) : TagDialog(true, parent), ui(std::make_unique<Ui::frmLinks>()) {
  ui->setupUi(this);
  onPick(ui->cboHREF, [this] { cboHREF_Click(); });
  onClick(ui->cmdFindLink, [this] { cmdFindLink_Click(); });
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
  Form_Load();
}

frmLinks::~frmLinks() = default;

void frmLinks::Form_Load() {
  // The kinds of link are kept sorted, as the list shows them.
  fillList(ui->cboHREF,
           {QStringLiteral("ftp://"), QStringLiteral("http://"), QStringLiteral("mailto:"), QStringLiteral("relative link")},
           QStringLiteral("http://"));
  fillList(ui->cboTarget,
           {QStringLiteral("none"), QStringLiteral("main"), QStringLiteral("_blank"), QStringLiteral("_self"),
            QStringLiteral("_parent"), QStringLiteral("_top")},
           QStringLiteral("none"));
}

void frmLinks::cboHREF_Click() {
  const QString kind = ui->cboHREF->currentText();
  // Starting from the current state means a kind that is none of the four leaves the target list
  // and find button as they were.
  bool enable = ui->cboTarget->isEnabled();
  if (kind == QLatin1String("http://") || kind == QLatin1String("relative link")) enable = true;
  else if (kind == QLatin1String("mailto:") || kind == QLatin1String("ftp://")) enable = false;
  ui->cboTarget->setEnabled(enable);
  ui->cmdFindLink->setEnabled(enable);
}

void frmLinks::cmdFindLink_Click() {
  useChooser(ChoosePageFile, ChosenPageName, [this] { ui->txtLink->setText(ChosenPageName); });
}

void frmLinks::cmdOK_Click() {
  writeAndUnload(Placement::Around, Casing::Whole, [this]() -> std::optional<TagText> {
    const QString kind = ui->cboHREF->currentText();
    // With "relative link" and txtLink "page.htm" the tag opens `<A HREF="page.htm">`; any other
    // kind is put in front of the typed text.
    const QString prefix = kind == QLatin1String("relative link") ? QString() : kind;
    QString open = QStringLiteral("<A HREF=") + quoted(prefix + ui->txtLink->text());
    const QString target = ui->cboTarget->currentText();
    // The target entry "none" means no TARGET attribute at all.
    if (target != QLatin1String("none")) open += QStringLiteral(" TARGET=") + quoted(target);
    // The link name goes into the open text, so it comes before the selected text inside the pair.
    open += QLatin1Char('>') + ui->txtLinkName->text();
    return TagText{open, QStringLiteral("</A>")};
  });
}

}  // namespace tessaly
