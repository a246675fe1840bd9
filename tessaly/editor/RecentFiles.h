#pragma once
// The four files last opened through the open dialog or saved under a new name, kept in the settings
// section "Recent Files" ("RecentFile1" the newest) and listed at the bottom of the File menu of the
// frame and of every open child window. Paths compare case-sensitively.

#include <QString>

class QAction;
class QWidget;

namespace tessaly {

// How many paths the list holds.
constexpr int kRecentFilesListed = 4;

// A menu entry of `window` shows the path (shortened in its middle where it is too wide for the window's
// screen), keeps the path beside its caption and is shown.
void showRecentFileEntry(QAction* entry, const QString& path, const QWidget* window);

// Rebuilds the recent-file entries of the frame and of every open child window from the settings.
void LoadRecentFiles();
// Adds the path to the top of the list unless it is listed already, then rebuilds the menus.
void UpdateRecentFiles(const QString& path);
// Whether the frame lists the path.
bool IsRecentFile(const QString& path);
// Moves the stored paths down one place (the fourth drops out) and stores the path as the newest.
void SaveRecentFile(const QString& path);

}  // namespace tessaly
