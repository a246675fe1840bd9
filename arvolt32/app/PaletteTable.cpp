/*
 * Reads the palette table text line by line into THTag items appended to the list. Each line that
 * is not blank or a "#" comment is cut at its first three bars into page, name, flags and code,
 * and any bars after those stay in the code. The name and code pass through unescape, while the
 * flag letters set the item's booleans. A faulty line raises platform::Exception with its line
 * number; items from earlier lines stay in the list.
 */
#include "app/PaletteTable.h"

#include <QStringList>

namespace arvolt32 {
namespace {

// Copies the text, turning each backslash and the letter after it into one character: "a\tb"
// becomes a, a tab, b. A backslash at the end, or before any other letter, throws with `line`.
QString unescape(const QString& s, int line) {
  QString out;
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] != QLatin1Char('\\')) {
      out += s[i];
      continue;
    }
    // This step takes the escape letter, so the loop's own ++i then moves past it.
    if (++i >= s.size()) throw platform::Exception(QStringLiteral("Line %1: a lone \\ at the end").arg(line));
    switch (s[i].unicode()) {
      case 'r': out += QLatin1Char('\r'); break;
      case 'n': out += QLatin1Char('\n'); break;
      case 't': out += QLatin1Char('\t'); break;
      case '\\': out += QLatin1Char('\\'); break;
      default: throw platform::Exception(QStringLiteral("Line %1: unknown escape \\%2").arg(line).arg(s[i]));
    }
  }
  return out;
}

}  // namespace

void readPaletteTable(const QString& table, TObjectlist& list) {
  static const QStringList pages = {QStringLiteral("DOC"), QStringLiteral("TEXT"), QStringLiteral("FORM"),
                                    QStringLiteral("LIST"), QStringLiteral("CUSTOM")};
  // A line may end in "\n" or "\r\n" because a trailing '\r' is chopped below.
  const QStringList lines = table.split(QLatin1Char('\n'));
  for (int n = 0; n < lines.size(); ++n) {
    QString raw = lines[n];
    if (raw.endsWith(QLatin1Char('\r'))) raw.chop(1);
    const QString trimmed = raw.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
    // Numbers count from one and include the skipped blank and comment lines, so they match the
    // line in an editor.
    const int line = n + 1;
    QStringList parts;
    int from = 0;
    // Only three bars split the line: "DOC | A | - | x|y" gives the code "x|y".
    for (int k = 0; k < 3; ++k) {
      const int bar = raw.indexOf(QLatin1Char('|'), from);
      if (bar < 0) throw platform::Exception(QStringLiteral("Line %1: expected PAGE | NAME | FLAGS | CODE").arg(line));
      parts << raw.mid(from, bar - from).trimmed();
      from = bar + 1;
    }
    // Trimming runs before unescape, so spaces at either end of CODE are lost but a "\t" written
    // there survives.
    parts << raw.mid(from).trimmed();
    auto item = std::make_unique<THTag>();
    // The page name is matched in any case against `pages`, and its index becomes Group: "form"
    // gives 2. Any other name gives -1 and throws.
    item->Group = int(pages.indexOf(parts[0].toUpper()));
    if (item->Group < 0) throw platform::Exception(QStringLiteral("Line %1: unknown page %2").arg(line).arg(parts[0]));
    item->Name = unescape(parts[1], line);
    if (item->Name.isEmpty()) throw platform::Exception(QStringLiteral("Line %1: an item needs a name").arg(line));
    // Letters may be in any case and may repeat, and "-" is skipped. So "-", "eb" and "E-B" are
    // all accepted, but a space inside the flags throws.
    for (const QChar c : parts[2]) {
      switch (c.toUpper().unicode()) {
        case 'E': item->EndTag = true; break;
        case 'B': item->Break = true; break;
        case 'C': item->Custom = true; break;
        case 'S': item->Spare = true; break;
        case '-': break;
        default: throw platform::Exception(QStringLiteral("Line %1: unknown flag %2").arg(line).arg(c));
      }
    }
    item->Code = unescape(parts[3], line);
    // The lengths are checked after unescaping, so each escape counts as one character.
    if (item->Name.size() > THTag::MaxText || item->Code.size() > THTag::MaxText)
      throw platform::Exception(QStringLiteral("Line %1: name and code hold at most 255 characters").arg(line));
    list.Add(std::move(item));
  }
}

}  // namespace arvolt32
