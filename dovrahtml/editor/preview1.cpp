#include "editor/preview1.h"

#include <QFileInfo>

#include "editor/ProgramState.h"
#include "platform/dialogs/prompts.h"
#include "platform/ipc/launcher.h"
#include "platform/windows/handlers.h"
#include "ui_preview1.h"

namespace dovrahtml {

preview1::preview1(const ProgramState& state, Document& document, QWidget* parent)
    : OwnedDialog(document, parent), ui(std::make_unique<Ui::preview1>()), state_(state) {
  ui->setupUi(this);
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(size());
  connect(ui->Command1, &QPushButton::clicked, this, platform::guarded([this] { Command1_Click(); }));
  connect(ui->Command2, &QPushButton::clicked, this, platform::guarded([this] { Command2_Click(); }));
}

preview1::~preview1() = default;

void preview1::Command1_Click() {
  // The box holds a command line: the viewer and its own options, split into words as a shell splits
  // them (quotes keep blanks) but run without one; the document's full path is its last argument.
  QStringList words = platform::splitCommandLine(ui->Text1->text());
  if (words.isEmpty()) {
    platform::MsgBox(QStringLiteral("Unable to open browser"), platform::vbOKOnly, kTitle);
    return;
  }
  const QString program = words.takeFirst();
  words << QFileInfo(state_.CurrentFile).absoluteFilePath();
  QString error;
  if (!platform::launch(program, words, &error))
    platform::MsgBox(QStringLiteral("Unable to open browser") + QLatin1Char('\n') + error, platform::vbOKOnly, kTitle);
}

void preview1::Command2_Click() { hide(); }

}  // namespace dovrahtml
