#pragma once
// Moving documents between disk and the child editors. A path whose last three characters are "rtf"
// (lower case, dot or not) is read and written as rich text; every other path as plain text, written as
// the editor's text followed by one CR LF (none is added when the text already ends with a line break).
// Every dialog here is shown on the frame's CommonDialog1.

#include <QString>

#include "editor/Controls.h"

namespace tessaly {

class DocumentWindow;

inline const QString kOpenFilter = QStringLiteral(
    "HTML Files (*.htm; *.html)|*.htm; *.*htm; *.html; *.*html|Text Files (*.txt)|*.txt|Rich Text Files "
    "(*.rtf)|*.rtf|All Files (*.*)|*.*");
inline const QString kInsertFilter =
    QStringLiteral("HTML Files (*.htm; *.html)|*.htm; *.html|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
// Windows file-dialog flags: hide read-only box 0x4, path must exist 0x800, file must exist 0x1000,
// ask before overwriting 0x2, ask before creating 0x2000.
constexpr int kOpenFlags = 0x1804;
constexpr int kSaveFlags = 0x2806;

bool isRichTextPath(const QString& path);
// The bytes-to-be text of a new plain document: its text followed by CR LF unless it already ends in a
// line break.
QString plainFileText(const QString& text);

// Writes the window's text to the path as a plain document, in the text's own encoding: a text read
// from a file as it stands, the text of a new document as PlainFileText gives it. False with the reason
// in *error when it could not be written, the file then staying whole.
bool writePlainDocument(const DocumentWindow* form, const QString& path, QString* error);

// Whether the window may write its text over the file at `path`: always, unless that is the window's own
// file and another program has changed it since the window read or wrote it; then the user is asked,
// and No keeps the other program's file.
bool mayWriteOver(DocumentWindow* form, const QString& path);
// Notes the file at `path` as the window has just read or written it.
void noteDiskState(DocumentWindow* form, const QString& path);

// File, Open: the open dialog, the chosen file in a new window, the recent-file list and, with
// "ColorTags" on, the new document's tags coloured.
void OpenDocumentDialog();
// Opens the file in a new child window from the frame and returns it; reports "Can't open file <path>"
// and returns nullptr when it cannot be read (no slot is taken, no window made).
DocumentWindow* OpenDocumentFile(const QString& path);
// The save dialog proposing a file name: the chosen path, or empty text on Cancel. Writes nothing.
QString SaveAsDialog(const QString& proposedName);
// Writes the document of `form` (the active child when nullptr) to the path. On success the window is
// captioned with the path and its document counts as unchanged; on failure the reason is shown and
// the window, its document and the file on disk stay as they were. Returns whether it was saved.
bool SaveDocumentFile(const QString& path, DocumentWindow* form = nullptr);
// Insert, File: the open dialog, then the whole chosen file in place of the active editor's selection.
void InsertFileDialog();
// A click on a recent-file entry (frame or child): opens the file in a new window and refreshes the
// menus; with "ColorTags" on, the new document's tags are coloured.
void openRecentFile(const QString& path);

}  // namespace tessaly
