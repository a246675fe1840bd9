#pragma once
// Where the file choosers of the tag dialogs and wizards open (their file buttons, the image picker): in
// the current folder, which the editor window makes the folder its Save As opens in before a dialog or
// wizard runs (the document's folder; for a new document the folder last chosen for one), so that the
// names chosen are written relative to where the page is saved. A chooser never opens in the program's
// folder by chance of the current folder (a window that made none current): it opens, as the document
// dialogs do, in the folder last chosen for a document, else in the home folder.

#include <QString>

namespace arvolt32 {

QString chooserFolder();

}  // namespace arvolt32
