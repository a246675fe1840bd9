#pragma once
// The four most recent files, kept in the settings section "Recent Files" under "File1" (the newest) to
// "File4".

#include <QStringList>

namespace nimbrel {

constexpr int kRecentFileCount = 4;

// The stored paths, newest first, one per non-empty key (so at most four).
QStringList readRecentFiles();
// The list after `path` is entered: it becomes the first entry, the others move down one place and the
// fifth is dropped; a path already in the list moves to the top instead of being listed twice.
QStringList recentFilesWith(QStringList list, const QString& path);
// Writes "File1" to "File4" (an empty value for a missing entry).
void writeRecentFiles(const QStringList& list);

}  // namespace nimbrel
