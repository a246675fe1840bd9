#pragma once
// Plain text in a document of our own (TextDocument) with the line ends of the file kept. The programs see
// their text as one string with CR LF (or LF, or CR) between lines, and positions that count a CR LF as
// two characters, as the Windows edit controls do; the document holds one block per line. A text whose
// lines all end alike keeps that line end for the whole document (and for lines typed later); a text of
// mixed line ends keeps each line's own, held in the format of the block after the line (the one the line
// end begins), so that undo and redo bring it back with that block, and lines joined by deleting a line
// end keep the end of the last of them. A new document ends its lines with CR LF until a text with line ends of its own
// goes into it.

#include <QString>
#include <QTextCharFormat>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <vector>

#include "platform/text/textlines.h"

class QKeyEvent;
class QTextCursor;
class QTextBlock;
class QTextFragment;

namespace platform {

// Large blocks of memory (a document's text and tables, a text of megabytes) are served by the system's
// memory mapping: they grow by remapping rather than by copying, and freed ones go back at once. The text
// controls ask for it when they are made; a no-op after the first call.
void mapLargeBlocks();

// A document of plain text with the line ends of its file: what it holds of them besides its blocks (the
// line end of lines without one of their own, whether some lines have one, whether characters are held as
// stand-ins, whether long lines are split for the screen) is its own state, kept as its text changes.
class TextDocument : public QTextDocument {
  Q_OBJECT
 public:
  explicit TextDocument(QObject* parent = nullptr);

  // --- the whole text ---
  // Replaces the text; clears the undo history when `keepUndo` is false, else the replacement is one step
  // of it that takes the line ends back with the text. The new text takes `format` when one is given.
  void setText(const QString& text, bool keepUndo = false, const QTextCharFormat& format = QTextCharFormat());
  // The same, taking over the text's buffer: a text of megabytes is not copied once more.
  void setText(QString&& text, bool keepUndo = false, const QTextCharFormat& format = QTextCharFormat());
  // The whole text with each line's own line end.
  QString textWithLineEnds() const;
  // Its lines (a line split for the screen is one).
  int lineCount() const;

  // --- line ends ---
  // The line end the document gives to lines without one of their own: the one a line break typed gets
  // (in a document of mixed line ends, the one most of its lines have).
  LineEnd lineEnd() const { return lines_.common; }
  void setLineEnd(LineEnd e);
  // Lines typed from now on end with e; the lines there are keep their own ends.
  void setTypedLineEnd(LineEnd e);
  // Whether some lines have a line end of their own.
  bool hasMixedLineEnds() const { return lines_.mixed; }
  // Text from outside the document (the clipboard, a drop) with its line breaks made the document's own
  // where all its lines end alike, so that a page of CR LF lines stays one whatever line ends the other
  // program put on the clipboard. In a document of mixed line ends the text keeps its own.
  QString withDocumentLineEnds(const QString& text) const;
  // Text a command of the program writes (a tag, a table, a ready-made page) with its line breaks made
  // the one a line break typed gets (lineEnd(): in a document of mixed line ends, the one most of its
  // lines have), whatever line ends the command wrote. A document that holds no line end yet leaves the
  // text its own, so that it gives the document its line ends as the first text of a new document does
  // (insertText).
  QString withCommandLineEnds(const QString& text) const;

  // --- parts of the text ---
  // The text between two document positions, with line ends as above.
  QString textBetween(int from, int to) const;
  // The selection of a cursor on this document, with line ends as above.
  QString selectedText(const QTextCursor& cursor) const;
  // The characters between two document positions as the document holds them (as QTextCursor's
  // selectedText gives them: one U+2029 for each block break, stand-ins as they are), read straight from
  // its storage: a pass over megabytes of many lines costs what their characters do, not a look-up of each.
  QString charactersBetween(int from, int to) const;

  // --- positions ---
  // "External" positions count every line end with its own length (CR LF = 2); "document" positions
  // count one per block break. Out-of-range values are clamped; an external position inside a CR LF
  // maps to the end of its line.
  int toDocumentPosition(int externalPos) const;
  int toExternalPosition(int documentPos) const;
  // The document positions of external positions given in ascending order, found in one pass.
  std::vector<int> toDocumentPositions(const std::vector<int>& ascending) const;
  // The length of the text with line ends as above.
  int externalLength() const;
  // The selection of a cursor in external positions (SelStart, SelLength), and setting it from them:
  // setting the start collapses the selection to a caret there; setting the length extends from the start.
  int selStart(const QTextCursor& cursor) const;
  int selLength(const QTextCursor& cursor) const;
  void setSelStart(QTextCursor& cursor, int start) const;
  void setSelLength(QTextCursor& cursor, int length) const;

