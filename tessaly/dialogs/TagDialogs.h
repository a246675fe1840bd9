#pragma once
// The tag dialogs (frmBody, frmCharacterSet, frmFont, frmFrames, frmImage, frmLinks, frmLists,
// frmMetaName, frmRGB, frmRules, frmSound, frmTables): one window of each for the whole program, shown
// without blocking the editor; showing one that is open brings it forward with what it holds, otherwise
// it is loaded afresh with its design defaults.

#include <QString>

namespace tessaly {

// Shows the tag dialog of that name (its form's name, e.g. "frmLinks"); an unknown name shows nothing.
void showTagDialog(const QString& name);

}  // namespace tessaly
