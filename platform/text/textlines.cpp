#include "platform/text/textlines.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Where a long line's next split goes: just behind a tag's end, a blank or a field's end shortly before
// `at`, so that tags and words stay whole where they can; else at `at` (never inside a surrogate pair).
// Not before `least`.
qsizetype splitPoint(const QChar* out, qsizetype least, qsizetype at) {
  for (qsizetype p = at; p >= std::max({least, qsizetype(1), at - 511}); --p) {
    const char16_t c = out[p - 1].unicode();
    if (c == '>' || c == ' ' || c == '\t' || c == '&' || c == ';' || c == ',') return p;
  }
  if (at > least && out[at - 1].isHighSurrogate()) return at - 1;
  return at;
}

// Splits n characters from `in` into `s`, writing the lines to `out`; `out` may be `in` itself (a line
// end never becomes longer). A line longer than kLongLine gets splits for the screen every kPiece
// characters or so; `line` says how far the line before the text had come, and how far it has come at
// the end.
void splitInto(const QChar* in, qsizetype n, QChar* out, SplitText& s, LineProgress& line) {
  qsizetype written = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = in[i];
    if (c == QLatin1Char('\r')) {
      if (i + 1 < n && in[i + 1] == QLatin1Char('\n')) {
        ++i;
        s.ends.push_back(LineEnd::CRLF);
      } else {
        s.ends.push_back(LineEnd::CR);
      }
    } else if (c == QLatin1Char('\n')) {
      s.ends.push_back(LineEnd::LF);
    } else {
      if (needsStandIn(c)) {
        s.standIns.emplace_back(int(written), c.unicode());
        out[written++] = QChar(kStandIn);
      } else {
        out[written++] = c;
      }
      ++line.length;
      ++line.sinceSplit;
      // A long line: split from its start on, every kPiece characters or so.
      while (line.length > kLongLine && line.sinceSplit > kPiece) {
        // Where the line's last piece began: before this text when the line came from an earlier one
        // (a file is read in pieces), and then the split may stand at this text's start.
        const qsizetype from = written - line.sinceSplit;
        const qsizetype least = from < 0 ? 0 : from + 1;
        const qsizetype at = splitPoint(out, least, std::max(least, from + kPiece));
        s.softBreaks.push_back(int(at));
        line.sinceSplit = written - at;
      }
      continue;
    }
    ++s.counts[static_cast<int>(s.ends.back())];
    out[written++] = QChar::ParagraphSeparator;
    line = LineProgress();
  }
  s.lines.truncate(written);
}

}  // namespace

QString lineEndText(LineEnd e) {
  switch (e) {
    case LineEnd::CRLF: return QStringLiteral("\r\n");
    case LineEnd::LF: return QStringLiteral("\n");
    case LineEnd::CR: return QStringLiteral("\r");
  }
  return {};
}

int lineEndLength(LineEnd e) { return e == LineEnd::CRLF ? 2 : 1; }

QString withLineEnds(const QString& text, const QString& lineEnd) {
  if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) return text;
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\r')) {
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      out += lineEnd;
    } else if (c == QLatin1Char('\n')) {
      out += lineEnd;
    } else {
      out += c;
    }
  }
  return out;
}

