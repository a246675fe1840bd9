/*
 * The find window hands its generated box, its two direction options, its case box and its buttons
 * to SearchForm, which does the searching. showFindForm reuses the loaded window.
 */
#include "editor/frmFind.h"

#include "editor/ToolForms.h"
#include "ui_frmFind.h"

namespace tessaly {

frmFind::frmFind(QWidget* parent) : SearchForm(parent), ui(std::make_unique<Ui::frmFind>()) {
  ui->setupUi(this);
  bindSearchControls(ui->Text1, ui->optDirection_0, ui->optDirection_1, ui->chkCase, ui->cmdFind, ui->cmdCancel);
  Form_Load();
}

frmFind::~frmFind() = default;

void showFindForm(const QString& findText, bool tickMatchCase) {
  auto* form = loadToolForm<frmFind>(QStringLiteral("frmFind"));
  form->fill(findText, tickMatchCase);
  showToolForm(form);
}

}  // namespace tessaly
