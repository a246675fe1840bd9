/*
 * Reads, decodes, encodes and writes text files in four encodings, and stamps files so that
 * changes by another program can be noticed. readFilePieces opens a path, refuses anything but a
 * regular file, and hands its bytes to a callback 64 KiB at a time. readFileBytes, readFileChunks
 * and readFileToRewrite collect those reads. detectEncoding chooses UTF-16 from a byte-order mark
 * and UTF-8 from EncodingCheck, and otherwise Windows-1252. TextDecoder and encodeText convert
 * with that choice, and encodeText falls back to UTF-8 when Windows-1252 would not read back as
 * the same text. fileStampOf and changedSince compare path, nanosecond change time and size
 * between one read or write and the next.
 */
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <functional>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/prompts.h"

namespace platform {
namespace {

// Windows-1252 bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Gives the Windows-1252 byte for one UTF-16 unit, or -1 when there is none. Units below 0x80 and
// from 0xA0 to 0xFF are their own byte. Any other unit is searched for in kHigh, and a match at
// index i gives 0x80 + i.
int encodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

QString decodeWindows1252(QByteArrayView bytes) {
  // One character per byte, so the size is exact; the buffer can start uninitialized because the
  // loop writes every slot.
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // Only bytes 0x80 to 0x9F go through the table; every other byte has the same value as its
    // character.
    d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return out;
}

QByteArray encodeWindows1252(const QString& text, bool* ok) {
  // One byte per UTF-16 unit, so a character outside the BMP, being a surrogate pair, becomes two
  // "?" bytes.
  QByteArray out(text.size(), Qt::Uninitialized);
  bool all = true;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int b = encodeChar(text[i].unicode());
    if (b < 0) all = false;
    out[i] = static_cast<char>(b < 0 ? '?' : b);
  }
  if (ok) *ok = all;
  return out;
}

namespace {

// Looks through bytes that come in pieces for what decides their encoding: whether they are valid UTF-8
// (a character may be cut at a piece's end) and whether any is beyond ASCII.
class EncodingCheck {
 public:
  void feed(QByteArrayView piece) {
    // After the first invalid byte, later pieces are skipped, and ascii_ keeps what was seen up to
    // there.
    if (!valid_) return;
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    const qsizetype n = piece.size();
    qsizetype i = 0;
    // The rest of a character cut at the last piece's end.
    while (i < n && pending_ > 0) {
      // A bad continuation byte sets valid_ to false, and the feed stops here.
      if (!continues(p[i++])) return;
    }
    while (i < n) {
      const unsigned char c = p[i];
      if (c < 0x80) {
        ++i;
        continue;
      }
      ascii_ = false;
      // Valid lead bytes are 0xC2–0xDF for two bytes, 0xE0–0xEF for three and 0xF0–0xF4 for four.
      // The mask keeps the lead's payload bits. A lead of 0xC0, 0xC1 or 0xF5 and up, or a stray
      // continuation byte, makes the bytes invalid.
      if (c >= 0xC2 && c <= 0xDF) start(1, c & 0x1F);
      else if (c >= 0xE0 && c <= 0xEF) start(2, c & 0x0F);
      else if (c >= 0xF0 && c <= 0xF4) start(3, c & 0x07);
      else valid_ = false;
      ++i;
      while (valid_ && i < n && pending_ > 0) continues(p[i++]);
      if (!valid_) return;
    }
  }
  // Whether all the bytes are valid UTF-8, once the last piece was fed.
  bool validUtf8() const { return valid_ && pending_ == 0; }
  bool ascii() const { return ascii_; }

 private:
  void start(int extra, char32_t bits) {
    extra_ = pending_ = extra;
    cp_ = bits;
  }
  bool continues(unsigned char cc) {
    // Assigning false to valid_ also returns false to the caller.
    if ((cc & 0xC0) != 0x80) return valid_ = false;
    cp_ = (cp_ << 6) | (cc & 0x3F);
    // Overlong and out-of-range forms are rejected once the last continuation byte arrives. The
    // 0xC2 lower bound already excludes overlong two-byte forms. For example, E0 80 80 gives cp_
    // 0, which is below 0x800, and ED A0 80 gives 0xD800, a surrogate.
    if (--pending_ == 0 && ((extra_ == 2 && (cp_ < 0x800 || (cp_ >= 0xD800 && cp_ <= 0xDFFF))) ||
                            (extra_ == 3 && (cp_ < 0x10000 || cp_ > 0x10FFFF))))
      valid_ = false;
    return valid_;
  }

