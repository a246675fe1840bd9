#include "platform/files/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <string_view>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/fileread.h"
#include "platform/files/filewrite.h"
#include "platform/text/textencoding.h"

namespace platform {

struct IniFileLine {
  // How a line ends. A line read last in a file that does not end in a line end has none; a new line
  // has none until it is written, when it takes the file's usual end.
  enum End : quint8 { None, CrLf, Lf, Cr };
  QStringView text;  // in the file's text as read, or in the text of a line written since
  End end = None;
  // Where a line read stands in the file's bytes: `size` bytes from `at`, its end with them; -1 for a
  // line written since.
  qsizetype at = -1;
  qsizetype size = 0;
};

namespace {

using Lines = QList<IniFileLine>;

QStringView endText(IniFileLine::End end) {
  switch (end) {
    case IniFileLine::CrLf: return u"\r\n";
    case IniFileLine::Lf: return u"\n";
    case IniFileLine::Cr: return u"\r";
    case IniFileLine::None: break;
  }
  return {};
}

struct Line {
  enum Kind { Other, Section, Entry };
  Kind kind = Other;
  QString name;   // section or key name
  QString value;  // raw value of an entry
};

Line parse(QStringView raw) {
  Line l;
  const QStringView t = raw.trimmed();
  if (t.startsWith(QLatin1Char('['))) {
    const int close = t.indexOf(QLatin1Char(']'));
    if (close > 0) {
      l.kind = Line::Section;
      l.name = t.mid(1, close - 1).trimmed().toString();
    }
    return l;
  }
  if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return l;
  const int eq = t.indexOf(QLatin1Char('='));
  if (eq < 0) return l;
  l.kind = Line::Entry;
  l.name = t.left(eq).trimmed().toString();
  l.value = t.mid(eq + 1).trimmed().toString();
  return l;
}

// Whether the line is a section's header. Only a header starts with "[" (after blanks): other lines are
// passed over without parsing them, so that a file of a million keys is looked through at once.
bool isHeader(QStringView raw) {
  qsizetype first = 0;
  while (first < raw.size() && raw.at(first).isSpace()) ++first;
  return first < raw.size() && raw.at(first) == QLatin1Char('[') && parse(raw).kind == Line::Section;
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

qsizetype endLength(IniFileLine::End end) { return end == IniFileLine::CrLf ? 2 : end == IniFileLine::None ? 0 : 1; }

// Calls line(start, length, end) for each line of the characters (of a text, or of bytes in which a
// line end is a byte of its own), each with its own end: CR LF, LF or CR alone.
template <typename Char, typename OnLine>
void forEachLine(const Char* chars, qsizetype size, OnLine line) {
  qsizetype start = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const Char c = chars[i];
    if (c != Char('\r') && c != Char('\n')) continue;
    const bool pair = c == Char('\r') && i + 1 < size && chars[i + 1] == Char('\n');
    line(start, i - start, pair ? IniFileLine::CrLf : c == Char('\n') ? IniFileLine::Lf : IniFileLine::Cr);
    if (pair) ++i;
    start = i + 1;
  }
  if (start < size) line(start, size - start, IniFileLine::None);
}

// The text's lines, each with its own end, and where each stands in the file's bytes: `unit` bytes to a
// character, after `skip` bytes (a byte-order mark).
Lines splitLines(QStringView text, qsizetype skip, qsizetype unit) {
  const char16_t* const chars = text.utf16();
  Lines lines;
  lines.reserve(std::count(chars, chars + text.size(), u'\n') + 1);
  forEachLine(chars, text.size(), [&](qsizetype start, qsizetype length, IniFileLine::End end) {
    lines.append(IniFileLine{text.sliced(start, length), end, skip + start * unit, (length + endLength(end)) * unit});
  });
  return lines;
}

// The line end most of the lines have (of two as common, the one that comes first); LF where none has one.
IniFileLine::End usualLineEnd(const Lines& lines) {
  std::array<int, 4> count{};  // by end
  std::array<qsizetype, 4> first{};
  first.fill(lines.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const IniFileLine::End end = lines[i].end;
    if (end == IniFileLine::None) continue;
    if (count[end]++ == 0) first[end] = i;
  }
  IniFileLine::End usual = IniFileLine::Lf;
  int most = 0;
  for (const IniFileLine::End end : {IniFileLine::CrLf, IniFileLine::Lf, IniFileLine::Cr}) {
    if (count[end] > most || (count[end] == most && most > 0 && first[end] < first[usual])) {
      usual = end;
      most = count[end];
    }
  }
  return usual;
}

// Whether the bytes are all ASCII (the usual settings file), looked through a word at a time.
bool isAscii(const QByteArray& bytes) {
  const char* data = bytes.constData();
  const qsizetype size = bytes.size();
  quint64 any = 0;
  qsizetype i = 0;
  for (; i + 8 <= size; i += 8) {
    quint64 word = 0;
    std::memcpy(&word, data + i, sizeof word);
    any |= word;
  }
  for (; i < size; ++i) any |= quint8(data[i]);
  return (any & 0x8080808080808080ULL) == 0;
}

// UTF-8 bytes as text, a byte-order mark at their start a character of it as anywhere else.
QString fromUtf8Text(QByteArrayView bytes) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

bool isUtf16(TextEncoding encoding) { return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE; }

}  // namespace

// The file's bytes as lines of text. A line that was read is written back as the bytes it was read
// from; a line written since is encoded in the file's encoding.
struct IniFileText {
  QByteArray bytes;  // the file's bytes as read, in which the lines that were read stand
  QString read;      // the texts of the lines read
  QStringList own;   // the texts of the lines written since
  Lines lines;
  TextEncoding encoding = TextEncoding::Utf8;  // of a line written
  qsizetype markSize = 0;                      // of the byte-order mark before the first line
  IniFileLine::End lineEnd = IniFileLine::Lf;  // the end of a new line
  bool finalLineEnd = true;

