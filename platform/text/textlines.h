#pragma once
// A text cut into the lines a document holds (TextDocument, textdocument.h): the line ends between them
// (CR LF, LF or CR, each kept and counted), lines longer than a few pages of characters split for the
// screen into pieces, and the characters a document cannot hold as themselves replaced by a stand-in.
// Every text that goes into a document (TextDocument::setText and insertText, TextLoad's pieces) is cut
// so.

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

namespace platform {

enum class LineEnd { CRLF, LF, CR };

QString lineEndText(LineEnd e);
int lineEndLength(LineEnd e);
// The text with every line break (CR LF, LF or CR) written as `lineEnd`.
QString withLineEnds(const QString& text, const QString& lineEnd);

// Lines longer than kLongLine characters are split for the screen into pieces of about kPiece: the
// layout of a line costs what the line holds, and a line of megabytes would take minutes.
constexpr int kLongLine = 16384;
constexpr int kPiece = 4096;

// A character the document cannot hold as itself (it would split the line, or it is one of the
// document's own frame marks) is held as kStandIn, with its own code in a character format property.
constexpr char16_t kStandIn = 0xFDD2;
bool needsStandIn(QChar c);

// A text split for the document: its lines joined by paragraph separators, the line end of each break,
// where a long line is split for the screen, and where characters had to be replaced by the stand-in.
struct SplitText {
  QString lines;
  std::vector<LineEnd> ends;
  std::vector<int> softBreaks;                     // offsets in lines: a split before the character there
  std::vector<std::pair<int, char16_t>> standIns;  // offset in lines, original character
  int counts[3] = {0, 0, 0};
};

// How far the line being split has come: its length, and the characters since its last split.
struct LineProgress {
  qsizetype length = 0;
  qsizetype sinceSplit = 0;
};

// Cuts a text into lines: `line` says how far the line before the text had come (a long line goes on from
// there).
SplitText splitText(const QString& text, LineProgress line = LineProgress());
// The same, in the text's own buffer; `line`, when given, says how far the line before it had come and
// gets how far the last line has come at its end.
SplitText splitText(QString&& text, LineProgress* line = nullptr);

// The line end most lines of a split text have (counts: CR LF, LF, CR): the document's own for them.
LineEnd commonLineEnd(const int* counts);

// The line ends of a text counted as splitText counts them, a piece of the text at a time (a CR at the end
// of one piece and an LF at the start of the next are one CR LF): what the line end most lines of a text
// have is, before the text is split.
class LineEndCounts {
 public:
  // The next piece: characters, or bytes in which a CR and an LF are one byte each (Windows-1252,
  // UTF-8), or UTF-16 code units of two bytes in the byte order given (a unit cut at a piece's end goes
  // on in the next).
  void add(QStringView text);
  void addBytes(QByteArrayView bytes);
  void addUtf16(QByteArrayView bytes, bool bigEndian);
  // The one most lines of the text given so far have (commonLineEnd).
  LineEnd common() const;
  // How many line breaks the text given so far has (a CR LF is one).
  qsizetype total() const;

 private:
  void addCr(bool followedByLf);
  int counts_[3] = {0, 0, 0};
  bool crBefore_ = false;  // the last piece ended with a CR
  int oddByte_ = -1;       // the first byte of a UTF-16 unit cut at the end of the last piece
};

}  // namespace platform
