#pragma once
// The per-user settings store of the forms run time (GetSetting, SaveSetting, GetAllSettings,
// DeleteSetting): one INI file per application name, at
// ${XDG_CONFIG_HOME:-$HOME/.config}/<application name>/settings.ini, with sections and keys exactly as the
// program names them, values as text, and the order in which they were first written.

#include <QList>
#include <QPair>
#include <QString>

namespace platform {

QString settingsFilePath(const QString& appName);

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& fallback = QString());
// false when the file could not be written (it then stays as it was), with the system's reason in error.
bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value,
                 QString* error = nullptr);
// Every key and value of a section, in order; empty when there is none.
QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);
// Deletes one key, or the whole section when key is empty.
bool DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());

}  // namespace platform
