#pragma once
// Plain text in a QTextDocument with the line ends of the file kept. The programs see their text as one
// string with CR LF (or LF, or CR) between lines, and positions that count a CR LF as two characters, as
// the Windows edit controls do; the document holds one block per line. A text whose lines all end alike
// keeps that line end for the whole document (and for lines typed later); a text of mixed line ends
// keeps each line's own, held in the line's block format so that undo and redo bring it back with the
// line. Text typed into a new document ends its lines with CR LF.

#include <QString>

class QTextDocument;
class QTextCursor;
class QTextBlock;
class QTextFragment;

namespace platform {

enum class LineEnd { CRLF, LF, CR };

QString lineEndText(LineEnd e);

// Replaces the document's text; clears its undo history when `keepUndo` is false.
void setTextKeepingLineEnds(QTextDocument& doc, const QString& text, bool keepUndo = false);
// The whole text with each line's own line end.
QString textWithLineEnds(const QTextDocument& doc);
// One line's text, without its line end. (Characters the document cannot hold as themselves, such as
// U+2029, which would split the line, are kept in it as stand-ins; this, textWithLineEnds and textBetween
// give them back as they were.)
QString blockText(const QTextBlock& block);
// A fragment's text, its stand-ins given back as above.
QString fragmentText(const QTextFragment& fragment);
// The line end the document gives to lines without one of their own.
LineEnd documentLineEnd(const QTextDocument& doc);
void setDocumentLineEnd(QTextDocument& doc, LineEnd e);
// Lines typed from now on end with e; the lines there are keep their own ends.
void setTypedLineEnd(QTextDocument& doc, LineEnd e);

// The text between two document positions, with line ends as above.
QString textBetween(const QTextDocument& doc, int from, int to);
// The selection of a cursor, with line ends as above.
QString selectedTextWithLineEnds(const QTextCursor& cursor);

// Positions: "external" counts every line end with its own length (CR LF = 2); "document" positions
// count one per block break. Out-of-range values are clamped; an external position inside a CR LF
// maps to the end of its line.
int toDocumentPosition(const QTextDocument& doc, int externalPos);
int toExternalPosition(const QTextDocument& doc, int documentPos);
// The length of the text with line ends as above.
int externalLength(const QTextDocument& doc);

// The selection of a cursor in external positions (SelStart, SelLength), and setting it from them:
// setting the start collapses the selection to a caret there; setting the length extends from the start.
int externalSelStart(const QTextCursor& cursor);
int externalSelLength(const QTextCursor& cursor);
void setExternalSelStart(QTextCursor& cursor, int start);
void setExternalSelLength(QTextCursor& cursor, int length);

// Inserts text (lines separated by CR LF, LF or CR) at the cursor, replacing its selection; the
// inserted line breaks take the document's line end. The cursor ends after the text.
void insertTextKeepingLineEnds(QTextCursor& cursor, const QString& text);

}  // namespace platform
