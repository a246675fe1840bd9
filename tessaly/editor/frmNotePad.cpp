/*
 * The child editor window for one document. The constructor builds the form, hides the window's
 * own menu bar, creates the hidden recent-file entries, binds every menu item and editor signal,
 * and only then runs Form_Load, which reads the stored options and font into the editor. A close
 * goes through closeEvent: unless closeWindow passed asked = true, mayUnload first runs the save
 * prompt (Form_QueryUnload); the window is then marked unloaded, Form_Unload runs and the frame is
 * told. The document's Changed and Deleted flags live in the DocumentState that stateOf finds for
 * this window, and most menu commands hand their work to shared editor functions.
 */
#include "editor/frmNotePad.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "editor/Documents.h"
#include "editor/EditCommands.h"
#include "editor/Files.h"
#include "editor/FrameWindow.h"
#include "editor/Globals.h"
#include "editor/MenuBinding.h"
#include "editor/RecentFiles.h"
#include "editor/Search.h"
#include "editor/Settings.h"
#include "editor/TagColoring.h"
#include "editor/ToolForms.h"
#include "editor/Toolbars.h"
#include "editor/frmAbout.h"
#include "editor/frmFind.h"
#include "editor/frmReplace.h"
#include "platform/base/twips.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"
#include "ui_frmNotePad.h"

