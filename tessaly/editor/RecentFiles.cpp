/*
 * Keeps recent paths in the settings keys RecentFile1 to RecentFile4 and rebuilds the menu entries
 * of the frame and of each open child from that section. `UpdateRecentFiles` stores only a path
 * the frame does not already show, then always reloads the menus.
 */
#include "editor/RecentFiles.h"

#include <QAction>

#include "editor/DocumentWindow.h"
#include "editor/Documents.h"
#include "editor/FrameWindow.h"
#include "editor/Settings.h"
#include "platform/files/settings.h"
#include "platform/windows/screenfit.h"

namespace tessaly {
namespace {

const QString kSection = QStringLiteral("Recent Files");
constexpr int kListed = kRecentFilesListed;

QString key(int i) { return QStringLiteral("RecentFile") + QString::number(i); }

}  // namespace

void showRecentFileEntry(QAction* entry, const QString& path, const QWidget* window) {
  entry->setText(platform::menuEntryForPath(path, window));
  entry->setData(path);
  entry->setVisible(true);
}

void SaveRecentFile(const QString& path) {
  // A list the store cannot keep is told of once.
  const platform::SettingsAction settings;
  // The loop runs downwards so that each value is copied before it is overwritten: 3 to 4, 2 to 3,
  // then 1 to 2, leaving key 1 for the new path. An empty key copies nothing, so the key below it
  // keeps its old value.
  for (int i = kListed - 1; i >= 1; --i) {
    const QString value = readSetting(kSection, key(i));
    if (!value.isEmpty()) storeSetting(kSection, key(i + 1), value);
  }
  storeSetting(kSection, key(1), path);
}

bool IsRecentFile(const QString& path) {
  const FrameWindow* frame = FrameWindow::instance();
  return frame && frame->showsRecentFile(path);
}

void UpdateRecentFiles(const QString& path) {
  // Listing is judged by the frame's menu, not the settings. Without a frame the path is always
  // stored.
  if (!IsRecentFile(path)) SaveRecentFile(path);
  LoadRecentFiles();
}

void LoadRecentFiles() {
  // An empty first key means no list, and the menus are left untouched.
  if (readSetting(kSection, key(1)).isEmpty()) return;
  QStringList paths;
  for (const auto& [name, value] : readSectionSettings(kSection)) {
    Q_UNUSED(name);
    // At most four non-empty values are taken, in the order the section returns them. That order
    // gives each entry's position.
    if (!value.isEmpty() && paths.size() < kListed) paths << value;
  }
  FrameWindow* frame = FrameWindow::instance();
  for (int k = 0; k < paths.size(); ++k) {
    if (frame) frame->showRecentFile(k, paths[k]);
    for (int s = 1; s <= Documents.count(); ++s) {
      DocumentWindow* form = Documents[s];
      if (!form || DocumentStates[s].Deleted) continue;
      form->showRecentFile(k, paths[k]);
    }
  }
}

}  // namespace tessaly
