#include "platform/files/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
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
  v.replace(QLatin1String("\r\n"), QLatin1String(" "))
      .replace(QLatin1Char('\r'), QLatin1Char(' '))
      .replace(QLatin1Char('\n'), QLatin1Char(' '));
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

// The text of the file as lines, and how it was written, so that it is written back the same way.
struct IniFileText {
  Lines lines;
  TextEncoding encoding = TextEncoding::Utf8;
  QString lineEnd = QStringLiteral("\n");  // the end of a new line
  bool finalLineEnd = true;
  bool utf8MarkBefore = false;  // UTF-8's byte-order mark before text of another encoding

  // The file's text read into lines, as the file holds it.
  static IniFileText fromBytes(const QByteArray& bytes);
};

// One reading of the file, for readers: its text and where its sections and keys stand.
class IniFileContents {
 public:
  explicit IniFileContents(IniFileText text);

  const Lines& lines() const { return text_.lines; }
  // The line of the section's header (the first section of that name), and the line after its last;
  // false when there is none.
  bool section(const QString& name, int& header, int& end) const;
  // The line of the key in the section (the first of that name), or -1.
  int keyLine(const QString& section, const QString& key) const;

 private:
  struct Section {
    int header = -1;
    int end = -1;
  };

  IniFileText text_;
  QHash<QString, Section> sections_;  // by their names in lower case
  // The keys of each section by their names in lower case, found when one of its keys is first looked
  // for (a large section that is never read costs nothing); readers in several threads find them once.
  mutable QMutex keysMutex_;
  mutable QHash<QString, std::shared_ptr<const QHash<QString, int>>> keys_;
};

IniFileText IniFileText::fromBytes(const QByteArray& bytes) {
  IniFileText read;
  // A byte-order mark before the first line is the encoding's (written back by it): the first section is
  // a section for all that. A second UTF-8 mark after it is text of the first line, kept as it is.
  TextEncoding encoding = TextEncoding::Windows1252;
  QString text = decodeText(bytes, &encoding);
  static const QByteArray kUtf8Mark("\xEF\xBB\xBF");
  if (encoding == TextEncoding::Windows1252 && bytes.startsWith(kUtf8Mark)) {
    // UTF-8's mark before text of single bytes (an editor put it in front of them): kept apart, and
    // written back in front of them.
    read.utf8MarkBefore = true;
    text = decodeText(bytes.mid(kUtf8Mark.size()), &encoding);
  }
  // Windows-1252 only for a file that has characters in it; plain ASCII goes on as UTF-8.
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  read.encoding = ascii ? TextEncoding::Utf8 : encoding;
  read.lines = splitLines(text);
  read.lineEnd = usualLineEnd(read.lines);
  read.finalLineEnd = read.lines.isEmpty() || !read.lines.last().end.isEmpty();
  return read;
}

IniFileContents::IniFileContents(IniFileText text) : text_(std::move(text)) {
  QString current;  // the section being read, when it is the first of its name
  for (int i = 0; i < text_.lines.size(); ++i) {
    // Only a header starts with "[" (after blanks): other lines are passed over without parsing them.
    const QString& raw = text_.lines[i].text;
    qsizetype first = 0;
    while (first < raw.size() && raw.at(first).isSpace()) ++first;
    if (first == raw.size() || raw.at(first) != QLatin1Char('[')) continue;
    const Line l = parse(raw);
    if (l.kind != Line::Section) continue;
    if (!current.isEmpty()) sections_[current].end = i;
    // A later header of a name already seen ends the section before it, but starts none of its own.
    current = l.name.toLower();
    if (sections_.contains(current)) current.clear();
    else sections_.insert(current, Section{i, int(text_.lines.size())});
  }
}

bool IniFileContents::section(const QString& name, int& header, int& end) const {
  const auto it = sections_.constFind(name.toLower());
  if (it == sections_.constEnd()) return false;
  header = it->header;
  end = it->end;
  return true;
}

int IniFileContents::keyLine(const QString& section, const QString& key) const {
  const QString name = section.toLower();
  const auto it = sections_.constFind(name);
  if (it == sections_.constEnd()) return -1;
  std::shared_ptr<const QHash<QString, int>> keys;
  {
    const QMutexLocker lock(&keysMutex_);
    keys = keys_.value(name);
    if (!keys) {
      auto found = std::make_shared<QHash<QString, int>>();
      for (int i = it->header + 1; i < it->end; ++i) {
        const Line l = parse(text_.lines[i].text);
        // The first of each name stays.
        if (l.kind == Line::Entry && !found->contains(l.name.toLower())) found->insert(l.name.toLower(), i);
      }
      keys = found;
      keys_.insert(name, keys);
    }
  }
  return keys->value(key.toLower(), -1);
}

