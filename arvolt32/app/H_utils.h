#pragma once
// The small text machinery shared by the application and the tag dialogs: two field splitters, the
// routine that takes the value out of a NAME=value field, the leading blank of a rebuilt attribute text,
// the case of tag words, and the path routines (relative file names, file URLs, the settings file).

#include <QString>
#include <vector>

namespace arvolt32 {

// Splits a line into fields numbered from 1 (field 0 is the whole line) at a one-character separator.
// An empty Separator splits at runs of blanks; "^X" names a control character (^A = 1 .. ^Z = 26,
// ^[ = 27); otherwise the separator's first character separates and every separator ends a field, so
// empty fields count. Positions and lengths only are kept; Field() copies the text.
class TMAwkParser {
 public:
  TMAwkParser() = default;
  TMAwkParser(const QString& separator, const QString& line);

  void Parse(const QString& line);
  QString Field(int i) const;

  QString Separator;
  QString Line;
  int Count = 0;
  std::vector<int> Starts;   // 1-based start of each field (slot k-1 for field k); 0: no characters
  std::vector<int> Lengths;

 protected:
  void split(const QString& line, bool honourQuotes);
};

// Follows the quoted values of a tag's text character by character: a double quote opens a quoted stretch
// wherever it stands, a single quote only where a value begins (right after "="); the same quote closes it.
class TQuoteState {
 public:
  // Takes the next character; Prev is the one before it (null at the start).
  void step(QChar c, QChar Prev);
  // Inside a quoted stretch (after its opening quote, up to and with its closing one not yet taken).
  bool quoted() const { return !quote_.isNull(); }

 private:
  QChar quote_;
};

// The position of the ">" that closes a tag's text, from From on: the first one outside quotes; -1 when
// there is none.
qsizetype tagCloseIn(const QString& Text, qsizetype From = 0);

// The splitter of the tag dialogs: runs of white space (blanks, tabs, line breaks: a tag may run over
// several lines) separate, except inside quotes. A double quote opens or closes a quoted stretch wherever
// it stands; a single quote opens one only where a value begins (right after "="), and the next single
// quote closes it, so that an apostrophe in an unquoted value (ALT=Bob's) is an ordinary character. The
// quotes stay part of the field; an unbalanced quote makes the rest of the text one field.
class TAwkParser : private TMAwkParser {
 public:
  TAwkParser() = default;

  void Parse(const QString& line) { split(line, true); }
  using TMAwkParser::Count;
  using TMAwkParser::Field;
  using TMAwkParser::Lengths;
  using TMAwkParser::Line;
  using TMAwkParser::Starts;
};

// The value of a NAME=value field: everything up to and including the first Sep removed, then every
// character of StripChars deleted. Taken := FieldNo.
QString ExtractValue(const QString& FieldText, const QString& StripChars, int& Taken, int FieldNo,
                     QChar Sep = QLatin1Char('='));
// A value without the one pair of quotes (double or single) that encloses it, if it has one.
QString unquote(const QString& Value);
// Text without every character that occurs in Chars.
QString DeleteChars(const QString& Text, const QString& Chars);
// Trimmed of blanks and control characters; then one blank in front, or the empty text.
QString LeadingSpace(const QString& Text);
// Word with A to Z made lower case when LowerCase is true, else unchanged.
QString ApplyTagCase(const QString& Word, bool LowerCase);
void SwapInts(int& A, int& B);

// The text after a drive's ":" and the separator that follows it ("C:\web\x" gives "web\x").
QString StripDrive(const QString& Path);
// The relative path from one folder to another, with "/" between its parts. Paths of this system are
// compared exactly (file names are case-sensitive) and keep their case.
QString MakeRelativePath(const QString& FromFolder, const QString& ToFolder);
// FileName relative to the current folder ("images/Pic.gif", "../a.htm"), or to the folder given.
QString RelativeFileName(const QString& FileName);
QString RelativeFileName(const QString& FileName, const QString& Folder);

// The settings file: the program's folder + "arvolt32.ini".
QString SettingsIniPath();
// "file:///" + the path with ":" written as "|" and "\" as "/"; an absolute path of this system
// ("/home/x/a.htm") gives "file:///home/x/a.htm".
QString FileToURL(const QString& Path);

// Asks for a browser program in the open dialog with this title: its first filter, under the given
// ".exe" text, lists the programs (files with the execute bit), its second every file. It opens in the
// folder of the current program, or in /usr/bin. Empty when cancelled.
QString chooseBrowserProgram(const QString& Title, const QString& ExeFilterText, const QString& Current = QString());

}  // namespace arvolt32
