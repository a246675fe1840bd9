/*
 * Thin wrappers that fix the application name for the platform settings store, and the parser that
 * turns a stored colour number into a QColor.
 */
#include "editor/Settings.h"

#include "platform/base/vbcolor.h"
#include "platform/files/settings.h"

namespace tessaly {

QString readSetting(const QString& section, const QString& key, const QString& fallback) {
  return platform::GetSetting(kAppName, section, key, fallback);
}

bool storeSetting(const QString& section, const QString& key, const QString& value) {
  return platform::SaveSetting(kAppName, section, key, value);
}

QList<QPair<QString, QString>> readSectionSettings(const QString& section) {
  return platform::GetAllSettings(kAppName, section);
}

bool colorFromNumberText(const QString& text, QColor* color) {
  bool ok = false;
  long long n = text.trimmed().toLongLong(&ok);
  if (!ok) return false;
  // The low byte is red: 255 + 256 * 128 = 33023 gives red 255, green 128, blue 0.
  if (n >= 0 && n <= 0xFFFFFF) {
    *color = QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
    return true;
  }
  // A system colour: 0x80000000 + its index, also written as a negative 32-bit number.
  if (n < 0 && n >= -0x80000000LL) n += 0x100000000LL;
  // After the shift, -2147483643 has become 0x80000005; only indices 0 to 255 pass.
  if (n < 0x80000000LL || n > 0x800000FFLL) return false;
  *color = platform::fromVBColor(n);
  return true;
}

}  // namespace tessaly