  // The file's bytes read into lines.
  static IniFileText fromBytes(const QByteArray& bytes);
  // A line's text written now: kept for the line to stand in.
  QStringView keep(QString text) {
    own.append(std::move(text));
    return own.constLast();
  }
  // The lines as the file holds them: each line read as the bytes it was read from, with its own end.
  QByteArray toBytes() const;

 private:
  // Reads single-byte or UTF-8 encoded bytes line by line: each line that is valid UTF-8 as UTF-8, any
  // other as Windows-1252.
  void readLines(QByteArrayView body);
  // A text as the bytes of a line written in the file's encoding.
  QByteArray encode(QStringView text) const;
};

IniFileText IniFileText::fromBytes(const QByteArray& bytes) {
  IniFileText read;
  read.bytes = bytes;
  if (isAscii(bytes)) {
    // The usual settings file: its text is its bytes, and a line written with letters beyond ASCII is
    // written in UTF-8.
    read.read = QString::fromLatin1(bytes);
    read.lines = splitLines(read.read, 0, 1);
  } else if (read.encoding = detectEncoding(bytes); isUtf16(read.encoding)) {
    read.markSize = 2;
    read.read = TextDecoder(read.encoding).decode(bytes);
    read.lines = splitLines(read.read, read.markSize, 2);
  } else {
    // A byte-order mark before the first line is the file's (written back with it): the first section
    // is a section for all that. A second UTF-8 mark after it is text of the first line.
    read.markSize = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    read.readLines(QByteArrayView(bytes).sliced(read.markSize));
  }
  read.lineEnd = usualLineEnd(read.lines);
  read.finalLineEnd = read.lines.isEmpty() || read.lines.last().end != IniFileLine::None;
  return read;
}

void IniFileText::readLines(QByteArrayView body) {
  // Valid UTF-8 as a whole is valid UTF-8 line by line.
  const bool utf8 = encoding != TextEncoding::Windows1252;
  struct Span {
    qsizetype from, length;  // in the text
    IniFileLine::End end;
    qsizetype at, size;  // in the bytes
  };
  std::vector<Span> spans;
  read.reserve(body.size());
  forEachLine(body.data(), body.size(), [&](qsizetype start, qsizetype length, IniFileLine::End end) {
    const QByteArrayView line = body.sliced(start, length);
    const qsizetype from = read.size();
    read += utf8 || isValidUtf8(QByteArray::fromRawData(line.data(), line.size())) ? fromUtf8Text(line)
                                                                                   : decodeWindows1252(line);
    spans.push_back({from, read.size() - from, end, markSize + start, length + endLength(end)});
  });
  lines.reserve(qsizetype(spans.size()));
  const QStringView text(read);
  for (const Span& s : spans) lines.append(IniFileLine{text.sliced(s.from, s.length), s.end, s.at, s.size});
}

QByteArray IniFileText::encode(QStringView text) const {
  switch (encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
      const bool little = encoding == TextEncoding::Utf16LE;
      QByteArray out(text.size() * 2, Qt::Uninitialized);
      for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out[2 * i + (little ? 0 : 1)] = char(c & 0xFF);
        out[2 * i + (little ? 1 : 0)] = char(c >> 8);
      }
      return out;
    }
    case TextEncoding::Windows1252: {
      bool ok = false;
      QByteArray single = encodeWindows1252(text.toString(), &ok);
      // A line that is valid UTF-8 is read as UTF-8: a text that Windows-1252 cannot hold, or whose
      // Windows-1252 bytes happen to be valid UTF-8 ("ß»", DF BB), is written as UTF-8.
      if (ok && !isValidUtf8(single)) return single;
      return text.toUtf8();
    }
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom: break;
  }
  return text.toUtf8();
}

