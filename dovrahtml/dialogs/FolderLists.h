#pragma once
// The drive, folder and file lists of the find wizard and of easy anchors, linked the way their windows
// use them: choosing a drive shows the folder last shown on it (its root the first time) in the folder
// list; a new folder in the folder list is shown by the file list and makes the drive list follow.
// A drive or folder that cannot be read changes nothing: the lists go back to the previous drive and
// folder, without a message.

#include <QHash>
#include <QObject>
#include <QString>

namespace platform {
class TDriveComboBox;
class TDirectoryListBox;
class TFileListBox;
}  // namespace platform

namespace dovrahtml {

// A file in a folder, with one separator between them even when the folder is a root ("/").
QString pathInFolder(const QString& folder, const QString& name);

class FolderLists : public QObject {
 public:
  FolderLists(platform::TDriveComboBox* drive, platform::TDirectoryListBox* dir, platform::TFileListBox* file,
              QObject* parent);

  // Shows the folder in the folder and file lists, the drive list on its drive; false when it cannot be
  // read (the lists stay as they were).
  bool setFolder(const QString& folder);
  // The folder list's path.
  QString folder() const;
  // The name (without its folder) of the file selected in the file list; "" when none is.
  QString fileName() const;

 private:
  // The user chose a drive in the drive list.
  void Drive1_Change();
  // The folder list shows a new folder.
  void Dir1_Change();

  platform::TDriveComboBox* drive_;
  platform::TDirectoryListBox* dir_;
  platform::TFileListBox* file_;
  QString folder_;                // the last folder that could be read
  QHash<QString, QString> last_;  // drive root -> the folder last shown on it
  bool recovering_ = false;
};

}  // namespace dovrahtml
