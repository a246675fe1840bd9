#include "editor/Settings.h"

#include "platform/settings.h"

namespace tessaly {

QString ReadSetting(const QString& section, const QString& key, const QString& fallback) {
  return platform::GetSetting(kAppName, section, key, fallback);
}

void StoreSetting(const QString& section, const QString& key, const QString& value) {
  platform::SaveSetting(kAppName, section, key, value);
}

QList<QPair<QString, QString>> ReadSectionSettings(const QString& section) {
  return platform::GetAllSettings(kAppName, section);
}

bool ColorFromNumberText(const QString& text, QColor* color) {
  bool ok = false;
  const long long n = text.trimmed().toLongLong(&ok);
  if (!ok || n < 0 || n > 0xFFFFFF) return false;
  *color = QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
  return true;
}

}  // namespace tessaly
