#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <functional>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Windows-1252 bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int encodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

QString decodeWindows1252(const QByteArray& bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return out;
}

QByteArray encodeWindows1252(const QString& text, bool* ok) {
  QByteArray out(text.size(), Qt::Uninitialized);
  bool all = true;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int b = encodeChar(text[i].unicode());
    if (b < 0) all = false;
    out[i] = static_cast<char>(b < 0 ? '?' : b);
  }
  if (ok) *ok = all;
  return out;
}

bool isValidUtf8(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    char32_t cp;
    if (c >= 0xC2 && c <= 0xDF) { extra = 1; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { extra = 2; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { extra = 3; cp = c & 0x07; }
    else return false;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= n) return false;
      const unsigned char cc = p[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

namespace {

// The UTF-16 byte order whose byte-order mark begins the bytes; Windows-1252 for none.
TextEncoding utf16MarkOf(QByteArrayView bytes) {
  if (bytes.size() < 2) return TextEncoding::Windows1252;
  const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
  if (b0 == 0xFF && b1 == 0xFE) return TextEncoding::Utf16LE;
  if (b0 == 0xFE && b1 == 0xFF) return TextEncoding::Utf16BE;
  return TextEncoding::Windows1252;
}

bool isUtf16(TextEncoding e) { return e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE; }

QStringDecoder decoderFor(TextEncoding e) {
  // A byte-order mark stays in the text, so that it is written back.
  return QStringDecoder(e == TextEncoding::Utf16LE   ? QStringConverter::Utf16LE
                        : e == TextEncoding::Utf16BE ? QStringConverter::Utf16BE
                                                     : QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom);
}

// Whether bytes that begin with a UTF-16 mark are UTF-16 all through: whole code units, so that they
// are written back as they were.
bool isValidUtf16(qint64 size) { return size % 2 == 0; }

}  // namespace

TextEncoding detectEncoding(const QByteArray& bytes) {
  if (const TextEncoding e = utf16MarkOf(bytes); isUtf16(e) && isValidUtf16(bytes.size())) return e;
  bool ascii = true;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  return !ascii && isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(const QByteArray& bytes, TextEncoding* encoding) {
  const TextEncoding e = detectEncoding(bytes);
  if (encoding) *encoding = e;
  if (e == TextEncoding::Windows1252) return decodeWindows1252(bytes);
  QStringDecoder decoder = decoderFor(e);
  return decoder.decode(bytes);
}

QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used) {
  if (isUtf16(encoding)) {
    if (used) *used = encoding;
    QStringEncoder encoder(encoding == TextEncoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    const QString marked = text.startsWith(QChar(QChar::ByteOrderMark)) ? text : QChar(QChar::ByteOrderMark) + text;
    return encoder.encode(marked);
  }
  if (encoding == TextEncoding::Windows1252) {
    bool ok = false;
    QByteArray bytes = encodeWindows1252(text, &ok);
    // Windows-1252 bytes that happen to form UTF-8 ("\xDF\xBB" for "ß»") would be read back as other
    // text: such a text is written as UTF-8.
    if (ok && detectEncoding(bytes) == TextEncoding::Windows1252) {
      if (used) *used = TextEncoding::Windows1252;
      return bytes;
    }
  }
  if (used) *used = TextEncoding::Utf8;
  return text.toUtf8();
}

bool readFilePieces(const QString& path, const std::function<bool(QByteArrayView)>& piece, QString* error,
                    qint64* size) {
  const auto fail = [&](int why, const QString& text = QString()) {
    if (error) *error = text.isEmpty() ? QString::fromLocal8Bit(std::strerror(why)) : text;
    return false;
  };
  // Opened without waiting (a pipe would wait for a writer), then read only when it is a regular file:
  // a pipe, device or socket given as a document never ends.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int why = errno;
    ::close(fd);
    return fail(why);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return S_ISDIR(st.st_mode) ? fail(EISDIR) : fail(0, QStringLiteral("Not a regular file"));
  }
  if (size) *size = qint64(st.st_size);
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int why = errno;
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    if (!piece(QByteArrayView(buffer, n))) break;
  }
  ::close(fd);
  return true;
}

bool readFileBytes(const QString& path, QByteArray& bytes, QString* error) {
  QByteArray out;
  qint64 size = 0;
  if (!readFilePieces(path, [&](QByteArrayView piece) {
        if (out.isEmpty()) out.reserve(qsizetype(size));
        out.append(piece);
        return true;
      }, error, &size))
    return false;
  bytes = std::move(out);
  return true;
}

bool readFileToRewrite(const QString& path, QByteArray& bytes, QString* error) {
  if (readFileBytes(path, bytes, error)) return true;
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT) {
    bytes.clear();
    return true;
  }
  return false;
}

bool readTextFile(const QString& path, QString& text, TextEncoding* encoding, QString* error) {
  QByteArray bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  text = decodeText(bytes, encoding);
  return true;
}

namespace {

// Whether the bytes of a file, given piece by piece, are valid UTF-8 and whether they are all ASCII.
class Utf8Check {
 public:
  void add(QByteArrayView piece) {
    if (!valid_) return;
    QByteArray bytes = carry_ + piece.toByteArray();
    if (ascii_)
      for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
          ascii_ = false;
          break;
        }
    // A character cut at the piece's end waits for the next piece.
    qsizetype cut = bytes.size();
    for (qsizetype k = 1; k <= 3 && k <= bytes.size(); ++k) {
      const auto c = static_cast<unsigned char>(bytes[bytes.size() - k]);
      if ((c & 0xC0) == 0x80) continue;
      const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      if (length > k) cut = bytes.size() - k;
      break;
    }
    carry_ = bytes.mid(cut);
    bytes.truncate(cut);
    valid_ = isValidUtf8(bytes);
  }
  TextEncoding encoding() const { return !ascii_ && valid_ && carry_.isEmpty() ? TextEncoding::Utf8 : TextEncoding::Windows1252; }

 private:
  QByteArray carry_;
  bool valid_ = true;
  bool ascii_ = true;
};

}  // namespace

