#pragma once
// Where the file choosers of the tag dialogs and wizards open (their file buttons, the image picker): in
// the folder of the document being edited, which the editor window makes the current folder before a
// dialog or wizard runs, so that the names chosen are written relative to it. A document without a file
// leaves the program's folder current; a chooser never opens there, but, as the document dialogs do, in
// the folder last chosen for a document, else in the home folder.

#include <QString>

namespace arvolt32 {

QString chooserFolder();

}  // namespace arvolt32
