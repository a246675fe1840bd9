#include "dialogs/FolderLists.h"

#include <QDir>
#include <QFileInfo>

#include "platform/controls/filelists.h"

namespace dovrahtml {

QString pathInFolder(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

FolderLists::FolderLists(platform::TDriveComboBox* drive, platform::TDirectoryListBox* dir,
                         platform::TFileListBox* file, QObject* parent)
    : QObject(parent), drive_(drive), dir_(dir), file_(file) {
  // The lists are linked here, not among themselves, so that a failure can put them back.
  drive_->setDirList(nullptr);
  dir_->setFileList(nullptr);
  dir_->setDriveCombo(nullptr);
  connect(drive_, &QComboBox::activated, this, [this] { Drive1_Change(); });
  connect(dir_, &platform::TDirectoryListBox::directoryChanged, this, [this] { Dir1_Change(); });
}

bool FolderLists::setFolder(const QString& folder) {
  if (!dir_->setDirectory(folder)) return false;
  // The folder list has moved; the file list has followed unless the folder could not be read.
  return folder_ == dir_->directory() && folder_ == QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString FolderLists::folder() const { return dir_->directory(); }

QString FolderLists::fileName() const {
  const QString path = file_->fileName();
  return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

void FolderLists::Drive1_Change() {
  const QString root = drive_->drive();
  const QString remembered = last_.value(root, root);
  if (setFolder(remembered)) return;
  if (remembered != root && setFolder(root)) return;
  // The drive cannot be read: the drive list goes back to the drive of the folder shown.
  drive_->showDriveOf(dir_->directory());
}

void FolderLists::Dir1_Change() {
  const QString folder = dir_->directory();
  if (!file_->setDirectory(folder)) {
    // The folder cannot be read: back to the previous one (once; if that fails too, the lists stay).
    if (!recovering_ && !folder_.isEmpty() && folder_ != folder) {
      recovering_ = true;
      dir_->setDirectory(folder_);
      recovering_ = false;
    }
    return;
  }
  folder_ = folder;
  drive_->showDriveOf(folder);
  last_.insert(drive_->drive(), folder);
}

}  // namespace dovrahtml