bool readTextFilePieces(const QString& path, const std::function<void(const QString&)>& piece, TextEncoding* encoding,
                        QString* error) {
  // First the encoding, from the whole file, as readTextFile finds it; then the text, a piece at a time.
  Utf8Check check;
  qint64 checked = 0;
  QByteArray head;  // the file's first two bytes, for a UTF-16 mark
  if (!readFilePieces(path, [&](QByteArrayView bytes) {
        if (head.size() < 2) head += bytes.first(std::min<qsizetype>(2 - head.size(), bytes.size())).toByteArray();
        check.add(bytes);
        checked += bytes.size();
        return true;
      }, error))
    return false;
  const TextEncoding marked = utf16MarkOf(head);
  const TextEncoding found = isUtf16(marked) && isValidUtf16(checked) ? marked : check.encoding();
  if (encoding) *encoding = found;
  constexpr qsizetype kPiece = 1 << 20;
  QByteArray bytes;
  qint64 read = 0;
  QStringDecoder decoder = decoderFor(found);
  const auto give = [&] {
    piece(found == TextEncoding::Windows1252 ? decodeWindows1252(bytes) : QString(decoder.decode(bytes)));
    bytes.clear();
  };
  if (!readFilePieces(path, [&](QByteArrayView b) {
        bytes.append(b);
        read += b.size();
        if (bytes.size() >= kPiece) give();
        return true;
      }, error))
    return false;
  if (!bytes.isEmpty()) give();
  if (read != checked || (found != TextEncoding::Windows1252 && decoder.hasError())) {
    if (error) *error = QStringLiteral("The file changed while it was read");
    return false;
  }
  return true;
}

namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The file a write to path replaces: the file at the end of a chain of symbolic links, else path itself
// (made absolute). Each link is read as the system reads it: a relative one from the folder the link is
// in, with its ".." taken by the system, never by shortening the text (after a linked folder ".." leads
// out of the folder linked to). False, with ELOOP in *error, for a chain that does not end.
bool writeTarget(const QString& path, QByteArray& target, int* error) {
  target = QFile::encodeName(path);
  if (!target.startsWith('/')) target = QFile::encodeName(QDir::currentPath()) + '/' + target;
  for (int links = 0; links <= 40; ++links) {
    struct stat st {};
    if (::lstat(target.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    QByteArray link(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink(target.constData(), link.data(), size_t(link.size()));
    if (n <= 0) return true;
    link.truncate(n);
    target = link.startsWith('/') ? link : target.left(target.lastIndexOf('/') + 1) + link;
  }
  *error = ELOOP;
  return false;
}

// Reads the whole of an open regular file, from its start, onto the end of out.
bool readAllAt(int fd, QByteArray& out, int* error) {
  char buffer[65536];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *error = errno;
      return false;
    }
    if (n == 0) return true;
    out.append(buffer, n);
    at += n;
  }
}

// Writes all of bytes at the start of an open file, going on after interrupted and partial writes.
bool writeAllAt(int fd, const QByteArray& bytes, int* error) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(std::min<qsizetype>(bytes.size() - done, 1 << 30)), off_t(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = errno;
      return false;
    }
    done += n;
  }
  return true;
}

bool syncFile(int fd, int* error) {
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    *error = errno;
    return false;
  }
  return true;
}

// Writes the new bytes over the file itself, so that it stays the same file: its links, owner, group
// and permissions stay as they are. The room for the new bytes is reserved first, so that a full disk
// or a write limit refuses the write before any old byte is overwritten; the old bytes are kept, and a
// write that still fails puts them back. False, with the system's reason in *error, when the file is
// then as it was.
bool writeInPlace(const QByteArray& name, const QByteArray& bytes, int* error) {
  const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    *error = errno;
    return false;
  }
  const auto failed = [&](int why) {
    ::close(fd);
    *error = why;
    return false;
  };
  struct stat before {};
  QByteArray old;
  if (::fstat(fd, &before) != 0) return failed(errno);
  if (!readAllAt(fd, old, error)) return failed(*error);
  // Sets the file's size, where it is not that already (a truncation marks the file changed).
  const auto resize = [fd](qsizetype size) {
    struct stat st {};
    return (::fstat(fd, &st) == 0 && st.st_size == off_t(size)) || ::ftruncate(fd, off_t(size)) == 0;
  };
  // A write that failed leaves the file as it was, its modification time too (some file systems mark
  // the file changed by a refused reservation).
  const auto putBack = [&](int why) {
    resize(old.size());
    const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    ::futimens(fd, times);
    return failed(why);
  };
  if (!bytes.isEmpty()) {
    const int why = ::posix_fallocate(fd, 0, off_t(bytes.size()));
    if (why != 0) return putBack(why);
  }
  int why = 0;
  bool written = writeAllAt(fd, bytes, &why);
  if (written && !resize(bytes.size())) {
    why = errno;
    written = false;
  }
  if (!written || !syncFile(fd, &why)) {
    int ignored = 0;
    writeAllAt(fd, old, &ignored);
    resize(old.size());
    syncFile(fd, &ignored);
    return putBack(why);
  }
  // The new bytes are on disk: the write is made.
  ::close(fd);
  return true;
}

}  // namespace

