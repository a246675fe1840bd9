#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>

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

QString decodeWindows1252(const QByteArray& bytes) {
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

bool isValidUtf8(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    char32_t cp;
    if (c >= 0xC2 && c <= 0xDF) { extra = 1; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { extra = 2; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { extra = 3; cp = c & 0x07; }
    else return false;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= n) return false;
      const unsigned char cc = p[i + k];
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += extra + 1;
  }
  return true;
}

TextEncoding detectEncoding(const QByteArray& bytes) {
  bool ascii = true;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  return !ascii && isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

QString decodeText(const QByteArray& bytes, TextEncoding* encoding) {
  const TextEncoding e = detectEncoding(bytes);
  if (encoding) *encoding = e;
  if (e == TextEncoding::Windows1252) return decodeWindows1252(bytes);
  // A byte-order mark stays in the text, so that it is written back.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return utf8.decode(bytes);
}

QByteArray encodeText(const QString& text, TextEncoding encoding, TextEncoding* used) {
  if (encoding == TextEncoding::Windows1252) {
    bool ok = false;
    QByteArray bytes = encodeWindows1252(text, &ok);
    if (ok) {
      if (used) *used = TextEncoding::Windows1252;
      return bytes;
    }
  }
  if (used) *used = TextEncoding::Utf8;
  return text.toUtf8();
}

bool readFileBytes(const QString& path, QByteArray& bytes, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

bool readTextFile(const QString& path, QString& text, TextEncoding* encoding, QString* error) {
  QByteArray bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  text = decodeText(bytes, encoding);
  return true;
}

namespace {
QString& failingPath() {
  static QString p;
  return p;
}
}  // namespace

void failWritesTo(const QString& path) { failingPath() = path; }

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
  if (!failingPath().isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(failingPath()).absoluteFilePath()) {
    if (error) *error = QStringLiteral("No space left on device");
    return false;
  }
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  if (f.write(bytes) != bytes.size()) {
    if (error) *error = f.errorString();
    f.cancelWriting();
    f.commit();
    return false;
  }
  if (!f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

bool writeTextFile(const QString& path, const QString& text, TextEncoding encoding, QString* error, TextEncoding* used) {
  return writeFileAtomically(path, encodeText(text, encoding, used), error);
}

}  // namespace platform
