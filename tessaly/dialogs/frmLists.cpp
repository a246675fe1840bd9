/*
 * Builds the "Lists" dialog's text. The constructor wires OK and Cancel and fills the type list.
 * OK builds the list text and hands it to writeAndUnload, which places it after the selection.
 */
#include "dialogs/frmLists.h"

#include "platform/base/vbformat.h"
#include "ui_frmLists.h"

namespace tessaly {

frmLists::frmLists(QWidget* parent) : TagDialog(false, parent), ui(std::make_unique<Ui::frmLists>()) {
  ui->setupUi(this);
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
  Form_Load();
}

frmLists::~frmLists() = default;

void frmLists::Form_Load() {
  fillList(ui->cboListType, {QStringLiteral("BULLETED"), QStringLiteral("NUMBERED")}, QStringLiteral("BULLETED"));
}

void frmLists::cmdOK_Click() {
  writeAndUnload(Placement::After, Casing::Whole, [this]() -> std::optional<TagText> {
    const QString item = QStringLiteral("<LI></LI>\r\n");
    // Only the exact text "BULLETED" gives UL; any other text in the list gives OL.
    const bool bulleted = ui->cboListType->currentText() == QLatin1String("BULLETED");
    const QString kind = bulleted ? QStringLiteral("UL") : QStringLiteral("OL");
    // Letters in the number box count as no number: no items.
    const QString items = repeated(item, platform::Val(ui->txtNumber->text()));
    // The same kind name opens and closes the list, so the UL or OL tags always pair, and the
    // items sit between them, each on its own CR LF line.
    return TagText{QLatin1Char('<') + kind + QStringLiteral(">\r\n") + items + QStringLiteral("</") + kind +
                       QStringLiteral(">\r\n"),
                   {}};
  });
}

}  // namespace tessaly
