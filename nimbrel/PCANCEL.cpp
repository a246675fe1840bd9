#include "PCANCEL.h"

#include "platform/twips.h"
#include "ui_PCANCEL.h"

namespace nimbrel {

PCANCEL::PCANCEL(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::PCANCEL>()) {
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
  setFixedSize(size());
  setWindowModality(Qt::ApplicationModal);
  if (parent) move(parent->geometry().topLeft() + platform::twipsPoint(2160 - 870, 2730 - 1185));
  connect(ui->Command1, &QPushButton::clicked, this, &PCANCEL::Command1_Click);
}

PCANCEL::~PCANCEL() = default;

void PCANCEL::Command1_Click() {
  cancelled_ = true;
  ui->Command1->setEnabled(false);
}

void PCANCEL::reject() { Command1_Click(); }

}  // namespace nimbrel
