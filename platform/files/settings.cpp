#include "platform/files/settings.h"

#include <QDir>
#include <functional>
#include <map>
#include <memory>

#include "platform/dialogs/prompts.h"
#include "platform/files/inifile.h"

namespace platform {
namespace {

// The actions that are open (nested ones count as part of the outermost) and their first failure.
struct OpenAction {
  int depth = 0;
  QString file;           // the file of the first failed write; empty while none failed
  QString error;          // its reason
  bool reported = false;  // whether the user has been told
};

OpenAction& openAction() {
  static OpenAction action;
  return action;
}

// The settings files of the application names the program uses, by file. Each is read once and again
// only when another program changed it, and holds the writes of the open action until it ends. The
// store's functions are the run time's, called from anywhere in the program with nothing but an
// application name, so the run time keeps the files.
std::map<QString, std::unique_ptr<IniFile>>& storeFiles() {
  static std::map<QString, std::unique_ptr<IniFile>> files;
  return files;
}

IniFile& storeFile(const QString& file) {
  std::unique_ptr<IniFile>& ini = storeFiles()[file];
  if (!ini) ini = std::make_unique<IniFile>(file);
  return *ini;
}

void report(const QString& file, const QString& error) {
  MsgBox(QStringLiteral("Unable to save the settings to \"%1\".\n%2").arg(file, error), vbOKOnly | vbExclamation);
}

// A write to the file that failed: the open action's first failure is kept for its end, and what the
// action held for that file is forgotten (the file stays as it was), or kept for a later action when
// another program held the file's folder; any other failure is reported at once.
void noteFailure(const QString& file, const QString& error) {
  OpenAction& action = openAction();
  if (action.depth > 0 && action.file.isEmpty()) {
    action.file = file;
    action.error = error;
    IniFile& ini = storeFile(file);
    if (ini.keepsChanges()) ini.keepHeld();
    else ini.dropHeld();
  } else {
    // Outside an action, or another application's file than the one the action has failed on already.
    report(file, error);
  }
}

// Runs one write of the store to `file`: not at all when a write of the open action to the same file has
// failed already (but kept with the changes kept, untried, when another program held the file's folder).
// Inside an action the write waits for the action's end, with the action's others.
bool write(const QString& file, const std::function<bool(IniFile&)>& change, QString* error) {
  const OpenAction& action = openAction();
  IniFile& ini = storeFile(file);
  if (action.depth > 0 && !action.file.isEmpty() && action.file == file) {
    if (error) *error = action.error;
    if (ini.keepsChanges()) {
      ini.holdWrites();
      change(ini);
      ini.keepHeld();
    }
    return false;
  }
  if (action.depth > 0 && !ini.holdsWrites()) ini.holdWrites();
  if (change(ini)) return true;
  if (error) *error = ini.lastError();
  noteFailure(file, ini.lastError());
  return false;
}

// At the end of an action: what it wrote reaches the disk, one replacement of each file.
void writeHeld() {
  for (const auto& [file, ini] : storeFiles()) {
    if (ini->holdsWrites() && !ini->writeHeld()) noteFailure(file, ini->lastError());
  }
}

// At the end of the outermost action: changes kept while another program held a file's folder are
// written when it has let go of it, without waiting for it (the file the action failed on waits for the
// next action).
void writeKept() {
  const OpenAction& action = openAction();
  for (const auto& [file, ini] : storeFiles()) {
    if (file != action.file && ini->keepsChanges() && !ini->writeKept()) noteFailure(file, ini->lastError());
  }
}

}  // namespace

QString settingsFilePath(const QString& appName) {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".config"));
  return QDir(base).filePath(appName + QStringLiteral("/settings.ini"));
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& fallback) {
  return storeFile(settingsFilePath(appName)).readString(section, key, fallback);
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value,
                 QString* error) {
  return write(
      settingsFilePath(appName), [&](IniFile& ini) { return ini.writeString(section, key, value); }, error);
}

QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section) {
  return storeFile(settingsFilePath(appName)).readSectionValues(section);
}

bool DeleteSetting(const QString& appName, const QString& section, const QString& key) {
  return write(
      settingsFilePath(appName),
      [&](IniFile& ini) { return key.isEmpty() ? ini.eraseSection(section) : ini.deleteKey(section, key); }, nullptr);
}

FolderStore settingsFolderStore(const QString& appName) {
  const QString section = QStringLiteral("File Dialogs");
  const QString key = QStringLiteral("Folder");
  return {[=] { return GetSetting(appName, section, key); },
          [=](const QString& folder) { SaveSetting(appName, section, key, folder); }};
}

SettingsAction::SettingsAction() { ++openAction().depth; }

SettingsAction::~SettingsAction() {
  try {
    writeHeld();
    if (openAction().depth == 1) writeKept();
  } catch (...) {}
  OpenAction& action = openAction();
  const OpenAction failed = action;
  const bool tell = !failed.file.isEmpty() && !failed.reported;
  action.reported = action.reported || tell;
  // The outermost action is over before the message is shown: what runs while it is up is another one.
  if (--action.depth == 0) action = OpenAction();
  if (!tell) return;
  try {
    report(failed.file, failed.error);
  } catch (...) {}
}

}  // namespace platform
