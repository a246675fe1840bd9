#pragma once
// INI files in the shape of the system's profile functions and the class library's TIniFile:
//
//   ; a comment
//   [Section]
//   Key=Value
//
// Section and key names compare without regard to case and keep the case they were first written with.
// Every read finds the file as it is on disk: a file is read once and read again only when it changed
// there (its identity, size or times of change), by this program or another. Every write reads the file
// again and replaces it whole and atomically, keeping the other sections and keys, comments, blank lines
// and their order; so several writers (several objects, or several programs) can share one file without
// one losing another's sections.
// Values are trimmed of surrounding blanks on reading, and one pair of surrounding double quotes is
// removed; a value that needs them to keep its blanks or quotes is written inside double quotes.
// A file is read and written in its own encoding (Windows-1252 when it has bytes that are not valid UTF-8,
// else UTF-8; a byte-order mark at its start stays, and a second one is text of the first line). A line
// ends in CR LF, LF or CR alone, all read alike, and every line keeps its own end: a write that changes no
// value changes no byte, and a new line takes the end most of the file's lines have (LF in a file that
// has none). A writer holds a lock on the file's folder from reading the file to replacing it, so
// writers in several programs at once keep each other's changes.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/text/textencoding.h"

namespace platform {

struct IniFileLine;     // one line of the file, with its line end
struct IniFileText;     // the file's lines and how it was written
class IniFileContents;  // one reading of the file

class IniFile {
 public:
  explicit IniFile(QString path);

  const QString& fileName() const { return path_; }

  QString readString(const QString& section, const QString& key, const QString& fallback = QString()) const;
  // The class library's ReadInteger: a decimal or "$"/"0x" hexadecimal value, else the fallback.
  int readInteger(const QString& section, const QString& key, int fallback) const;
  // The class library's ReadBool: "0" is false, any other number true, anything else the fallback.
  bool readBool(const QString& section, const QString& key, bool fallback) const;

  // Each returns false, with lastError(), when the file could not be written; also when it is there but
  // could not be read, so that writing one key never replaces the others. The file then stays as it was.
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

  QString lastError() const { return error_; }

 private:
  using Lines = QList<IniFileLine>;

  // The file as it is on disk, read once for as long as it does not change there; none, with the
  // system's reason in *error, when it is there and cannot be read (readers take it as empty). A file
  // that is not there reads as empty.
  std::shared_ptr<const IniFileContents> contents(QString* error) const;
  // Writes the text, unless the file holds those bytes already (`present`, as read).
  bool store(const IniFileText& written, const QByteArray& present);
  // Reads the file, lets edit change its lines and writes them back (unless edit returns false), all
  // under the folder's lock.
  bool change(const std::function<bool(Lines&)>& edit);

  QString path_;
  QString error_;
};

}  // namespace platform
