#pragma once
// Text files as the programs keep them: single-byte Windows-1252 text (the programs' ANSI code page), or
// UTF-8 when the file is valid UTF-8 with non-ASCII bytes in it, or UTF-16 when it begins with UTF-16's
// byte-order mark. Reading then writing gives back the same bytes. A failed write leaves the old file as it was (writeFileAtomically).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <deque>
#include <functional>

namespace platform {

// Utf16LE and Utf16BE: a file that begins with the byte-order mark of that byte order and is valid
// UTF-16 all through; the mark is read into the text as U+FEFF and written back from it.
enum class TextEncoding { Windows1252, Utf8, Utf16LE, Utf16BE };

// Windows-1252, every byte to one character and back (the five unassigned bytes map to U+0081, U+008D,
// U+008F, U+0090 and U+009D).
QString decodeWindows1252(QByteArrayView bytes);
// false in *ok when a character has no Windows-1252 byte (it is written as "?").
QByteArray encodeWindows1252(const QString& text, bool* ok = nullptr);
bool isValidUtf8(const QByteArray& bytes);

// UTF-16 when the bytes begin with its byte-order mark and are valid UTF-16; UTF-8 when they are valid
// UTF-8 and not all ASCII; Windows-1252 otherwise.
TextEncoding detectEncoding(const QByteArray& bytes);
// A file's bytes in pieces of about a megabyte, in order: a reader that lets each piece go once it is
// used never holds the whole file twice.
using ByteChunks = std::deque<QByteArray>;
// The same for bytes held in pieces, as if they were one.
TextEncoding detectEncoding(const ByteChunks& chunks);
QString decodeText(const QByteArray& bytes, TextEncoding* encoding = nullptr);
// A text in a known encoding decoded a piece of its bytes at a time, as decodeText decodes it whole: a
// character cut at a piece's end comes with the next piece.
class TextDecoder {
 public:
  explicit TextDecoder(TextEncoding encoding);
  QString decode(QByteArrayView bytes);

 private:
  TextEncoding encoding_;
  QStringDecoder decoder_;
};
// Encodes in the given encoding; a text that Windows-1252 cannot hold whole, or whose Windows-1252 bytes
// would be read back as UTF-8, is written as UTF-8; *used says which encoding was written. What is
// written is always read back as the same text; only UTF-16 text that lost its U+FEFF at the start gets
// it again, so that the file is still read as UTF-16.
QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used = nullptr);

// Reads a whole file; false with a reason in *error when it cannot be read. Only a regular file is read:
// a folder fails with "Is a directory", a pipe, device or socket at once with "Not a regular file".
bool readFileBytes(const QString& path, QByteArray& bytes, QString* error = nullptr);
// The same, into pieces of about a megabyte.
bool readFileChunks(const QString& path, ByteChunks& chunks, QString* error = nullptr);
bool readTextFile(const QString& path, QString& text, TextEncoding* encoding = nullptr, QString* error = nullptr);
// The same reading, piece by piece: `piece` gets the file's bytes in order (and stops the reading by
// returning false); *size, when asked, the file's size before the first piece.
bool readFilePieces(const QString& path, const std::function<bool(QByteArrayView)>& piece, QString* error = nullptr,
                    qint64* size = nullptr);
// Reads a file that is changed by reading it and writing it back whole (a settings file, a word list):
// a file that is not there reads as empty; false, with the reason in *error, only when it is there and
// cannot be read, so that it is never written over as if it were empty.
bool readFileToRewrite(const QString& path, QByteArray& bytes, QString* error = nullptr);

// Whether a write may put new bytes in the place of the file at path: false, with the system's reason in
// *error ("Permission denied"), when the file is there and this user may not write it.
bool mayOverwrite(const QString& path, QString* error = nullptr);
// Writes the file safely. As a rule it is replaced atomically: the bytes go to a new hidden file in the
// same folder (".NAME.saving-" and six letters), which is synced to disk and renamed over the old one, and
// the folder is synced after the rename; the new file keeps the old one's owner, group and permissions. A
// write that was killed may leave its hidden file behind: the next write of the same name removes it (a
// hidden file that a running write still holds, by its lock, stays). Where a new file could not take
// the old one's place whole (a file with other names (hard links), a file whose owner or group a new file
// of this user could not have), the file is written in place instead: first a whole copy of the old
// bytes is written beside it and synced ("NAME (copy before saving).EXT", numbered when that name is
// taken), so that a write stopped half way leaves the old text whole there; the copy is removed once the
// new bytes are on disk. Where no such copy can be made (a full disk, a folder the user may not write to)
// nothing is written and *error says so. The room for the new bytes is reserved first and the old bytes
// put back if the write still fails. False, with the system's reason in *error, when the write fails (a
// full disk, a write limit, a file or folder the user may not write to); the old file is then as it was.
// A file the user may not write (a read-only file) is never replaced, whatever its folder allows. Once
// the new bytes have taken the file's place the result is true, also when the folder cannot be synced. A
// symbolic link is followed as the system follows it, through a chain of links: the file at its end is
// written and every link stays; but a link that another user made in a sticky folder every user may
// write to (such as /tmp), where anyone may plant one, is not followed unless the folder is that user's:
// the write is refused, with the reason, and nothing is written, the link stays as it is. Only a regular
// file is written, never a folder, device or pipe.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// As writeFileAtomically, but a file that holds these very bytes already is left as it is (not written,
// so not even touched): a file that is rewritten whole as a program goes (settings, lists) is written
// only when something in it changed, also where it may not be written at all.
bool writeFileIfChanged(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Writes a copy of the file at original (a backup) to copy, as a new file that takes that name once it
// is whole: whatever had the name (an older copy, a symbolic or hard link) is replaced, never followed or
// written through; only an older copy that this user may not write (a read-only one) is left as it is.
// The copy has the original's permissions, and its owner and group where this user may give them, before
// any byte goes into it: a copy of a private file is as private, one of another user's file stays that
// user's. False, with the system's reason in *error, when the original cannot be read or the copy not
// written; what had the name is then as it was.
bool writeCopyOfFile(const QString& original, const QString& copy, QString* error = nullptr);
// The copies of the file's old text that writes in place left beside it because they did not end (the
// program killed, the machine down): "NAME (copy before saving).EXT" and its numbered names, in order, as
// full paths; none when there are none.
QStringList copiesBeforeSaving(const QString& path);
// Tells the user, when a document is opened, of the copies copiesBeforeSaving finds beside it: that a
// save did not end, so the file may be incomplete, and that the copy holds the text from before that
// save. One message (OK, information) for all of them; nothing when there is none. The copies stay.
void tellOfCopiesBeforeSaving(const QString& path);
bool writeTextFile(const QString& path, const QString& text, TextEncoding encoding = TextEncoding::Windows1252,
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
