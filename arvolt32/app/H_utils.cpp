/*
 * Splits text into fields and rebuilds paths and attribute text. TMAwkParser::split walks a line
 * once and keeps, for each field, a 1-based start and a length. The plain mode splits at the
 * character its Separator text names. TAwkParser's mode splits at markup white space and feeds
 * field characters to a TQuoteState, so quoted blanks stay inside a field. MakeRelativePath splits
 * both folders at "/" with the plain splitter and compares them field by field. RelativeFileName
 * cuts a file name at its last "/" and hands the folder part to it.
 */
#include "app/H_utils.h"

#include "platform/dialogs/commondialogs.h"

#include <QDir>
#include <QFileInfo>

#include "platform/base/app.h"

namespace arvolt32 {
namespace {

// The separator character of a Separator text; blank mode when it is empty.
QChar separatorChar(const QString& separator, bool* blankMode) {
  *blankMode = separator.isEmpty();
  // In blank mode runs of blanks collapse, so the character returned here only marks where fields
  // end.
  if (*blankMode) return QLatin1Char(' ');
  // A caret names a control character by its letter: "^I" gives 'I' - 'A' + 1 = 9, and lower-case
  // letters count the same. A caret followed by anything else, and a lone caret, separate at the
  // caret itself.
  if (separator.size() >= 2 && separator[0] == QLatin1Char('^')) {
    const QChar c = separator[1];
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) return QChar(c.unicode() - 'A' + 1);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return QChar(c.unicode() - 'a' + 1);
    if (c == QLatin1Char('[')) return QChar(27);
    return QLatin1Char('^');
  }
  // Only the first character counts: a Separator of ",;" splits at commas alone.
  return separator[0];
}

// The white space between a tag's attributes: blank, tab, line feed, form feed, carriage return.
bool isMarkupSpace(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\f') ||
         c == QLatin1Char('\r');
}

}  // namespace

// While a quote is open, only the same character closes it, so a double quote inside a
// single-quoted value is ordinary. A single quote opens only when Prev is "=", which a null Prev
// never is.
void TQuoteState::step(QChar c, QChar Prev) {
  if (!quote_.isNull()) {
    if (c == quote_) quote_ = QChar();
  } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && Prev == QLatin1Char('='))) {
    quote_ = c;
  }
}

// Each '>' is tested before its own character is fed to the quote state, so the state reflects
// only the characters before it. For A="x>y"> the first '>' is quoted and the position of the
// second is returned. Prev is null at From, so a single quote at From cannot open a value.
qsizetype tagCloseIn(const QString& Text, qsizetype From) {
  TQuoteState quotes;
  for (qsizetype i = From; i < Text.size(); ++i) {
    if (Text[i] == QLatin1Char('>') && !quotes.quoted()) return i;
    quotes.step(Text[i], i > From ? Text[i - 1] : QChar());
  }
  return -1;
}

TMAwkParser::TMAwkParser(const QString& separator, const QString& line) : Separator(separator) { Parse(line); }

void TMAwkParser::Parse(const QString& line) { split(line, false); }

// Slot j collects the current field, and positions are stored 1-based (p = i + 1) so that a start
// of 0 means the slot got no characters. Trace with separator "," and line "a,,b": 'a' opens slot
// 0 at 1 and the first comma closes it. The second comma finds no open field and records an empty
// field at its own position 3. 'b' fills slot 2 at 4, giving "a", "" and "b".
void TMAwkParser::split(const QString& line, bool honourQuotes) {
  bool blankMode = false;
  // In quote mode the separator character is not used, since isMarkupSpace decides. Blank mode is
  // forced, so runs of white space never make empty fields.
  const QChar sep = honourQuotes ? QLatin1Char(' ') : separatorChar(Separator, &blankMode);
  if (honourQuotes) blankMode = true;
  Line = line;
  Starts.assign(1, 0);
  Lengths.assign(1, 0);
  int j = 0;
  bool open = false;
  TQuoteState quotes;
  const auto nextSlot = [&] {
    ++j;
    Starts.push_back(0);
    Lengths.push_back(0);
  };
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    const int p = i + 1;
    const bool separates = honourQuotes ? isMarkupSpace(c) : c == sep;
    // A separator inside quotes falls through and becomes part of the field.
    if (separates && !quotes.quoted()) {
      if (open) {
        open = false;
        nextSlot();
      } else if (!blankMode) {
        Starts[j] = p;
        Lengths[j] = 0;
        nextSlot();
      }
      continue;
    }
    if (!open) {
      open = true;
      Starts[j] = p;
      Lengths[j] = 1;
    } else {
      ++Lengths[j];
    }
    // Only field characters feed the state, but Prev is read from the line, so a quote right after
    // a separator sees that separator as Prev.
    if (honourQuotes) quotes.step(c, i > 0 ? line[i - 1] : QChar());
  }
  // A line ending in blanks, or made only of blanks, leaves an empty slot behind, and it is
  // dropped here. Without blank mode a trailing separator keeps that slot, so "a," has two fields,
  // the second empty.
  if (blankMode && !open) {
    --j;
    Starts.pop_back();
    Lengths.pop_back();
  }
  // An empty line leaves Starts at {0}, or empty in blank mode, and gives no fields.
  Count = Starts.empty() || Starts[0] <= 0 ? 0 : j + 1;
}

QString TMAwkParser::Field(int i) const {
  if (i == 0) return Line;
  if (i < 0 || i > Count) return QString();
  const int start = Starts[i - 1];
  // A slot that never got characters, such as the trailing one of "a,", reads as empty text.
  if (start <= 0) return QString();
  return Line.mid(start - 1, Lengths[i - 1]);
}