bool needsStandIn(QChar c) {
  const char16_t u = c.unicode();
  return u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

SplitText splitText(const QString& text, LineProgress line) {
  SplitText s;
  // Written straight into a buffer of the text's size: documents run to megabytes.
  s.lines = QString(text.size(), Qt::Uninitialized);
  splitInto(text.constData(), text.size(), s.lines.data(), s, line);
  return s;
}

// The same, in the text's own buffer.
SplitText splitText(QString&& text, LineProgress* line) {
  SplitText s;
  s.lines = std::move(text);
  QChar* data = s.lines.data();
  LineProgress fresh;
  splitInto(data, s.lines.size(), data, s, line ? *line : fresh);
  return s;
}

LineEnd commonLineEnd(const int* counts) {
  if (counts[1] > counts[0] && counts[1] >= counts[2]) return LineEnd::LF;
  if (counts[2] > counts[0] && counts[2] > counts[1]) return LineEnd::CR;
  return LineEnd::CRLF;
}

void LineEndCounts::addCr(bool followedByLf) {
  ++counts_[static_cast<int>(followedByLf ? LineEnd::CRLF : LineEnd::CR)];
}

LineEnd LineEndCounts::common() const {
  int counts[3] = {counts_[0], counts_[1], counts_[2]};
  if (crBefore_) ++counts[static_cast<int>(LineEnd::CR)];
  return commonLineEnd(counts);
}

qsizetype LineEndCounts::total() const { return qsizetype(counts_[0]) + counts_[1] + counts_[2] + (crBefore_ ? 1 : 0); }

void LineEndCounts::add(QStringView text) {
  qsizetype from = 0;
  if (crBefore_ && !text.isEmpty()) {
    crBefore_ = false;
    addCr(text.front() == QLatin1Char('\n'));
    if (text.front() == QLatin1Char('\n')) from = 1;
  }
  for (qsizetype at = text.indexOf(QLatin1Char('\n'), from); at >= 0; at = text.indexOf(QLatin1Char('\n'), at + 1))
    if (at == from || text[at - 1] != QLatin1Char('\r')) ++counts_[static_cast<int>(LineEnd::LF)];
  for (qsizetype at = text.indexOf(QLatin1Char('\r'), from); at >= 0; at = text.indexOf(QLatin1Char('\r'), at + 1)) {
    if (at + 1 == text.size()) crBefore_ = true;
    else addCr(text[at + 1] == QLatin1Char('\n'));
  }
}

void LineEndCounts::addBytes(QByteArrayView bytes) {
  const char* p = bytes.data();
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  if (crBefore_ && n > 0) {
    crBefore_ = false;
    addCr(p[0] == '\n');
    if (p[0] == '\n') i = 1;
  }
  qsizetype lf = 0, cr = 0, crlf = 0;
#ifdef __SSE2__
  // Sixteen bytes at a time (a file of megabytes is counted before its first screen shows): each byte's
  // matches are added up in sixteen one-byte counters, summed before they could overflow. A CR LF is a CR
  // whose next byte (read from one further on) is an LF.
  const __m128i lfs = _mm_set1_epi8('\n');
  const __m128i crs = _mm_set1_epi8('\r');
  const __m128i zero = _mm_setzero_si128();
  const auto sum = [zero](__m128i counters) {
    const __m128i halves = _mm_sad_epu8(counters, zero);
    return qsizetype(_mm_cvtsi128_si32(halves) + _mm_extract_epi16(halves, 4));
  };
  while (i + 17 <= n) {
    __m128i lfCount = zero, crCount = zero, pairCount = zero;
    for (int k = 0; k < 255 && i + 17 <= n; ++k, i += 16) {
      __m128i here;
      __m128i next;
      std::memcpy(&here, p + i, sizeof here);
      std::memcpy(&next, p + i + 1, sizeof next);
      const __m128i isCr = _mm_cmpeq_epi8(here, crs);
      lfCount = _mm_sub_epi8(lfCount, _mm_cmpeq_epi8(here, lfs));
      crCount = _mm_sub_epi8(crCount, isCr);
      pairCount = _mm_sub_epi8(pairCount, _mm_and_si128(isCr, _mm_cmpeq_epi8(next, lfs)));
    }
    lf += sum(lfCount);
    cr += sum(crCount);
    crlf += sum(pairCount);
  }
#endif
  for (; i < n; ++i) {
    if (p[i] == '\n') {
      ++lf;
    } else if (p[i] == '\r') {
      ++cr;
      if (i + 1 < n && p[i + 1] == '\n') ++crlf;
    }
  }
  // The last byte a CR: an LF at the next piece's start makes it a CR LF.
  if (n > 0 && p[n - 1] == '\r') {
    --cr;
    crBefore_ = true;
  }
  counts_[static_cast<int>(LineEnd::CRLF)] += int(crlf);
  counts_[static_cast<int>(LineEnd::LF)] += int(lf - crlf);
  counts_[static_cast<int>(LineEnd::CR)] += int(cr - crlf);
}

void LineEndCounts::addUtf16(QByteArrayView bytes, bool bigEndian) {
  const auto unit = [bigEndian](int first, int second) {
    return char16_t(bigEndian ? (first << 8) | second : (second << 8) | first);
  };
  QString units;
  units.reserve(bytes.size() / 2 + 1);
  qsizetype at = 0;
  if (oddByte_ >= 0 && !bytes.isEmpty()) {
    units += QChar(unit(oddByte_, static_cast<unsigned char>(bytes[0])));
    oddByte_ = -1;
    at = 1;
  }
  for (; at + 1 < bytes.size(); at += 2)
    units += QChar(unit(static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1])));
  if (at < bytes.size()) oddByte_ = static_cast<unsigned char>(bytes[at]);
  add(units);
}

}  // namespace platform
