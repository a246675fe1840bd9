#include "platform/text/textencoding.h"

#include <QStringDecoder>
#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Windows-1252 bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int encodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

QString decodeWindows1252(QByteArrayView bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return out;
}

QByteArray encodeWindows1252(const QString& text, bool* ok) {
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
    if (!valid_) return;
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    const qsizetype n = piece.size();
    qsizetype i = 0;
    // The rest of a character cut at the last piece's end.
    while (i < n && pending_ > 0) {
      if (!continues(p[i++])) return;
    }
    while (i < n) {
#ifdef __SSE2__
      // Runs of ASCII, sixteen bytes at a time (a file of megabytes is looked through before its first
      // screen shows).
      while (i + 16 <= n) {
        __m128i block;
        std::memcpy(&block, p + i, sizeof block);
        if (_mm_movemask_epi8(block) != 0) break;
        i += 16;
      }
      if (i >= n) break;
#endif
      const unsigned char c = p[i];
      if (c < 0x80) {
        ++i;
        continue;
      }
      ascii_ = false;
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
    if ((cc & 0xC0) != 0x80) return valid_ = false;
    cp_ = (cp_ << 6) | (cc & 0x3F);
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

bool isValidUtf8(const QByteArray& bytes) {
  EncodingCheck check;
  check.feed(bytes);
  return check.validUtf8();
}

namespace {

constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF", 3);

// The encoding whose byte-order mark begins the bytes; Windows-1252 for none.
TextEncoding markOf(QByteArrayView bytes) {
  if (bytes.startsWith(kUtf8Mark)) return TextEncoding::Utf8Bom;
  if (bytes.size() < 2) return TextEncoding::Windows1252;
  const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
  if (b0 == 0xFF && b1 == 0xFE) return TextEncoding::Utf16LE;
  if (b0 == 0xFE && b1 == 0xFF) return TextEncoding::Utf16BE;
  return TextEncoding::Windows1252;
}

bool isUtf16(TextEncoding e) { return e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE; }

// The decoder leaves out a byte-order mark at the start of the bytes.
QStringDecoder decoderFor(TextEncoding e) {
  return QStringDecoder(e == TextEncoding::Utf16LE   ? QStringConverter::Utf16LE
                        : e == TextEncoding::Utf16BE ? QStringConverter::Utf16BE
                                                     : QStringConverter::Utf8);
}

// The encoding of valid UTF-8 bytes that begin with `mark` (markOf) and are all ASCII or not.
TextEncoding utf8Encoding(TextEncoding mark, bool ascii) {
  if (mark == TextEncoding::Utf8Bom) return TextEncoding::Utf8Bom;
  return ascii ? TextEncoding::Windows1252 : TextEncoding::Utf8;
}

// Whether bytes that begin with a UTF-16 mark are UTF-16 all through: whole code units, so that they
// are written back as they were.
bool isValidUtf16(qint64 size) { return size % 2 == 0; }

}  // namespace

TextEncoding detectEncoding(const QByteArray& bytes) {
  const TextEncoding mark = markOf(bytes);
  if (isUtf16(mark) && isValidUtf16(bytes.size())) return mark;
  EncodingCheck check;
  check.feed(bytes);
  return check.validUtf8() ? utf8Encoding(mark, check.ascii()) : TextEncoding::Windows1252;
}

TextEncoding detectEncoding(const ByteChunks& chunks) {
  EncodingScan scan;
  for (const QByteArray& c : chunks) scan.feed(c);
  return scan.encoding();
}

struct EncodingScan::Check : EncodingCheck {};

EncodingScan::EncodingScan() : check_(std::make_unique<Check>()) {}

EncodingScan::~EncodingScan() = default;

void EncodingScan::feed(QByteArrayView bytes) {
  if (head_.size() < 3) head_ += bytes.first(std::min<qsizetype>(3 - head_.size(), bytes.size()));
  size_ += bytes.size();
  // Bytes that begin with a UTF-16 mark are not looked through as UTF-8: their encoding is decided by
  // their length alone (and Windows-1252 where it is odd, whatever they hold).
  if (!utf16Marked()) check_->feed(bytes);
}

bool EncodingScan::utf16Marked() const { return isUtf16(markOf(head_)); }

TextEncoding EncodingScan::encoding() const {
  const TextEncoding mark = markOf(head_);
  if (isUtf16(mark)) return isValidUtf16(size_) ? mark : TextEncoding::Windows1252;
  return check_->validUtf8() ? utf8Encoding(mark, check_->ascii()) : TextEncoding::Windows1252;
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
  return decoder_.decode(bytes);
}

QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used) {
  if (isUtf16(encoding)) {
    if (used) *used = encoding;
    QStringEncoder encoder(encoding == TextEncoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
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
  // A text that begins with U+FEFF would lose it to the mark it makes of the file's first bytes.
  const bool marked = encoding == TextEncoding::Utf8Bom || text.startsWith(QChar(QChar::ByteOrderMark));
  if (used) *used = marked ? TextEncoding::Utf8Bom : TextEncoding::Utf8;
  QByteArray bytes = text.toUtf8();
  if (marked) bytes.prepend(kUtf8Mark);
  return bytes;
}

}  // namespace platform
