#include "fileinfo.h"

#include <QFileInfo>
#include <QStringList>

#include "platform/base/vbformat.h"

namespace nimbrel {

QString attributeText(bool readOnly, bool hidden, bool system) {
  static const char* const texts[8] = {
      "Normal",  "Read-Only",           "Hidden",            "Hidden and Read-Only",
      "System",  "Read-Only and System", "Hidden and System", "Read-Only, Hidden, and System",
  };
  return QString::fromLatin1(texts[(readOnly ? 1 : 0) + (hidden ? 2 : 0) + (system ? 4 : 0)]);
}

QString fileInformationText(const QString& path, int lineCount) {
  QStringList lines;
  const QFileInfo info(path);
  if (path.isEmpty()) {
    lines << QStringLiteral("File name: Untitled");
  } else if (!info.exists()) {
    lines << QStringLiteral("File name: ") + path;
  } else {
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    // Read-only is the file's own mode (no write permission for its owner), not what the present user
    // may do; hidden is a name that starts with a period; there is no system attribute here.
    const bool readOnly = !(info.permissions() & QFileDevice::WriteOwner);
    lines << QStringLiteral("File name: ") + path
          << QStringLiteral("File size: %1 bytes (%2K)").arg(size).arg(size / 1024)
          << QStringLiteral("Last modified: ") + platform::formatDate(modified, QStringLiteral("mmm dd, yyyy")) +
                 QStringLiteral(" at ") + platform::formatDate(modified, QStringLiteral("h:mm AM/PM"))
          << QStringLiteral("Attributes: ") + attributeText(readOnly, info.isHidden(), false);
  }
  lines << QStringLiteral("Line count: %1").arg(lineCount);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace nimbrel
