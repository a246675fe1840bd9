#pragma once
// The per-user settings store of the forms run time (GetSetting, SaveSetting, GetAllSettings,
// DeleteSetting): one INI file per application name, at
// ${XDG_CONFIG_HOME:-$HOME/.config}/<application name>/settings.ini, with sections and keys exactly as the
// program names them, values as text, and the order in which they were first written.
//
// The file is read once and again only when another program changed it. The writes of one user action
// reach the disk together, in one replacement of the file, when the action ends (SettingsAction); a read
// in the action finds what it wrote. A write the system refuses leaves the file as it was, byte for
// byte, and the user is told with one message: "Unable to save the settings to "<file>".\n<the system's
// reason>". The writes of one user action share that message. A file whose folder another program holds
// (a writer waits a few seconds for it) is told of so, and the writes are kept, read as written: they
// reach the disk at the end of the next action (without waiting, unless that action writes the file
// too), or when the program closes.

#include <QList>
#include <QPair>
#include <QString>

#include "platform/dialogs/commondialogs.h"

namespace platform {

QString settingsFilePath(const QString& appName);

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& fallback = QString());
// false when the file could not be written (it then stays as it was), with the system's reason in error.
// The failure is reported to the user: at the end of the action it belongs to, or at once outside one.
// Inside an action the value is written when the action ends: false then only when the action failed to
// write that file already or the file is there but cannot be read.
bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value,
                 QString* error = nullptr);
// Every key and value of a section, in order; empty when there is none.
QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);
// Deletes one key, or the whole section when key is empty. A failure is reported as SaveSetting's is.
bool DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());

// The settings writes of one user action (a command, a dialog's button, quitting), for as long as it
// lives: they reach the disk when it ends (or an action opened inside it, if one ends first), one
// replacement of each file for all of them. A write that fails is reported once, when the action ends
// (or an action opened inside it, if one ends first); until the outermost action ends, no other write to that file is tried (it would fail
// for the same reason) and nothing more is reported, so the file stays as it was and the user hears of
// it once. Every event handler run through runHandler is an action; a write outside any action is one
// of its own. Quitting is an action of its own inside the command that quits, so that its failure is
// told while the program still runs.
class SettingsAction {
 public:
  SettingsAction();
  ~SettingsAction();
  SettingsAction(const SettingsAction&) = delete;
  SettingsAction& operator=(const SettingsAction&) = delete;
};

// Where the file dialogs of the program remember their last folder (setFolderStore, dialogs/commondialogs.h): in the
// per-user settings of an application, section "File Dialogs", key "Folder".
FolderStore settingsFolderStore(const QString& appName);

}  // namespace platform
