#include "platform/files/fileread.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileReader::~FileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileReader::fail(int why, QString* error, int* failed, const QString& text) {
  if (failed) *failed = why;
  if (error) *error = text.isEmpty() ? QString::fromLocal8Bit(std::strerror(why)) : text;
  return false;
}

bool FileReader::open(const QString& path, QString* error, int* failed) {
  // Opened without waiting (a pipe would wait for a writer), then read only when it is a regular file:
  // a pipe, device or socket given as a document never ends.
  fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return fail(errno, error, failed);
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return fail(errno, error, failed);
  if (!S_ISREG(st.st_mode))
    return S_ISDIR(st.st_mode) ? fail(EISDIR, error, failed)
                               : fail(0, error, failed, QStringLiteral("Not a regular file"));
  size_ = qint64(st.st_size);
  return true;
}

qint64 FileReader::read(char* to, qint64 n, QString* error, int* failed) {
  qint64 filled = 0;
  while (filled < n) {
    const ssize_t got = ::read(fd_, to + filled, size_t(n - filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(errno, error, failed) ? 0 : -1;
    if (got == 0) break;
    filled += got;
  }
  return filled;
}

bool FileReader::rewind(QString* error) {
  if (::lseek(fd_, 0, SEEK_SET) == 0) return true;
  return fail(errno, error, nullptr);
}

namespace {

// readFilePieces, with the system's number for what failed in *failed (0 for a file that is no regular one).
bool readPieces(const QString& path, const std::function<bool(QByteArrayView)>& piece, QString* error, qint64* size,
                int* failed) {
  FileReader file;
  if (!file.open(path, error, failed)) return false;
  if (size) *size = file.size();
  char buffer[65536];
  for (;;) {
    const qint64 n = file.read(buffer, sizeof buffer, error, failed);
    if (n < 0) return false;
    if (n == 0) break;
    if (!piece(QByteArrayView(buffer, n))) break;
  }
  return true;
}

bool readBytes(const QString& path, QByteArray& bytes, QString* error, int* failed) {
  QByteArray out;
  qint64 size = 0;
  if (!readPieces(
          path,
          [&](QByteArrayView piece) {
            if (out.isEmpty()) out.reserve(qsizetype(size));
            out.append(piece);
            return true;
          },
          error, &size, failed))
    return false;
  bytes = std::move(out);
  return true;
}

}  // namespace

bool readFilePieces(const QString& path, const std::function<bool(QByteArrayView)>& piece, QString* error,
                    qint64* size) {
  int failed = 0;
  return readPieces(path, piece, error, size, &failed);
}

bool readFileBytes(const QString& path, QByteArray& bytes, QString* error) {
  int failed = 0;
  return readBytes(path, bytes, error, &failed);
}

bool readFileChunks(const QString& path, ByteChunks& chunks, QString* error) {
  constexpr qint64 kChunk = 1 << 20;
  // What is read past the size the file had when it was opened (it grew meanwhile) comes in pieces of
  // this size.
  constexpr qint64 kGrown = 64 * 1024;
  FileReader file;
  int failed = 0;
  if (!file.open(path, error, &failed)) return false;
  const qint64 size = file.size();
  // Each chunk is read straight into its own bytes, as large as what is still to come of the file: the
  // bytes are copied once, from the system to the chunk.
  ByteChunks out;
  for (qint64 read = 0;;) {
    QByteArray chunk(qsizetype(read < size ? std::min(kChunk, size - read) : kGrown), Qt::Uninitialized);
    const qint64 filled = file.read(chunk.data(), chunk.size(), error, &failed);
    if (filled < 0) return false;
    read += filled;
    if (filled == 0) break;
    const bool full = filled == chunk.size();
    chunk.truncate(qsizetype(filled));
    out.push_back(std::move(chunk));
    if (!full) break;
  }
  chunks = std::move(out);
  return true;
}

bool readFileToRewrite(const QString& path, QByteArray& bytes, QString* error) {
  // Whether the file is there is told by the read's own open: a look afterwards may find the file another
  // program has made meanwhile, and take a file that was not there for one that cannot be read.
  int failed = 0;
  if (readBytes(path, bytes, error, &failed)) return true;
  if (failed != ENOENT) return false;
  bytes.clear();
  return true;
}

}  // namespace platform
