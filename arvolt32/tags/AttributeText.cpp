/*
 * Splits a tag's attribute text into pieces, each holding the white space before a field and the
 * field itself, plus a tail that holds the trailing white space and any closing slash. The
 * constructor leaves the closing slash out of the parse, so it always stays in the tail. The edit
 * methods find pieces by their fixed number, and text() joins the pieces back together.
 */
#include "tags/AttributeText.h"

#include "app/H_utils.h"

namespace arvolt32 {

namespace {

bool isMarkupBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
         c == QLatin1Char('\f');
}

}  // namespace

qsizetype TAttributeText::closingSlash(const QString& Text, const TSlashInValue& SlashInValue) {
  // Trailing blanks are skipped first, so "<br / >" still finds its slash.
  qsizetype last = Text.size() - 1;
  while (last >= 0 && isMarkupBlank(Text[last])) --last;
  if (last < 0 || Text[last] != QLatin1Char('/')) return -1;
  // The field the slash ends, split as the dialogs split: a slash inside quotes is a value's.
  TAwkParser parser;
  // The parse covers the text up to and including the slash, so the last field is the one the
  // slash ends.
  parser.Parse(Text.left(last + 1));
  if (parser.Count == 0) return -1;
  const QString field = parser.Field(parser.Count);
  if (!field.endsWith(QLatin1Char('/'))) return -1;  // inside a quoted stretch left open
  const qsizetype eq = field.indexOf(QLatin1Char('='));
  if (eq < 0) return last;  // alone, or after a name
  // After a value: one in quotes has ended before the slash; one without ends in it, unless it is of a
  // kind that cannot.
  const QString value = field.mid(eq + 1).chopped(1);
  const bool quoted = value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
                      value.back() == value.front();
  if (quoted) return last;
  // Without SlashInValue every unquoted value keeps its slash: HREF=/ gives -1. If the callback
  // says WIDTH cannot end in one, then width=10/ returns the slash's position.
  return SlashInValue && !SlashInValue(field.left(eq)) ? last : -1;
}

QString TAttributeText::closingOf(const QString& Text, const TSlashInValue& SlashInValue) {
  qsizetype start = closingSlash(Text, SlashInValue);
  if (start < 0) return QString();
  while (start > 0 && isMarkupBlank(Text[start - 1])) --start;
  return Text.mid(start);
}

TAttributeText::TAttributeText(const QString& Text, const TSlashInValue& SlashInValue) {
  const qsizetype slash = closingSlash(Text, SlashInValue);
  const QString attributes = slash < 0 ? Text : Text.left(slash);
  TAwkParser parser;
  parser.Parse(attributes);
  int end = 0;  // behind the field before, 0-based
  for (int i = 1; i <= parser.Count; ++i) {
    // Starts are 1-based, Lengths give each field's end; the text between the previous field's end
    // and this start becomes the piece's Space.
    const int start = parser.Starts[size_t(i - 1)] - 1;
    pieces_.push_back({i, attributes.mid(end, start - end), parser.Field(i)});
    end = start + parser.Lengths[size_t(i - 1)];
  }
  // Taken from the whole Text, so the tail holds the trailing blanks and the slash. With no
  // fields, end stays 0 and the whole text is the tail: "  a  b=1 /" gives the tail " /".
  tail_ = Text.mid(end);
  read_ = parser.Count;
  // Added fields are numbered after every field read, so their numbers never collide with a field
  // read.
  next_ = read_ + 1;
}

int TAttributeText::index(int Number) const {
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (pieces_[i].Number == Number) return int(i);
  return -1;
}

QString TAttributeText::field(int Number) const {
  const int i = index(Number);
  return i < 0 ? QString() : pieces_[size_t(i)].Field;
}

QString TAttributeText::nameOf(const QString& Field) {
  const qsizetype eq = Field.indexOf(QLatin1Char('='));
  return eq < 0 ? Field : Field.left(eq);
}

int TAttributeText::find(const QString& Name, bool WithValue) const {
  for (const Piece& p : pieces_) {
    // Only fields read are searched; fields added later, numbered above read_, are skipped.
    if (p.Number > read_) continue;
    if (p.Field.contains(QLatin1Char('=')) == WithValue && nameOf(p.Field).compare(Name, Qt::CaseInsensitive) == 0)
      return p.Number;
  }
  return 0;
}

bool TAttributeText::has(int Number) const { return index(Number) >= 0; }

int TAttributeText::place(int Number) const { return index(Number); }

void TAttributeText::replace(int Number, const QString& Field) {
  const int i = index(Number);
  if (i >= 0) pieces_[size_t(i)].Field = Field;
}

void TAttributeText::remove(int Number) {
  const int i = index(Number);
  if (i < 0) return;
  // The second piece takes the first one's leading white space, so removing field 1 from " a b"
  // leaves " b".
  if (i == 0 && pieces_.size() > 1) pieces_[1].Space = pieces_[0].Space;
  pieces_.erase(pieces_.begin() + i);
}

int TAttributeText::insertAfter(int Number, const QString& Field) {
  const int i = index(Number);
  if (i < 0) {
    // An unknown number appends at the end, using the last piece's space, or one blank when no
    // piece is left.
    pieces_.push_back({next_, pieces_.empty() ? QStringLiteral(" ") : spaceOf(pieces_.back()), Field});
  } else {
    pieces_.insert(pieces_.begin() + i + 1, Piece{next_, spaceOf(pieces_[size_t(i)]), Field});
  }
  return next_++;
}

int TAttributeText::insertBefore(int Number, const QString& Field) {
  const int i = index(Number);
  if (i < 0) return insertAfter(Number, Field);
  Piece& before = pieces_[size_t(i)];
  const QString space = spaceOf(before);
  // The old field's space is made non-empty, and the new field takes the same one, so the two are
  // always separated.
  before.Space = space;
  pieces_.insert(pieces_.begin() + i, Piece{next_, space, Field});
  return next_++;
}

QString TAttributeText::text() const {
  QString s;
  for (const Piece& p : pieces_) s += p.Space + p.Field;
  return s + tail_;
}

}  // namespace arvolt32