QByteArray IniFileText::toBytes() const {
  const qsizetype unit = isUtf16(encoding) ? 2 : 1;
  qsizetype size = bytes.size() + 8;
  for (const QString& text : own) size += (text.size() + 2) * 3;
  QByteArray out;
  out.reserve(size);
  out.append(bytes.constData(), markSize);
  // Lines read that follow each other in the bytes, with their ends, are copied from them at once.
  qsizetype runStart = -1;
  qsizetype runEnd = -1;
  const auto copyRun = [&] {
    if (runStart >= 0) out.append(bytes.constData() + runStart, runEnd - runStart);
    runStart = runEnd = -1;
  };
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const IniFileLine& l = lines[i];
    // The last line ends as the file's last line ended: a file without a final line end gets none.
    const bool ended = i + 1 < lines.size() || finalLineEnd;
    if (l.at >= 0 && ended == (l.end != IniFileLine::None)) {
      if (l.at != runEnd) {
        copyRun();
        runStart = l.at;
      }
      runEnd = l.at + l.size;
      continue;
    }
    copyRun();
    // A line read that gains or loses its end, or a line written.
    if (l.at >= 0) out.append(bytes.constData() + l.at, l.size - endLength(l.end) * unit);
    else out += encode(l.text);
    if (ended) out += encode(endText(l.end == IniFileLine::None ? lineEnd : l.end));
  }
  copyRun();
  return out;
}

// The file's text and where its sections and keys stand, kept up to date as the text is changed.
class IniFileContents {
 public:
  explicit IniFileContents(IniFileText text) : text_(std::move(text)) { findSections(); }

  const IniFileText& text() const { return text_; }
  const Lines& lines() const { return text_.lines; }
  // The line of the section's header (the first section of that name), and the line after its last;
  // false when there is none.
  bool section(const QString& name, int& header, int& end) const;
  // The line of the key in the section (the first of that name), or -1.
  int keyLine(const QString& section, const QString& key) const;

  // The changes; each says whether it changed the text.
  bool setKey(const QString& section, const QString& key, const QString& value);
  bool deleteKey(const QString& section, const QString& key);
  bool eraseSection(const QString& section);

