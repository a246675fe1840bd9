#include "editor/replace1.h"

#include "editor/Document.h"
#include "editor/ProgramState.h"
#include "editor/find1.h"
#include "platform/controls/richtextbox.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"
#include "ui_replace1.h"

namespace dovrahtml {

replace1::replace1(Document& document, QWidget* parent)
    : OwnedDialog(document, parent), ui(std::make_unique<Ui::replace1>()), document_(document) {
  ui->setupUi(this);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  connect(ui->Command1, &QPushButton::clicked, this, platform::guarded([this] { Command1_Click(); }));
  connect(ui->Command2, &QPushButton::clicked, this, platform::guarded([this] { Command2_Click(); }));
  connect(ui->Command3, &QPushButton::clicked, this, platform::guarded([this] { Command3_Click(); }));
  connect(ui->Command4, &QPushButton::clicked, this, platform::guarded([this] { Command4_Click(); }));
}

replace1::~replace1() = default;

int replace1::options() const { return searchOptions(ui->Check1->isChecked(), ui->Check2->isChecked()); }

bool replace1::checkTexts() {
  if (ui->Text1->text().isEmpty()) {
    platform::MsgBox(QStringLiteral("No word to search for."), platform::vbOKOnly, kTitle);
    return false;
  }
  if (ui->Text2->text().isEmpty()) {
    platform::MsgBox(QStringLiteral("No word to replace with."), platform::vbOKOnly, kTitle);
    return false;
  }
  return true;
}

void replace1::replaceOne(int start) {
  Document& document = document_;
  if (document.findText(ui->Text1->text(), start, options()) >= 0) {
    document.insertOutsideText(ui->Text2->text());
    ui->Option2->setChecked(true);
  } else {
    platform::MsgBox(notFoundMessage(ui->Text1->text()), platform::vbOKOnly, kTitle);
  }
}

void replace1::Command1_Click() {
  if (!checkTexts()) return;
  Document& document = document_;
  int start = 0;
  if (!ui->Option1->isChecked()) {
    if (document.hasSelection()) document.setCaretPosition(document.caretPosition() + 1);
    start = document.caretPosition();
  }
  replaceOne(start);
}

void replace1::Command2_Click() {
  if (!checkTexts()) return;
  replaceOne(document_.caretPosition() + 1);
}

void replace1::Command3_Click() {
  if (!checkTexts()) return;
  Document& document = document_;
  const QString search = ui->Text1->text();
  const QString replacement = ui->Text2->text();
  const int opts = options();
  // Every search would start at the top of the text. No occurrence stands before the last one
  // replaced, so a search that begins one search text's length before it finds the same; when the
  // replacement itself holds an occurrence, the search goes on behind each replacement instead, so
  // that the command ends. The guard ends it in any case.
  const bool forwardOnly = containsMatch(replacement, search, opts);
  const long long guard = 2LL * document.textLength() + 16;
  document.replaceAll(search, replacement, opts, platform::RichTextBox::ResumeAt::BeforeMatch, forwardOnly ? 0 : guard);
  platform::MsgBox(QStringLiteral("Finished replacing word \"%1\" with word \"%2\".").arg(search, replacement),
                   platform::vbOKOnly, kTitle);
}

void replace1::Command4_Click() { hide(); }

}  // namespace dovrahtml
