/*
 * Four linked file-browsing widgets, each holding plain pointers to the others that it sets
 * through setters. The drive box lists volume roots; choosing one sends the folder list to that
 * root. The folder list rebuilds itself on each setDirectory, then pushes the folder to the file
 * list and asks the drive box to show the matching volume. The filter box splits a
 * "description|mask" text and pushes the chosen mask to the file list, which re-reads its folder
 * on each mask or folder change. The drive box's filling_ flag makes chosen ignore index changes
 * the code makes itself.
 */
#include "platform/controls/filelists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>

namespace platform {

// ---------------------------------------------------------------- drives

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
  fill();
  connect(this, &QComboBox::activated, this, &TDriveComboBox::chosen);
}

void TDriveComboBox::fill() {
  // While filling_ is set, chosen returns at once.
  filling_ = true;
  clear();
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady()) continue;
    const QString root = v.rootPath();
    // Pseudo file systems are no drives a user keeps documents on.
    const QByteArray type = v.fileSystemType();
    if (type == "proc" || type == "sysfs" || type == "devpts" || type == "cgroup" || type == "cgroup2" ||
        type == "securityfs" || type == "debugfs" || type == "tracefs" || type == "mqueue" || type == "pstore" ||
        type == "bpf" || type == "configfs" || type == "fusectl" || type == "hugetlbfs" || type == "devtmpfs")
      continue;
    // Several mounts can share one root path; each root is listed once.
    if (roots.contains(root)) continue;
    roots << root;
  }
  // "/" is always offered, so showDriveOf always finds a match.
  if (!roots.contains(QStringLiteral("/"))) roots.prepend(QStringLiteral("/"));
  std::sort(roots.begin(), roots.end());
  // The item data holds the root path, which drive(), showDriveOf and chosen read back.
  for (const QString& r : roots) addItem(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon), r, r);
  filling_ = false;
}

QString TDriveComboBox::drive() const { return currentData().toString(); }

void TDriveComboBox::showDriveOf(const QString& folder) {
  // The longest volume root that holds the folder.
  int best = -1;
  int bestLength = -1;
  for (int i = 0; i < count(); ++i) {
    QString root = itemData(i).toString();
    // The added slash stops "/home" from claiming "/home2/x". With roots "/", "/home" and
    // "/home2", the folder "/home2/x" matches "/" (length 1) and "/home2" (length 6), so "/home2"
    // wins.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if ((folder == root || folder.startsWith(prefix) || root == QLatin1String("/")) && root.size() > bestLength) {
      best = i;
      bestLength = int(root.size());
    }
  }
  if (best >= 0) {
    filling_ = true;
    setCurrentIndex(best);
    filling_ = false;
  }
}

void TDriveComboBox::chosen(int index) {
  if (filling_ || index < 0 || !dirList_) return;
  const QString root = itemData(index).toString();
  if (!dirList_->directory().startsWith(root)) dirList_->setDirectory(root);
}

// ---------------------------------------------------------------- folders

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemDoubleClicked, this, &TDirectoryListBox::open);
  connect(this, &QListWidget::itemActivated, this, &TDirectoryListBox::open);
  // fileList_ is still null here; setFileList pushes this folder once the list is linked.
  setDirectory(QDir::currentPath());
}

void TDirectoryListBox::setFileList(TFileListBox* list) {
  fileList_ = list;
  if (fileList_) fileList_->setDirectory(directory_);
}

