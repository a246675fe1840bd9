#pragma once
// Reading a file's bytes: whole, in pieces of about a megabyte, or piece by piece as they come. Only a
// regular file is read.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

#include "platform/text/textencoding.h"

namespace platform {

// A regular file open for reading, read as its reader asks, a piece at a time; closed when it goes.
class FileReader final : public ByteReader {
 public:
  FileReader() = default;
  ~FileReader() override;
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // Opens the file; false with the reason in *error, and in *failed the system's number for it (0 for a
  // file that is no regular one: a folder fails with "Is a directory", a pipe, device or socket at once
  // with "Not a regular file").
  bool open(const QString& path, QString* error = nullptr, int* failed = nullptr);
  // Its size when it was opened.
  qint64 size() const { return size_; }
  // Reads the next `n` bytes into `to`, fewer only at the file's end: how many it read, or -1 with the
  // reason as above.
  qint64 read(char* to, qint64 n, QString* error, int* failed);
  qint64 read(char* to, qint64 n, QString* error) override { return read(to, n, error, nullptr); }
  // Reads from the file's start again.
  bool rewind(QString* error) override;

 private:
  static bool fail(int why, QString* error, int* failed, const QString& text = QString());
  int fd_ = -1;
  qint64 size_ = 0;
};

// Reads a whole file; false with a reason in *error when it cannot be read. Only a regular file is read:
// a folder fails with "Is a directory", a pipe, device or socket at once with "Not a regular file".
bool readFileBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);
// The same, into pieces of about a megabyte.
bool readFileChunks(const QString& path, ByteChunks& chunks, QString* error = nullptr);
// The same reading, piece by piece: `piece` gets the file's bytes in order (and stops the reading by
// returning false); *size, when asked, the file's size before the first piece.
bool readFilePieces(const QString& path, const std::function<bool(QByteArrayView)>& piece, QString* error = nullptr,
                    qint64* size = nullptr);
// Reads a file that is changed by reading it and writing it back whole (a settings file, a word list):
// a file that is not there reads as empty; false, with the reason in *error, only when it is there and
// cannot be read, so that it is never written over as if it were empty.
bool readFileToRewrite(const QString& path, QByteArray& bytes, QString* error = nullptr);

}  // namespace platform
