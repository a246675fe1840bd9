#pragma once
// The choosers: small procedures that ask the user for a colour, a font face or a file on the frame's
// shared dialog control CommonDialog1 and hand the choice back through program-wide result strings.
// Every chooser first empties all nine result strings, so an empty result means nothing was chosen
// (a cancelled dialog leaves all nine empty). A chooser never shows a message.

#include <QColor>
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
// The colour dialog, started on the colour last chosen: ChosenColorNumber, then ChosenColorHex.
void ChooseColorHex();
// The font dialog with screen and printer fonts: ChosenFontName.
void ChooseFontName();
// An open dialog for images (with the flags the shared control last had): ChosenImagePath, then
// ChosenImageName.
void ChooseImageFile();
// An open dialog for pages; the file must exist: ChosenPageName.
void ChoosePageFile();
// An open dialog for programs: ChosenBrowserPath.
void ChooseBrowserFile();
// An open dialog for sounds; the file must exist: ChosenSoundPath, then ChosenSoundName.
void ChooseSoundFile();

// The colour whose number ChosenColorNumber holds (read as a 32-bit integer colour value).
QColor chosenColor();

// The six upper-case hex digits RRGGBB of a colour number (red + 256 * green + 65536 * blue), leading
// zeros kept, no "#".
QString colorHexDigits(qint32 number);

// The filters of the file choosers, exactly as the dialog gets them.
inline const QString kImageFilter = QStringLiteral("Image files (*.gif; *.jpg)|*.gif; *.jpg");
inline const QString kPageFilter = QStringLiteral("HTML files (*.htm; *.html)|*.htm; *.html|All files (*.*)|*.*");
// The ".exe" entry lists the programs (files with the execute bit); every file is a second choice.
inline const QString kProgramFilter = QStringLiteral(".exe Files (*.exe)|*.exe|All files (*.*)|*.*");
inline const QString kSoundFilter = QStringLiteral("Sound files (*.mid; *.wav)|*.mid; *.wav|All files (*.*)|*.*");

// The common steps of every chooser on the frame's CommonDialog1: cancel reporting on, the results
// emptied, then `setUp` (the dialog's properties), `show` (one of the Show methods) and `collect` (the
// results from the control). Cancel ends the chooser with every result empty; any other failing step
// is passed over and the next one runs.
void runChooser(void (*setUp)(CommonDialog&), bool (CommonDialog::*show)(), void (*collect)(const CommonDialog&));

}  // namespace tessaly
