/*
 * Reads a PDF file into a PdfDocument. PdfObjects indexes where each "N 0 obj" begins and hands
 * out an object's dictionary text and its stream, inflated when FlateDecode is named. readPdf
 * finds the catalog and walks the page tree in order. For each page it reads the MediaBox, the
 * font resources and the content streams, then tokenizes the content and interprets a subset of
 * the graphics and text operators to place each shown string. readFont turns a font's ToUnicode
 * CMap into a glyph-code-to-text map, cached per font object for the whole call.
 */
#include "testing/pdf.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::testing {
namespace {

// The objects of a PDF file: each one's dictionary text and its stream, inflated.
class PdfObjects {
 public:
  // Only generation-0 objects are found. A number that occurs twice keeps its last position,
  // because QHash::insert replaces. The stored offset is just past "obj". Matching runs on a
  // Latin-1 copy, so character indices equal byte indices in data_.
  explicit PdfObjects(const QByteArray& data) : data_(data) {
    static const QRegularExpression start(QStringLiteral("(?:^|[\\r\\n])(\\d+) 0 obj\\b"));
    const QString latin = QString::fromLatin1(data);
    // Positions of every object first, so that indirect stream lengths can be looked up.
    auto it = start.globalMatch(latin);
    while (it.hasNext()) {
      const auto m = it.next();
      offsets_.insert(m.captured(1).toInt(), int(m.capturedEnd(0)));
    }
  }

  // The dictionary is the text from just past "obj" up to "stream" or "endobj", whichever comes
  // first, or to the end of the file when neither follows. An unknown id gives an empty array.
  QByteArray dict(int id) const {
    const int at = offsets_.value(id, -1);
    if (at < 0) return {};
    const int streamAt = streamStart(at);
    const int end = int(data_.indexOf("endobj", at));
    const int stop = streamAt >= 0 && (end < 0 || streamAt < end) ? streamAt : end;
    return data_.mid(at, stop < 0 ? -1 : stop - at);
  }

  // Stream data begins after the 6-byte "stream" keyword and one end of line (CRLF, LF or CR). Its
  // length comes from /Length, or else reaches up to "endstream". An unknown id, or an object
  // without a stream, gives an empty array.
  QByteArray stream(int id) const {
    const int at = offsets_.value(id, -1);
    if (at < 0) return {};
    const int begin = streamStart(at);
    const int end = int(data_.indexOf("endobj", at));
    if (begin < 0 || (end >= 0 && begin > end)) return {};
    int dataAt = begin + 6;
    if (data_.mid(dataAt, 2) == "\r\n") dataAt += 2;
    else if (data_.at(dataAt) == '\n' || data_.at(dataAt) == '\r') dataAt += 1;
    const QByteArray d = dict(id);
    int length = -1;
    static const QRegularExpression indirect(QStringLiteral("/Length (\\d+) 0 R"));
    static const QRegularExpression direct(QStringLiteral("/Length (\\d+)"));
    const QString ds = QString::fromLatin1(d);
    // The indirect form is tried first because the direct pattern would also match "/Length 12 0
    // R" and take 12 as the length. The referenced object's dictionary text, trimmed, is the
    // number itself.
    if (const auto m = indirect.match(ds); m.hasMatch()) length = dict(m.captured(1).toInt()).trimmed().toInt();
    else if (const auto m2 = direct.match(ds); m2.hasMatch()) length = m2.captured(1).toInt();
    if (length < 0) length = int(data_.indexOf("endstream", dataAt)) - dataAt;
    QByteArray raw = data_.mid(dataAt, length);
    // FlateDecode is the only filter decoded; a stream under any other filter comes back as its
    // raw bytes.
    if (!d.contains("/FlateDecode")) return raw;
    // qUncompress wants the size up front; it grows its buffer when the guess is short.
    QByteArray sized(4, '\0');
    // The size prefix is ten times the compressed size, at least 4096, written big-endian. For
    // example, 1000 raw bytes give 10000.
    const quint32 guess = quint32(std::max<qsizetype>(raw.size() * 10, 4096));
    sized[0] = char(guess >> 24);
    sized[1] = char(guess >> 16);
    sized[2] = char(guess >> 8);
    sized[3] = char(guess);
    return qUncompress(sized + raw);
  }

  QList<int> ids() const { return offsets_.keys(); }

