#pragma once
// Reading a file's bytes: whole, in pieces of about a megabyte, or piece by piece as they come. Only a
// regular file is read.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

#include "platform/text/textencoding.h"

namespace platform {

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
