/*
 * Keeps the recent-files list in the settings store: reading skips empty keys, recentFilesWith
 * puts a path first and trims to kRecentFileCount, and writing rewrites every key.
 */
#include "recentfiles.h"

#include "nimbrel.h"
#include "platform/files/settings.h"

namespace nimbrel {
namespace {
const QString kSection = QStringLiteral("Recent Files");
// Index 0 gives "File1", 3 gives "File4".
QString keyOf(int i) { return QStringLiteral("File%1").arg(i + 1); }
}  // namespace

QStringList readRecentFiles() {
  QStringList list;
  for (int i = 0; i < kRecentFileCount; ++i) {
    const QString path = setting(kSection, keyOf(i));
    if (!path.isEmpty()) list << path;
  }
  return list;
}

QStringList recentFilesWith(QStringList list, const QString& path) {
  list.removeAll(path);
  list.prepend(path);
  while (list.size() > kRecentFileCount) list.removeLast();
  return list;
}

void writeRecentFiles(const QStringList& list) {
  // A list the store cannot keep is told of once.
  const platform::SettingsAction settings;
  // Keys past the list's end get an empty value, so a two-entry list blanks File3 and File4.
  for (int i = 0; i < kRecentFileCount; ++i) storeSetting(kSection, keyOf(i), i < list.size() ? list.at(i) : QString());
}

}  // namespace nimbrel