  // --- lines split for the screen ---
  // Lines longer than a few pages of characters are held split for the screen into blocks of a few
  // thousand characters: the text has no line end there (the text, the positions and saving pass over
  // the split), it only shows the rest of the line on the next line. Whether any line is split so.
  bool hasSplitLines() const { return lines_.softBreaks; }
  // The document's characters as it holds them, one (U+2029) for each line break, but none for a split
  // for the screen; `splits` gets the places in that text where one stood (before the character there),
  // ascending. The document position of place i is i plus the splits at or before i.
  QString textWithoutSplits(std::vector<int>& splits) const;
  // The keys that meet a split for the screen: Left and Right step over it with the character beyond it,
  // Backspace and Delete take the character on its other side (or the line end there) rather than the
  // split. True when the key was handled on the cursor (the controls then set it as their own).
  bool handleKeyAtSplit(QTextCursor& cursor, const QKeyEvent* e, bool readOnly) const;
  // Typing over the text (overwrite mode) replaces the character after the caret; at the end of a piece
  // of a split line that is the first character beyond the split, which the caret is moved before (with
  // Qt's own overwriting it would never be replaced: the split is no character). True when it moved.
  bool moveToTypeOver(QTextCursor& cursor) const;

  // --- inserting ---
  // Whether the text goes into the document as it is, with QTextCursor::insertText: it holds no line
  // break and no character that the document keeps as a stand-in, and the document keeps none.
  bool insertsAsItIs(const QString& text) const;
  // Inserts text (lines separated by CR LF, LF or CR) at the cursor, replacing its selection; the cursor
  // ends after the text. Its line breaks take the document's line end where the document's lines all end
  // alike; a document that holds no line end yet takes the text's (the one most of its lines have, as a
  // new text does); in a document of mixed line ends each keeps its own. Undo takes the document's line
  // end back with the text.
  void insertText(QTextCursor& cursor, const QString& text);

 private:
  friend class TextLoad;
  friend struct DocumentLines;
  // For TextLoad: the document emptied for a text that goes in a piece at a time, its lines ending with
  // `common` until the text says otherwise, the undo history off; the first line takes `format`.
  void startPieces(LineEnd common, const QTextCharFormat* format);
  // For TextLoad: a piece of that text put in at the document's end (its first characters go on the
  // document's last line), in `format` when one is given; the document position it begins at.
  int appendPiece(const SplitText& piece, const QTextCharFormat* format);

  // What the document holds of its line ends outside its blocks.
  struct Lines {
    LineEnd common = LineEnd::CRLF;  // the line end of lines without one of their own
    bool mixed = false;              // some lines have one of their own
    bool standIns = false;           // some characters are held as stand-ins
    bool softBreaks = false;         // some long lines are split for the screen
  };
  Lines lines_;
};

// One line's text (one block's, for a line split for the screen), without its line end. (Characters the
// document cannot hold as themselves, such as U+2029, which would split the line, are kept in it as
// stand-ins; this, TextDocument::textWithLineEnds and textBetween give them back as they were.)
QString blockText(const QTextBlock& block);
// A fragment's text, its stand-ins given back as above.
QString fragmentText(const QTextFragment& fragment);
// Whether a block's line goes on in the next block, split there for the screen.
bool continuesInNextBlock(const QTextBlock& block);
// Joins the pieces of each line split for the screen into one block, in a document that is no control's
// (a copy made to print, where the page's width wraps the line and a split would break it early).
void joinSplitLines(QTextDocument& doc);

// Typed characters and line breaks take the format of the character before the caret: in a piece of a
// split line that the user emptied, that is the split's own mark, which would make a line break typed
// there no line end of the text. Clears such marks from the cursor's format (not from the text); true
// when it did (the controls then set the cursor as their own before the key is typed).
bool clearMarksForTyping(QTextCursor& cursor);

}  // namespace platform
