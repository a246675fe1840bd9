/*
 * Text files are read and written here by joining the byte reader and the atomic writer with the
 * text codec, and the user is told of copies a save left behind. File stamps of absolute path,
 * nanosecond change time and size let a window notice that another program changed its file.
 */
#include "platform/files/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

#include "platform/dialogs/prompts.h"

namespace platform {

bool readTextFile(const QString& path, QString& text, TextEncoding* encoding, QString* error) {
  QByteArray bytes;
  // On a failed read, text and *encoding are left as they were and false is returned.
  if (!readFileBytes(path, bytes, error)) return false;
  text = decodeText(bytes, encoding);
  return true;
}

bool writeTextFile(const QString& path, const QString& text, TextEncoding encoding, QString* error,
                   TextEncoding* used) {
  return writeFileAtomically(path, encodeText(text, encoding, used), error);
}

bool writeTextFile(SaveTarget& target, const QString& text, TextEncoding encoding, QString* error, TextEncoding* used) {
  return target.write(encodeText(text, encoding, used), error);
}

void tellOfCopiesBeforeSaving(const QString& path) {
  const QStringList copies = copiesBeforeSaving(path);
  if (copies.isEmpty()) return;
  // Named as they stand beside the document; by their whole path where the document is a link to a file
  // in another folder.
  const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
  QString names;
  for (const QString& copy : copies) {
    const QFileInfo info(copy);
    names += QLatin1String("\n\"") + (info.absolutePath() == folder ? info.fileName() : copy) + QLatin1Char('"');
  }
  const bool one = copies.size() == 1;
  const QString text =
      one ? QStringLiteral(
                "A save of \"%1\" did not end, and the file may be incomplete. Its text from before that save "
                "is kept beside it:%2\nCompare the two, and delete the copy once you no longer need it.")
          : QStringLiteral(
                "Saves of \"%1\" did not end, and the file may be incomplete. Its text from before each of "
                "those saves is kept beside it:%2\nCompare them, and delete the copies once you no longer "
                "need them.");
  MsgBox(text.arg(path, names), vbOKOnly | vbInformation);
}

FileStamp fileStampOf(const QString& path) {
  struct stat info {};
  // stat follows symbolic links, so the time and size are the target's; an empty path or a failed
  // stat gives the default stamp, whose size of -1 marks it unknown.
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  // The time is folded into nanoseconds: 5 s and 250 ns become 5000000250. The path is made
  // absolute, not canonical, so changedSince compares paths as they were spelled.
  return {QFileInfo(path).absoluteFilePath(), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
          qint64(info.st_size)};
}

bool changedSince(const QString& path, const FileStamp& stamp) {
  if (!stamp.isKnown()) return false;
  const FileStamp now = fileStampOf(path);
  // Example: a stamp of size 10 and the same absolute path now holding 12 bytes gives true; an
  // unknown stamp, a gone file or a different path gives false.
  return now.isKnown() && now.path == stamp.path && now != stamp;
}

QString changedByAnotherProgramQuestion(const QString& path) {
  // The message breaks its two lines with "\r\n".
  return QStringLiteral("The file [") + path +
         QStringLiteral("] has been changed by another program.\r\nDo you want to save over those changes?");
}

}  // namespace platform
