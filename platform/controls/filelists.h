#pragma once
// The linked file controls of the explorer pane: a drive box (the mounted volumes), a folder list (the
// path of the current folder from its root, then its subfolders; a double click enters a folder), a file
// list (the files of that folder that match the mask) and a filter box (the descriptions of a filter text
// "Text|*.a;*.b|Other|*.c"; choosing one sets the file list's mask). Choosing a drive changes the folder
// list, choosing a folder the file list.

#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace platform {

class TFileListBox;
class TDirectoryListBox;

class TDriveComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TDriveComboBox(QWidget* parent = nullptr);
  void setDirList(TDirectoryListBox* list) { dirList_ = list; }
  // Shows the volume that holds the folder.
  void showDriveOf(const QString& folder);
  QString drive() const;  // the root path of the volume shown

 private:
  void fill();
  void chosen(int index);
  TDirectoryListBox* dirList_ = nullptr;
  bool filling_ = false;
};

class TDirectoryListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit TDirectoryListBox(QWidget* parent = nullptr);
  void setFileList(TFileListBox* list);
  void setDriveCombo(TDriveComboBox* combo) { driveCombo_ = combo; }
  QString directory() const { return directory_; }
  // Shows the folder (false when it is no folder; nothing changes then).
  bool setDirectory(const QString& folder);

 Q_SIGNALS:
  void directoryChanged(const QString& folder);

 private:
  void open(QListWidgetItem* item);
  QString directory_;
  TFileListBox* fileList_ = nullptr;
  TDriveComboBox* driveCombo_ = nullptr;
};

class TFileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit TFileListBox(QWidget* parent = nullptr);
  QString directory() const { return directory_; }
  // Shows the files of the folder; false when it is no folder that can be read (nothing changes then).
  bool setDirectory(const QString& folder);
  // Patterns separated by ";" ("*.html;*.htm"); "*.*" and "*" match every file.
  void setMask(const QString& mask);
  QString mask() const { return mask_; }
  // The selected file with its folder; empty when none is selected.
  QString fileName() const;
  QStringList files() const;  // the names shown
  void update();

 private:
  QString directory_;
  QString mask_ = QStringLiteral("*");
};

class TFilterComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TFilterComboBox(QWidget* parent = nullptr);
  void setFileList(TFileListBox* list) { fileList_ = list; }
  void setFilter(const QString& filter);
  QString filter() const { return filter_; }
  QString mask() const;  // the patterns of the entry chosen

 private:
  void chosen(int index);
  QString filter_;
  QStringList masks_;
  TFileListBox* fileList_ = nullptr;
};

}  // namespace platform
