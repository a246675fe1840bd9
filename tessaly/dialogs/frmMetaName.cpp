/*
 * Builds the "Site Information" dialog's text. OK walks the four boxes in a fixed order and adds
 * one META line for each filled box after a fixed comment line. writeAndUnload then places the
 * text after the selection, with the casing left as built here.
 */
#include "dialogs/frmMetaName.h"

#include "editor/Globals.h"
#include "editor/TagText.h"
#include "editor/TextCase.h"
#include "ui_frmMetaName.h"

namespace tessaly {

frmMetaName::frmMetaName(QWidget* parent) : TagDialog(false, parent), ui(std::make_unique<Ui::frmMetaName>()) {
  ui->setupUi(this);
  onClick(ui->cmdOK, [this] { cmdOK_Click(); });
  bindCancel(ui->cmdCancel);
}

frmMetaName::~frmMetaName() = default;

void frmMetaName::cmdOK_Click() {
  writeAndUnload(Placement::After, Casing::AsBuilt, [this]() -> std::optional<TagText> {
    // The comment line is added as written and never goes through the tag case.
    QString text = QStringLiteral("<!-- This material must go after /TITLE and before /HEAD -->\r\n");
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {ui->txtAuthor, "AUTHOR"},
        {ui->txtClassification, "CLASSIFICATION"},
        {ui->txtDescription, "DESCRIPTION"},
        {ui->txtKeyWords, "KEYWORDS"},
    };
    for (const auto& [box, name] : boxes) {
      // An empty box writes no META line; with all four boxes empty, only the comment line is
      // written.
      if (box->text().isEmpty()) continue;
      // The dialog's own words follow the tag case; the typed content is written as typed.
      const auto word = [](const QString& w) { return UseLowercaseTags ? ansiLowerCase(w) : w; };
      // UseLowercaseTags is read once for each filled box when OK is pressed, so the name and the
      // tag words of every line share one case.
      text += word(QStringLiteral("<META NAME=")) + quoted(word(QLatin1String(name))) + word(QStringLiteral(" CONTENT=")) +
              quoted(box->text()) + QStringLiteral(">\r\n");
    }
    return TagText{text, {}};
  });
}

}  // namespace tessaly
