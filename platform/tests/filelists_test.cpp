/*
 * Checks that a TFileListBox told to show a folder it cannot list reports failure and keeps the
 * folder and file list it had. The failing paths are a missing path, a plain file, an empty path
 * and an unreadable folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <unistd.h>

#include "platform/controls/filelists.h"
#include "testing/script.h"

namespace platform {
namespace {

using testing::folders;
using testing::writeFile;

TEST(FileListBox, AFolderThatCannotBeReadLeavesTheListAsItWas) {
  const QString dir = QDir(folders().scratch).filePath(QStringLiteral("docs"));
  QDir().mkpath(dir);
  writeFile(QDir(dir).filePath(QStringLiteral("a.htm")), "a");
  const QString file = writeFile(QDir(folders().scratch).filePath(QStringLiteral("plain.txt")), "x");
  TFileListBox list;
  // A readable folder is set first, so the failing calls below have a previous state to keep.
  ASSERT_TRUE(list.setDirectory(dir));
  EXPECT_EQ(list.files(), QStringList{"a.htm"});
  for (const QString& bad : {QDir(folders().scratch).filePath(QStringLiteral("missing")), file, QString()}) {
    SCOPED_TRACE(bad.toStdString());
    EXPECT_FALSE(list.setDirectory(bad));
    EXPECT_EQ(list.directory(), dir);
    EXPECT_EQ(list.files(), QStringList{"a.htm"});
  }
  if (geteuid() != 0) {
    // File modes stop everyone but the superuser.
    const QString locked = QDir(folders().scratch).filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // Giving the owner only write permission removes both read and search, so the folder cannot be
    // listed.
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    EXPECT_FALSE(list.setDirectory(locked));
    EXPECT_EQ(list.directory(), dir);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

}  // namespace
}  // namespace platform
