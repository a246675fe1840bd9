/*
 * Each settings call opens its application's INI file afresh through IniFile and does one read,
 * write or delete, so nothing is cached between calls.
 */
#include "platform/settings.h"

#include <QDir>

#include "platform/inifile.h"

namespace platform {

QString settingsFilePath(const QString& appName) {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  // Without XDG_CONFIG_HOME, the application "Demo" uses ~/.config/Demo/settings.ini.
  if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".config"));
  return QDir(base).filePath(appName + QStringLiteral("/settings.ini"));
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& fallback) {
  return IniFile(settingsFilePath(appName)).readString(section, key, fallback);
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value,
                 QString* error) {
  IniFile ini(settingsFilePath(appName));
  if (ini.writeString(section, key, value)) return true;
  // The reason is copied only when the caller passed somewhere to put it.
  if (error) *error = ini.lastError();
  return false;
}

QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section) {
  return IniFile(settingsFilePath(appName)).readSectionValues(section);
}

bool DeleteSetting(const QString& appName, const QString& section, const QString& key) {
  IniFile ini(settingsFilePath(appName));
  return key.isEmpty() ? ini.eraseSection(section) : ini.deleteKey(section, key);
}

}  // namespace platform