namespace tessaly {
namespace {

// The window list of the Window menu.
constexpr const char* kWindowListItem = "windowListItem";

// The value of a True/False font text: True, False, or unchanged (nullopt) for any other text; an empty
// text is False.
std::optional<bool> fontFlag(const QString& text) {
  if (text.isEmpty() || text == QLatin1String("False")) return false;
  if (text == QLatin1String("True")) return true;
  return std::nullopt;
}

}  // namespace

frmNotePad::frmNotePad(QWidget* parent) : DocumentWindow(parent), ui(std::make_unique<Ui::frmNotePad>()) {
  ui->setupUi(this);
  // The alias must be set before the editor signals are connected and before Form_Load, since both
  // go through RichTextBox1.
  RichTextBox1 = ui->RichTextBox1;
  // The frame shows these menus in its own menu bar while this window is active.
  ui->menubar->hide();

  // The recent-file entries below File, Exit: a separator, then the paths.
  for (int i = 0; i < int(mnuRecentFile.size()); ++i) {
    // Index 0 is the separator above the paths; a separator shows no text.
    auto* item = new QAction(i == 0 ? QString() : QStringLiteral("RecentFile%1").arg(i), this);
    item->setObjectName(QStringLiteral("mnuRecentFile_%1").arg(i));
    if (i == 0) item->setSeparator(true);
    item->setVisible(false);
    // Entry 0 is only the separator, so it gets no click binding; entries 1 to 5 pass their own
    // index, which mnuRecentFile_Click uses to read the path back.
    if (i > 0) bindMenuItem(item, this, [this, i] { mnuRecentFile_Click(i); });
    ui->mnuFile->addAction(item);
    mnuRecentFile[size_t(i)] = item;
  }

  bindMenuItem(ui->mnuFileNew, this, [this] { mnuFileNew_Click(); });
  bindMenuItem(ui->mnuFileOpen, this, [this] { mnuFileOpen_Click(); });
  bindMenuItem(ui->mnuFileClose, this, [this] { mnuFileClose_Click(); });
  bindMenuItem(ui->mnuFileSave, this, [this] { mnuFileSave_Click(); });
  bindMenuItem(ui->mnuFileSaveAs, this, [this] { mnuFileSaveAs_Click(); });
  bindMenuItem(ui->mnuFilePrint, this, [this] { mnuFilePrint_Click(); });
  bindMenuItem(ui->mnuFileExit, this, [this] { mnuFileExit_Click(); });
  bindMenuItem(ui->mnuEditUndoLast, this, [this] { mnuEditUndoLast_Click(); });
  bindMenuItem(ui->mnuEditCut, this, [this] { mnuEditCut_Click(); });
  bindMenuItem(ui->mnuEditCopy, this, [this] { mnuEditCopy_Click(); });
  bindMenuItem(ui->mnuEditPaste, this, [this] { mnuEditPaste_Click(); });
  bindMenuItem(ui->mnuEditDelete, this, [this] { mnuEditDelete_Click(); });
  bindMenuItem(ui->mnuEditSelectAll, this, [this] { mnuEditSelectAll_Click(); });
  bindMenuItem(ui->mnuEditFind, this, [this] { mnuEditFind_Click(); });
  bindMenuItem(ui->mnuEditFindNext, this, [this] { mnuEditFindNext_Click(); });
  bindMenuItem(ui->mnuEditReplace, this, [this] { mnuEditReplace_Click(); });
  bindMenuItem(ui->mnuWindowCascade, this, [this] { mnuWindowCascade_Click(); });
  bindMenuItem(ui->mnuWindowTile, this, [this] { mnuWindowTile_Click(); });
  bindMenuItem(ui->mnuWindowArrange, this, [this] { mnuWindowArrange_Click(); });
  bindMenuItem(ui->mnuHelpAbout, this, [this] { mnuHelpAbout_Click(); });
  // The list of open windows is rebuilt each time the Window menu is about to show, so it always
  // matches the frame's current children.
  connect(ui->mnuWindow, &QMenu::aboutToShow, this, [this] { fillWindowList(); });
  bindInsertMenu();
  bindViewMenu();
  bindOptionsMenu();
  bindBrowserMenu();

  connect(RichTextBox1, &RichTextBox::SelChange, this, [this] { RichTextBox1_SelChange(); });
  // keyCode comes by reference so that editorKeyDown can set it to 0 and swallow the key.
  connect(RichTextBox1, &RichTextBox::KeyDown, this, [this](int& keyCode, int shift) { editorKeyDown(keyCode, shift); });
  connect(RichTextBox1, &RichTextBox::MouseDown, this,
          [this](int button, int shift, int x, int y) { RichTextBox1_MouseDown(button, shift, x, y); });

  // Runs last, once every menu item and signal is bound.
  Form_Load();
}

frmNotePad::~frmNotePad() = default;

QList<QMenu*> frmNotePad::menus() const {
  // The frame relies on this order for its own menu bar, so a new menu has to go in at its
  // menu-bar position.
  return {ui->mnuFile, ui->mnuEdit, ui->mnuInsert, ui->mnuView, ui->mnuOptions, ui->mnuWindow, ui->mnuBrowser, ui->mnuHelp};
}

void frmNotePad::showRecentFile(int position, const QString& path) {
  // Valid positions are 0 to 4 for the six entries, and position p shows in entry p + 1: position
  // 0 fills entry 1, position 4 fills entry 5, and position 5 or a negative one is ignored. The
  // separator becomes visible as soon as any entry is shown.
  if (position < 0 || position + 1 >= int(mnuRecentFile.size())) return;
  mnuRecentFile[0]->setVisible(true);
  showRecentFileEntry(mnuRecentFile[size_t(position + 1)], path, this);
}

// --- load, resize, close ----------------------------------------------------------------------------

void frmNotePad::Form_Load() {
  // The Autosave setting checks the Browser menu's Autosave item; TagCase sets both the menu check
  // and the shared UseLowercaseTags flag. The right margin is set before the font is read and
  // applied to the selection.
  ui->mnuBrowserAutosave->setChecked(isTrue(readSetting(QStringLiteral("Autosave"))));
  const bool lower = isTrue(readSetting(QStringLiteral("TagCase")));
  ui->mnuOptionsUseLowercaseTags->setChecked(lower);
  UseLowercaseTags = lower;
  Form_Resize();
  ReadFontSettings();
  applyFontSettings();
  ui->mnuOptionsColorTagBracketsOpening->setChecked(isTrue(readSetting(QStringLiteral("ColorTags"))));
}

void frmNotePad::ReadFontSettings() {
  // Each of the seven Font keys is read from kFontSection, and the matching FontDefaults entry is
  // used when the key is absent.
  for (size_t k = 0; k < kFontKeys.size(); ++k) FontSettings[k] = readSetting(kFontSection, kFontKeys[k], FontDefaults[k]);
}

// A text that cannot be applied leaves that attribute as it is. For example, an empty face name, a
// size of "0" or "abc", or a bold text of "Yes" changes nothing, while " 12 " is trimmed and sets
// size 12, and an empty bold text turns bold off.
void frmNotePad::applyFontSettings() {
  RichTextBox* box = RichTextBox1;
  const QString& name = FontSettings[0];
  if (!name.isEmpty()) box->setSelFontName(name);
  if (!FontSettings[1].isEmpty()) {
    bool ok = false;
    const double size = FontSettings[1].trimmed().toDouble(&ok);
    if (ok && size > 0) box->setSelFontSize(size);
  }
  if (auto on = fontFlag(FontSettings[2])) box->setSelBold(*on);
  if (auto on = fontFlag(FontSettings[3])) box->setSelItalic(*on);
  if (auto on = fontFlag(FontSettings[4])) box->setSelStrikeThru(*on);
  if (auto on = fontFlag(FontSettings[5])) box->setSelUnderline(*on);
  QColor color;
  // The colour is set only when its number text converts to a colour.
  if (!FontSettings[6].isEmpty() && colorFromNumberText(FontSettings[6], &color)) box->setSelColor(color);
}

void frmNotePad::Form_Resize() {
  // The editor fills the window; lines wrap at 95 per cent of its width.
  const double left = platform::pixelsToTwips(RichTextBox1->x());
  const double width = platform::pixelsToTwips(RichTextBox1->width());
  RichTextBox1->setRightMargin(int(float(left + 0.95 * width)));
}

void frmNotePad::resizeEvent(QResizeEvent* event) {
  // The base class handles the event first; the margin is then recomputed from the new size.
  QMainWindow::resizeEvent(event);
  platform::resumeNext([this] { Form_Resize(); });
}

void frmNotePad::Form_QueryUnload(bool& Cancel, int UnloadMode) {
  Q_UNUSED(UnloadMode);
  const DocumentState* state = stateOf(this);
  // With no state, or no unsaved change, there is no prompt and Cancel keeps the value it came
  // with; mayUnload passes false, so the window closes.
  if (!state || !state->Changed) return;
  const QString caption = Caption();
  const int answer = platform::MsgBox(QStringLiteral("The text in [") + caption +
                                          QStringLiteral("] has changed.\r\nDo you want to save the changes?"),
                                      platform::vbYesNoCancel | platform::vbExclamation, caption);
  if (answer == platform::vbYes) {
    // A never-saved document offers "untitled.htm" in the Save As dialog; any other document is
    // saved straight to the path in its caption.
    const QString path = isUntitled() ? SaveAsDialog(QStringLiteral("untitled.htm")) : caption;
    // The frame brings this window forward before the save is written.
    if (FrameWindow* frame = FrameWindow::instance()) frame->showChild(this);
    // Nothing is lost: a cancelled save dialog or a failed save keeps the window open.
    if (path.isEmpty() || !SaveDocumentFile(path, this)) Cancel = true;
  } else if (answer == platform::vbNo) {
    // No closes the window without saving; Cancel, or any other answer, keeps it open.
    Cancel = false;
  } else {
    Cancel = true;
  }
}

void frmNotePad::Form_Unload() {
  platform::resumeNext([this] {
    // Deleted is set before AnyDocumentOpen is asked. Each cleanup step below is its own
    // resumeNext call.
    if (DocumentState* state = stateOf(this)) state->Deleted = true;
  });
  if (!AnyDocumentOpen()) {
    platform::resumeNext([] { DisableToolbarButtons(); });
    platform::resumeNext([] { UnloadToolForms(); });
    platform::resumeNext([] { LoadRecentFiles(); });
  }
}

void frmNotePad::closeEvent(QCloseEvent* event) {
  // A window that has already been unloaded accepts later close events without prompting or
  // unloading again.
  if (isUnloaded()) {
    event->accept();
    return;
  }
  // asked_ is true only while closeWindow(true) is running, which is when the frame has already
  // asked the question.
  if (!asked_ && !mayUnload(vbFormControlMenu)) {
    event->ignore();
    return;
  }
  asked_ = false;
  // The window is marked unloaded before Form_Unload and before the frame is told, so a re-entrant
  // close takes the early path above.
  markUnloaded();
  Form_Unload();
  event->accept();
  if (FrameWindow* frame = FrameWindow::instance()) frame->childUnloaded(this);
}

bool frmNotePad::mayUnload(int mode) {
  // cancel starts out false, so a prompt that returns without touching it lets the window close.
  bool cancel = false;
  // A prompt that fails keeps its window open.
  if (!platform::runHandler([&] { Form_QueryUnload(cancel, mode); })) cancel = true;
  return !cancel;
}

bool frmNotePad::closeWindow(bool asked) {
  asked_ = asked;
  // A window held in an MDI subwindow is closed through that subwindow; otherwise the window
  // closes itself. asked_ is set only for the length of this call.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
  asked_ = false;
  // The result tells the caller whether the close went through or the user kept the window open.
  return isUnloaded();
}

// --- editor events ----------------------------------------------------------------------------------

void frmNotePad::RichTextBox1_SelChange() {
  // Every selection change, a caret move included, sets Changed to true; while ColoringTags is set
  // it sets Changed to false instead.
  if (DocumentState* state = stateOf(this)) state->Changed = !ColoringTags;
}

void frmNotePad::editorKeyDown(int& keyCode, int shift) {
  // Insert alone switches between inserting and typing over the text, as in the system's editors.
  if (keyCode == 45 && shift == 0) {
    if (!RichTextBox1->isReadOnly()) RichTextBox1->setOverwriteMode(!RichTextBox1->overwriteMode());
    // The key is swallowed even in a read-only editor, where the mode is left unchanged.
    keyCode = 0;
  }
}

void frmNotePad::RichTextBox1_MouseDown(int Button, int Shift, int X, int Y) {
  Q_UNUSED(Shift);
  // Only Button 2 pops up the Edit menu. X and Y arrive in twips and are converted to pixels
  // inside the editor's viewport before being mapped to the screen.
  if (Button != 2) return;
  const QPoint at(platform::twipsToPixels(X), platform::twipsToPixels(Y));
  ui->mnuEdit->popup(RichTextBox1->viewport()->mapToGlobal(at));
}

// --- File -------------------------------------------------------------------------------------------

void frmNotePad::mnuFileNew_Click() {
  // The toolbar buttons are enabled before the new document is created, as the standard toolbar's
  // New button also does.
  EnableToolbarButtons();
  NewUntitledDocument();
}

void frmNotePad::mnuFileOpen_Click() { OpenDocumentDialog(); }

void frmNotePad::mnuFileClose_Click() { closeWindow(); }

void frmNotePad::mnuFileSave_Click() {
  // A never-saved document goes through Save As with no suggested name, and a cancelled dialog
  // (empty path) saves nothing. Unlike Save As, this does not update the recent-file list.
  const QString path = isUntitled() ? SaveAsDialog(QString()) : Caption();
  if (!path.isEmpty()) SaveDocumentFile(path, this);
}

void frmNotePad::mnuFileSaveAs_Click() {
  // The current caption is offered as the name unless the document is untitled; the recent-file
  // list is updated only when the save succeeds.
  const QString path = SaveAsDialog(isUntitled() ? QString() : Caption());
  if (path.isEmpty()) return;
  if (SaveDocumentFile(path, this)) UpdateRecentFiles(path);
}

void frmNotePad::mnuFilePrint_Click() { printActiveEditor(); }

void frmNotePad::mnuFileExit_Click() {
  if (FrameWindow* frame = FrameWindow::instance()) frame->exitProgram();
}

// The path is read from the entry's data, not from its text.
void frmNotePad::mnuRecentFile_Click(int index) { openRecentFile(mnuRecentFile[size_t(index)]->data().toString()); }

// --- Edit -------------------------------------------------------------------------------------------

void frmNotePad::mnuEditUndoLast_Click() { EditUndo(); }
void frmNotePad::mnuEditCut_Click() { EditCut(); }
void frmNotePad::mnuEditCopy_Click() { EditCopy(); }
void frmNotePad::mnuEditPaste_Click() { EditPaste(); }

void frmNotePad::mnuEditDelete_Click() {
  RichTextBox* box = RichTextBox1;
  // Nothing happens with the caret at or past the end of the text.
  if (box->SelStart() >= box->Text().length()) return;
  if (box->SelLength() == 0) {
    // With nothing selected, the next character is selected and then removed by replacing the
    // selection with empty text. When one character cannot be selected, two are taken, for a CR LF
    // line break.
    box->setSelLength(1);
    if (box->SelLength() == 0) box->setSelLength(2);  // a line break counted as CR LF
  }
  box->setSelText(QString());
}

void frmNotePad::mnuEditSelectAll_Click() {
  RichTextBox1->setSelStart(0);
  // The whole text length is selected, starting from position 0.
  RichTextBox1->setSelLength(RichTextBox1->Text().length());
}

void frmNotePad::mnuEditFind_Click() {
  // Selected text seeds the Find form; otherwise the last SearchText is offered. NewSearch makes
  // the next search start over.
  const QString selected = RichTextBox1->SelText();
  NewSearch = true;
  showFindForm(selected.isEmpty() ? SearchText : selected, MatchCase != 0);
}

void frmNotePad::mnuEditFindNext_Click() {
  // Find Next with no earlier search text opens the Find form instead.
  if (!SearchText.isEmpty()) FindNextMatch();
  else mnuEditFind_Click();
}

void frmNotePad::mnuEditReplace_Click() {
  // Seeds the Replace form the same way as Find.
  const QString selected = RichTextBox1->SelText();
  NewSearch = true;
  showReplaceForm(selected.isEmpty() ? SearchText : selected, MatchCase != 0);
}

// --- Window and Help --------------------------------------------------------------------------------

void frmNotePad::mnuWindowCascade_Click() {
  if (FrameWindow* frame = FrameWindow::instance()) frame->Arrange(0);
}
void frmNotePad::mnuWindowTile_Click() {
  if (FrameWindow* frame = FrameWindow::instance()) frame->Arrange(1);
}
void frmNotePad::mnuWindowArrange_Click() {
  if (FrameWindow* frame = FrameWindow::instance()) frame->Arrange(3);
}

void frmNotePad::mnuHelpAbout_Click() { showAboutForm(); }

void frmNotePad::fillWindowList() {
  // Every item this method added earlier, the separator included, carries the kWindowListItem
  // property and is deleted first. actions() returns a copy of the list, so deleting inside the
  // loop is allowed.
  for (QAction* item : ui->mnuWindow->actions())
    if (item->property(kWindowListItem).toBool()) delete item;
  FrameWindow* frame = FrameWindow::instance();
  if (!frame) return;
  const QList<DocumentWindow*> children = openDocumentWindows();
  // With no frame or no open documents, the list stays empty and no separator is added.
  if (children.isEmpty()) return;
  auto* separator = ui->mnuWindow->addSeparator();
  separator->setProperty(kWindowListItem, true);
  int number = 1;
  for (DocumentWindow* child : children) {
    QString caption = child->Caption();
    // A '&' in a caption is doubled so it shows as written. For example, the first window with
    // caption "A&B" shows as "1 A&B", with 1 as its mnemonic.
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* item = ui->mnuWindow->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
    item->setProperty(kWindowListItem, true);
    item->setCheckable(true);
    item->setChecked(child == frame->ActiveForm());
    // The QPointer makes the entry of a window that has since closed do nothing.
    QPointer<DocumentWindow> target = child;
    connect(item, &QAction::triggered, this, [target] {
      if (target && FrameWindow::instance()) FrameWindow::instance()->showChild(target);
    });
  }
}

}  // namespace tessaly
