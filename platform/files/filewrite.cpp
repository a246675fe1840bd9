#include "platform/files/filewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/fileread.h"

namespace platform {
namespace {

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A descriptor, closed when its holder ends.
class Handle {
 public:
  Handle() = default;
  explicit Handle(int fd) : fd_(fd) {}
  Handle(Handle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { close(); }

  int fd() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // A second descriptor of the same open file (or folder); closed when the first one is not.
  Handle duplicate() const { return Handle(fd_ >= 0 ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1); }
  // The descriptor, which its caller closes from now on.
  int release() { return std::exchange(fd_, -1); }

 private:
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int fd_ = -1;
};

// A handle of the root folder, as a place to walk from.
Handle rootFolder() { return Handle(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)); }

// Whether a symbolic link (whose status is st) in the folder whose status is `folder` is followed for this
// user: not a link in a sticky folder that every user may write to (such as /tmp) when the link belongs
// neither to this user nor to the folder's owner, for anyone may plant a link there that leads to this
// user's files. This is the rule of the system's guard for shared folders (fs.protected_symlinks); it
// holds here whatever the system's setting, and for root too, since the writer reads the links itself.
bool mayFollow(const struct stat& folder, const struct stat& st) {
  if (st.st_uid == ::geteuid()) return true;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (folder.st_mode & kShared) != kShared || folder.st_uid == st.st_uid;
}

QString notFollowed(const QByteArray& link) {
  return QStringLiteral(
             "\"%1\" is a symbolic link that another user made in a folder all users may write to: it is not "
             "followed")
      .arg(QFile::decodeName(link));
}

// The links a path may pass, as the system counts them: past them the way does not end (links that lead
// round in a circle).
constexpr int kMostLinks = 40;

QString loops(const QByteArray& link) {
  return QStringLiteral("\"%1\" leads round in a circle of symbolic links, or past %2 of them: %3")
      .arg(QFile::decodeName(link))
      .arg(kMostLinks)
      .arg(systemError(ELOOP));
}

// A name in a folder that is held open: whatever becomes of the path that led to it (a folder on the way
// renamed, another thing put at its name), what is made, replaced and synced through the handle is in the
// folder that was found, and nowhere else.
struct Place {
  Handle folder;    // the folder itself (O_PATH)
  QByteArray path;  // the folder's path as it was found, without links; empty for the root
  QByteArray name;  // in the folder
  bool exists = false;
  struct stat found {};  // what had the name when the folder was found (not followed, when a link)
  int links = 0;         // the symbolic links passed on the way

  // The file's path as it was found, without links.
  QString filePath() const { return QFile::decodeName(path + '/' + name); }

