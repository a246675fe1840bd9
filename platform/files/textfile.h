#pragma once
// Text files as the programs keep them: documents in their encoding (textencoding.h), read with the
// file's bytes (fileread.h) and written through the one writer (filewrite.h), so that reading then
// writing gives back the same bytes and a failed write leaves the old file as it was; the copies a write
// in place left behind told of when a document opens; and the stamp that tells whether another program
// changed a file since a window read it. The reading and writing of bytes come with this header.

#include <QString>
#include <QStringList>

#include "platform/files/fileread.h"
#include "platform/files/filewrite.h"
#include "platform/text/textencoding.h"

namespace platform {

// Reads a text file and decodes it (decodeText); *encoding, when asked, the encoding it was read in.
bool readTextFile(const QString& path, QString& text, TextEncoding* encoding = nullptr, QString* error = nullptr);
// Tells the user, when a document is opened, of the copies copiesBeforeSaving finds beside it: that a
// save did not end, so the file may be incomplete, and that the copy holds the text from before that
// save. One message (OK, information) for all of them; nothing when there is none. The copies stay.
void tellOfCopiesBeforeSaving(const QString& path);
// Encodes the text (encodeText) and writes it with writeFileAtomically.
bool writeTextFile(const QString& path, const QString& text, TextEncoding encoding = TextEncoding::Windows1252,
                   QString* error = nullptr, TextEncoding* used = nullptr);
// The same, through a save's target (its one walk of the path).
bool writeTextFile(SaveTarget& target, const QString& text, TextEncoding encoding = TextEncoding::Windows1252,
                   QString* error = nullptr, TextEncoding* used = nullptr);

// A file as a window last read or wrote it: its path, its time of change (to the nanosecond, as the file
// system keeps it) and its size. A stamp with size -1 knows no file (a new document, or a file that was
// not there).
struct FileStamp {
  QString path;
  qint64 modifiedNs = 0;
  qint64 size = -1;
  bool isKnown() const { return size >= 0; }
  bool operator==(const FileStamp&) const = default;
};
// The stamp of the file at path now (a symbolic link is followed); unknown when there is no file.
FileStamp fileStampOf(const QString& path);
// Whether writing the file at path now would write over changes another program made: path names the
// stamped file, the file is there and its time of change or size is not the stamp's. Another file, a
// stamp that knows no file, or a file that is gone is no change: writing it then loses nothing another
// program put there since.
bool changedSince(const QString& path, const FileStamp& stamp);
// The question asked before a file that changedSince says another program changed is written over.
QString changedByAnotherProgramQuestion(const QString& path);

}  // namespace platform
