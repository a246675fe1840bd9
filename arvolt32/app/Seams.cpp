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

// ---------------------------------------------------------------- frame wizard

void TFrameForm::FramesWizardMIClick() {}

// ---------------------------------------------------------------- tag commands of the editor window

void TEditForm::TableWizard() {}
void TEditForm::ListWizardUL() {}
void TEditForm::ListWizardOL() {}
void TEditForm::ImageMapWizard() {}
void TEditForm::EditImageMap1Click() {}

}  // namespace arvolt32
