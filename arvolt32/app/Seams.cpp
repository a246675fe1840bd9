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

void CreateCharPalette() {}
void ShowCharPalette() {}
void RunAboutBox() {}

// ---------------------------------------------------------------- frame wizard

void TFrameForm::FramesWizardMIClick() {}

// ---------------------------------------------------------------- palette rows

void TFrameForm::PaintBox1Paint() {
  ui->PaintBox1->resize(ui->ScrollBox1->viewport()->width(), int(FGroupItems.size()) * FRowHeight);
}

// ---------------------------------------------------------------- tag commands of the editor window

void TEditForm::WrapSelection(const QString&, const QString&, bool) {}
void TEditForm::WrapSelectionPlain(const QString&, bool) {}
void TEditForm::InsParSym(QObject*) {}
void TEditForm::InsSym(QObject*) {}
void TEditForm::InsSymSingle(QObject*) {}
void TEditForm::TableWizard() {}
void TEditForm::ListWizardUL() {}
void TEditForm::ListWizardOL() {}
void TEditForm::ImageMapWizard() {}
void TEditForm::LEditWordClick32(int, const QString&, int) {}
void TEditForm::EditImageMap1Click() {}

}  // namespace arvolt32
