#pragma once
// Rich text (RTF) as the rich-text control loads and saves it, on a QTextDocument. What is kept: the
// text with its paragraphs and tabs, and per character the font (name and size), bold, italic,
// underline, strike-out and the text colour. Paragraph layout (alignment, indents, tab stops), pictures,
// objects, styles and document information are not kept.
//
// The writer writes Windows-1252 text: characters outside it as \uN with "?" for readers without
// Unicode, characters 0x80 to 0xFF as \'hh, every paragraph ended by \par. The reader takes what word
// processors write: it skips the groups it does not know ({\*\...}, style sheet, document information,
// pictures, headers, footnotes, ...) and every unknown control word, so that such a file opens with its
// text. Bytes of \'hh and 8-bit text are read as Windows-1252 whatever code page the file names.
//
// A whole document ends with the paragraph mark of its last line; as in the control, that last \par is
// not a line break of its own: "abc\par}" reads as "abc", "abc\par\par}" as "abc" and an empty line.

#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace platform {

class TextDocument;

// Whether the bytes are RTF: "{\rtf" after any blanks.
bool isRtf(const QByteArray& bytes);

// Replaces the document's contents with the RTF; lines end in CR LF (textdocument.h). False with the
// reason in *error, the document unchanged, when the bytes are not RTF.
bool readRtf(const QByteArray& rtf, TextDocument& doc, QString* error = nullptr);
// Inserts RTF in place of the cursor's selection (every \par a line break, the last one too); the cursor
// ends after the inserted text.
bool insertRtf(QTextCursor& cursor, const QByteArray& rtf, QString* error = nullptr);

// The whole document as RTF.
QByteArray writeRtf(const QTextDocument& doc);
// The characters between two document positions as RTF (a selection): a line break inside becomes
// \par; no paragraph mark is added at the end.
QByteArray writeRtf(const QTextDocument& doc, int from, int to);

}  // namespace platform
