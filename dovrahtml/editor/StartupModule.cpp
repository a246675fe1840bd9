#include "editor/StartupModule.h"

#include <QCoreApplication>

#include "editor/Form1.h"
#include "editor/Form2.h"
#include "editor/ReadyMadeText.h"
#include "editor/find1.h"
#include "editor/intview.h"
#include "editor/preview1.h"
#include "editor/replace1.h"
#include "editor/settings1.h"
#include "platform/base/app.h"
#include "platform/preview/previewview.h"
#include "platform/files/settings.h"

namespace dovrahtml {

namespace {

const QString kHistorySection = QStringLiteral("History List");

QString readStartup(const QString& key, const QString& fallback = QString()) {
  return platform::GetSetting(kSettingsApp, kStartupSection, key, fallback);
}

// A numeric key: its number, or the first-run value when it is missing or not a number.
int readNumber(const QString& key, int firstRun) {
  bool ok = false;
  const int value = readStartup(key).trimmed().toInt(&ok);
  return ok ? value : firstRun;
}

void writeStartup(const QString& key, const QString& value) {
  platform::SaveSetting(kSettingsApp, kStartupSection, key, value);
}

int readHistoryFlag(const QString& key) {
  bool ok = false;
  const int value = platform::GetSetting(kSettingsApp, kHistorySection, key, QStringLiteral("0")).trimmed().toInt(&ok);
  return ok ? value : 0;
}

QString readHistoryText(int entry) {
  return platform::GetSetting(kSettingsApp, kHistorySection, QStringLiteral("%1text").arg(entry));
}

void writeHistory(const QString& key, const QString& value) {
  platform::SaveSetting(kSettingsApp, kHistorySection, key, value);
}

}  // namespace

StartupModule::StartupModule() : dialogs_(*this) {
  // The title of the messages the program's parts show on their own (exceptions, settings not kept).
  platform::setAppTitle(kTitle);
  registerDialogs(dialogs_);
}

StartupModule::~StartupModule() {
  // The windows that belong to the main window go before it does.
  delete ole_.data();
  delete intview_.data();
  preview1_.reset();
  replace1_.reset();
  find1_.reset();
  settings1_.reset();
  form2_.reset();
}

QString StartupModule::defaultHelpFile() { return platform::besideProgram(QStringLiteral("dovrahtml.hlp")); }

void StartupModule::Main(const QStringList& arguments) {
  commandLine_ = arguments.join(QLatin1Char(' '));
  StartUp();
  LoadHistoryMenu();
  OpenCommandLine();
}

void StartupModule::readStartingTextSettings() {
  state.StartText = readNumber(QStringLiteral("StartingText"), 1);
  state.StartTextKind = readNumber(QStringLiteral("StyleOrHTML"), 1);
  state.IncludeMetas = readNumber(QStringLiteral("METAs"), 0);
}

void StartupModule::StartUp() {
  if (readStartup(QStringLiteral("This exists")).isEmpty()) {
    // A store that cannot be written is told of once, and the program starts with the first-run values.
    const platform::SettingsAction settings;
    writeStartup(QStringLiteral("This exists"), QStringLiteral("1"));
    writeStartup(QStringLiteral("ShowIntroduction"), QStringLiteral("1"));
    writeStartup(QStringLiteral("StartingText"), QStringLiteral("1"));
    writeStartup(QStringLiteral("StyleOrHTML"), QStringLiteral("1"));
    writeStartup(QStringLiteral("METAs"), QStringLiteral("0"));
    writeStartup(QStringLiteral("Help Location"), defaultHelpFile());
  }
  state.ShowIntro = readNumber(QStringLiteral("ShowIntroduction"), 1);
  readStartingTextSettings();
  state.HelpFilePath = readStartup(QStringLiteral("Help Location"), defaultHelpFile());

  Form1& main = form1();
  main.InsertText(state.StartText == 1 ? ReadyMadeText(state.StartTextKind, state.IncludeMetas) : QString());
  state.ChangeState = 0;

  if (state.ShowIntro == 1) {
    form2().show();
    state.IntroTicks = 0;
  } else {
    main.show();
  }
  // The settings window is loaded, hidden, with its controls set from the store.
  settingsWindow();
  main.setHelpFile(state.HelpFilePath);
}

void StartupModule::LoadStartupSettings() {
  state.ShowIntro = readNumber(QStringLiteral("ShowIntroduction"), 1);
  readStartingTextSettings();
  state.HelpFilePath = readStartup(QStringLiteral("Help Location"), defaultHelpFile());
  if (settings1_) settings1_->setFromState();
  form1().setHelpFile(state.HelpFilePath);
}

void StartupModule::SaveStartupSettings() {
  const settings1::Choices chosen = settingsWindow().choices();
  {
    // Settings the store cannot keep are told of once; what it holds is then read back.
    const platform::SettingsAction settings;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    writeStartup(QStringLiteral("ShowIntroduction"), flag(chosen.showIntroduction));
    writeStartup(QStringLiteral("StartingText"), flag(chosen.startingText));
    writeStartup(QStringLiteral("METAs"), flag(chosen.metas));
    writeStartup(QStringLiteral("StyleOrHTML"), flag(chosen.normalDocument));
    writeStartup(QStringLiteral("Help Location"), chosen.helpFile);
  }
  state.HelpFilePath = readStartup(QStringLiteral("Help Location"), defaultHelpFile());
  form1().setHelpFile(state.HelpFilePath);
  LoadStartupSettings();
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

void StartupModule::AddToHistory(const QString& path) {
  // A list the store cannot keep is told of once.
  const platform::SettingsAction settings;
  if (readHistoryFlag(QStringLiteral("0Exists")) == 0) {
    writeHistory(QStringLiteral("0Exists"), QStringLiteral("1"));
    writeHistory(QStringLiteral("1Exists"), QStringLiteral("1"));
    writeHistory(QStringLiteral("1text"), path);
    return;
  }
  // The entries move down by one; the flag of the newly filled entry is set first.
  int filled = 4;
  if (readHistoryFlag(QStringLiteral("2Exists")) == 0) filled = 2;
  else if (readHistoryFlag(QStringLiteral("3Exists")) == 0) filled = 3;
  if (readHistoryFlag(QStringLiteral("%1Exists").arg(filled)) == 0)
    writeHistory(QStringLiteral("%1Exists").arg(filled), QStringLiteral("1"));
  for (int entry = filled; entry > 1; --entry)
    writeHistory(QStringLiteral("%1text").arg(entry), readHistoryText(entry - 1));
  writeHistory(QStringLiteral("1text"), path);
}

void StartupModule::LoadHistoryMenu() {
  if (readHistoryFlag(QStringLiteral("0Exists")) == 0) return;
  Form1& main = form1();
  main.showHistorySeparator();
  for (int entry = 1; entry <= 4; ++entry)
    if (readHistoryFlag(QStringLiteral("%1Exists").arg(entry)) == 1) main.showHistoryEntry(entry, readHistoryText(entry));
}

Form1& StartupModule::form1() {
  if (!form1_) form1_ = std::make_unique<Form1>(*this);
  return *form1_;
}

Form2& StartupModule::form2() {
  if (!form2_) form2_ = std::make_unique<Form2>(*this);
  return *form2_;
}

settings1& StartupModule::settingsWindow() {
  if (!settings1_) {
    settings1_ = std::make_unique<settings1>(*this, &form1());
    settings1_->setFromState();
  }
  return *settings1_;
}

find1& StartupModule::findWindow() {
  if (!find1_) find1_ = std::make_unique<find1>(*this, &form1());
  return *find1_;
}

replace1& StartupModule::replaceWindow() {
  if (!replace1_) replace1_ = std::make_unique<replace1>(*this, &form1());
  return *replace1_;
}

intview& StartupModule::viewer() {
  if (!intview_) intview_ = new intview(&form1());
  return *intview_;
}

preview1& StartupModule::previewWindow() {
  if (!preview1_) preview1_ = std::make_unique<preview1>(*this, &form1());
  return *preview1_;
}

platform::PreviewView& StartupModule::oleWindow() {
  if (!ole_) {
    ole_ = new platform::PreviewView(&form1());
    ole_->setObjectName(QStringLiteral("OLE1"));
    ole_->setWindowFlag(Qt::Window);
    ole_->setAttribute(Qt::WA_DeleteOnClose);
    ole_->resize(form1().size());
    sayWhyNotShown(*ole_);
  }
  return *ole_;
}

void StartupModule::endProgram() {
  if (ended_) return;
  ended_ = true;
  dialogs_.hideAll();
  if (ole_) ole_->hide();
  if (intview_) intview_->hide();
  if (preview1_) preview1_->hide();
  if (replace1_) replace1_->hide();
  if (find1_) find1_->hide();
  if (settings1_) settings1_->hide();
  if (form2_) form2_->hide();
  if (form1_) form1_->close();
  QCoreApplication::quit();
}

}  // namespace dovrahtml