  bool valid_ = true;
  bool ascii_ = true;
  int extra_ = 0;
  int pending_ = 0;
  char32_t cp_ = 0;
};

}  // namespace

// validUtf8 also rejects bytes that end partway through a character. Empty bytes are valid.
bool isValidUtf8(const QByteArray& bytes) {
  EncodingCheck check;
  check.feed(bytes);
  return check.validUtf8();
}

namespace {

// The UTF-16 byte order whose byte-order mark begins the bytes; Windows-1252 for none.
TextEncoding utf16MarkOf(QByteArrayView bytes) {
  // Fewer than two bytes cannot hold a mark.
  if (bytes.size() < 2) return TextEncoding::Windows1252;
  const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
  if (b0 == 0xFF && b1 == 0xFE) return TextEncoding::Utf16LE;
  if (b0 == 0xFE && b1 == 0xFF) return TextEncoding::Utf16BE;
  return TextEncoding::Windows1252;
}

bool isUtf16(TextEncoding e) { return e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE; }

QStringDecoder decoderFor(TextEncoding e) {
  // A byte-order mark stays in the text, so that it is written back.
  return QStringDecoder(e == TextEncoding::Utf16LE   ? QStringConverter::Utf16LE
                        : e == TextEncoding::Utf16BE ? QStringConverter::Utf16BE
                                                     : QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom);
}

// Whether bytes that begin with a UTF-16 mark are UTF-16 all through: whole code units, so that they
// are written back as they were.
bool isValidUtf16(qint64 size) { return size % 2 == 0; }

}  // namespace

TextEncoding detectEncoding(const QByteArray& bytes) {
  // After a mark, an odd byte count is not UTF-16 and falls through to the UTF-8 check. For
  // example, FF FE 41 has three bytes, and FF cannot start UTF-8, so the result is Windows-1252.
  if (const TextEncoding e = utf16MarkOf(bytes); isUtf16(e) && isValidUtf16(bytes.size())) return e;
  EncodingCheck check;
  check.feed(bytes);
  // All-ASCII bytes, including none at all, count as Windows-1252.
  return !check.ascii() && check.validUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

TextEncoding detectEncoding(const ByteChunks& chunks) {
  // The parity test needs the total size across all chunks.
  qint64 size = 0;
  for (const QByteArray& c : chunks) size += c.size();
  QByteArray head;  // the first two bytes, where a byte-order mark stands
  // The mark is collected across chunks, so it is found even when the first chunk holds a single
  // byte.
  for (auto c = chunks.begin(); c != chunks.end() && head.size() < 2; ++c) head += c->left(2 - head.size());
  if (const TextEncoding e = utf16MarkOf(head); isUtf16(e) && isValidUtf16(size)) return e;
  EncodingCheck check;
  for (const QByteArray& c : chunks) check.feed(c);
  return !check.ascii() && check.validUtf8() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(const QByteArray& bytes, TextEncoding* encoding) {
  const TextEncoding e = detectEncoding(bytes);
  if (encoding) *encoding = e;
  return TextDecoder(e).decode(bytes);
}

TextDecoder::TextDecoder(TextEncoding encoding)
    : encoding_(encoding), decoder_(encoding == TextEncoding::Windows1252 ? QStringDecoder() : decoderFor(encoding)) {}

QString TextDecoder::decode(QByteArrayView bytes) {
  if (encoding_ == TextEncoding::Windows1252) return decodeWindows1252(bytes);
  // QStringDecoder keeps its state between calls, so a character cut at one piece's end is
  // completed by the next piece.
  return decoder_.decode(bytes);
}

QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used) {
  if (isUtf16(encoding)) {
    if (used) *used = encoding;
    QStringEncoder encoder(encoding == TextEncoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    // U+FEFF is added only when the text lacks it, so the file is still detected as UTF-16 and an
    // existing mark is not doubled.
    const QString marked = text.startsWith(QChar(QChar::ByteOrderMark)) ? text : QChar(QChar::ByteOrderMark) + text;
    return encoder.encode(marked);
  }
  if (encoding == TextEncoding::Windows1252) {
    bool ok = false;
    QByteArray bytes = encodeWindows1252(text, &ok);
    // Windows-1252 bytes that happen to form UTF-8 ("\xDF\xBB" for "ß»") would be read back as other
    // text: such a text is written as UTF-8.
    if (ok && detectEncoding(bytes) == TextEncoding::Windows1252) {
      if (used) *used = TextEncoding::Windows1252;
      return bytes;
    }
  }
  if (used) *used = TextEncoding::Utf8;
  // Reached for Utf8, and for Windows-1252 text that has an unmappable character or whose bytes
  // would be detected as UTF-8.
  return text.toUtf8();
}

bool readFilePieces(const QString& path, const std::function<bool(QByteArrayView)>& piece, QString* error,
                    qint64* size) {
  // Without a text, the message is the system's description of `why`; callers pass 0 together with
  // their own text.
  const auto fail = [&](int why, const QString& text = QString()) {
    if (error) *error = text.isEmpty() ? QString::fromLocal8Bit(std::strerror(why)) : text;
    return false;
  };
  // Opened without waiting (a pipe would wait for a writer), then read only when it is a regular file:
  // a pipe, device or socket given as a document never ends.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  struct stat st {};
  // errno is saved before close, which may overwrite it.
  if (::fstat(fd, &st) != 0) {
    const int why = errno;
    ::close(fd);
    return fail(why);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return S_ISDIR(st.st_mode) ? fail(EISDIR) : fail(0, QStringLiteral("Not a regular file"));
  }
  // The size comes from fstat before any read. The file may still change while it is read, so the
  // number of bytes delivered can differ.
  if (size) *size = qint64(st.st_size);
  char buffer[65536];
  for (;;) {
    // A read interrupted by a signal is retried, not reported as an error.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int why = errno;
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    // A callback that returns false ends the reading early, and the result is still true.
    if (!piece(QByteArrayView(buffer, n))) break;
  }
  ::close(fd);
  return true;
}

bool readFileBytes(const QString& path, QByteArray& bytes, QString* error) {
  QByteArray out;
  qint64 size = 0;
  if (!readFilePieces(path, [&](QByteArrayView piece) {
        // The reserve happens on the first piece, because size is filled in only after the open
        // and fstat inside readFilePieces. An empty file calls this lambda never and yields empty
        // bytes.
        if (out.isEmpty()) out.reserve(qsizetype(size));
        out.append(piece);
        return true;
      }, error, &size))
    return false;
  // On failure, `bytes` keeps its old contents.
  bytes = std::move(out);
  return true;
}

bool readFileChunks(const QString& path, ByteChunks& chunks, QString* error) {
  constexpr qsizetype kChunk = 1 << 20;
  ByteChunks out;
  if (!readFilePieces(path, [&](QByteArrayView piece) {
        while (!piece.isEmpty()) {
          // A piece that overflows the last chunk is split across it and a new one. For example,
          // with 1,048,000 bytes in the chunk, a 65,536-byte piece puts 576 bytes there and 64,960
          // into the next chunk.
          if (out.empty() || out.back().size() >= kChunk) {
            out.emplace_back();
            out.back().reserve(kChunk);
          }
          const qsizetype n = std::min(piece.size(), kChunk - out.back().size());
          out.back().append(piece.first(n));
          piece = piece.sliced(n);
        }
        return true;
      }, error))
    return false;
  chunks = std::move(out);
  return true;
}

bool readFileToRewrite(const QString& path, QByteArray& bytes, QString* error) {
  if (readFileBytes(path, bytes, error)) return true;
  struct stat st {};
  // Only a missing file (ENOENT) reads as empty. Any other failure keeps the read error, so the
  // file is not written over.
  if (::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT) {
    bytes.clear();
    return true;
  }
  return false;
}

bool readTextFile(const QString& path, QString& text, TextEncoding* encoding, QString* error) {
  QByteArray bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  text = decodeText(bytes, encoding);
  return true;
}

bool writeTextFile(const QString& path, const QString& text, TextEncoding encoding, QString* error, TextEncoding* used) {
  return writeFileAtomically(path, encodeText(text, encoding, used), error);
}

void tellOfCopiesBeforeSaving(const QString& path) {
  const QStringList copies = copiesBeforeSaving(path);
  if (copies.isEmpty()) return;
  // Named as they stand beside the document; by their whole path where the document is a link to a file
  // in another folder.
  const QString folder = QFileInfo(path).absoluteDir().canonicalPath();
  QString names;
  for (const QString& copy : copies) {
    const QFileInfo info(copy);
    // Each name goes on its own line, in quotes.
    names += QLatin1String("\n\"") + (info.absolutePath() == folder ? info.fileName() : copy) + QLatin1Char('"');
  }
  const bool one = copies.size() == 1;
  const QString text =
      one ? QStringLiteral(
                "A save of \"%1\" did not end, and the file may be incomplete. Its text from before that save "
                "is kept beside it:%2\nCompare the two, and delete the copy once you no longer need it.")
          : QStringLiteral(
                "Saves of \"%1\" did not end, and the file may be incomplete. Its text from before each of "
                "those saves is kept beside it:%2\nCompare them, and delete the copies once you no longer "
                "need them.");
  MsgBox(text.arg(path, names), vbOKOnly | vbInformation);
}

FileStamp fileStampOf(const QString& path) {
  struct stat info {};
  // An empty path or a failed stat gives the default stamp, whose size of -1 marks it unknown.
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  // stat follows symbolic links. The time packs seconds and nanoseconds into one count, seconds ×
  // 1,000,000,000 + nanoseconds.
  return {QFileInfo(path).absoluteFilePath(), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
          qint64(info.st_size)};
}

bool changedSince(const QString& path, const FileStamp& stamp) {
  if (!stamp.isKnown()) return false;
  const FileStamp now = fileStampOf(path);
  // A stamp of a different absolute path, or a file now gone, counts as no change.
  return now.isKnown() && now.path == stamp.path && now != stamp;
}

QString changedByAnotherProgramQuestion(const QString& path) {
  return QStringLiteral("The file [") + path +
         QStringLiteral("] has been changed by another program.\r\nDo you want to save over those changes?");
}

}  // namespace platform
