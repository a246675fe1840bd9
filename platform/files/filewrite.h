#pragma once
// Writing files safely: a file is replaced by a new one that takes its name once it is whole on disk, or,
// where a new file could not take its place, written in place with a whole copy of its old bytes kept
// beside it until the new bytes are on disk. A failed write leaves the old file as it was.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {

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
// symbolic link is followed as the system follows it, a folder's on the way as well as the file's, and
// links that lead to links: the file at the end is written and every link stays; but a link that another
// user made in a sticky folder every user may write to (such as /tmp), where anyone may plant one, is not
// followed unless the folder is that user's, wherever on the way it stands: the write is refused, with
// the reason, and nothing is written, the link stays as it is. Links that do not end (more than 40 on the
// way, as the system counts them) are refused naming the link where the way gave up. The path is walked a
// folder at a time, each held open as it is found, and the file is made, renamed and synced in the last
// folder held: what was checked is what is written, though another user swap a folder on the way for a
// link meanwhile. A file written in place is opened in that folder and must be the very file that was
// checked: where another file, a link or nothing has taken its name since, nothing is written and *error
// says that the file ("FOLDER/NAME", as found) "changed during the save". Only a regular file is written,
// never a folder, device or pipe. A save that does more than write (arvolt32's keeps a backup) takes a
// SaveTarget, which walks the path once for all its steps.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// A file about to be saved, with every step of the save going through what one walk of its path found.
// The walk (as writeFileAtomically's) reaches the folder that holds the path's last name and holds it,
// and follows a link at that name from there; whether there is a file, its old bytes, the new bytes and a
// copy of the old ones beside it are all read and written through the folders held, so that a folder on
// the path swapped for a link meanwhile changes none of them, and a save the walk refuses reads and
// writes nothing. A target is for one save: it writes once.
//
//   SaveTarget target(path);
//   if (!target.isAllowed()) return refuse(target.refusal());
//   const bool backUp = target.exists() && target.readOld(&why);
//   if (!target.write(bytes, &why)) return fail(why);
//   if (backUp) target.writeOldBeside("page.BAK", &why);
class SaveTarget {
 public:
  explicit SaveTarget(const QString& path);
  ~SaveTarget();
  SaveTarget(const SaveTarget&) = delete;
  SaveTarget& operator=(const SaveTarget&) = delete;

  const QString& path() const { return path_; }
  // Whether the save may go on, as mayWriteFile tells; refusal() says why not.
  bool isAllowed() const { return allowed_; }
  const QString& refusal() const { return refusal_; }
  // Whether the walk found a file to save over (at the end of the name's links); false for a new file.
  bool exists() const;
  // Reads the bytes of the file that was found and checked, before the write replaces them, and keeps
  // them for writeOldBeside. False, with the reason in *error, when they cannot be read (a file the user
  // may not read; another file or a link took its name since: "changed during the save", and then the
  // save is refused with that reason: isAllowed() is false from then on and nothing is written).
  bool readOld(QString* error = nullptr);
  // Writes the bytes as writeFileAtomically does, in the folder held; false, with the reason, when the
  // save is refused or fails, and then nothing is changed.
  bool write(const QByteArray& bytes, QString* error = nullptr);
  // Writes the old bytes readOld kept, as writeCopyOfFile writes a copy, to `name` (a name, not a path)
  // in the folder that holds the path's last name: beside the file, or beside the link to it. A name
  // that is the file's own (the file keeps what was written) is left alone. False, with the reason in
  // *error, when the copy cannot be written; what had the name is then as it was.
  bool writeOldBeside(const QString& name, QString* error = nullptr);

 private:
  struct Held;
  QString path_;
  QString refusal_;
  bool allowed_ = false;
  std::unique_ptr<Held> held_;
};
// Whether writeFileAtomically would write path, as far as can be told before a byte is written: false,
// with the reason in *error, where it would refuse at once (a link on the way that is not followed,
// something there that is not a regular file, a file this user may not write). A write that passes may
// still fail (a full disk, a write limit).
bool mayWriteFile(const QString& path, QString* error = nullptr);
// As writeFileAtomically, but a file that holds these very bytes already is left as it is (not written,
// so not even touched): a file that is rewritten whole as a program goes (settings, lists) is written
// only when something in it changed, also where it may not be written at all.
bool writeFileIfChanged(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Writes a copy of the file at original (a backup) to copy, as a new file that takes that name once it
// is whole: whatever had the name (an older copy, a symbolic or hard link) is replaced, never followed or
// written through; only an older copy that this user may not write (a read-only one) is left as it is.
// The links on the way to the copy's folder, and on the way to the original, are followed as
// writeFileAtomically follows them, each folder held open as it is found.
// The copy has the original's permissions, and its owner and group where this user may give them, before
// any byte goes into it: a copy of a private file is as private, one of another user's file stays that
// user's. False, with the system's reason in *error, when the original cannot be read or the copy not
// written; what had the name is then as it was.
bool writeCopyOfFile(const QString& original, const QString& copy, QString* error = nullptr);
// The copies of the file's old text that writes in place left beside it because they did not end (the
// program killed, the machine down): "NAME (copy before saving).EXT" and its numbered names, in order, as
// full paths; none when there are none.
QStringList copiesBeforeSaving(const QString& path);

}  // namespace platform