namespace {

// When a file changed: its identity, size and times of change (to the nanosecond, as the file system
// keeps them).
struct DiskStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{}, changed{};
  bool operator==(const DiskStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
           changed.tv_nsec == o.changed.tv_nsec;
  }
};

// The file's stamp, when it is there and settled: last changed long enough ago that a change made now
// would show in its times however coarse the file system keeps them (a change within the same tick of
// the file system's clock, to the same size, would otherwise go unseen).
bool settledStamp(const QString& path, DiskStamp& stamp) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  constexpr time_t kTick = 2;  // seconds: the coarsest clock a local file system keeps times with
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return st.st_mtim.tv_sec + kTick < now.tv_sec && st.st_ctim.tv_sec + kTick < now.tv_sec;
}

// The files read lately, each as it was when read, so that a file is read again only when it changed on
// disk (a settings file is read by every reader of a key, and a large one took seconds each time).
class ReadFiles {
 public:
  std::shared_ptr<const IniFileContents> find(const QString& path, const DiskStamp& stamp) {
    const QMutexLocker lock(&mutex_);
    const auto it = files_.constFind(path);
    return it != files_.constEnd() && it->stamp == stamp ? it->contents : nullptr;
  }
  void keep(const QString& path, const DiskStamp& stamp, std::shared_ptr<const IniFileContents> contents) {
    const QMutexLocker lock(&mutex_);
    if (files_.size() >= kMostFiles && !files_.contains(path)) files_.clear();
    files_.insert(path, {stamp, std::move(contents)});
  }

 private:
  static constexpr int kMostFiles = 16;
  struct File {
    DiskStamp stamp;
    std::shared_ptr<const IniFileContents> contents;
  };
  QMutex mutex_;
  QHash<QString, File> files_;
};

ReadFiles& readFiles() {
  static ReadFiles files;
  return files;
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

std::shared_ptr<const IniFileContents> IniFile::contents(QString* error) const {
  DiskStamp stamp;
  const bool settled = settledStamp(path_, stamp);
  if (settled) {
    if (auto kept = readFiles().find(path_, stamp)) return kept;
  }
  QByteArray bytes;
  if (!readFileToRewrite(path_, bytes, error)) return nullptr;
  auto read = std::make_shared<const IniFileContents>(IniFileText::fromBytes(bytes));
  // Kept as read when the file had settled before it was read: the stamp, taken first, is then older
  // than or as old as what was read, and a change since shows in the file's stamp.
  if (settled) readFiles().keep(path_, stamp, read);
  return read;
}

bool IniFile::store(const IniFileText& written, const QByteArray& present) {
  QString text;
  const Lines& lines = written.lines;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    text += lines[i].text;
    // The last line ends as the file's last line ended: a file without a final line end gets none.
    if (i + 1 < lines.size() || written.finalLineEnd) text += lines[i].end.isEmpty() ? written.lineEnd : lines[i].end;
  }
  const QByteArray bytes =
      (written.utf8MarkBefore ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + encodeText(text, written.encoding);
  // A file that holds these very bytes already is not written (not even touched).
  if ((bytes != present || !QFileInfo(path_).isFile()) && !writeFileAtomically(path_, bytes, &error_)) return false;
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
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {}
  // Read again under the lock, whatever was read before: what is written back is the file as it is now.
  QByteArray present;
  bool ok = readFileToRewrite(path_, present, &error_);
  if (ok) {
    IniFileText text = IniFileText::fromBytes(present);
    ok = !edit(text.lines) || store(text, present);
  }
  if (lock >= 0) ::close(lock);
  return ok;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
  const auto read = contents(nullptr);
  const int at = read ? read->keyLine(section, key) : -1;
  return at < 0 ? fallback : unquote(parse(read->lines()[at].text).value);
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
  const auto read = contents(nullptr);
  if (!read) return out;
  for (const IniFileLine& raw : read->lines()) {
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
  QList<QPair<QString, QString>> out;
  const auto read = contents(nullptr);
  int header = -1, end = -1;
  if (!read || !read->section(section, header, end)) return out;
  for (int i = header + 1; i < end; ++i) {
    const Line l = parse(read->lines()[i].text);
    if (l.kind == Line::Entry) out << qMakePair(l.name, unquote(l.value));
  }
  return out;
}

bool IniFile::sectionExists(const QString& section) const {
  const auto read = contents(nullptr);
  int header = -1, end = -1;
  return read && read->section(section, header, end);
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
  const auto read = contents(nullptr);
  return read && read->keyLine(section, key) >= 0;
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
