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
void InstallProgramGroup() {}
bool IsPreviewChild(QMdiSubWindow*) { return false; }
void PrintPreviewChild(QMdiSubWindow*) {}

// The Properties dialog on the settings.
void TSettings::Edit() {}

// ---------------------------------------------------------------- previews (frame)

void TFrameForm::ReloadSBClick() {}
void TFrameForm::BrowserBtnClick(QObject*) {}
void TFrameForm::Open2Click() {}
void TFrameForm::UpdateBrowser(int) {}
void TFrameForm::UpdateIntBrowser(const QString&) {}
void TFrameForm::UpdateEdit(const QString&) {}
// The editor window linked to the preview is kept by the preview window; without one there is none.
void TFrameForm::SetViewerEditor(TEditForm*) {}

// ---------------------------------------------------------------- frame wizard

void TFrameForm::FramesWizardMIClick() {}

// ---------------------------------------------------------------- tag commands of the editor window

void TEditForm::TableWizard() {}
void TEditForm::ListWizardUL() {}
void TEditForm::ListWizardOL() {}
void TEditForm::ImageMapWizard() {}
void TEditForm::EditImageMap1Click() {}

// ---------------------------------------------------------------- text commands of the editor window

void TEditForm::StripHTMLClick() {}
void TEditForm::SyncBrowser1Click() {}
void TEditForm::Lowercase1Click() {}
void TEditForm::Uppercase1Click() {}
void TEditForm::CheckSpelling1Click() {}
void TEditForm::LEditKeyPress(QChar&) {}
void TEditForm::SyncScrollStep() {}

}  // namespace arvolt32
