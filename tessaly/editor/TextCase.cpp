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

bool isBlank(QChar c) { return c.isSpace(); }

bool isQuote(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }

// Finds the names in the tag whose inside is text[from, to) (between its "<" and its ">").
void scanTag(QStringView text, qsizetype from, qsizetype to, std::vector<TextRange>& out) {
  qsizetype p = from;
  const auto skipBlanks = [&] {
    while (p < to && (isBlank(text[p]) || text[p] == QLatin1Char('/'))) ++p;
  };
  // A value: quoted up to its closing quote (the tag's end when there is none), or up to a blank.
  const auto skipValue = [&] {
    if (p < to && isQuote(text[p])) {
      const qsizetype close = text.indexOf(text[p], p + 1);
      p = close < 0 || close >= to ? to : close + 1;
      return;
    }
    while (p < to && !isBlank(text[p])) ++p;
  };
  const auto addName = [&](qsizetype start) {
    if (p > start) out.push_back({start, p - start});
  };
  // The tag's name, then its attributes, each a name with or without "=" and a value.
  if (p < to && (text[p] == QLatin1Char('/') || text[p] == QLatin1Char('!') || text[p] == QLatin1Char('?'))) ++p;
  while (true) {
    skipBlanks();
    if (p >= to) return;
    if (isQuote(text[p])) {  // a quoted text without a name, as in a DOCTYPE
      skipValue();
      continue;
    }
    const qsizetype start = p;
    while (p < to && !isBlank(text[p]) && text[p] != QLatin1Char('=') && text[p] != QLatin1Char('/') && !isQuote(text[p]))
      ++p;
    addName(start);
    while (p < to && isBlank(text[p])) ++p;
    if (p < to && text[p] == QLatin1Char('=')) {
      ++p;
      while (p < to && isBlank(text[p])) ++p;
      skipValue();
    }
  }
}

// Where the next tag starts at or after `from`: a "<" followed by a letter, "/", "!" or "?"; -1 when
// there is none. Any other "<" ("a < b", "n<=1") is text.
qsizetype nextTagStart(QStringView text, qsizetype from) {
  for (qsizetype lt = text.indexOf(QLatin1Char('<'), from); lt >= 0; lt = text.indexOf(QLatin1Char('<'), lt + 1)) {
    if (lt + 1 >= text.size()) return -1;
    const QChar c = text[lt + 1];
    if (c.isLetter() || c == QLatin1Char('/') || c == QLatin1Char('!') || c == QLatin1Char('?')) return lt;
  }
  return -1;
}

// Whether the name of the tag at `lt` is `element` (any case), as in "<script>" or "<Script src=x>".
bool startsElement(QStringView text, qsizetype lt, QLatin1StringView element) {
  const QStringView name = text.mid(lt + 1, element.size());
  if (name.compare(element, Qt::CaseInsensitive) != 0) return false;
  const qsizetype after = lt + 1 + element.size();
  return after < text.size() && (isBlank(text[after]) || text[after] == QLatin1Char('/') || text[after] == QLatin1Char('>'));
}

// Where the end tag of `element` ("</script" in any case, then a blank, "/" or ">") begins at or after
// `from`; the text's end when there is none.
qsizetype endTagOf(QStringView text, qsizetype from, QLatin1StringView element) {
  for (qsizetype at = text.indexOf(QLatin1String("</"), from); at >= 0; at = text.indexOf(QLatin1String("</"), at + 2)) {
    const qsizetype after = at + 2 + element.size();
    if (text.mid(at + 2, element.size()).compare(element, Qt::CaseInsensitive) == 0 &&
        (after >= text.size() || isBlank(text[after]) || text[after] == QLatin1Char('/') || text[after] == QLatin1Char('>')))
      return at;
  }
  return text.size();
}

}  // namespace

std::vector<TextRange> tagNameRanges(QStringView text) {
  std::vector<TextRange> out;
  const QLatin1StringView commentStart("<!--"), commentEnd("-->");
  qsizetype lt = nextTagStart(text, 0);
  while (lt >= 0) {
    if (text.mid(lt).startsWith(commentStart)) {
      const qsizetype end = text.indexOf(commentEnd, lt + 4);
      if (end < 0) break;  // the rest of the text is a comment
      lt = nextTagStart(text, end + 3);
      continue;
    }
    const qsizetype gt = text.indexOf(QLatin1Char('>'), lt + 1);
    if (gt < 0) break;
    const qsizetype next = nextTagStart(text, lt + 1);
    if (next >= 0 && next < gt) {  // no tag: another one starts before the ">"
      lt = next;
      continue;
    }
    scanTag(text, lt + 1, gt, out);
    qsizetype after = gt + 1;
    // The content of a SCRIPT or STYLE element is code, not markup: the scan goes on at its end tag.
    for (const QLatin1StringView element : {QLatin1StringView("script"), QLatin1StringView("style")}) {
      if (!startsElement(text, lt, element)) continue;
      after = endTagOf(text, after, element);
      break;
    }
    lt = nextTagStart(text, after);
  }
  return out;
}

QString tagsInLowerCase(const QString& text) {
  QString out = text;
  for (const TextRange& r : tagNameRanges(text)) out.replace(r.start, r.length, ansiLowerCase(text.mid(r.start, r.length)));
  return out;
}

QString ansiUpperCase(const QString& text) {
  return convert(text, [](QChar c) { return c.toUpper(); });
}

QString ansiLowerCase(const QString& text) {
  return convert(text, [](QChar c) { return c.toLower(); });
}

}  // namespace tessaly
