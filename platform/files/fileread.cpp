#include "platform/files/fileread.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// readFilePieces, with the system's number for what failed in *failed (0 for a file that is no regular one).
bool readPieces(const QString& path, const std::function<bool(QByteArrayView)>& piece, QString* error, qint64* size,
                int* failed) {
  const auto fail = [&](int why, const QString& text = QString()) {
    *failed = why;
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

bool readBytes(const QString& path, QByteArray& bytes, QString* error, int* failed) {
  QByteArray out;
  qint64 size = 0;
  if (!readPieces(path, [&](QByteArrayView piece) {
        if (out.isEmpty()) out.reserve(qsizetype(size));
        out.append(piece);
        return true;
      }, error, &size, failed))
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
  constexpr qsizetype kChunk = 1 << 20;
  ByteChunks out;
  if (!readFilePieces(path, [&](QByteArrayView piece) {
        while (!piece.isEmpty()) {
          if (out.empty() || out.back().size() >= kChunk) {
            out.emplace_back();
            out.back().reserve(kChunk);
          }
          const qsizetype n = std::min(piece.size(), kChunk - out.back().size());
          out.back().append(piece.first(n));
          piece = piece.sliced(n);
        }
        return true;
      }, error))
    return false;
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