bool TDirectoryListBox::setDirectory(const QString& folder) {
  const QFileInfo info(folder);
  if (!info.isDir()) return false;
  // The path is cleaned ("/a/b/../c/" becomes "/a/c"), so the split below yields only real folder
  // names.
  directory_ = QDir::cleanPath(info.absoluteFilePath());
  clear();
  QStyle* style = QApplication::style();
  const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
  // The path from the root down, each part one step further in.
  QStringList parts = directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString path = QStringLiteral("/");
  auto* rootItem = new QListWidgetItem(open, QStringLiteral("/"), this);
  rootItem->setData(Qt::UserRole, path);
  int depth = 1;
  for (const QString& part : parts) {
    // For "/home/ann" this gives "/home" indented by 2 spaces, then "/home/ann" indented by 4. The
    // check avoids a double slash after the root.
    path = path.endsWith(QLatin1Char('/')) ? path + part : path + QLatin1Char('/') + part;
    auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + part, this);
    item->setData(Qt::UserRole, path);
    ++depth;
  }
  // The folder itself, the last path row, becomes current before its subfolders are added below
  // it.
  setCurrentRow(count() - 1);
  const QDir dir(directory_);
  for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    // Subfolders are indented one step deeper than the folder and carry full paths in their item
    // data.
    auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + sub, this);
    item->setData(Qt::UserRole, dir.filePath(sub));
  }
  if (fileList_) fileList_->setDirectory(directory_);
  if (driveCombo_) driveCombo_->showDriveOf(directory_);
  Q_EMIT directoryChanged(directory_);
  return true;
}

void TDirectoryListBox::open(QListWidgetItem* item) {
  // An ancestor row moves up and a subfolder row moves down. A folder that no longer exists makes
  // setDirectory return false and the list stays as it was.
  if (item) setDirectory(item->data(Qt::UserRole).toString());
}

// ---------------------------------------------------------------- files

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {}

bool TFileListBox::setDirectory(const QString& folder) {
  const QFileInfo info(folder);
  // Listing a folder's entries needs both read and search (execute) permission.
  if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
  // The folder is stored as given, not cleaned.
  directory_ = folder;
  update();
  return true;
}

void TFileListBox::setMask(const QString& mask) {
  mask_ = mask.isEmpty() ? QStringLiteral("*") : mask;
  update();
}

QStringList TFileListBox::files() const {
  QStringList out;
  for (int i = 0; i < count(); ++i) out << item(i)->text();
  return out;
}

void TFileListBox::update() {
  clear();
  // Until a folder is set, the list stays empty.
  if (directory_.isEmpty()) return;
  QStringList patterns;
  for (QString p : mask_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    p = p.trimmed();
    // "*.*" would match only names with a dot, so it becomes "*". A mask of "*.html; *.htm" gives
    // the patterns "*.html" and "*.htm".
    patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
  }
  const QDir dir(directory_);
  const QIcon glyph = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  for (const QString& name : dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(glyph, name, this);
    // Rows show bare names, which files() returns; fileName() returns the full path kept here.
    item->setData(Qt::UserRole, dir.filePath(name));
  }
}

QString TFileListBox::fileName() const {
  // The current entry counts only when it is selected: the focus coming into the list marks its first
  // entry current without choosing it.
  const QListWidgetItem* item = currentItem();
  return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

// ---------------------------------------------------------------- filters

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, &TFilterComboBox::chosen);
}

void TFilterComboBox::setFilter(const QString& filter) {
  filter_ = filter;
  masks_.clear();
  // The blocker keeps clear and addItem from calling chosen for every passing index; chosen runs
  // once, below.
  const QSignalBlocker block(this);
  clear();
  const QStringList parts = filter.split(QLatin1Char('|'));
  // "Text|*.a;*.b|Other|*.c" gives the items Text and Other with the masks "*.a;*.b" and "*.c". A
  // trailing description without a mask is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    addItem(parts[i].trimmed());
    masks_ << parts[i + 1].trimmed();
  }
  // With no pairs the index is -1, so mask() yields "*" and the file list shows every file.
  setCurrentIndex(masks_.isEmpty() ? -1 : 0);
  chosen(currentIndex());
}

QString TFilterComboBox::mask() const {
  const int i = currentIndex();
  return i >= 0 && i < masks_.size() ? masks_[i] : QStringLiteral("*");
}

void TFilterComboBox::chosen(int) {
  if (fileList_) fileList_->setMask(mask());
}

}  // namespace platform
