// The child window's View menu: the three toolbar items, with their check marks set from the toolbars
// each time the menu opens, and the items that show the tag dialogs.
#include <QMenu>
#include <QToolBar>

#include "dialogs/TagDialogs.h"
#include "editor/FrameWindow.h"
#include "editor/MenuBinding.h"
#include "editor/Toolbars.h"
#include "editor/frmNotePad.h"
#include "platform/windows/handlers.h"
#include "ui_frmNotePad.h"

namespace tessaly {

void frmNotePad::bindViewMenu() {
  // The View menu has no click of its own; its aboutToShow signal runs mnuView_Click, so the
  // toolbar check marks are refreshed just before the user sees them.
  connect(ui->mnuView, &QMenu::aboutToShow, this, platform::guarded([this] { mnuView_Click(); }));
  bindMenuItem(ui->mnuOptionsToolbar, this, [this] { mnuOptionsToolbar_Click(); });
  bindMenuItem(ui->mnuOptionsSpecialButtons, this, [this] { mnuOptionsSpecialButtons_Click(); });
  bindMenuItem(ui->mnuOptionsStandardButtons, this, [this] { mnuOptionsStandardButtons_Click(); });
  bindMenuItem(ui->mnuViewBody, this, [this] { mnuViewBody_Click(); });
  bindMenuItem(ui->mnuViewCharacters, this, [this] { mnuViewCharacters_Click(); });
  bindMenuItem(ui->mnuViewFont, this, [this] { mnuViewFont_Click(); });
  bindMenuItem(ui->mnuViewFrames, this, [this] { mnuViewFrames_Click(); });
  bindMenuItem(ui->mnuViewHex, this, [this] { mnuViewHex_Click(); });
  bindMenuItem(ui->mnuViewImage, this, [this] { mnuViewImage_Click(); });
  bindMenuItem(ui->mnuViewLinks, this, [this] { mnuViewLinks_Click(); });
  bindMenuItem(ui->mnuViewLists, this, [this] { mnuViewLists_Click(); });
  bindMenuItem(ui->mnuViewRules, this, [this] { mnuViewRules_Click(); });
  bindMenuItem(ui->mnuViewSound, this, [this] { mnuViewSound_Click(); });
  bindMenuItem(ui->mnuViewTables, this, [this] { mnuViewTables_Click(); });
}

// The marks are read from the frame's toolbars each time rather than kept in step on every toggle,
// so a toolbar shown or hidden from elsewhere still shows correctly. With no frame window the
// marks stay as they were.
void frmNotePad::mnuView_Click() {
  const FrameWindow* frame = FrameWindow::instance();
  if (!frame) return;
  ui->mnuOptionsToolbar->setChecked(frame->isToolbarShown(ToolbarKind::Form));
  ui->mnuOptionsStandardButtons->setChecked(frame->isToolbarShown(ToolbarKind::Standard));
  ui->mnuOptionsSpecialButtons->setChecked(frame->isToolbarShown(ToolbarKind::Special));
}

// mnuOptionsToolbar stands for the Form toolbar, as in mnuView_Click; each item passes its own
// action to its toggle function.
void frmNotePad::mnuOptionsToolbar_Click() { ToggleFormToolbar(ui->mnuOptionsToolbar); }
void frmNotePad::mnuOptionsSpecialButtons_Click() { ToggleSpecialToolbar(ui->mnuOptionsSpecialButtons); }
void frmNotePad::mnuOptionsStandardButtons_Click() { ToggleStandardToolbar(ui->mnuOptionsStandardButtons); }

// Each item shows a tag dialog by the form name given to showTagDialog. Item and form names need
// not match: the Hex item opens frmRGB.
void frmNotePad::mnuViewBody_Click() { showTagDialog(QStringLiteral("frmBody")); }
void frmNotePad::mnuViewCharacters_Click() { showTagDialog(QStringLiteral("frmCharacterSet")); }
void frmNotePad::mnuViewFont_Click() { showTagDialog(QStringLiteral("frmFont")); }
void frmNotePad::mnuViewFrames_Click() { showTagDialog(QStringLiteral("frmFrames")); }
void frmNotePad::mnuViewHex_Click() { showTagDialog(QStringLiteral("frmRGB")); }
void frmNotePad::mnuViewImage_Click() { showTagDialog(QStringLiteral("frmImage")); }
void frmNotePad::mnuViewLinks_Click() { showTagDialog(QStringLiteral("frmLinks")); }
void frmNotePad::mnuViewLists_Click() { showTagDialog(QStringLiteral("frmLists")); }
void frmNotePad::mnuViewRules_Click() { showTagDialog(QStringLiteral("frmRules")); }
void frmNotePad::mnuViewSound_Click() { showTagDialog(QStringLiteral("frmSound")); }
void frmNotePad::mnuViewTables_Click() { showTagDialog(QStringLiteral("frmTables")); }

}  // namespace tessaly
