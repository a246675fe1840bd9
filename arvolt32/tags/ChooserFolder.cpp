/*
 * Gives the current folder, unless it resolves to the program's folder; then gives
 * platform::startFolder's default instead.
 */
#include "tags/ChooserFolder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/base/app.h"
#include "platform/dialogs/commondialogs.h"

namespace arvolt32 {

QString chooserFolder() {
  const QString current = QDir::currentPath();
  if (QFileInfo(current).canonicalFilePath() != QFileInfo(platform::programFolder()).canonicalFilePath())
    return current;
  return platform::startFolder(platform::FileDialog{});
}

}  // namespace arvolt32
