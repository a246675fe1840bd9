/*
 * Runs the find-and-replace window. Its designer controls are built and the find box, direction
 * options, case box, Find and Cancel buttons go to the shared search base, while this file wires
 * the replacement box and the Replace, Replace All and Undo buttons. Replace and Replace All stay
 * disabled while the replacement box is empty. Each replace first keeps the text for undo, then
 * copies the boxes into the shared search texts before searching or replacing.
 */
#include "editor/frmReplace.h"

#include <QLineEdit>
#include <QPushButton>

#include "editor/FrameWindow.h"
#include "editor/Search.h"
#include "editor/ToolForms.h"
#include "platform/windows/handlers.h"
#include "ui_frmReplace.h"

namespace tessaly {

frmReplace::frmReplace(QWidget* parent) : SearchForm(parent), ui(std::make_unique<Ui::frmReplace>()) {
  ui->setupUi(this);
  // The control pointers are copied out of ui before the connects below, because the slots reach
  // the controls through these members.
  Text2 = ui->Text2;
  cmdReplace = ui->cmdReplace;
  cmdReplaceAll = ui->cmdReplaceAll;
  cmdUndo = ui->cmdUndo;
  bindSearchControls(ui->Text1, ui->optDirection_0, ui->optDirection_1, ui->chkCase, ui->cmdFind, ui->cmdCancel);
  connect(Text2, &QLineEdit::textChanged, this, platform::guarded([this] { Text2_Change(); }));
  connect(cmdReplace, &QPushButton::clicked, this, platform::guarded([this] { cmdReplace_Click(); }));
  connect(cmdReplaceAll, &QPushButton::clicked, this, platform::guarded([this] { cmdReplaceAll_Click(); }));
  connect(cmdUndo, &QPushButton::clicked, this, platform::guarded([this] { cmdUndo_Click(); }));
  // Form_Load runs only after everything is bound, so the fresh window opens with both replace
  // buttons disabled.
  Form_Load();
}

frmReplace::~frmReplace() = default;

void frmReplace::Form_Load() {
  SearchForm::Form_Load();
  cmdReplace->setEnabled(false);
  cmdReplaceAll->setEnabled(false);
}

void frmReplace::Text2_Change() {
  const bool any = !Text2->text().isEmpty();
  cmdReplace->setEnabled(any);
  cmdReplaceAll->setEnabled(any);
}

void frmReplace::cmdFind_Click() {
  SearchText = Text1->text();
  // ReplaceText is emptied so that a plain find leaves no replacement text from an earlier Replace
  // in the shared state.
  ReplaceText.clear();
  FindNextMatch();
}

void frmReplace::cmdReplace_Click() {
  KeepUndoText();
  ReplaceText = Text2->text();
  SearchText = Text1->text();
  RichTextBox* editor = ActiveEditor();
  if (!editor) return;
  // With nothing selected, the match is looked for with the texts just stored; with a selection,
  // the selection is overwritten as it stands.
  if (editor->SelLength() == 0) ReplaceCurrentMatch();
  else editor->setSelText(ReplaceText);  // whatever is selected; no search runs
}

void frmReplace::cmdReplaceAll_Click() {
  KeepUndoText();
  ReplaceAllFindText = Text1->text();
  ReplaceAllWithText = Text2->text();
  ReplaceAll();
}

void frmReplace::cmdUndo_Click() { UndoReplace(); }

void showReplaceForm(const QString& findText, bool tickMatchCase) {
  auto* form = loadToolForm<frmReplace>(QStringLiteral("frmReplace"));
  form->fill(findText, tickMatchCase);
  showToolForm(form);
}

void showReplaceForm() { showToolForm(loadToolForm<frmReplace>(QStringLiteral("frmReplace"))); }

}  // namespace tessaly
