/*
 * The settings window's logic: each load reads the "Start-up" section into the shared program
 * state, then copies that state into the controls, so the state and the controls agree after
 * opening, saving, cancelling and resetting. Saving writes the controls' values and then reloads
 * them. Cancelling hides the window and reloads, which drops any edits that were not saved.
 */
#include "editor/settings1.h"

#include "editor/Document.h"
#include "editor/ProgramState.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/windows/handlers.h"
#include "ui_settings1.h"

namespace dovrahtml {

settings1::settings1(ProgramState& state, Document& document, QWidget* parent)
    : OwnedDialog(document, parent), ui(std::make_unique<Ui::settings1>()), state_(state), document_(document) {
  ui->setupUi(this);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(size());
  connect(ui->Command1, &QPushButton::clicked, this, platform::guarded([this] { Command1_Click(); }));
  connect(ui->Command2, &QPushButton::clicked, this, platform::guarded([this] { Command2_Click(); }));
  connect(ui->Command3, &QPushButton::clicked, this, platform::guarded([this] { Command3_Click(); }));
  connect(ui->Command4, &QPushButton::clicked, this, platform::guarded([this] { Command4_Click(); }));
  connect(ui->Command6, &QPushButton::clicked, this, platform::guarded([this] { Command6_Click(); }));
  // Loading the window reads the store.
  LoadStartupSettings();
}

settings1::~settings1() = default;

void settings1::LoadStartupSettings() {
  readStartupSettings(state_);
  setFromState();
}

void settings1::SaveStartupSettings() {
  writeStartupSettings(choices());
  // Reloading after the write lets the program-wide state, and so the main window's help file,
  // take the values just stored.
  LoadStartupSettings();
}

StartupChoices settings1::choices() const {
  StartupChoices c;
  c.showIntroduction = ui->Check1->isChecked();
  c.startingText = ui->Check2->isChecked();
  c.metas = ui->Check3->isChecked();
  c.normalDocument = ui->Option1->isChecked();
  c.helpFile = ui->Text1->text();
  return c;
}

void settings1::setFromState() {
  const ProgramState& s = state_;
  ui->Check1->setChecked(s.ShowIntro == 1);
  ui->Check2->setChecked(s.StartText == 1);
  // Any StartTextKind other than 1 selects Option2.
  if (s.StartTextKind == 1) ui->Option1->setChecked(true);
  else ui->Option2->setChecked(true);
  ui->Check3->setChecked(s.IncludeMetas == 1);
  ui->Text1->setText(s.HelpFilePath);
}

void settings1::Command1_Click() {
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Open;
  d.title = QStringLiteral("Find Help File...");
  d.filter = QStringLiteral("Veskar Help File|dovrahtml.hlp|Any Help File (*.hlp)|*.hlp");
  d.filterIndex = 1;
  d.fileMustExist = true;
  d.pathMustExist = true;
  d.readOnlyBox = false;
  // A cancelled dialog or an empty file name leaves the box as it was.
  if (!platform::dialogs().fileDialog(d) || d.fileName.isEmpty()) return;
  ui->Text1->setText(d.fileName);
}

void settings1::Command2_Click() {
  SaveStartupSettings();
  hide();
}

void settings1::Command3_Click() {
  hide();
  // Reloading from the store puts back what was saved, so the next showing starts without the
  // abandoned edits.
  LoadStartupSettings();
}

void settings1::Command4_Click() { document_.showHelp(80); }

void settings1::Command6_Click() { LoadStartupSettings(); }

// Esc and the close box go through "&Cancel", so they also hide the window and reload it.
void settings1::reject() { Command3_Click(); }

}  // namespace dovrahtml
