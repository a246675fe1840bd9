#include "PCANCEL.h"

#include "nimbrel.h"
#include "platform/dialogs/modal.h"
#include "ui_PCANCEL.h"

namespace nimbrel {

PCANCEL::PCANCEL(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::PCANCEL>()) {
  ui->setupUi(this);
  setUpDialog(*this, parent, 2160, 2730);
  // Printing stops only through Cancel.
  setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  connect(ui->Command1, &QPushButton::clicked, this, &PCANCEL::Command1_Click);
  // A page each time the event loop comes round, while the window shows.
  pages_.setInterval(0);
  connect(&pages_, &QTimer::timeout, this, &PCANCEL::printNextPage);
}

PCANCEL::~PCANCEL() = default;

bool PCANCEL::printPages(const std::function<bool()>& printPage) {
  printPage_ = printPage;
  cancelled_ = false;
  pages_.start();
  platform::execModal(*this);
  pages_.stop();
  printPage_ = nullptr;
  return cancelled_;
}

void PCANCEL::printNextPage() {
  if (!printPage_ || !printPage_()) accept();
}

void PCANCEL::Command1_Click() { reject(); }

void PCANCEL::reject() {
  cancelled_ = true;
  QDialog::reject();
}

void PCANCEL::done(int result) {
  // No page after the window went.
  pages_.stop();
  QDialog::done(result);
}

}  // namespace nimbrel
