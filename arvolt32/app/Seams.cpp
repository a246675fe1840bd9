// The commands whose windows and dialogs are built on their own, in the shape the rest of the program
// calls them. Each unit that builds one moves its definition out of this file.

#include "app/Seams.h"

#include <QMdiSubWindow>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/Settings.h"
#include "ui_Av2_main.h"

namespace arvolt32 {

// ---------------------------------------------------------------- frame windows and dialogs

void RunPaletteEditor() {}

// The Properties dialog on the settings.
void TSettings::Edit() {}

// ---------------------------------------------------------------- text commands of the editor window

void TEditForm::StripHTMLClick() {}
void TEditForm::SyncBrowser1Click() {}
void TEditForm::Lowercase1Click() {}
void TEditForm::Uppercase1Click() {}
void TEditForm::CheckSpelling1Click() {}
void TEditForm::LEditKeyPress(QChar&) {}
void TEditForm::SyncScrollStep() {}

}  // namespace arvolt32
