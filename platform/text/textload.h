#pragma once
// A text of megabytes put into a document a piece at a time (TextDocument, textdocument.h), so that its first
// lines show at once and the rest goes in while the program answers.

#include <QString>
#include <QStringView>
#include <QTextCharFormat>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text/textencoding.h"
#include "platform/text/textlines.h"

namespace platform {

class TextDocument;

// A text put into a document a piece at a time, so that a text of megabytes shows its first lines at once
// and the rest goes in while the program answers. The document's text and undo history are replaced: the
// history stays off until the caller turns it on again once the load is done. Between pieces the
// document holds the text's first lines, each with its line end and stand-ins, and may be edited there;
// the pieces go in at its end (its last block may take the start of the next line). The lines end as
// TextDocument::setText ends them: the document's line end, the one most lines of the whole text have, is
// known before the first piece goes in (the text's line ends are counted first), so that it is the same
// while the text goes in as once it is all in.
class TextLoad {
 public:
  // `seen`, when given, gets each piece as it went in: its lines (joined by U+2029), the document
  // position they start at, and the places in the lines where they were split for the screen (before the
  // character there, ascending): place i of the lines is at + i + the splits at or before i in the
  // document.
  using Seen = std::function<void(QStringView lines, int at, const std::vector<int>& splits)>;
  // A text file's bytes (as readFileChunks reads them), decoded as decodeText decodes them, a piece at a
  // time: each piece of the bytes goes once it is decoded. *encoding, when asked, gets the encoding found.
  static std::unique_ptr<TextLoad> ofBytes(TextDocument& doc, ByteChunks&& bytes, const QTextCharFormat& format,
                                           Seen seen, TextEncoding* encoding);
  // A text file's bytes (an open file, files/fileread.h), read as they go in: looked through whole first
  // for their encoding and their line ends (the line end most of the lines have, the number of lines),
  // which are then known from the first piece on; then read again from their start, a chunk at a time as
  // the pieces need them (all of the rest at once where a read of the text still to go in asks for it),
  // decoded as decodeText decodes them. So no more than a chunk of them is held before the first piece
  // goes in. Null, with the reason in *error, when the file cannot be read (nothing then changes in the
  // document). *encoding, when asked, gets the encoding found.
  static std::unique_ptr<TextLoad> ofFile(TextDocument& doc, std::unique_ptr<ByteReader> file,
                                          const QTextCharFormat& format, Seen seen, TextEncoding* encoding,
                                          QString* error);
  // A text whose lines end with CR LF, LF or CR.
  static std::unique_ptr<TextLoad> ofText(TextDocument& doc, QString&& text, const QTextCharFormat& format,
                                          Seen seen = {});
  ~TextLoad();
  TextLoad(const TextLoad&) = delete;
  TextLoad& operator=(const TextLoad&) = delete;

  // Puts in about `characters` more characters of the text (whole lines where the lines are short; the
  // first call replaces the document's text). True when the whole text is in.
  bool putIn(qsizetype characters);
  // How much of the text is in, from 0 to 1, and how much is still to go in (bytes of a file, characters
  // of a text).
  double doneFraction() const;
  qsizetype rest() const;

  // --- the text still to go in, read as it will go in ---
  // It goes on the document's last line: its first characters are the rest of that line (a CR held back
  // as the possible first half of a CR LF among them), and its lines keep their own line ends. A file's
  // bytes still to go in are decoded for it on the first read that needs its characters, once: the rest
  // then goes in from that text, each piece of it let go as it goes in, as the bytes were.
  // Its characters, appended to `out` or as a text of their own.
  void appendToGoIn(QString& out);
  QString toGoIn();
  // Its characters as the pieces they are held in, in order, without copying them: views that stay valid
  // until the next putIn.
  std::vector<QStringView> piecesToGoIn();
  // How many characters it has.
  qsizetype lengthToGoIn();
  // How many line breaks it holds (a CR LF is one), without reading it.
  qsizetype lineBreaksToGoIn() const;
  // Its line k, without its line end (line 0 goes on the document's last line); empty past its last.
  // Its lines are found once until the next piece goes in, so that reading them one after another reads
  // the text once.
  QString lineToGoIn(qsizetype k);

 private:
  struct Source;
  TextLoad(TextDocument& doc, std::unique_ptr<Source> source, const QTextCharFormat& format, Seen seen);
  void start();
  void insert(QString&& text);

  TextDocument& doc_;
  std::unique_ptr<Source> source_;
  QTextCharFormat format_;
  bool formatted_;
  Seen seen_;
  bool started_ = false;
  bool done_ = false;
  QString held_;  // a line waiting for its rest, or a CR that may be the first half of a CR LF
  // The text still to go in and where each of its lines starts, once a line of it was asked for; gone
  // as the next piece goes in.
  struct LinesToGoIn {
    QString text;
    std::vector<qsizetype> starts;
  };
  std::optional<LinesToGoIn> linesToGoIn_;
  qsizetype lineBreaksIn_ = 0;  // the line breaks put in so far
  qsizetype lineLength_ = 0;
  qsizetype sinceSplit_ = 0;
};

}  // namespace platform
