/*
 * Keeps settings in an INI-style text file as a list of lines: each call reads the whole file,
 * finds sections and keys by case-insensitive name (the first match wins), and edits single lines
 * so that comments, blank lines and unknown lines stay as they were. Reads go through load();
 * every write goes through change(), which takes a lock on the file's folder, reads the file, runs
 * an edit on the lines and stores them. read() records the file's encoding and line end in members
 * that store() uses afterwards, so the file is written back the way it was found.
 */
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/textfile.h"

namespace platform {
namespace {

// A line as parse() sees it: blank lines, comments and lines without '=' are Other.
struct Line {
  enum Kind { Other, Section, Entry };
  Kind kind = Other;
  QString name;   // section or key name
  QString value;  // raw value of an entry
};

// "[ Main ] x" gives the section "Main", and the text after ']' is ignored; "[Main" stays Other.
// "a = b = c" splits at the first '=' into the name "a" and the value "b = c".
Line parse(const QString& raw) {
  Line l;
  const QString t = raw.trimmed();
  if (t.startsWith(QLatin1Char('['))) {
    const int close = t.indexOf(QLatin1Char(']'));
    if (close > 0) {
      l.kind = Line::Section;
      l.name = t.mid(1, close - 1).trimmed();
    }
    return l;
  }
  if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return l;
  const int eq = t.indexOf(QLatin1Char('='));
  if (eq < 0) return l;
  l.kind = Line::Entry;
  l.name = t.left(eq).trimmed();
  l.value = t.mid(eq + 1).trimmed();
  return l;
}

// Strips one pair of enclosing double quotes, so "\"a b\"" gives "a b"; a lone "\"" is returned as
// it is.
QString unquote(const QString& v) {
  if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) return v.mid(1, v.size() - 2);
  return v;
}

QString quoteIfNeeded(QString v) {
  // A line break cannot stand in one line of the file.
  v.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  // parse() trims values, and unquote() strips enclosing quotes, so a value with spaces at its
  // edges or already in quotes gets an extra pair of quotes: " a" is written as "\" a\"" and reads
  // back as " a".
  const bool edges = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
  const bool quoted = v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'));
  return edges || quoted ? QLatin1Char('"') + v + QLatin1Char('"') : v;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The index of the section's header line, or -1.
int findSection(const QStringList& lines, const QString& section) {
  for (int i = 0; i < lines.size(); ++i) {
    const Line l = parse(lines[i]);
    if (l.kind == Line::Section && same(l.name, section)) return i;
  }
  return -1;
}

// The end of the section that starts at header: the next header, or the end of the file.
int sectionEnd(const QStringList& lines, int header) {
  for (int i = header + 1; i < lines.size(); ++i)
    if (parse(lines[i]).kind == Line::Section) return i;
  return lines.size();
}

// Only the entries between the header and the next header are searched.
int findKey(const QStringList& lines, int header, const QString& key) {
  const int end = sectionEnd(lines, header);
  for (int i = header + 1; i < end; ++i) {
    const Line l = parse(lines[i]);
    if (l.kind == Line::Entry && same(l.name, key)) return i;
  }
  return -1;
}

// An existing key is rewritten in place; a missing section is added at the end, after one blank
// line. For ["[A]","x=1","","[B]"], setting y in A puts "y=..." at index 2, in front of the blank
// line that comes before [B].
void setKey(QStringList& lines, const QString& section, const QString& key, const QString& value) {
  const QString entry = key + QLatin1Char('=') + quoteIfNeeded(value);
  int header = findSection(lines, section);
  if (header < 0) {
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
    lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    return;
  }
  const int at = findKey(lines, header, key);
  if (at >= 0) {
    // The key keeps the case it was first written with.
    lines[at] = parse(lines[at]).name + QLatin1Char('=') + quoteIfNeeded(value);
    return;
  }
  // After the section's last non-blank line.
  int insert = sectionEnd(lines, header);
  while (insert > header + 1 && lines[insert - 1].trimmed().isEmpty()) --insert;
  lines.insert(insert, entry);
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

// Read errors are dropped: a file that cannot be read looks empty, because read() clears the lines
// first.
QStringList IniFile::load() const {
  QStringList lines;
  read(lines, nullptr);
  return lines;
}

bool IniFile::read(QStringList& lines, QString* error) const {
  lines.clear();
  QByteArray bytes;
  if (!readFileToRewrite(path_, bytes, error)) return false;
  TextEncoding encoding = TextEncoding::Windows1252;
  const QString text = decodeText(bytes, &encoding);
  // Windows-1252 only for a file that has characters in it; plain ASCII goes on as UTF-8.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  encoding_ = ascii ? TextEncoding::Utf8 : encoding;
  // The file's line end: that of its first line (a file without one takes LF).
  const qsizetype lf = text.indexOf(QLatin1Char('\n'));
  // "a\r\nb" gives CRLF and "a\nb" gives LF; a file whose first character is '\n' also takes LF.
  lineEnd_ = lf > 0 && text.at(lf - 1) == QLatin1Char('\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
  // store() leaves out the last line end when the file had none, so an untouched last line is
  // written back unchanged.
  finalLineEnd_ = text.isEmpty() || text.endsWith(QLatin1Char('\n'));
  lines = text.split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  // The text after the final '\n' is an empty piece: "a\nb\n" splits into "a", "b", "" and keeps
  // "a", "b".
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return true;
}

bool IniFile::store(const QStringList& lines) {
  QString text;
  for (const QString& l : lines) text += l + lineEnd_;
  // Drops the line end added after the last line when the file read had no final line end.
  if (!finalLineEnd_ && !text.isEmpty()) text.chop(lineEnd_.size());
  const QFileInfo info(path_);
  if (!QDir().mkpath(info.absolutePath())) {
    error_ = QStringLiteral("Cannot create the folder %1").arg(info.absolutePath());
    return false;
  }
  if (!writeFileIfChanged(path_, encodeText(text, encoding_), &error_)) return false;
  error_.clear();
  return true;
}

bool IniFile::change(const std::function<bool(QStringList&)>& edit) {
  // Writers of one file, in this process or another, take turns from reading to replacing it, so that
  // none writes back a file without another's change.
  error_.clear();
  const QFileInfo info(path_);
  if (!QDir().mkpath(info.absolutePath())) {
    error_ = QStringLiteral("Cannot create the folder %1").arg(info.absolutePath());
    return false;
  }
  // The lock is taken on the folder, not on the file, and is held until the close below. If the
  // folder cannot be opened, the change goes on without a lock; the loop only repeats a wait that
  // a signal interrupted.
  const int lock = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock >= 0)
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
  encoding_ = TextEncoding::Utf8;
  lineEnd_ = QStringLiteral("\n");
  finalLineEnd_ = true;
  QStringList lines;
  // When edit returns false, nothing is stored and change() still returns true. That is why
  // eraseSection and deleteKey report success for a section or key that is not there.
  const bool ok = read(lines, &error_) && (!edit(lines) || store(lines));
  if (lock >= 0) ::close(lock);
  return ok;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
  const QStringList lines = load();
  const int header = findSection(lines, section);
  if (header < 0) return fallback;
  const int at = findKey(lines, header, key);
  return at < 0 ? fallback : unquote(parse(lines[at]).value);
}

// "$1F" gives 31, "0x10" gives 16 and "12" gives 12. A missing key reads as "", so it returns
// fallback, as does any text that is not a number.
int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
  const QString v = readString(section, key).trimmed();
  bool ok = false;
  int n = 0;
  if (v.startsWith(QLatin1Char('$'))) n = v.mid(1).toInt(&ok, 16);
  else if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) n = v.mid(2).toInt(&ok, 16);
  else n = v.toInt(&ok, 10);
  return ok ? n : fallback;
}

// Any non-zero number is true; text that is not a number gives fallback.
bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
  return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  return writeStrings(section, {{key, value}});
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
  return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
  return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// All pairs are set in a single locked read, edit and write, so another writer cannot come between
// two of the keys.
bool IniFile::writeStrings(const QString& section, const QList<QPair<QString, QString>>& values) {
  return change([&](QStringList& lines) {
    for (const auto& [key, value] : values) setKey(lines, section, key, value);
    return true;
  });
}

QStringList IniFile::readSections() const {
  QStringList out;
  for (const QString& raw : load()) {
    const Line l = parse(raw);
    if (l.kind == Line::Section) out << l.name;
  }
  return out;
}

QStringList IniFile::readSection(const QString& section) const {
  QStringList out;
  for (const auto& kv : readSectionValues(section)) out << kv.first;
  return out;
}

QList<QPair<QString, QString>> IniFile::readSectionValues(const QString& section) const {
  const QStringList lines = load();
  QList<QPair<QString, QString>> out;
  const int header = findSection(lines, section);
  if (header < 0) return out;
  const int end = sectionEnd(lines, header);
  for (int i = header + 1; i < end; ++i) {
    const Line l = parse(lines[i]);
    if (l.kind == Line::Entry) out << qMakePair(l.name, unquote(l.value));
  }
  return out;
}

bool IniFile::sectionExists(const QString& section) const { return findSection(load(), section) >= 0; }

bool IniFile::valueExists(const QString& section, const QString& key) const {
  const QStringList lines = load();
  const int header = findSection(lines, section);
  return header >= 0 && findKey(lines, header, key) >= 0;
}

// Removes the header and every line up to the next header, blank lines and comments included. Only
// the first section with the name is removed.
bool IniFile::eraseSection(const QString& section) {
  return change([&](QStringList& lines) {
    const int header = findSection(lines, section);
    if (header < 0) return false;
    lines.erase(lines.begin() + header, lines.begin() + sectionEnd(lines, header));
    return true;
  });
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
  return change([&](QStringList& lines) {
    const int header = findSection(lines, section);
    const int at = header < 0 ? -1 : findKey(lines, header, key);
    if (at < 0) return false;
    lines.removeAt(at);
    return true;
  });
}

}  // namespace platform
