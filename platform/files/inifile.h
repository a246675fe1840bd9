#pragma once
// INI files in the shape of the system's profile functions and the class library's TIniFile:
//
//   ; a comment
//   [Section]
//   Key=Value
//
// Section and key names compare without regard to case and keep the case they were first written with.
// Every read finds the file as it is on disk: an IniFile reads its file when first asked and again only
// when it changed there, by this program or another (its identity, its size or its time of change, to
// the nanosecond; a file changed so lately that a change within the same tick of the file system's clock
// would not show in it is told by its bytes). A program that keeps one IniFile for a file so reads a
// large file once. Every write reads the file again and replaces it whole and atomically, keeping the
// other sections and keys, comments, blank lines and their order; so several writers (several objects,
// or several programs) can share one file without one losing another's sections.
// Writes may be held (HeldWrites): they change what the object reads at once and reach the disk
// together, in one replacement of the file, when the last hold ends.
// Values are trimmed of surrounding blanks on reading, and one pair of surrounding double quotes is
// removed; a value that needs them to keep its blanks or quotes is written inside double quotes.
// A file is read line by line, and every line the program does not change is written back as the bytes
// it was read from, whatever its encoding: a file that several programs write may hold lines of several.
// A file that begins with UTF-16's byte-order mark (and is whole code units) is UTF-16; otherwise each
// line that is valid UTF-8 is read as UTF-8, any other as Windows-1252. A line written is written in the
// file's encoding: UTF-16 in a UTF-16 file; Windows-1252 in a file with a line that is not UTF-8, save a
// line that Windows-1252 cannot hold or whose Windows-1252 bytes would read as UTF-8, which is written as
// UTF-8; UTF-8 in any other file. A byte-order mark at the file's start stays, and a second one is text
// of the first line. A line ends in CR LF, LF or CR alone, all read alike, and every line keeps its own
// end: a write that changes no value changes no byte, and a new line takes the end most of the file's
// lines have (LF in a file that has none). A writer holds a lock on the file's folder from reading the
// file to replacing it, so that writers in several programs at once keep each other's changes; it waits
// a few seconds at most for another to let go of it (keepsChanges).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class IniFileContents;  // the file's lines and where its sections and keys stand
struct IniFileRead;     // what was on disk when the file was last read or written

class IniFile {
 public:
  explicit IniFile(QString path);
  // Changes still held are written (with no one to tell of a failure: end a hold with writeHeld).
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const QString& fileName() const { return path_; }

  QString readString(const QString& section, const QString& key, const QString& fallback = QString()) const;
  // The class library's ReadInteger: a decimal or "$"/"0x" hexadecimal value, else the fallback.
  int readInteger(const QString& section, const QString& key, int fallback) const;
  // The class library's ReadBool: "0" is false, any other number true, anything else the fallback.
  bool readBool(const QString& section, const QString& key, bool fallback) const;

  // Each returns false, with lastError(), when the file could not be written; also when it is there but
  // could not be read, so that writing one key never replaces the others. The file then stays as it was;
  // a change that found the folder locked is kept (keepsChanges), any other forgotten.
  // While writes are held, a write changes what this object reads and returns true (false only when the
  // file is there but cannot be read); whether the disk took it is told by writeHeld.
  bool writeString(const QString& section, const QString& key, const QString& value);
  bool writeInteger(const QString& section, const QString& key, int value);

  // Several keys of one section in one replacement of the file.
  bool writeStrings(const QString& section, const QList<QPair<QString, QString>>& values);

  QStringList readSections() const;
  QStringList readSection(const QString& section) const;  // its keys, in file order
  QList<QPair<QString, QString>> readSectionValues(const QString& section) const;
  bool sectionExists(const QString& section) const;
  bool valueExists(const QString& section, const QString& key) const;

  bool eraseSection(const QString& section);
  bool deleteKey(const QString& section, const QString& key);

  // Holds the writes from now on, until as many writeHeld() calls as holdWrites() calls.
  void holdWrites();
  bool holdsWrites() const { return holds_ > 0; }
  // Ends one hold. The last one writes the changes held, all in one replacement of the file: the file is
  // read again under its folder's lock and the changes are made to it as it is then. False, with
  // lastError(), when that failed: the file stays as it was, and the changes are kept when the lock did
  // not come (keepsChanges), else forgotten, reads finding the file so.
  bool writeHeld();
  // Whether the last write found the file's folder held by another program for longer than a writer
  // waits (lastError says so and names no system fault): nothing was tried, and the changes it was to
  // write are kept, read as made, and written with the next write or writeHeld, by writeKept, or when the
  // object goes (then without waiting again).
  bool keepsChanges() const { return keepsChanges_; }
  // Writes the changes kept when no other program holds the folder now, without waiting; true also when
  // it does (they stay kept). False, with lastError(), when the write was tried and failed.
  bool writeKept();
  // Ends every hold without writing, for a holder whose write found the folder locked: the changes held
  // join those kept.
  void keepHeld();
  // Forgets the changes held and every hold (for the file's only holder): reads find the file as it is
  // on disk.
  void dropHeld();

  // One hold of the file's writes, for as long as it lives or until end(): however a piece of work ends,
  // it ends its own hold and no other.
  class HeldWrites {
   public:
    explicit HeldWrites(IniFile& file) : file_(&file) { file.holdWrites(); }
    ~HeldWrites() { end(); }
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;
    // Ends the hold (writeHeld), once: false, with the file's lastError(), when the changes held could
    // not be written.
    bool end() {
      IniFile* file = std::exchange(file_, nullptr);
      return !file || file->writeHeld();
    }

   private:
    IniFile* file_;
  };

  QString lastError() const { return error_; }

 private:
  // One change of the file's lines; false when it changes nothing.
  using Change = std::function<bool(IniFileContents&)>;

  // The file as it is on disk with the held changes made to it, read again only when it changed there;
  // none, with the system's reason in *error, when it is there and cannot be read (readers take it as
  // empty). A file that is not there reads as empty.
  const IniFileContents* contents(QString* error) const;
  // Reads the bytes as the file's text and makes the held changes to it.
  void load(const QByteArray& bytes) const;
  // Makes the change to the file as it is, and writes it unless writes are held.
  bool change(const Change& edit);
  // Writes the held changes, under the folder's lock, to the file as it is then; waits for the lock a few
  // seconds at most, or not at all.
  bool writeChanges(bool wait);

  QString path_;
  QString error_;
  int holds_ = 0;
  bool keepsChanges_ = false;
  std::vector<Change> held_;  // made since the file was last written, in order
  mutable std::unique_ptr<IniFileContents> contents_;
  mutable std::unique_ptr<IniFileRead> read_;
};

}  // namespace platform
