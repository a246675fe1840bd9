#include "editor/StartupModule.h"

#include "editor/Form1.h"
#include "editor/Form2.h"
#include "editor/ReadyMadeText.h"
#include "editor/SettingsStore.h"
#include "platform/base/app.h"
#include "platform/windows/programrules.h"

namespace dovrahtml {

StartupModule::StartupModule() {
  // The title of the messages the program's parts show on their own (exceptions, settings not kept).
  platform::setAppTitle(kTitle);
}

StartupModule::~StartupModule() = default;

void StartupModule::Main(const QStringList& arguments) {
  platform::setUpProgramRules();
  commandLine_ = arguments.join(QLatin1Char(' '));
  StartUp();
  form1().LoadHistoryMenu();
  OpenCommandLine();
}

void StartupModule::StartUp() {
  writeFirstRunSettings();
  readStartupSettings(state);

  Form1& main = form1();
  main.InsertText(state.StartText == 1 ? ReadyMadeText(state.StartTextKind, state.IncludeMetas) : QString());
  state.ChangeState = 0;

  if (state.ShowIntro == 1) {
    main.introWindow().show();
    state.IntroTicks = 0;
  } else {
    main.show();
  }
  // The settings window is loaded, hidden, with its controls set from the store.
  main.settingsWindow();
}

void StartupModule::OpenCommandLine() {
  const QString& line = commandLine_;
  if (line.isEmpty() || line == QLatin1String(" ") || line == QLatin1String("  ")) return;
  QString path = line;
  if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
    path = path.mid(1, path.size() - 2);
  Form1& main = form1();
  // A file that cannot be read leaves the starting document as it was.
  if (!main.loadDocument(path)) return;
  state.CurrentFile = path;
  main.updateCaption();
  state.ChangeState = 0;
  state.FileState = 2;
}

Form1& StartupModule::form1() {
  if (!form1_) form1_ = std::make_unique<Form1>(state);
  return *form1_;
}

DialogHost& StartupModule::dialogs() { return form1().dialogs(); }

bool StartupModule::ended() const { return form1_ && form1_->ended(); }

}  // namespace dovrahtml
