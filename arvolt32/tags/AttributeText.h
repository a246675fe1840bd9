#pragma once
// The attribute text of a tag as it stands in a document (what follows the tag's name up to its ">"),
// edited in place: a field (an attribute, "NAME=value" or a bare word) can be replaced, removed or
// added, and everything else keeps its bytes: the other fields as typed, in their order, and the white
// space around them (blanks, tabs, line breaks, so that a tag over several lines keeps its lines).
//
// Fields are split as the tag dialogs split them (TAwkParser: at white space outside quotes) and are
// known by a number: the fields read are 1 to count() in their order; a field added gets the next free
// number. A number stays with its field whatever is added or removed around it.
//
// A tag written XHTML-style ends with a "/" ("<br/>", "<a />", "<img alt="x"/>"): that slash is no field
// and stays last, with the white space around it, whatever is added.

#include <QString>
#include <functional>
#include <vector>

namespace arvolt32 {

// Whether the value of an attribute, by its name, may end in a "/" of its own when it is written without
// quotes: an address or a text may ("HREF=/", "SRC=a/", as browsers read them); a number, a colour or a
// word of a list may not, so that a "/" behind it is the tag's closing slash ("<hr size=2/>",
// "<img width=10/>"). Without one, every value may.
using TSlashInValue = std::function<bool(const QString& Name)>;

class TAttributeText {
 public:
  explicit TAttributeText(const QString& Text, const TSlashInValue& SlashInValue = {});

  // How many fields were read.
  int count() const { return read_; }
  // A field as it stands now (empty when it was removed).
  QString field(int Number) const;
  // The name of a field: what stands before its first "=", or the whole field.
  static QString nameOf(const QString& Field);
  // Where the slash that closes a tag written XHTML-style stands in its attribute text: the last
  // character that is not white space, when it is a "/" that belongs to no value (it stands alone, after
  // a name, after a quoted value's closing quote, or after a value without quotes that SlashInValue says
  // cannot end in one; "HREF=/" and "SRC=a/" end in their values); -1 when there is none.
  static qsizetype closingSlash(const QString& Text, const TSlashInValue& SlashInValue = {});
  // The closing slash with the white space before and behind it ("/", " /", " / "); empty without one.
  static QString closingOf(const QString& Text, const TSlashInValue& SlashInValue = {});
  // The first field read whose name is Name (without regard to case) and that has a value ("=") or not,
  // as asked; 0 when none.
  int find(const QString& Name, bool WithValue) const;
  // Whether a field is still there.
  bool has(int Number) const;

  void replace(int Number, const QString& Field);
  // Takes a field out with the white space before it; the first field gives its white space to the one
  // that follows, so that the text still begins as it did.
  void remove(int Number);
  // Adds a field behind another one or in front of it, with the white space that stands before that one
  // (one blank when there is none); returns the new field's number. With no field left it goes at the end.
  int insertAfter(int Number, const QString& Field);
  int insertBefore(int Number, const QString& Field);
  // Whether any field is left.
  bool empty() const { return pieces_.empty(); }
  // The position of a field among those left (0 first), or -1.
  int place(int Number) const;

  // The text with the changes; the white space it ended with stays behind the last field.
  QString text() const;

 private:
  struct Piece {
    int Number;
    QString Space;  // the white space before the field
    QString Field;
  };
  int index(int Number) const;
  static QString spaceOf(const Piece& p) { return p.Space.isEmpty() ? QStringLiteral(" ") : p.Space; }

  std::vector<Piece> pieces_;
  QString tail_;  // the white space behind the last field (all of it when the text has none), and a closing slash
  int read_ = 0;
  int next_ = 1;
};

}  // namespace arvolt32
