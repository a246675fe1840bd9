#include "PCANCEL.h"

#include "nimbrel.h"
#include "ui_PCANCEL.h"

namespace nimbrel {

PCANCEL::PCANCEL(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::PCANCEL>()) {
  ui->setupUi(this);
  setUpDialog(*this, parent, 2160, 2730);
  // Printing stops only through Cancel.
  setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  connect(ui->Command1, &QPushButton::clicked, this, &PCANCEL::Command1_Click);
}

PCANCEL::~PCANCEL() = default;

void PCANCEL::Command1_Click() {
  cancelled_ = true;
  ui->Command1->setEnabled(false);
}

void PCANCEL::reject() { Command1_Click(); }

void PCANCEL::finish() { hide(); }

}  // namespace nimbrel
