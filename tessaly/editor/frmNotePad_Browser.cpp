// The child window's Browser menu: choosing the default and the alternate browser, viewing the document
// in either, and saving before viewing.
#include "dialogs/Choosers.h"
#include "editor/MenuBinding.h"
#include "editor/Preview.h"
#include "editor/Settings.h"
#include "editor/frmNotePad.h"
#include "platform/windows/handlers.h"
#include "ui_frmNotePad.h"

namespace tessaly {
namespace {

// All three browser settings sections store the chosen path under this one key.
const QString kBrowserKey = QStringLiteral("BrowserName");

}  // namespace

void frmNotePad::bindBrowserMenu() {
  bindMenuItem(ui->mnuBrowserSelectBrowser1, this, [this] { mnuBrowserSelectBrowser1_Click(); });
  bindMenuItem(ui->mnuBrowserSelectBrowser2, this, [this] { mnuBrowserSelectBrowser2_Click(); });
  bindMenuItem(ui->mnuBrowserView1, this, [this] { mnuBrowserView1_Click(); });
  bindMenuItem(ui->mnuBrowserView2, this, [this] { mnuBrowserView2_Click(); });
  bindMenuItem(ui->mnuBrowserAutosave, this, [this] { mnuBrowserAutosave_Click(); });
}

void frmNotePad::mnuBrowserSelectBrowser1_Click() {
  // A cancelled chooser leaves ChosenBrowserPath empty, so nothing is stored. The default browser
  // is stored both in its own section and in the BrowserDefault section.
  ChooseBrowserFile();
  if (ChosenBrowserPath.isEmpty()) return;
  storeSetting(kDefaultBrowserSection, kBrowserKey, ChosenBrowserPath);
  storeSetting(QStringLiteral("BrowserDefault"), kBrowserKey, ChosenBrowserPath);
}

void frmNotePad::mnuBrowserSelectBrowser2_Click() {
  ChooseBrowserFile();
  if (!ChosenBrowserPath.isEmpty()) storeSetting(kAlternateBrowserSection, kBrowserKey, ChosenBrowserPath);
}

void frmNotePad::mnuBrowserView1_Click() {
  // Autosave follows this window's Browser menu check.
  viewInBrowser(this, ui->mnuBrowserAutosave->isChecked(), kDefaultBrowserSection);
}

void frmNotePad::mnuBrowserView2_Click() {
  viewInBrowser(this, ui->mnuBrowserAutosave->isChecked(), kAlternateBrowserSection);
}

void frmNotePad::mnuBrowserAutosave_Click() {
  // The click flips the check itself and stores the new state; Form_Load reads it back into every
  // new window.
  const bool on = !ui->mnuBrowserAutosave->isChecked();
  ui->mnuBrowserAutosave->setChecked(on);
  storeSetting(QStringLiteral("Autosave"), boolText(on));
}

}  // namespace tessaly
