#include "frmFind.h"

#include "frmEditor.h"
#include "nimbrel.h"
#include "ui_frmFind.h"

namespace nimbrel {

frmFind::frmFind(frmEditor* editor) : QDialog(editor), ui(std::make_unique<Ui::frmFind>()), editor_(editor) {
  ui->setupUi(this);
  SetUpDialog(*this, editor, 2070, 2730);
  optDirection = {ui->optDirection_0, ui->optDirection_1};
  connect(ui->cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
  connect(ui->cmdcancel, &QPushButton::clicked, this, &frmFind::cmdcancel_Click);
}

frmFind::~frmFind() = default;

void frmFind::ShowFor(const std::optional<Search>& last) {
  if (last && ui->txtEdit->text().isEmpty()) {
    ui->txtEdit->setText(last->text);
    optDirection[last->down ? 1 : 0]->setChecked(true);
    ui->chkCase->setChecked(last->matchCase);
  }
  show();
  raise();
  activateWindow();
  ui->txtEdit->setFocus();
  ui->txtEdit->selectAll();
}

Search frmFind::CurrentSearch() const {
  return Search{ui->txtEdit->text(), optDirection[1]->isChecked(), ui->chkCase->isChecked()};
}

void frmFind::cmdFind_Click() {
  const Search search = CurrentSearch();
  if (search.text.isEmpty()) return;
  editor_->FindText(search);
}

void frmFind::cmdcancel_Click() { hide(); }

}  // namespace nimbrel