bool mayOverwrite(const QString& path, QString* error) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  // The system's own rule: root may write any file on a writable disk.
  if (::stat(name.constData(), &st) != 0 || ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0) return true;
  if (error) *error = systemError(errno);
  return false;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  const auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  QByteArray targetName;
  if (int why = 0; !writeTarget(path, targetName, &why)) return fail(systemError(why));
  const QString target = QFile::decodeName(targetName);
  const qsizetype slash = targetName.lastIndexOf('/');
  const QByteArray folder = slash > 0 ? targetName.left(slash) : QByteArray("/");
  const QByteArray fileName = targetName.mid(slash + 1);

  struct stat old {};
  const bool exists = ::stat(targetName.constData(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode))
    return fail(S_ISDIR(old.st_mode) ? systemError(EISDIR) : QStringLiteral("Not a regular file"));
  // A file this user may not write is not replaced, though its folder would let it be.
  if (exists && !mayOverwrite(target, error)) return false;
  const auto inPlace = [&] {
    int why = 0;
    return writeInPlace(targetName, bytes, &why) || fail(systemError(why));
  };
  // A file with other names (hard links) would lose them to a new file: it is written in place.
  if (exists && old.st_nlink > 1) return inPlace();

  // The new text goes to a hidden file beside the old one, which it replaces once it is whole on disk.
  QByteArray temp = folder + "/." + fileName.left(200) + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    // A folder the user may not write to, holding a file the user may write: the file is written in place.
    if (exists && (errno == EACCES || errno == EPERM)) return inPlace();
    return fail(systemError(errno));
  }
  const auto discard = [&](int why) {
    ::close(fd);
    ::unlink(temp.constData());
    return fail(systemError(why));
  };
  // The new file keeps the old one's owner, group and permissions; a new file gets the usual ones for
  // the user's umask.
  if (exists) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) return discard(errno);
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Another user's file (or one whose group this user is not in): a new file could not be theirs,
      // so the file is written in place.
      ::close(fd);
      ::unlink(temp.constData());
      return inPlace();
    }
    ::fchmod(fd, old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  int why = 0;
  if (!writeAllAt(fd, bytes, &why) || !syncFile(fd, &why)) return discard(why);
  if (::close(fd) != 0 && errno != EINTR) {
    why = errno;
    ::unlink(temp.constData());
    return fail(systemError(why));
  }
  if (::rename(temp.constData(), targetName.constData()) != 0) {
    why = errno;
    ::unlink(temp.constData());
    return fail(systemError(why));
  }
  // The new file has replaced the old one: the save is made. The folder is synced so that the rename is
  // on disk too; a folder that cannot be opened or synced (one the user may write to but not read)
  // changes nothing of that, so the save still counts as made.
  const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    while (::fsync(dir) != 0 && errno == EINTR) {
    }
    ::close(dir);
  }
  return true;
}

bool writeFileIfChanged(const QString& path, const QByteArray& bytes, QString* error) {
  QByteArray present;
  if (QFileInfo(path).isFile() && readFileBytes(path, present) && present == bytes) return true;
  return writeFileAtomically(path, bytes, error);
}

bool writeCopyOfFile(const QString& original, const QString& copy, QString* error) {
  QByteArray bytes;
  if (!readFileBytes(original, bytes, error)) return false;
  struct stat from {};
  if (::stat(QFile::encodeName(original).constData(), &from) != 0) {
    if (error) *error = systemError(errno);
    return false;
  }
  // The copy is given the original's owner, group and permissions first (the writer keeps those of the
  // file it replaces); a copy that cannot have the original's group gives its own group no access.
  const QByteArray name = QFile::encodeName(copy);
  int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const bool made = fd >= 0;
  // A copy there before that this user may not write (a read-only one) is left as it is: it is not
  // written over either.
  if (!made && mayOverwrite(copy)) fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    if (st.st_uid != from.st_uid || st.st_gid != from.st_gid) {
      (void)::fchown(fd, from.st_uid, from.st_gid);
      ::fstat(fd, &st);
    }
    ::fchmod(fd, (from.st_mode & 0777) & (st.st_gid == from.st_gid ? 0777 : 0707));
  }
  if (fd >= 0) ::close(fd);
  if (writeFileAtomically(copy, bytes, error)) return true;
  if (made) ::unlink(name.constData());
  return false;
}

bool writeTextFile(const QString& path, const QString& text, TextEncoding encoding, QString* error, TextEncoding* used) {
  return writeFileAtomically(path, encodeText(text, encoding, used), error);
}

FileStamp fileStampOf(const QString& path) {
  struct stat info {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return {QFileInfo(path).absoluteFilePath(), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
          qint64(info.st_size)};
}

bool changedSince(const QString& path, const FileStamp& stamp) {
  if (!stamp.isKnown()) return false;
  const FileStamp now = fileStampOf(path);
  return now.isKnown() && now.path == stamp.path && now != stamp;
}

QString changedByAnotherProgramQuestion(const QString& path) {
  return QStringLiteral("The file [") + path +
         QStringLiteral("] has been changed by another program.\r\nDo you want to save over those changes?");
}

}  // namespace platform
