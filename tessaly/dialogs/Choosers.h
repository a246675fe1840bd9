#pragma once
// The choosers: small procedures that ask the user for a colour, a font face or a file on the frame's
// shared dialog control CommonDialog1 and hand the choice back through program-wide result strings.
// Every chooser first empties all nine result strings, so an empty result means nothing was chosen
// (a cancelled dialog leaves all nine empty). A chooser never shows a message.

#include <QString>

#include "editor/Controls.h"

namespace tessaly {

// The result strings, all empty at start.
extern QString ChosenColorNumber;  // the colour as decimal red + 256 * green + 65536 * blue
extern QString ChosenColorHex;     // the colour as six upper-case hex digits RRGGBB, no "#"
extern QString ChosenFontName;
extern QString ChosenImagePath;
extern QString ChosenImageName;    // the image file's name without its folder
extern QString ChosenPageName;     // the page's file name without its folder
extern QString ChosenBrowserPath;  // full path of the browser program
extern QString ChosenSoundName;
extern QString ChosenSoundPath;

// Empties all nine result strings.
void ClearChooserResults();

// The colour dialog (with the flags the shared control last had): ChosenColorNumber.
void ChooseTagColor();
// An open dialog for programs: ChosenBrowserPath.
void ChooseBrowserFile();

// The filter of the browser chooser, exactly as the dialog gets it.
inline const QString kProgramFilter = QStringLiteral(".exe Files (*.exe)|*.exe");

// The common steps of every chooser on the frame's CommonDialog1: cancel reporting on, the results
// emptied, then `setUp` (the dialog's properties), `show` (one of the Show methods) and `collect` (the
// results from the control). Cancel ends the chooser with every result empty; any other failing step
// is passed over and the next one runs.
void RunChooser(void (*setUp)(CommonDialog&), bool (CommonDialog::*show)(), void (*collect)(const CommonDialog&));

}  // namespace tessaly
