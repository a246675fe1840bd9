#pragma once
// Viewing a document in an external web browser chosen by the user: the default browser (settings
// section "Browser1") or the alternate one ("Browser2"), each a program path under the key
// "BrowserName". The browser is started with the document's path as its one argument, never through
// a shell.

#include <QString>

namespace tessaly {

class DocumentWindow;

// The path of the document last written for a preview.
extern QString PreviewPath;

inline const QString kDefaultBrowserSection = QStringLiteral("Browser1");
inline const QString kAlternateBrowserSection = QStringLiteral("Browser2");

// Shows the document of `form` in the browser of `browserSection`. With `autosave`, the document is
// saved first (an untitled one asks for a path); otherwise a changed document is refused with "You must
// save changes before viewing them". A document never saved is refused with "You must save file before
// viewing". The document's text is written to its file (a rich-text document, kept as it was saved, is
// not written over), then the browser starts; with no browser set, "Please select a browser".
void viewInBrowser(DocumentWindow* form, bool autosave, const QString& browserSection);

}  // namespace tessaly
