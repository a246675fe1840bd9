#include "platform/files/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <utility>
#include <sys/file.h>
#include <unistd.h>

#include "platform/files/fileread.h"
#include "platform/files/filewrite.h"

namespace platform {

struct IniFileLine {
  QString text;
  // The line end it had ("\r\n", "\n" or "\r"); empty for the last line of a file that does not end in
  // one, and for a new line, which takes the file's usual end.
  QString end;
};

namespace {

using Lines = QList<IniFileLine>;

struct Line {
  enum Kind { Other, Section, Entry };
  Kind kind = Other;
  QString name;   // section or key name
  QString value;  // raw value of an entry
};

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

QString unquote(const QString& v) {
  if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'))) return v.mid(1, v.size() - 2);
  return v;
}

QString quoteIfNeeded(QString v) {
  // A line break cannot stand in one line of the file.
  v.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const bool edges = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
  const bool quoted = v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'));
  return edges || quoted ? QLatin1Char('"') + v + QLatin1Char('"') : v;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The text's lines, each with its own end: CR LF, LF or CR alone.
Lines splitLines(const QString& text) {
  Lines lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    const bool pair = c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n');
    lines.append(IniFileLine{text.mid(start, i - start), pair ? QStringLiteral("\r\n") : QString(c)});
    if (pair) ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(IniFileLine{text.mid(start), QString()});
  return lines;
}

// The line end most of the lines have (of two as common, the one that comes first); LF where none has one.
QString usualLineEnd(const Lines& lines) {
  QList<std::pair<QString, int>> counts;  // each end, in the order it first comes, and how many lines have it
  for (const IniFileLine& l : lines) {
    if (l.end.isEmpty()) continue;
    auto it = std::find_if(counts.begin(), counts.end(), [&l](const auto& c) { return c.first == l.end; });
    if (it == counts.end()) counts.append({l.end, 1});
    else ++it->second;
  }
  if (counts.isEmpty()) return QStringLiteral("\n");
  const auto fewer = [](const auto& a, const auto& b) { return a.second < b.second; };
  return std::max_element(counts.begin(), counts.end(), fewer)->first;
}

// The index of the section's header line, or -1.
int findSection(const Lines& lines, const QString& section) {
  for (int i = 0; i < lines.size(); ++i) {
    const Line l = parse(lines[i].text);
    if (l.kind == Line::Section && same(l.name, section)) return i;
  }
  return -1;
}

// The end of the section that starts at header: the next header, or the end of the file.
int sectionEnd(const Lines& lines, int header) {
  for (int i = header + 1; i < lines.size(); ++i)
    if (parse(lines[i].text).kind == Line::Section) return i;
  return lines.size();
}

int findKey(const Lines& lines, int header, const QString& key) {
  const int end = sectionEnd(lines, header);
  for (int i = header + 1; i < end; ++i) {
    const Line l = parse(lines[i].text);
    if (l.kind == Line::Entry && same(l.name, key)) return i;
  }
  return -1;
}

void setKey(Lines& lines, const QString& section, const QString& key, const QString& value) {
  const QString entry = key + QLatin1Char('=') + quoteIfNeeded(value);
  int header = findSection(lines, section);
  if (header < 0) {
    if (!lines.isEmpty() && !lines.last().text.trimmed().isEmpty()) lines.append(IniFileLine());
    lines.append(IniFileLine{QLatin1Char('[') + section + QLatin1Char(']'), QString()});
    lines.append(IniFileLine{entry, QString()});
    return;
  }
  const int at = findKey(lines, header, key);
  if (at >= 0) {
    const Line present = parse(lines[at].text);
    // A value written again as it is leaves its line as it is.
    if (unquote(present.value) == unquote(parse(entry).value)) return;
    // The key keeps the case it was first written with, and the line its end.
    lines[at].text = present.name + QLatin1Char('=') + quoteIfNeeded(value);
    return;
  }
  // After the section's last non-blank line.
  int insert = sectionEnd(lines, header);
  while (insert > header + 1 && lines[insert - 1].text.trimmed().isEmpty()) --insert;
  lines.insert(insert, IniFileLine{entry, QString()});
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

IniFile::Lines IniFile::load() const {
  Lines lines;
  read(lines, nullptr);
  return lines;
}

bool IniFile::read(Lines& lines, QString* error) const {
  lines.clear();
  QByteArray bytes;
  if (!readFileToRewrite(path_, bytes, error)) return false;
  // A UTF-8 byte-order mark before the first line is kept apart (and written back): the first section is
  // a section for all that.
  static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
  utf8Mark_ = bytes.startsWith(kUtf8Mark);
  if (utf8Mark_) bytes.remove(0, kUtf8Mark.size());
  TextEncoding encoding = TextEncoding::Windows1252;
  QString text = decodeText(bytes, &encoding);
  // UTF-16's mark is written back by its encoding.
  if (text.startsWith(QChar(QChar::ByteOrderMark))) text.remove(0, 1);
  // Windows-1252 only for a file that has characters in it; plain ASCII goes on as UTF-8.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  encoding_ = ascii ? TextEncoding::Utf8 : encoding;
  lines = splitLines(text);
  lineEnd_ = usualLineEnd(lines);
  finalLineEnd_ = lines.isEmpty() || !lines.last().end.isEmpty();
  return true;
}

bool IniFile::store(const Lines& lines) {
  QString text;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    text += lines[i].text;
    // The last line ends as the file's last line ended: a file without a final line end gets none.
    if (i + 1 < lines.size() || finalLineEnd_) text += lines[i].end.isEmpty() ? lineEnd_ : lines[i].end;
  }
  const QFileInfo info(path_);
  if (!QDir().mkpath(info.absolutePath())) {
    error_ = QStringLiteral("Cannot create the folder %1").arg(info.absolutePath());
    return false;
  }
  const QByteArray bytes = (utf8Mark_ ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + encodeText(text, encoding_);
  if (!writeFileIfChanged(path_, bytes, &error_)) return false;
  error_.clear();
  return true;
}

bool IniFile::change(const std::function<bool(Lines&)>& edit) {
  // Writers of one file, in this process or another, take turns from reading to replacing it, so that
  // none writes back a file without another's change.
  error_.clear();
  const QFileInfo info(path_);
  if (!QDir().mkpath(info.absolutePath())) {
    error_ = QStringLiteral("Cannot create the folder %1").arg(info.absolutePath());
    return false;
  }
  const int lock = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock >= 0)
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
  encoding_ = TextEncoding::Utf8;
  lineEnd_ = QStringLiteral("\n");
  finalLineEnd_ = true;
  utf8Mark_ = false;
  Lines lines;
  const bool ok = read(lines, &error_) && (!edit(lines) || store(lines));
  if (lock >= 0) ::close(lock);
  return ok;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
  const Lines lines = load();
  const int header = findSection(lines, section);
  if (header < 0) return fallback;
  const int at = findKey(lines, header, key);
  return at < 0 ? fallback : unquote(parse(lines[at].text).value);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
  const QString v = readString(section, key).trimmed();
  bool ok = false;
  int n = 0;
  if (v.startsWith(QLatin1Char('$'))) n = v.mid(1).toInt(&ok, 16);
  else if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) n = v.mid(2).toInt(&ok, 16);
  else n = v.toInt(&ok, 10);
  return ok ? n : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
  return readInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  return writeStrings(section, {{key, value}});
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
  return writeString(section, key, QString::number(value));
}

bool IniFile::writeStrings(const QString& section, const QList<QPair<QString, QString>>& values) {
  return change([&](Lines& lines) {
    for (const auto& [key, value] : values) setKey(lines, section, key, value);
    return true;
  });
}

QStringList IniFile::readSections() const {
  QStringList out;
  for (const IniFileLine& raw : load()) {
    const Line l = parse(raw.text);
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
  const Lines lines = load();
  QList<QPair<QString, QString>> out;
  const int header = findSection(lines, section);
  if (header < 0) return out;
  const int end = sectionEnd(lines, header);
  for (int i = header + 1; i < end; ++i) {
    const Line l = parse(lines[i].text);
    if (l.kind == Line::Entry) out << qMakePair(l.name, unquote(l.value));
  }
  return out;
}

bool IniFile::sectionExists(const QString& section) const { return findSection(load(), section) >= 0; }

bool IniFile::valueExists(const QString& section, const QString& key) const {
  const Lines lines = load();
  const int header = findSection(lines, section);
  return header >= 0 && findKey(lines, header, key) >= 0;
}

bool IniFile::eraseSection(const QString& section) {
  return change([&](Lines& lines) {
    const int header = findSection(lines, section);
    if (header < 0) return false;
    lines.erase(lines.begin() + header, lines.begin() + sectionEnd(lines, header));
    return true;
  });
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
  return change([&](Lines& lines) {
    const int header = findSection(lines, section);
    const int at = header < 0 ? -1 : findKey(lines, header, key);
    if (at < 0) return false;
    lines.removeAt(at);
    return true;
  });
}

}  // namespace platform