QString ExtractValue(const QString& FieldText, const QString& StripChars, int& Taken, int FieldNo, QChar Sep) {
  QString result = FieldText;
  const int at = result.indexOf(Sep);
  // Without Sep the whole field is the value, and Taken is set either way. WIDTH="100" with
  // StripChars holding the double quote gives 100.
  if (at >= 0) result.remove(0, at + 1);
  Taken = FieldNo;
  return DeleteChars(result, StripChars);
}

QString unquote(const QString& Value) {
  // At least two characters are needed, so a lone quote is returned unchanged while a pair of
  // quotes gives the empty text. Mixed quotes such as "x' stay as they are.
  if (Value.size() >= 2 && (Value.front() == QLatin1Char('"') || Value.front() == QLatin1Char('\'')) &&
      Value.back() == Value.front())
    return Value.mid(1, Value.size() - 2);
  return Value;
}

QString DeleteChars(const QString& Text, const QString& Chars) {
  QString out;
  out.reserve(Text.size());
  for (const QChar c : Text)
    if (!Chars.contains(c)) out += c;
  return out;
}

QString LeadingSpace(const QString& Text) {
  int from = 0;
  int to = Text.size();
  while (from < to && Text[from].unicode() <= ' ') ++from;
  while (to > from && Text[to - 1].unicode() <= ' ') --to;
  // Every character at or below U+0020 counts as blank. So "\t x \r\n" gives " x", and a text made
  // only of such characters gives the empty text rather than a lone blank.
  if (from == to) return QString();
  return QLatin1Char(' ') + Text.mid(from, to - from);
}

// Only ASCII A to Z change, by the ASCII case distance of 32; other letters keep their case.
QString ApplyTagCase(const QString& Word, bool LowerCase) {
  if (!LowerCase) return Word;
  QString out = Word;
  for (QChar& c : out)
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
  return out;
}

void SwapInts(int& A, int& B) { std::swap(A, B); }

QString StripDrive(const QString& Path) {
  const int colon = Path.indexOf(QLatin1Char(':'));
  if (colon < 0) return Path;
  // Skips the colon and the one character after it, whatever that is: "C:\web\x" gives "web\x".
  // The first colon anywhere in the path counts.
  return Path.mid(colon + 2);
}

namespace {
// A folder path without its root, so that two paths compare part by part: "/web/sub" gives "web/sub";
// a path in the drive form ("C:\web") loses its drive as StripDrive does.
QString withoutRoot(const QString& path) {
  if (path.startsWith(QLatin1Char('/'))) return path.mid(1);
  if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter()) return StripDrive(path);
  return path;
}
QString portable(QString path) {
  // Windows-style paths keep working: their separators become this system's.
  if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter()) path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return path;
}
}  // namespace

QString MakeRelativePath(const QString& FromFolder, const QString& ToFolder) {
  const TMAwkParser from(QStringLiteral("/"), withoutRoot(portable(FromFolder)));
  const TMAwkParser to(QStringLiteral("/"), withoutRoot(portable(ToFolder)));
  // If one path is a prefix of the other, the shared part is the length of the shorter one.
  int common = std::min(from.Count, to.Count);
  for (int i = 1; i <= std::min(from.Count, to.Count); ++i) {
    if (to.Field(i) != from.Field(i)) {
      common = i - 1;
      break;
    }
  }
  // One "../" climbs out of each unshared From part, then the unshared To parts follow. Trace
  // RelativeFileName("/web/images/Pic.gif", "/web"): To is "web/images/", with fields "web",
  // "images" and an empty trailing one, and From is "web". Common is 1, so no "../" is written.
  // The loop writes "images/", the empty last field supplying the slash, and the result is
  // "images/Pic.gif".
  QString result = QStringLiteral("../").repeated(from.Count - common);
  for (int i = common + 1; i <= to.Count; ++i) {
    result += to.Field(i);
    if (i < to.Count) result += QLatin1Char('/');
  }
  return result;
}

QString RelativeFileName(const QString& FileName) { return RelativeFileName(FileName, QDir::currentPath()); }

QString RelativeFileName(const QString& FileName, const QString& Folder) {
  const QString name = portable(FileName);
  const int slash = name.lastIndexOf(QLatin1Char('/'));
  // The folder keeps its trailing "/", which MakeRelativePath turns into the trailing separator. A
  // name without "/" has an empty folder.
  const QString folder = name.left(slash + 1);
  const QString file = name.mid(slash + 1);
  return MakeRelativePath(Folder, folder) + file;
}

QString SettingsIniPath() { return platform::besideProgram(QStringLiteral("arvolt32.ini")); }

QString FileToURL(const QString& Path) {
  if (Path.startsWith(QLatin1Char('/'))) return QStringLiteral("file://") + Path;
  QString p = Path;
  p.replace(QLatin1Char(':'), QLatin1Char('|')).replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QStringLiteral("file:///") + p;
}

QString chooseBrowserProgram(const QString& Title, const QString& ExeFilterText, const QString& Current) {
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Open;
  d.title = Title;
  // The ".exe" entry lists the programs, whatever their names; every file is a second choice.
  d.filter = ExeFilterText + QStringLiteral("|*.exe|All Files (*.*)|*.*");
  d.filterIndex = 1;
  d.fileMustExist = true;
  // An empty Current, or one whose folder does not exist, opens the dialog in /usr/bin.
  const QFileInfo current(Current);
  d.initialDir = !Current.isEmpty() && current.absoluteDir().exists() ? current.absolutePath()
                                                                        : QStringLiteral("/usr/bin");
  return platform::runFileDialog(d) ? d.fileName : QString();
}

}  // namespace arvolt32