 private:
  // The first "stream" after `at` counts only if it comes before that object's "endobj"; otherwise
  // the result is -1.
  int streamStart(int at) const {
    const int s = int(data_.indexOf("stream", at));
    const int end = int(data_.indexOf("endobj", at));
    if (s < 0 || (end >= 0 && s > end)) return -1;
    return s;
  }

  QByteArray data_;
  QHash<int, int> offsets_;
};

// The first "/key N 0 R" in the dictionary gives N. A key written inline, or absent, gives -1, and
// dict(-1) then gives an empty array.
int reference(const QByteArray& dict, const char* key) {
  const QRegularExpression re(QStringLiteral("/%1 (\\d+) 0 R").arg(QLatin1String(key)));
  const auto m = re.match(QString::fromLatin1(dict));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A font: its name and its map from glyph codes to text.
struct Font {
  QString name;
  QHash<uint, QString> toText;
};

// Hex digits are read as big-endian UTF-16 code units, and a trailing odd byte is dropped. For
// example, "00660069" gives "fi".
QString utf16Hex(const QByteArray& hex) {
  const QByteArray bytes = QByteArray::fromHex(hex);
  QString s;
  for (int i = 0; i + 1 < bytes.size(); i += 2) s += QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1])));
  return s;
}

// The name drops an optional six-capital subset tag such as "ABCDEF+". Codes are collected from
// every bfchar block and then every bfrange block, so a range overrides a single entry for the
// same code.
Font readFont(const PdfObjects& objects, int id) {
  Font font;
  const QByteArray dict = objects.dict(id);
  static const QRegularExpression base(QStringLiteral("/BaseFont /(?:[A-Z]{6}\\+)?([^\\s/>\\[]+)"));
  if (const auto m = base.match(QString::fromLatin1(dict)); m.hasMatch()) font.name = m.captured(1);
  const int cmapId = reference(dict, "ToUnicode");
  // Without a ToUnicode map the font maps nothing, so every glyph drawn with it reads as empty
  // text.
  if (cmapId < 0) return font;
  const QString cmap = QString::fromLatin1(objects.stream(cmapId));
  static const QRegularExpression chars(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression pair(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
  for (auto it = chars.globalMatch(cmap); it.hasNext();) {
    const QString block = it.next().captured(1);
    for (auto p = pair.globalMatch(block); p.hasNext();) {
      const auto m = p.next();
      font.toText.insert(m.captured(1).toUInt(nullptr, 16), utf16Hex(m.captured(2).toLatin1()));
    }
  }
  static const QRegularExpression ranges(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                         QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression range(
      QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(?:<([0-9A-Fa-f]+)>|\\[([^\\]]*)\\])"));
  static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
  for (auto it = ranges.globalMatch(cmap); it.hasNext();) {
    const QString block = it.next().captured(1);
    for (auto r = range.globalMatch(block); r.hasNext();) {
      const auto m = r.next();
      const uint lo = m.captured(1).toUInt(nullptr, 16), hi = m.captured(2).toUInt(nullptr, 16);
      if (!m.captured(3).isEmpty()) {
        const QString first = utf16Hex(m.captured(3).toLatin1());
        // A range with a single destination raises that destination's last code unit per code. For
        // example, <0003> <0005> <0041> maps 3, 4 and 5 to "A", "B" and "C". An empty destination
        // maps nothing.
        for (uint c = lo; c <= hi && !first.isEmpty(); ++c) {
          QString t = first;
          t[t.size() - 1] = QChar(char16_t(first.back().unicode() + (c - lo)));
          font.toText.insert(c, t);
        }
      } else {
        // An array destination gives one entry per code in order. Codes past the array's end stay
        // unmapped, and entries past hi are ignored.
        uint c = lo;
        for (auto h = hex.globalMatch(m.captured(4)); h.hasNext() && c <= hi; ++c)
          font.toText.insert(c, utf16Hex(h.next().captured(1).toLatin1()));
      }
    }
  }
  return font;
}

// The tokens of a content stream: numbers, names, strings (as raw bytes) and operators.
struct Token {
  // `number` is set only for Number tokens; a name's text has no leading slash.
  enum Kind { Number, Name, HexString, String, ArrayStart, ArrayEnd, Operator } kind;
  QByteArray text;
  double number = 0;
};

// Whitespace and % comments are skipped. A "<<" or ">>" becomes one-character operator tokens, not
// a hex string. A backslash in a literal string keeps only the next byte, so "\(" gives "(" and
// "\n" gives "n".
QList<Token> tokenize(const QByteArray& s) {
  QList<Token> tokens;
  const int n = int(s.size());
  int i = 0;
  auto isDelimiter = [](char c) { return QByteArray("()<>[]{}/%").contains(c) || QByteArray(" \t\r\n\f").contains(c); };
  while (i < n) {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
      ++i;
    } else if (c == '%') {
      while (i < n && s[i] != '\n' && s[i] != '\r') ++i;
    } else if (c == '/') {
      int j = i + 1;
      while (j < n && !isDelimiter(s[j])) ++j;
      tokens.append(Token{Token::Name, s.mid(i + 1, j - i - 1)});
      i = j;
    } else if (c == '<' && i + 1 < n && s[i + 1] != '<') {
      // With no closing '>', the rest of the content is taken as hex and the scan ends.
      const int j = int(s.indexOf('>', i));
      tokens.append(Token{Token::HexString, QByteArray::fromHex(s.mid(i + 1, j - i - 1))});
      i = j < 0 ? n : j + 1;
    } else if (c == '(') {
      QByteArray text;
      int depth = 1;
      int j = i + 1;
      // The loop stops just past the matching ')', which is where scanning resumes; an unclosed
      // string takes the rest.
      for (; j < n && depth > 0; ++j) {
        if (s[j] == '\\' && j + 1 < n) {
          text += s[++j];
        } else if (s[j] == '(') {
          ++depth;
          text += s[j];
        } else if (s[j] == ')') {
          if (--depth > 0) text += s[j];
        } else {
          text += s[j];
        }
      }
      tokens.append(Token{Token::String, text});
      i = j;
    } else if (c == '[') {
      tokens.append(Token{Token::ArrayStart, {}});
      ++i;
    } else if (c == ']') {
      tokens.append(Token{Token::ArrayEnd, {}});
      ++i;
    } else {
      int j = i;
      while (j < n && !isDelimiter(s[j])) ++j;
      // A delimiter not handled above, such as '{' or '>', becomes a one-character operator so
      // that the scan always advances.
      if (j == i) j = i + 1;
      const QByteArray word = s.mid(i, j - i);
      bool isNumber = false;
      const double v = word.toDouble(&isNumber);
      tokens.append(isNumber ? Token{Token::Number, word, v} : Token{Token::Operator, word});
      i = j;
    }
  }
  return tokens;
}

}  // namespace

// The page's texts are joined by newlines; a page with no text gives an empty string.
QString PdfDocument::pageText(int page) const {
  QStringList lines;
  for (const PdfText& t : texts)
    if (t.page == page) lines << t.text;
  return lines.join(QLatin1Char('\n'));
}

// Texts are sorted by baseline, which increases downwards since y is measured from the top, then
// by x. Baselines are compared at a hundredth of a point: y values of 100.004 and 100.001 both
// give 10000 and share a line, while 100.006 gives 10001 and starts another. The sort is stable,
// so texts at the same place keep their drawing order.
QStringList PdfDocument::lines(int page) const {
  QList<const PdfText*> on;
  for (const PdfText& t : texts)
    if (t.page == page) on << &t;
  // Baselines to a hundredth of a point.
  const auto baseline = [](const PdfText* t) { return qRound64(t->y * 100); };
  std::stable_sort(on.begin(), on.end(), [&](const PdfText* a, const PdfText* b) {
    return baseline(a) != baseline(b) ? baseline(a) < baseline(b) : a->x < b->x;
  });
  QStringList out;
  for (qsizetype i = 0; i < on.size(); ++i) {
    if (i == 0 || baseline(on[i]) != baseline(on[i - 1])) out << QString();
    out.last() += on[i]->text;
  }
  return out;
}

// The search is in drawing order; the pointer points into `texts` and lasts only while that list
// is unchanged.
const PdfText* PdfDocument::find(const QString& part) const {
  for (const PdfText& t : texts)
    if (t.text.contains(part)) return &t;
  return nullptr;
}

// When the file cannot be opened or lacks the "%PDF-" header, `ok` stays false and `error` says
// why. Otherwise `ok` is true, even when no page was found.
PdfDocument readPdf(const QString& path) {
  PdfDocument doc;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    doc.error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
    return doc;
  }
  const QByteArray data = file.readAll();
  if (!data.startsWith("%PDF-")) {
    doc.error = QStringLiteral("%1 is not a PDF file").arg(path);
    return doc;
  }
  const PdfObjects objects(data);
  QList<int> ids = objects.ids();
  // Ids are visited in ascending order, so when several objects say /Catalog, the one with the
  // highest id gives the page tree.
  std::sort(ids.begin(), ids.end());

  // The pages in the order of the page tree.
  QList<int> pageIds;
  int rootPages = -1;
  for (int id : ids) {
    const QByteArray d = objects.dict(id);
    if (d.contains("/Type /Catalog")) rootPages = reference(d, "Pages");
  }
  static const QRegularExpression kid(QStringLiteral("(\\d+) 0 R"));
  // A node whose /Type is /Page (the lookahead rejects /Pages) is a page. Any other node's /Kids
  // references are followed depth-first in order, which gives the page order.
  std::function<void(int)> collect = [&](int id) {
    const QByteArray d = objects.dict(id);
    if (QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)")).match(QString::fromLatin1(d)).hasMatch()) {
      pageIds << id;
      return;
    }
    const int kids = int(d.indexOf("/Kids"));
    if (kids < 0) return;
    // The kids are the references between the first '[' and the first ']' after /Kids.
    const int open = int(d.indexOf('[', kids)), close = int(d.indexOf(']', kids));
    for (auto it = kid.globalMatch(QString::fromLatin1(d.mid(open, close - open))); it.hasNext();)
      collect(it.next().captured(1).toInt());
  };
  if (rootPages >= 0) collect(rootPages);

  QHash<int, Font> fonts;
  for (int page = 0; page < pageIds.size(); ++page) {
    const QByteArray pageDict = objects.dict(pageIds[page]);
    static const QRegularExpression media(QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    const auto mb = media.match(QString::fromLatin1(pageDict));
    // The height is y1 - y0, and it flips PDF's bottom-up y into distance from the top. For
    // example, [0 0 595 842] gives a 595×842 page, and text at PDF y 800 gets y 42. Without a
    // MediaBox both sizes are 0.
    const double height = mb.hasMatch() ? mb.captured(4).toDouble() - mb.captured(2).toDouble() : 0;
    doc.pages << QSizeF(mb.hasMatch() ? mb.captured(3).toDouble() - mb.captured(1).toDouble() : 0, height);

    // The page's font names.
    QByteArray resources = objects.dict(reference(pageDict, "Resources"));
    // Resources given inline rather than as a reference are looked for in the page dictionary
    // itself.
    if (resources.isEmpty()) resources = pageDict;
    QHash<QByteArray, int> fontIds;
    // The font entries are read from "/Font" to the first ">>" after it; each "/F1 5 0 R" maps a
    // resource name to an object id.
    const int fontAt = int(resources.indexOf("/Font"));
    if (fontAt >= 0) {
      const int end = int(resources.indexOf(">>", fontAt));
      static const QRegularExpression entry(QStringLiteral("/(\\S+)\\s+(\\d+) 0 R"));
      for (auto it = entry.globalMatch(QString::fromLatin1(resources.mid(fontAt + 5, end - fontAt - 5))); it.hasNext();) {
        const auto m = it.next();
        fontIds.insert(m.captured(1).toLatin1(), m.captured(2).toInt());
      }
    }

    QByteArray content;
    const int contentsAt = int(pageDict.indexOf("/Contents"));
    if (contentsAt >= 0) {
      const int arrayOpen = int(pageDict.indexOf('[', contentsAt));
      const int refEnd = int(pageDict.indexOf('R', contentsAt));
      // An array of contents is recognised by a '[' before the first 'R'. Its streams are joined
      // with newlines so that tokens at their edges do not merge.
      if (arrayOpen >= 0 && arrayOpen < refEnd) {
        const int close = int(pageDict.indexOf(']', arrayOpen));
        for (auto it = kid.globalMatch(QString::fromLatin1(pageDict.mid(arrayOpen, close - arrayOpen))); it.hasNext();)
          content += objects.stream(it.next().captured(1).toInt()) + '\n';
      } else {
        content = objects.stream(reference(pageDict, "Contents"));
      }
    }

    // Runs the content: the graphics state's matrix, the text matrices and the shown strings.
    QTransform ctm;
    QList<QTransform> saved;
    QTransform textMatrix, lineMatrix;
    const Font* font = nullptr;
    double fontSize = 0;
    qsizetype current = -1;  // the text being shown, in doc.texts
    QList<double> operands;
    QList<QByteArray> strings;
    QByteArray fontName;
    bool inArray = false;
    // Every string is read as two-byte big-endian glyph codes, and a code the font does not map
    // adds nothing. A new PdfText, placed where the text matrix stands, starts only at the first
    // show after BT or ET; later shows, even after Td or Tm, append to it.
    auto show = [&](const QByteArray& bytes) {
      QString text;
      for (int i = 0; i + 1 < bytes.size(); i += 2) {
        const uint code = (uchar(bytes[i]) << 8) | uchar(bytes[i + 1]);
        QString t = font ? font->toText.value(code) : QString();
        if (t == QLatin1String("\t")) t = QStringLiteral(" ");
        // Ligature glyphs ("fi", "fl", ...) read as their letters.
        if (t.size() == 1 && t.at(0).unicode() >= 0xFB00 && t.at(0).unicode() <= 0xFB06)
          t = t.normalized(QString::NormalizationForm_KC);
        text += t;
      }
      if (current < 0) {
        // Text space to page space: the text matrix, then the graphics matrix.
        const QTransform m = textMatrix * ctm;
        const QPointF at = m.map(QPointF(0, 0));
        // The font size is scaled by the length of the text-space y unit in page space. For
        // example, Tf size 1 with a Tm of 12 0 0 -12 x y gives hypot(0, -12) = 12 points.
        const double scale = std::hypot(m.m21(), m.m22());
        doc.texts.append(PdfText{page, at.x(), height - at.y(), fontSize * scale, font ? font->name : QString(), {}});
        current = doc.texts.size() - 1;
      }
      doc.texts[current].text += text;
    };
    // Numbers, the latest name and strings pile up until an operator consumes them.
    for (const Token& t : tokenize(content)) {
      switch (t.kind) {
        case Token::Number: operands << t.number; continue;
        case Token::Name: fontName = t.text; continue;
        case Token::HexString:
        case Token::String: strings << t.text; continue;
        case Token::ArrayStart: inArray = true; strings.clear(); continue;
        case Token::ArrayEnd: inArray = false; continue;
        case Token::Operator: break;
      }
      const QByteArray& op = t.text;
      // A missing operand reads as 0.
      auto arg = [&](int i) { return i < operands.size() ? operands[i] : 0.0; };
      // Only the current transformation matrix is saved and restored; a Q with nothing saved is
      // ignored.
      if (op == "q") {
        saved << ctm;
      } else if (op == "Q") {
        if (!saved.isEmpty()) ctm = saved.takeLast();
      } else if (op == "cm" && operands.size() >= 6) {
        // QTransform's six arguments follow PDF's matrix order, and in Qt's row-vector convention
        // the new matrix applies before the old one, as PDF requires.
        ctm = QTransform(arg(0), arg(1), arg(2), arg(3), arg(4), arg(5)) * ctm;
      } else if (op == "BT") {
        textMatrix = lineMatrix = QTransform();
        current = -1;
      } else if (op == "ET") {
        current = -1;
      } else if (op == "Tf") {
        // The font is the last name seen before Tf. An unknown name leaves no font, and its text
        // reads empty. The `fonts` cache is keyed by object id, so a font shared by pages is read
        // once.
        fontSize = arg(0);
        const int id = fontIds.value(fontName, -1);
        if (id >= 0 && !fonts.contains(id)) fonts.insert(id, readFont(objects, id));
        font = id >= 0 ? &fonts[id] : nullptr;
      } else if (op == "Tm" && operands.size() >= 6) {
        textMatrix = lineMatrix = QTransform(arg(0), arg(1), arg(2), arg(3), arg(4), arg(5));
      } else if ((op == "Td" || op == "TD") && operands.size() >= 2) {
        // Td and TD both move the line start in the line matrix's own space and set the text
        // matrix to it.
        lineMatrix = QTransform::fromTranslate(arg(0), arg(1)) * lineMatrix;
        textMatrix = lineMatrix;
      } else if (op == "Tj" || op == "'" || op == "\"") {
        if (!strings.isEmpty()) show(strings.last());
      } else if (op == "TJ") {
        // Kerning numbers in a TJ array are dropped, and its strings are shown in order, so no
        // space is added for gaps.
        for (const QByteArray& s : strings) show(s);
      }
      operands.clear();
      // Strings are kept while an array is still open, so that TJ sees all of them.
      if (!inArray) strings.clear();
    }
  }
  doc.ok = true;
  return doc;
}

}  // namespace platform::testing
