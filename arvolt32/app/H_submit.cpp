#include "app/H_submit.h"

#include "platform/errors.h"
#include "ui_H_submit.h"

namespace arvolt32 {

TSubmitForm::TSubmitForm(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TSubmitForm>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  connect(ui->Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
}

TSubmitForm::~TSubmitForm() = default;

void TSubmitForm::ShowResults(const QString& Action, const QString& Method, const QStringList& Results) {
  ui->ActionText->setText(Action);
  ui->MethodText->setText(Method);
  ui->ResultBox->clear();
  ui->ResultBox->addItems(Results);
}

void TSubmitForm::Button1Click() { accept(); }

}  // namespace arvolt32