 private:
  struct Section {
    int header = -1;
    int end = -1;
  };

  void findSections();
  // A line put in or taken out inside a section (the sections after it move by one line).
  void insertLine(int at, IniFileLine line);
  void removeLine(int at);

  IniFileText text_;
  QHash<QString, Section> sections_;  // by their names in lower case
  // The keys of each section by their names in lower case, found when one of its keys is first looked
  // for (a large section that is never read costs nothing).
  mutable QHash<QString, QHash<QString, int>> keys_;
};

void IniFileContents::findSections() {
  sections_.clear();
  keys_.clear();
  QString current;  // the section being read, when it is the first of its name
  for (int i = 0; i < text_.lines.size(); ++i) {
    if (!isHeader(text_.lines[i].text)) continue;
    if (!current.isEmpty()) sections_[current].end = i;
    // A later header of a name already seen ends the section before it, but starts none of its own.
    current = parse(text_.lines[i].text).name.toLower();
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
  auto keys = keys_.find(name);
  if (keys == keys_.end()) {
    QHash<QString, int> found;
    for (int i = it->header + 1; i < it->end; ++i) {
      const Line l = parse(text_.lines[i].text);
      // The first of each name stays.
      if (l.kind == Line::Entry && !found.contains(l.name.toLower())) found.insert(l.name.toLower(), i);
    }
    keys = keys_.insert(name, found);
  }
  return keys->value(key.toLower(), -1);
}

void IniFileContents::insertLine(int at, IniFileLine line) {
  text_.lines.insert(at, std::move(line));
  for (Section& s : sections_) {
    if (s.header >= at) ++s.header;
    if (s.end >= at) ++s.end;
  }
  keys_.clear();
}

void IniFileContents::removeLine(int at) {
  text_.lines.removeAt(at);
  for (Section& s : sections_) {
    if (s.header > at) --s.header;
    if (s.end > at) --s.end;
  }
  keys_.clear();
}

bool IniFileContents::setKey(const QString& section, const QString& key, const QString& value) {
  Lines& lines = text_.lines;
  const QString entry = key + QLatin1Char('=') + quoteIfNeeded(value);
  int header = -1, end = -1;
  if (!this->section(section, header, end)) {
    if (!lines.isEmpty() && !lines.last().text.trimmed().isEmpty()) lines.append(IniFileLine());
    lines.append(IniFileLine{text_.keep(QLatin1Char('[') + section + QLatin1Char(']'))});
    lines.append(IniFileLine{text_.keep(entry)});
    findSections();
    return true;
  }
  const int at = keyLine(section, key);
  if (at >= 0) {
    const Line present = parse(lines[at].text);
    // A value written again as it is leaves its line as it is.
    if (unquote(present.value) == unquote(parse(entry).value)) return false;
    // The key keeps the case it was first written with, and the line its end.
    lines[at] = IniFileLine{text_.keep(present.name + QLatin1Char('=') + quoteIfNeeded(value)), lines[at].end};
    return true;
  }
  // After the section's last non-blank line.
  int insert = end;
  while (insert > header + 1 && lines[insert - 1].text.trimmed().isEmpty()) --insert;
  insertLine(insert, IniFileLine{text_.keep(entry)});
  return true;
}

bool IniFileContents::deleteKey(const QString& section, const QString& key) {
  const int at = keyLine(section, key);
  if (at < 0) return false;
  removeLine(at);
  return true;
}

bool IniFileContents::eraseSection(const QString& section) {
  int header = -1, end = -1;
  if (!this->section(section, header, end)) return false;
  text_.lines.erase(text_.lines.begin() + header, text_.lines.begin() + end);
  findSections();
  return true;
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

// The file's stamp; false when there is no file to stamp.
bool stampOf(const QString& path, DiskStamp& stamp) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
  stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  return true;
}

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// Whether every change made to the file from `now` on shows in its stamp: its last change (which no one
// can set back) is older than a tick of the clock the file system takes its times from, so that a change
// now gets a later time. A file system that keeps nanoseconds takes them from a clock that ticks at
// least every hundredth of a second; one that keeps whole seconds (its times have no fraction) may
// keep two seconds as one.
bool settledAt(const DiskStamp& stamp, const timespec& now) {
  const qint64 tick = stamp.changed.tv_nsec == 0 ? 2'000'000'000 : 20'000'000;
  return nanoseconds(stamp.changed) + tick <= nanoseconds(now);
}

size_t hashOf(const QByteArray& bytes) {
  return std::hash<std::string_view>()(std::string_view(bytes.constData(), size_t(bytes.size())));
}

// How long a writer waits for another to let go of the folder's lock (a program stopped, or hung on a
// network disk, may hold it for ever) before it gives up.
constexpr int kLockWaitSeconds = 5;

// Takes the lock on the open folder, waiting `seconds` at most for another writer to let go of it; false
// when another held it all that time. A folder that cannot be locked at all (a file system without such
// locks) is written without.
bool lockFolder(int folder, int seconds) {
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  long pause = 1'000'000;  // nanoseconds, doubled up to a twentieth of a second
  for (;;) {
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return true;
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if (nanoseconds(now) - nanoseconds(start) >= qint64(seconds) * 1'000'000'000) return false;
    const timespec wait{0, pause};
    ::nanosleep(&wait, nullptr);
    pause = std::min(pause * 2, 50'000'000L);
  }
}

}  // namespace

// How many lines an object writes before it reads its file again from what it wrote (IniFileText::own).
constexpr qsizetype kMostLinesWritten = 1000;

// What was on disk when the file was last read or written by the object.
struct IniFileRead {
  bool there = false;  // whether there was a file
  DiskStamp stamp;     // its stamp, taken before its bytes were read
  // Whether every later change of the file shows in the stamp; until it does, the file's bytes tell.
  bool settled = false;
  qsizetype size = 0;  // its bytes: how many, and their hash
  size_t hash = 0;
};

IniFile::IniFile(QString path) : path_(std::move(path)), read_(std::make_unique<IniFileRead>()) {}

IniFile::~IniFile() {
  // A folder that another program held at the last write is tried once more, without waiting again.
  if (!held_.empty()) writeChanges(!keepsChanges_);
}

const IniFileContents* IniFile::contents(QString* error) const {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  DiskStamp stamp;
  const bool there = stampOf(path_, stamp);
  if (contents_ && read_->settled && read_->there == there && (!there || read_->stamp == stamp)) return contents_.get();
  QByteArray bytes;
  if (!readFileToRewrite(path_, bytes, error)) {
    contents_.reset();
    return nullptr;
  }
  // The same bytes as before (the file written again as it was, or changed so lately that its stamp
  // could not tell): what was read stays.
  const size_t hash = hashOf(bytes);
  if (!contents_ || read_->size != bytes.size() || read_->hash != hash) load(bytes);
  // The stamp was taken before the bytes were read: a change since shows in it once it has settled.
  *read_ = {there, stamp, !there || settledAt(stamp, now), bytes.size(), hash};
  return contents_.get();
}

void IniFile::load(const QByteArray& bytes) const {
  contents_ = std::make_unique<IniFileContents>(IniFileText::fromBytes(bytes));
  for (const Change& edit : held_) edit(*contents_);
}

bool IniFile::change(const Change& edit) {
  error_.clear();
  if (!contents(&error_)) return false;
  if (!edit(*contents_)) return true;
  held_.push_back(edit);
  return holds_ > 0 || writeChanges(true);
}

bool IniFile::writeChanges(bool wait) {
  error_.clear();
  keepsChanges_ = false;
  if (held_.empty()) return true;
  // Writers of one file, in this process or another, take turns from reading to replacing it, so that
  // none writes back a file without another's change.
  const QFileInfo info(path_);
  bool ok = QDir().mkpath(info.absolutePath());
  if (!ok) error_ = QStringLiteral("Cannot create the folder %1").arg(info.absolutePath());
  const int lock =
      ok ? ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  if (lock >= 0 && !lockFolder(lock, wait ? kLockWaitSeconds : 0)) {
    ::close(lock);
    // Nothing was tried: the changes stay, read as made, for the next write.
    keepsChanges_ = true;
    error_ = QStringLiteral("Another program holds it: its folder stayed locked for %1 seconds").arg(kLockWaitSeconds);
    return false;
  }
  // Read again under the lock: the changes are made to the file as it is now (to what was read before
  // only when the file holds those bytes still).
  QByteArray present;
  ok = ok && readFileToRewrite(path_, present, &error_);
  if (ok) {
    const size_t hash = hashOf(present);
    if (!contents_ || read_->size != present.size() || read_->hash != hash) load(present);
    const QByteArray bytes = contents_->text().toBytes();
    // A file that holds these very bytes already is not written (not even touched).
    ok = (bytes == present && QFileInfo(path_).isFile()) || writeFileAtomically(path_, bytes, &error_);
    // What is there now is what this object holds; until the next read finds the file's bytes as they
    // were written, another program's change made at once after them might not show in the stamp.
    if (ok) *read_ = {true, {}, false, bytes.size(), bytes == present ? hash : hashOf(bytes)};
    held_.clear();
    // The texts of lines written over the run would pile up: now and then the file is read again from
    // the bytes just written, which hold them as the lines read.
    if (ok && contents_->text().own.size() > kMostLinesWritten) load(bytes);
  }
  held_.clear();
  // A file that could not be written stays as it was, and is read as it is.
  if (!ok) contents_.reset();
  if (lock >= 0) ::close(lock);
  return ok;
}

void IniFile::holdWrites() { ++holds_; }

bool IniFile::writeHeld() {
  if (holds_ > 0 && --holds_ > 0) return true;
  return writeChanges(true);
}

bool IniFile::writeKept() {
  if (!keepsChanges_ || holds_ > 0) return true;
  return writeChanges(false) || keepsChanges_;
}

void IniFile::keepHeld() { holds_ = 0; }

void IniFile::dropHeld() {
  holds_ = 0;
  keepsChanges_ = false;
  if (held_.empty()) return;
  held_.clear();
  contents_.reset();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
  const IniFileContents* read = contents(nullptr);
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
  return change([section, values](IniFileContents& file) {
    bool changed = false;
    for (const auto& [key, value] : values) changed = file.setKey(section, key, value) || changed;
    return changed;
  });
}

QStringList IniFile::readSections() const {
  QStringList out;
  const IniFileContents* read = contents(nullptr);
  if (!read) return out;
  for (const IniFileLine& raw : read->lines())
    if (isHeader(raw.text)) out << parse(raw.text).name;
  return out;
}

QStringList IniFile::readSection(const QString& section) const {
  QStringList out;
  for (const auto& kv : readSectionValues(section)) out << kv.first;
  return out;
}

QList<QPair<QString, QString>> IniFile::readSectionValues(const QString& section) const {
  QList<QPair<QString, QString>> out;
  const IniFileContents* read = contents(nullptr);
  int header = -1, end = -1;
  if (!read || !read->section(section, header, end)) return out;
  for (int i = header + 1; i < end; ++i) {
    const Line l = parse(read->lines()[i].text);
    if (l.kind == Line::Entry) out << qMakePair(l.name, unquote(l.value));
  }
  return out;
}

bool IniFile::sectionExists(const QString& section) const {
  const IniFileContents* read = contents(nullptr);
  int header = -1, end = -1;
  return read && read->section(section, header, end);
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
  const IniFileContents* read = contents(nullptr);
  return read && read->keyLine(section, key) >= 0;
}

bool IniFile::eraseSection(const QString& section) {
  return change([section](IniFileContents& file) { return file.eraseSection(section); });
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
  return change([section, key](IniFileContents& file) { return file.deleteKey(section, key); });
}

}  // namespace platform