  // The folder opened for reading (its names listed, synced), or -1; the caller closes it.
  int openToRead() const { return ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }
};

// The walk goes on from the folder `at` (whose path, without links, is `reached`), through the parts
// still to go, having passed `links` links.
bool walk(Handle at, QByteArray reached, std::deque<QByteArray> parts, int links, bool followLast, Place& place,
          QString* error) {
  const auto fail = [error](const QString& reason) {
    *error = reason;
    return false;
  };
  while (!parts.empty()) {
    const QByteArray part = parts.front();
    parts.pop_front();
    if (part == "..") {
      Handle up(::openat(at.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
      if (!up.isOpen()) return fail(systemError(errno));
      at = std::move(up);
      reached.truncate(std::max<qsizetype>(reached.lastIndexOf('/'), 0));
      continue;
    }
    const QByteArray here = reached + '/' + part;
    Handle next(::openat(at.fd(), part.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!next.isOpen() || ::fstat(next.fd(), &st) != 0) {
      const int why = errno;
      if (why != ENOENT || !parts.empty()) return fail(systemError(why));
      // Nothing has the last name: the write makes the file.
      place = {std::move(at), reached, part, false, {}, links};
      return true;
    }
    if (S_ISLNK(st.st_mode) && (followLast || !parts.empty())) {
      if (++links > kMostLinks) return fail(loops(here));
      struct stat folder {};
      if (::fstat(at.fd(), &folder) != 0) return fail(systemError(errno));
      if (!mayFollow(folder, st)) return fail(notFollowed(here));
      QByteArray link(PATH_MAX, Qt::Uninitialized);
      const ssize_t n = ::readlinkat(next.fd(), "", link.data(), size_t(link.size()));
      if (n <= 0) return fail(systemError(n < 0 ? errno : ENOENT));
      link.truncate(n);
      if (link.startsWith('/')) {
        at = rootFolder();
        if (!at.isOpen()) return fail(systemError(errno));
        reached.clear();
      }
      const QList<QByteArray> inner = link.split('/');
      for (auto it = inner.rbegin(); it != inner.rend(); ++it)
        if (!it->isEmpty() && *it != ".") parts.push_front(*it);
      continue;
    }
    if (parts.empty()) {
      place = {std::move(at), reached, part, true, st, links};
      return true;
    }
    if (!S_ISDIR(st.st_mode)) return fail(systemError(ENOTDIR));
    at = std::move(next);
    reached = here;
  }
  // The path ends at a folder (the root, or a path ending in ".."): no file takes its place.
  return fail(systemError(EISDIR));
}

// Finds the place a write to path reaches, as the system finds it, but a folder at a time: each part of
// the path is opened in the folder before it (never followed, O_PATH | O_NOFOLLOW) from the root (or the
// current folder), and each symbolic link on the way, a folder's or the file's, is replaced by what it
// holds: a relative one read from the folder the link is in, its own links in turn, ".." taken as the
// system takes it (the folder above the one reached: after a linked folder ".." leads out of the folder
// linked to). With `followLast` false a link that is the last part is the name itself (a new file that
// takes the name replaces it). A link is read from the link that was looked at, and each folder is held
// from the moment it is found, so that what is written is in the folder that was checked, though another
// user swap a folder on the way for a link meanwhile. False, with the reason in *error, where the path
// leads to no name in a folder: links that do not end (naming the link where the way gives up), a link
// on the way that is not followed for this user (mayFollow; nothing is written through it, nor in its
// place), a folder on the way that is not there or may not be passed, and a path that ends at a folder.
bool reach(const QString& path, bool followLast, Place& place, QString* error) {
  QByteArray whole = QFile::encodeName(path);
  if (!whole.startsWith('/')) whole = QFile::encodeName(QDir::currentPath()) + '/' + whole;
  std::deque<QByteArray> parts;
  for (const QByteArray& part : whole.split('/'))
    if (!part.isEmpty() && part != ".") parts.push_back(part);
  Handle root = rootFolder();
  if (!root.isOpen()) {
    *error = systemError(errno);
    return false;
  }
  return walk(std::move(root), {}, std::move(parts), 0, followLast, place, error);
}

// Follows the link that has the place's name (found by a walk that did not follow it) from the folder
// held: `file` is the place at its end, reached through that folder alone.
bool followFrom(const Place& place, Place& file, QString* error) {
  Handle from = place.folder.duplicate();
  if (!from.isOpen()) {
    *error = systemError(errno);
    return false;
  }
  return walk(std::move(from), place.path, {place.name}, place.links, true, file, error);
}

// What a save says when the name it checked has another file, a link or nothing at it by the time the
// file is opened: another user or program changed the path in between.
QString changedDuringSave(const Place& place) {
  return QStringLiteral("\"%1\" changed during the save: another file or a link took its name after it was checked")
      .arg(place.filePath());
}

// Opens the file a walk found at the place, the very file that was found: never a link (O_NOFOLLOW), nor
// another file that took the name since. Refused, with changedDuringSave in *error, when the name now
// leads elsewhere or nowhere; the system's reason for any other failure.
Handle openFound(const Place& place, int flags, QString* error) {
  Handle file(::openat(place.folder.fd(), place.name.constData(), flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (!file.isOpen()) {
    const int why = errno;
    // A link (ELOOP), nothing, or a folder has the name now.
    *error =
        why == ELOOP || why == ENOENT || why == EISDIR || why == ENXIO ? changedDuringSave(place) : systemError(why);
    return {};
  }
  if (::fstat(file.fd(), &st) != 0) {
    *error = systemError(errno);
    return {};
  }
  if (st.st_dev != place.found.st_dev || st.st_ino != place.found.st_ino) {
    *error = changedDuringSave(place);
    return {};
  }
  return file;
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
    const ssize_t n =
        ::pwrite(fd, bytes.constData() + done, size_t(std::min<qsizetype>(bytes.size() - done, 1 << 30)), off_t(done));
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

// Puts a change of the folder's names on disk. A folder that cannot be opened or synced (one the user may
// write to but not read) is passed over: what was written is written all the same.
void syncFolder(const Place& place) {
  const int dir = place.openToRead();
  if (dir < 0) return;
  while (::fsync(dir) != 0 && errno == EINTR) {}
  ::close(dir);
}

// The new files a write makes beside a file, before they take their names, are hidden and named after
// the file: ".index.htm.saving-" and six letters or digits. A writer holds a lock (flock) on its file
// from making it until it has taken its name or been removed, so that one of these files without a lock
// is a leftover of a write that was killed.
QByteArray newFilePrefix(const QByteArray& name) { return '.' + name.left(200) + ".saving-"; }
constexpr int kRandomLetters = 6;

// Removes the leftovers of earlier writes of this name in the folder: this user's files of the name's
// pattern that no writer holds. A file of another user, one that cannot be opened, or one a running
// writer holds (its lock) stays.
void removeLeftovers(const Place& place) {
  const QByteArray prefix = newFilePrefix(place.name);
  const int listed = place.openToRead();
  if (listed < 0) return;
  DIR* dir = ::fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return;
  }
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    if (name.size() != prefix.size() + kRandomLetters || !name.startsWith(prefix)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // Removed under the lock, and only while the name is still that file's.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino)
      ::unlinkat(dirFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

// Letters and digits for a name no other file has yet.
QByteArray randomLetters(int count) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray letters(count, Qt::Uninitialized);
  for (char& letter : letters) letter = kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)];
  return letters;
}

// Makes a new, empty file in the place's folder for bytes that are to take the name `place.name`
// (readable and writable by this user alone), holding its lock; its name in *made. Its descriptor, or -1
// with the system's reason in *error.
int makeNewFile(const Place& place, QByteArray& made, int* error) {
  for (int tries = 0; tries < 100; ++tries) {
    made = newFilePrefix(place.name) + randomLetters(kRandomLetters);
    const int fd =
        ::openat(place.folder.fd(), made.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      *error = errno;
      return -1;
    }
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {}
    // Another write that found the file before it was locked took it for a leftover and removed it: the
    // file has no name any more, and another one is made.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  *error = EEXIST;
  return -1;
}

// Gives a copy of a file the original's permissions, and its owner and group where this user may give
// them: a copy of a private file is as private, one of another user's file stays that user's. A copy
// that cannot have the original's group gives its own group no access.
void takeAccessOf(int fd, const struct stat& original) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  if (st.st_uid != original.st_uid || st.st_gid != original.st_gid) {
    (void)::fchown(fd, original.st_uid, original.st_gid);
    ::fstat(fd, &st);
  }
  ::fchmod(fd, (original.st_mode & 0777) & (st.st_gid == original.st_gid ? 0777 : 0707));
}

enum class Made {
  Whole,     // the new file has the name
  NotMade,   // no new file could be made in the folder (*error says why)
  Failed,    // it was made but could not be written or take the name (*error says why); it is gone
  NoAccess,  // `access` refused the new file; it is gone
};

// Writes bytes into a new file that is made beside the name, in the place's folder, and, once it is whole
// on disk, takes the name (a rename in that folder): what had the name (a file, a link) is replaced, never
// written through. `access` gives the new file its owner, group and permissions before any byte goes in,
// or says it cannot (false). `moveOnto` puts the finished file, by its name in the folder, where it goes
// (a rename onto the place's name, unless given).
Made writeNewFile(const Place& place, const QByteArray& bytes, const std::function<bool(int fd)>& access, int* error,
                  const std::function<bool(const QByteArray& made, int* error)>& moveOnto = {}) {
  removeLeftovers(place);
  const int folder = place.folder.fd();
  QByteArray made;
  const int fd = makeNewFile(place, made, error);
  if (fd < 0) return Made::NotMade;
  const auto discard = [&](Made result) {
    ::unlinkat(folder, made.constData(), 0);
    ::close(fd);
    return result;
  };
  if (!access(fd)) return discard(Made::NoAccess);
  if (!writeAllAt(fd, bytes, error) || !syncFile(fd, error)) return discard(Made::Failed);
  // The lock goes with the last descriptor: one is kept until the file has its name.
  const int held = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (::close(fd) != 0 && errno != EINTR) {
    *error = errno;
    ::unlinkat(folder, made.constData(), 0);
    if (held >= 0) ::close(held);
    return Made::Failed;
  }
  bool moved = false;
  if (moveOnto) {
    moved = moveOnto(made, error);
  } else {
    moved = ::renameat(folder, made.constData(), folder, place.name.constData()) == 0;
    if (!moved) *error = errno;
  }
  if (!moved) ::unlinkat(folder, made.constData(), 0);
  if (held >= 0) ::close(held);
  if (!moved) return Made::Failed;
  // The new file has its name: the write is made. The folder is synced so that the rename is on disk too.
  syncFolder(place);
  return Made::Whole;
}

// The name of the copy of a file that is kept while the file is written in place: beside it, where its
// user sees it, saying what it is and keeping the file's type: "index (copy before saving).htm", then
// "index (copy before saving 2).htm" and so on when that is taken. These are the names' parts before the
// number and after it.
std::pair<QByteArray, QByteArray> safetyCopyParts(const QByteArray& name) {
  const qsizetype dot = name.lastIndexOf('.');
  const QByteArray base = dot > 0 ? name.left(dot) : name;
  const QByteArray type = dot > 0 ? name.mid(dot).left(60) : QByteArray();
  return {base.left(150) + " (copy before saving", ')' + type};
}

// The copy name with this number (1 for the first, which has none).
QByteArray safetyCopyName(const QByteArray& name, int number) {
  const auto [head, tail] = safetyCopyParts(name);
  return head + (number > 1 ? ' ' + QByteArray::number(number) : QByteArray()) + tail;
}

// The number of the copy name `entry` of the file `name` (safetyCopyName), or 0 when it is no such name.
int safetyCopyNumber(const QByteArray& name, const QByteArray& entry) {
  const auto [head, tail] = safetyCopyParts(name);
  if (entry.size() < head.size() + tail.size() || !entry.startsWith(head) || !entry.endsWith(tail)) return 0;
  const QByteArray middle = entry.mid(head.size(), entry.size() - head.size() - tail.size());
  if (middle.isEmpty()) return 1;
  // " 2", " 3" and so on.
  const QByteArray digits = middle.mid(1);
  if (middle[0] != ' ' || digits.isEmpty() || digits.size() > 4 || digits[0] == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const int number = digits.toInt();
  return number >= 2 ? number : 0;
}

// Puts the finished file `made` at the first free copy name of the file, in the place's folder (its name
// there in *copy): never over a file that is there (it may be the copy of an earlier write that did not
// end).
bool moveToFreeCopyName(const Place& place, const QByteArray& made, QByteArray& copy, int* error) {
  const int folder = place.folder.fd();
  for (int number = 1; number <= 1000; ++number) {
    copy = safetyCopyName(place.name, number);
    if (::renameat2(folder, made.constData(), folder, copy.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system that cannot rename without replacing: a second name, then the first one goes.
    if (::linkat(folder, made.constData(), folder, copy.constData(), 0) == 0) {
      ::unlinkat(folder, made.constData(), 0);
      return true;
    }
    if (errno == EEXIST) continue;
    break;
  }
  copy.clear();
  *error = errno;
  return false;
}

// Writes the new bytes over the file itself, so that it stays the same file: its links, owner, group and
// permissions stay as they are. Before any old byte is overwritten, a whole copy of the old bytes is
// written beside the file and synced (removed again once the new bytes are on disk), so that a write that
// is stopped half way (the program killed, the machine down) leaves the old text whole in the copy; where
// no copy can be made (no room, a folder the user may not write to) nothing is written and *error says
// so. The room for the new bytes is reserved first, so that a full disk or a write limit refuses the
// write before any old byte is overwritten; a write that still fails puts the old bytes back. The file
// opened is the one the walk found and checked, or nothing is written (openFound). False, with the reason
// in *error, when the file is then as it was.
bool writeInPlace(const Place& place, const QByteArray& bytes, QString* error) {
  // Opened without waiting, as a pipe that took the name since would wait for a reader; then refused.
  const int fd = openFound(place, O_RDWR | O_NONBLOCK, error).release();
  if (fd < 0) return false;
  QByteArray copy;  // its name in the folder, once it is made
  const auto failed = [&](int reason) {
    ::close(fd);
    if (!copy.isEmpty()) ::unlinkat(place.folder.fd(), copy.constData(), 0);
    *error = systemError(reason);
    return false;
  };
  struct stat before {};
  QByteArray old;
  int why = 0;
  if (::fstat(fd, &before) != 0) return failed(errno);
  if (!readAllAt(fd, old, &why)) return failed(why);
  const Made kept = writeNewFile(
      place, old,
      [&](int copyFd) {
        takeAccessOf(copyFd, before);
        return true;
      },
      &why, [&](const QByteArray& made, int* error) { return moveToFreeCopyName(place, made, copy, error); });
  if (kept != Made::Whole) {
    copy.clear();
    ::close(fd);
    *error = QStringLiteral("No safety copy of the old file can be made in its folder: %1").arg(systemError(why));
    return false;
  }
  // Sets the file's size, where it is not that already (a truncation marks the file changed).
  const auto resize = [fd](qsizetype size) {
    struct stat st {};
    return (::fstat(fd, &st) == 0 && st.st_size == off_t(size)) || ::ftruncate(fd, off_t(size)) == 0;
  };
  // A write that failed leaves the file as it was, its modification time too (some file systems mark
  // the file changed by a refused reservation).
  const auto putBack = [&](int reason) {
    resize(old.size());
    const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    ::futimens(fd, times);
    return failed(reason);
  };
  if (!bytes.isEmpty()) {
    if (const int refused = ::posix_fallocate(fd, 0, off_t(bytes.size())); refused != 0) return putBack(refused);
  }
  bool written = writeAllAt(fd, bytes, &why);
  if (written && !resize(bytes.size())) {
    why = errno;
    written = false;
  }
  if (!written || !syncFile(fd, &why)) {
    int again = 0;
    // The old bytes back; should even that fail, the copy stays, as the only whole text.
    if (!writeAllAt(fd, old, &again) || !resize(old.size()) || !syncFile(fd, &again)) copy.clear();
    return putBack(why);
  }
  // The new bytes are on disk: the write is made, and the copy is no longer needed.
  ::close(fd);
  ::unlinkat(place.folder.fd(), copy.constData(), 0);
  return true;
}

// Whether a write may replace what a walk found at the place: false, with the reason in *error, where the
// write is refused before any byte is written: something there that is not a regular file, a file this
// user may not write (whatever its folder allows).
bool mayWriteAt(const Place& place, QString* error) {
  if (!place.exists) return true;
  if (!S_ISREG(place.found.st_mode)) {
    *error = S_ISDIR(place.found.st_mode) ? systemError(EISDIR) : QStringLiteral("Not a regular file");
    return false;
  }
  if (::faccessat(place.folder.fd(), place.name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
    *error = systemError(errno);
    return false;
  }
  return true;
}

// Writes the bytes at the place a walk found and mayWriteAt allowed, as writeFileAtomically tells.
bool writeAt(const Place& place, const QByteArray& bytes, QString* error) {
  const auto fail = [error](const QString& reason) {
    *error = reason;
    return false;
  };
  const struct stat& old = place.found;
  const bool exists = place.exists;
  const auto inPlace = [&] { return writeInPlace(place, bytes, error); };
  // A file with other names (hard links) would lose them to a new file: it is written in place.
  if (exists && old.st_nlink > 1) return inPlace();

  // The new file keeps the old one's owner, group and permissions; a new file gets the usual ones for
  // the user's umask.
  const auto access = [&](int fd) {
    if (!exists) {
      const mode_t mask = ::umask(0);
      ::umask(mask);
      ::fchmod(fd, 0666 & ~mask);
      return true;
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0) return false;
    // Another user's file (or one whose group this user is not in): a new file could not be theirs.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
      return false;
    ::fchmod(fd, old.st_mode & 07777);
    return true;
  };
  int system = 0;
  switch (writeNewFile(place, bytes, access, &system)) {
    case Made::Whole: return true;
    case Made::NoAccess: return inPlace();
    case Made::NotMade:
      // A folder the user may not write to, holding a file the user may write: it would be written in place.
      if (exists && (system == EACCES || system == EPERM)) return inPlace();
      return fail(systemError(system));
    case Made::Failed: return fail(systemError(system));
  }
  return false;
}

// Reads the whole regular file a walk found at the place (openFound), with its status.
bool readFoundAt(const Place& place, QByteArray& bytes, struct stat& st, QString* error) {
  const auto fail = [error](const QString& reason) {
    *error = reason;
    return false;
  };
  if (!place.exists) return fail(systemError(ENOENT));
  // Only a regular file is opened: a device or pipe found there is never opened at all.
  st = place.found;
  if (!S_ISREG(st.st_mode))
    return fail(S_ISDIR(st.st_mode) ? systemError(EISDIR) : QStringLiteral("Not a regular file"));
  // Opened without waiting, as a pipe that took the name since would wait for a writer; then refused.
  const Handle file = openFound(place, O_RDONLY | O_NONBLOCK, error);
  if (!file.isOpen()) return false;
  int why = 0;
  return readAllAt(file.fd(), bytes, &why) || fail(systemError(why));
}

// Reads the whole regular file at the end of path's links, found as a write finds it, with its status.
bool readFound(const QString& path, QByteArray& bytes, struct stat& st, QString* error) {
  Place place;
  return reach(path, true, place, error) && readFoundAt(place, bytes, st, error);
}

// Writes bytes as a copy of a file whose status is `from` (a backup) to the place, as a new file that
// takes the name once it is whole: whatever had the name (an older copy, a symbolic or hard link) is
// replaced, never followed or written through; but a folder or a device is no copy, and a copy there
// before that this user may not write (a read-only one) is left as it is.
bool writeCopyAt(const Place& place, const QByteArray& bytes, const struct stat& from, QString* error) {
  const auto fail = [error](const QString& reason) {
    *error = reason;
    return false;
  };
  if (place.exists) {
    const mode_t type = place.found.st_mode;
    if (S_ISDIR(type)) return fail(systemError(EISDIR));
    if (S_ISREG(type) &&
        ::faccessat(place.folder.fd(), place.name.constData(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
      return fail(systemError(errno));
    if (!S_ISREG(type) && !S_ISLNK(type)) return fail(QStringLiteral("Not a regular file"));
  }
  int system = 0;
  const Made made = writeNewFile(
      place, bytes,
      [&](int fd) {
        takeAccessOf(fd, from);
        return true;
      },
      &system);
  return made == Made::Whole || fail(systemError(system));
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

// What a save holds from its walk on: the folder that has the path's last name, and the place at the end
// of the links from there (the same folder, where the name is no link).
struct SaveTarget::Held {
  Place named;  // the path's last name in its folder, not followed
  Place file;   // the file a write writes, at the end of the name's links
  QByteArray old;
  struct stat oldStatus {};
  bool oldRead = false;
  bool written = false;
};

SaveTarget::SaveTarget(const QString& path) : path_(path), held_(std::make_unique<Held>()) {
  Place& named = held_->named;
  Place& file = held_->file;
  if (!reach(path, false, named, &refusal_)) return;
  if (named.exists && S_ISLNK(named.found.st_mode)) {
    if (!followFrom(named, file, &refusal_)) return;
  } else {
    file = {named.folder.duplicate(), named.path, named.name, named.exists, named.found, named.links};
    if (!file.folder.isOpen()) {
      refusal_ = systemError(errno);
      return;
    }
  }
  if (mayWriteAt(file, &refusal_)) allowed_ = true;
}

SaveTarget::~SaveTarget() = default;

bool SaveTarget::exists() const { return allowed_ && held_->file.exists; }

bool SaveTarget::readOld(QString* error) {
  QString why;
  if (!allowed_) why = refusal_;
  if (allowed_ && !held_->written && readFoundAt(held_->file, held_->old, held_->oldStatus, &why)) {
    held_->oldRead = true;
    return true;
  }
  held_->old.clear();
  // The name no longer leads to the file that was checked: nothing is written through it either.
  if (allowed_ && why == changedDuringSave(held_->file)) {
    allowed_ = false;
    refusal_ = why;
  }
  if (error) *error = why.isEmpty() ? systemError(EALREADY) : why;
  return false;
}

bool SaveTarget::write(const QByteArray& bytes, QString* error) {
  QString why = refusal_;
  if (allowed_ && held_->written) why = systemError(EALREADY);
  if (allowed_ && !held_->written && writeAt(held_->file, bytes, &why)) {
    held_->written = true;
    return true;
  }
  if (error) *error = why;
  return false;
}

bool SaveTarget::writeOldBeside(const QString& name, QString* error) {
  const auto fail = [error](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  if (!held_->oldRead) return fail(allowed_ ? systemError(ENODATA) : refusal_);
  const QByteArray encoded = QFile::encodeName(name);
  if (encoded.isEmpty() || encoded.contains('/') || encoded == "." || encoded == "..") return fail(systemError(EINVAL));
  const Place& named = held_->named;
  const Place& file = held_->file;
  // The name the file itself has (the path's own name, or the one its link leads to in the same
  // folder) keeps what was written: the file is its own copy.
  struct stat folder {
  }, fileFolder{};
  if (encoded == file.name && ::fstat(named.folder.fd(), &folder) == 0 && ::fstat(file.folder.fd(), &fileFolder) == 0 &&
      folder.st_dev == fileFolder.st_dev && folder.st_ino == fileFolder.st_ino)
    return true;
  if (encoded == named.name) return true;
  Place copy{named.folder.duplicate(), named.path, encoded};
  if (!copy.folder.isOpen()) return fail(systemError(errno));
  if (::fstatat(copy.folder.fd(), encoded.constData(), &copy.found, AT_SYMLINK_NOFOLLOW) == 0) {
    copy.exists = true;
  } else if (errno != ENOENT) {
    return fail(systemError(errno));
  }
  QString why;
  return writeCopyAt(copy, held_->old, held_->oldStatus, &why) || fail(why);
}

bool mayWriteFile(const QString& path, QString* error) {
  const SaveTarget target(path);
  if (!target.isAllowed() && error) *error = target.refusal();
  return target.isAllowed();
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  // Everything is written through the folder that was checked, held open since.
  SaveTarget target(path);
  return target.write(bytes, error);
}

bool writeFileIfChanged(const QString& path, const QByteArray& bytes, QString* error) {
  QByteArray present;
  if (QFileInfo(path).isFile() && readFileBytes(path, present) && present == bytes) return true;
  return writeFileAtomically(path, bytes, error);
}

QStringList copiesBeforeSaving(const QString& path) {
  // Beside the file that a write of path writes (at the end of its links); where a write would not go
  // (a link that is not followed), beside the file the system finds.
  Place place;
  QString ignored;
  int listed = -1;
  QByteArray folder;  // named from the folder's own path (without links and ".."), as the user finds it
  QByteArray name;
  if (reach(path, true, place, &ignored)) {
    listed = place.openToRead();
    folder = place.path;
    name = place.name;
  } else {
    const QFileInfo file(path);
    char real[PATH_MAX];
    const QByteArray given = QFile::encodeName(file.absolutePath());
    listed = ::open(given.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    folder = ::realpath(given.constData(), real) ? QByteArray(real) : given;
    if (folder == "/") folder.clear();
    name = QFile::encodeName(file.fileName());
  }
  if (listed < 0) return {};
  DIR* dir = ::fdopendir(listed);
  if (!dir) {
    ::close(listed);
    return {};
  }
  QList<std::pair<int, QByteArray>> found;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray entryName(entry->d_name);
    const int number = safetyCopyNumber(name, entryName);
    struct stat st {};
    if (number > 0 && ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      found.append({number, entryName});
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end());
  QStringList copies;
  for (const auto& [number, copy] : found) copies << QFile::decodeName(folder + '/' + copy);
  return copies;
}

bool writeCopyOfFile(const QString& original, const QString& copy, QString* error) {
  QString why;
  const auto fail = [&](const QString& reason) {
    if (error) *error = reason;
    return false;
  };
  // The original is read, and the copy written, each through the folder its links lead to, held open
  // from the moment it is found; the links on the way are held to the writer's rule. One at the copy's
  // own name is not followed.
  QByteArray bytes;
  struct stat from {};
  if (!readFound(original, bytes, from, &why)) return fail(why);
  Place place;
  if (!reach(copy, false, place, &why) || !writeCopyAt(place, bytes, from, &why)) return fail(why);
  return true;
}

}  // namespace platform
