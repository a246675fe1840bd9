#include "editor/TextCase.h"

namespace tessaly {
namespace {

// Whether Windows-1252 has a character for c.
bool inCodePage(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
  switch (c) {
    case 0x20AC: case 0x201A: case 0x0192: case 0x201E: case 0x2026: case 0x2020: case 0x2021:
    case 0x02C6: case 0x2030: case 0x0160: case 0x2039: case 0x0152: case 0x017D: case 0x2018:
    case 0x2019: case 0x201C: case 0x201D: case 0x2022: case 0x2013: case 0x2014: case 0x02DC:
    case 0x2122: case 0x0161: case 0x203A: case 0x0153: case 0x017E: case 0x0178:
      return true;
    default:
      return false;
  }
}

template <class Convert>
QString convert(const QString& text, Convert toOther) {
  QString out = text;
  QChar* data = out.data();
  for (qsizetype i = 0; i < out.size(); ++i) {
    const char16_t c = data[i].unicode();
    if (c < 0x80) {
      data[i] = QChar(toOther(QChar(c)));
      continue;
    }
    if (QChar::isSurrogate(c)) continue;
    const QChar other = toOther(QChar(c));
    if (other.unicode() == c) continue;
    if (inCodePage(c) && !inCodePage(other.unicode())) continue;
    data[i] = other;
  }
  return out;
}

}  // namespace

QString AnsiUpperCase(const QString& text) {
  return convert(text, [](QChar c) { return c.toUpper(); });
}

QString AnsiLowerCase(const QString& text) {
  return convert(text, [](QChar c) { return c.toLower(); });
}

}  // namespace tessaly
