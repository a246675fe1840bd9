#include "platform/text/textlines.h"

#include <algorithm>
#include <cstring>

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
  const char* from = bytes.data();
  const char* const end = from + bytes.size();
  if (crBefore_ && from != end) {
    crBefore_ = false;
    addCr(*from == '\n');
    if (*from == '\n') ++from;
  }
  const auto next = [end](const char* p, char c) {
    return p < end ? static_cast<const char*>(std::memchr(p, c, std::size_t(end - p))) : nullptr;
  };
  for (const char* p = next(from, '\n'); p; p = next(p + 1, '\n'))
    if (p == from || p[-1] != '\r') ++counts_[static_cast<int>(LineEnd::LF)];
  for (const char* p = next(from, '\r'); p; p = next(p + 1, '\r')) {
    if (p + 1 == end) crBefore_ = true;
    else addCr(p[1] == '\n');
  }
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
