// The frame's document commands: new, open, save, close and print, the frame wizard's new page, the
// window tabs on the status line, the arrangement of the child windows and the explorer pane, and the
// recent files.

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>

#include "app/AlignLayout.h"
#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/FrameWindows.h"
#include "app/H_utils.h"
#include "app/TagTables.h"
#include "platform/controls/filelists.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/print/printer.h"
#include "platform/windows/formplacement.h"
#include "platform/windows/screenfit.h"
#include "tags/Framwiz.h"
#include "ui_Av2_main.h"

namespace arvolt32 {

// ---------------------------------------------------------------- documents

QMdiSubWindow* TFrameForm::activeChild() const { return ui->MDIArea->currentSubWindow(); }

TEditForm* TFrameForm::ActiveEditor() const {
  QMdiSubWindow* w = activeChild();
  return w ? qobject_cast<TEditForm*>(w->widget()) : nullptr;
}

QList<QMdiSubWindow*> TFrameForm::mdiChildren() const {
  // The front window first; a closed child has already left the area's list.
  QList<QMdiSubWindow*> out = ui->MDIArea->subWindowList(QMdiArea::StackingOrder);
  std::reverse(out.begin(), out.end());
  return out;
}

int TFrameForm::childCount() const { return int(mdiChildren().size()); }

QList<TEditForm*> TFrameForm::editors() const {
  QList<TEditForm*> out;
  for (QMdiSubWindow* w : mdiChildren())
    if (auto* e = qobject_cast<TEditForm*>(w->widget())) out << e;
  return out;
}

QMdiSubWindow* TFrameForm::childWindowOf(TEditForm* Editor) const {
  for (QMdiSubWindow* w : ui->MDIArea->subWindowList())
    if (w->widget() == Editor) return w;
  return nullptr;
}

TEditForm* TFrameForm::createEditor() {
  auto* editor = new TEditForm;
  followEditor(editor);
  // The window opens at the size its form describes (frame included), unless it has a saved place.
  const QSize described = editor->size();
  QMdiSubWindow* child = ui->MDIArea->addSubWindow(editor);
  child->resize(described);
  child->setAttribute(Qt::WA_DeleteOnClose);
  child->setWindowIcon(programIcon());
  connect(editor, &TEditForm::modifiedChanged, this, [this] { updateFileItems(); });
  connect(child, &QObject::destroyed, this, [this] {
    QMetaObject::invokeMethod(this, [this] { updateFileItems(); }, Qt::QueuedConnection);
  });
  return editor;
}

void TFrameForm::followEditor(TEditForm* Editor) {
  connect(Editor, &TEditForm::activated, this, [this, Editor] {
    setViewerButtons(true);
    EnableTagButtons(true);
    AddOrRenameTab(Editor);
  });
  connect(Editor, &TEditForm::fileNameChanged, this, [this, Editor] { AddOrRenameTab(Editor); });
  connect(Editor, &TEditForm::saved, this, [this](const QString& Name) { documentSaved(Name); });
  connect(Editor, &TEditForm::closing, this, [this, Editor] {
    // The window is still one of the children while it closes.
    if (childCount() <= 1) EnableTagButtons(false);
    RemoveTab(Editor);
    noteSettingsWriteOf(Editor);
  });
  connect(Editor, &TEditForm::going, this, [this, Editor] {
    if (GetViewerEditor() == Editor) SetViewerEditor(nullptr);
    RemoveTab(Editor);
  });
  connect(Editor, &TEditForm::hint, this, [this](const QString& text) { showHint(text); });
}

TEditForm* TFrameForm::NewFile() {
  TEditForm* editor = createEditor();
  try {
    editor->New();
  } catch (...) {
    // No message and no window.
    delete childWindowOf(editor);
    return nullptr;
  }
  platform::placeNewChild(childWindowOf(editor));
  return editor;
}

TEditForm* TFrameForm::newEmptyFile() {
  TEditForm* editor = createEditor();
  bringToFront(childWindowOf(editor));
  platform::placeNewChild(childWindowOf(editor));
  return editor;
}

void TFrameForm::NewChild() { NewFile(); }

void TFrameForm::FramesWizardMIClick() {
  TForm_FrameWiz wizard;
  if (platform::execModal(wizard) != platform::mrOk) return;
  newEmptyFile()->writeFrameset(wizard);
}

void TFrameForm::OpenChild() {
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Open;
  d.title = QStringLiteral("Select HTML file");
  d.multiSelect = true;
  d.fileMustExist = true;
  d.pathMustExist = true;
  d.defaultExt = FSettings->DocExt;
  d.filter = FSettings->DocFilter;
  // Beside the active document; without one where the last document was chosen.
  if (TEditForm* e = ActiveEditor(); e && !e->fileName().isEmpty()) d.initialDir = QFileInfo(e->fileName()).absolutePath();
  d.remembersFolder = true;
  if (!platform::runFileDialog(d)) return;
  const QStringList names = d.fileNames.isEmpty() ? QStringList{d.fileName} : d.fileNames;
  for (const QString& name : names) OpenFile(name);
}

TEditForm* TFrameForm::OpenFile(const QString& Name) {
  const QFileInfo info(Name);
  // A name that is there but is no file (a pipe, a device, a folder) is reported by the editor's Open,
  // with the reason, as a file that cannot be read.
  if (Name.isEmpty() || !info.exists()) {
    platform::ShowMessage(QStringLiteral("Filename %1 not found").arg(Name));
    return nullptr;
  }
  // Windows are found by the full path, compared exactly: this system's file names are case-sensitive.
  const QString path = info.absoluteFilePath();
  for (int i = 0; i < MDIList->count(); ++i) {
    auto* editor = static_cast<TEditForm*>(MDIList->tabData(i).value<QObject*>());
    if (!editor || editor->fileName() != path) continue;
    // A window whose dialog is open (the command server runs meanwhile) is neither loaded again nor
    // brought forward.
    if (editor->busy()) return nullptr;
    const TEditForm::TBusy busy(editor);
    if (editor->IsModified() &&
        platform::MessageDlg(QStringLiteral("Selected File is already open do you want to reload from disk ?"),
                             platform::mtConfirmation, platform::mbOKCancel) == platform::mrOk)
      editor->Open(path);
    MDIList->setCurrentIndex(i);
    MDIListChange(i);
    return editor;
  }
  TEditForm* editor = createEditor();
  QMdiSubWindow* child = childWindowOf(editor);
  child->show();
  platform::placeNewChild(child);
  ui->MDIArea->setActiveSubWindow(child);
  if (!editor->Open(path)) {
    // A file that could not be read opens no window bound to its name.
    delete child;
    return nullptr;
  }
  SetViewerEditor(editor);
  return editor;
}

void TFrameForm::SaveSBClick() {
  if (TEditForm* e = ActiveEditor()) e->save();
}
void TFrameForm::cmdSaveAsClick() {
  if (TEditForm* e = ActiveEditor()) e->saveAs();
}
void TFrameForm::CutSBClick() {
  if (TEditForm* e = ActiveEditor()) e->CutToClipboard();
}
void TFrameForm::CopySBClick() {
  if (TEditForm* e = ActiveEditor()) e->CopyToClipboard();
}
void TFrameForm::pasteSBClick() {
  if (TEditForm* e = ActiveEditor()) e->PasteFromClipboard();
}
void TFrameForm::sbCheckSpellClick() {
  if (TEditForm* e = ActiveEditor()) e->checkSpelling();
}

void TFrameForm::SaveAll() {
  // A save may wait for the user (a name, a question), and a window may close meanwhile.
  const QList<QPointer<QMdiSubWindow>> children = followedChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (auto* e = *it ? qobject_cast<TEditForm*>((*it)->widget()) : nullptr) e->save();
}

void TFrameForm::CloseAll() {
  const QList<QPointer<QMdiSubWindow>> children = followedChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (*it && qobject_cast<TEditForm*>((*it)->widget())) (*it)->close();
  EnableTagButtons(false);
}

QList<QPointer<QMdiSubWindow>> TFrameForm::followedChildren() const {
  QList<QPointer<QMdiSubWindow>> out;
  for (QMdiSubWindow* w : mdiChildren()) out << w;
  return out;
}

void TFrameForm::cmdCloseClick() {
  // Closes the active document's window, asking about unsaved changes as the window does.
  if (ActiveEditor()) activeChild()->close();
}

void TFrameForm::MRUManager1Click(const QString& Name) { OpenFile(Name); }

void TFrameForm::cmdPrintSetUpClick() { platform::runPrinterSetup(platform::Printer().qprinter()); }

void TFrameForm::cmdPrintClick() {
  if (TEditForm* e = ActiveEditor()) {
    e->print();
    return;
  }
  if (activeChild()) printPreviewChild(activeChild());
}

void TFrameForm::cmdFileClick() { updateFileItems(); }

void TFrameForm::updateFileItems() {
  // Kept current whenever the active window or its changed state changes, so that the short cuts act
  // on the state of now and not on the state of the last time the menu opened.
  TEditForm* e = ActiveEditor();
  if (e) {
    ui->cmdSaveAll->setEnabled(true);
    ui->cmdSave->setEnabled(e->IsModified());
    for (QAction* a : {ui->cmdSaveAs, ui->cmdClose, ui->cmdRefreshIntViewer, ui->cmdRefreshExtViewer1,
                       ui->cmdRefreshExtViewer2})
      a->setEnabled(true);
    ui->cmdRefreshIntViewer->setText(QStringLiteral("Refresh Int Viewer"));
  } else {
    ui->cmdSaveAs->setEnabled(false);
    ui->cmdRefreshIntViewer->setText(QStringLiteral("Refresh Int Viewer"));
    ui->cmdRefreshIntViewer->setEnabled(false);
    for (QAction* a : {ui->cmdRefreshExtViewer1, ui->cmdRefreshExtViewer2, ui->cmdSaveAll, ui->cmdSave, ui->cmdClose})
      a->setEnabled(false);
  }
  if (activeChild() && !e && isPreviewChild(activeChild())) {
    ui->cmdRefreshIntViewer->setText(QStringLiteral("Edit Document"));
    ui->cmdRefreshIntViewer->setEnabled(true);
  }
  const bool any = childCount() > 0;
  ui->cmdCloseAll->setEnabled(any);
  ui->cmdPrint->setEnabled(any);
}

// ---------------------------------------------------------------- window tabs

void TFrameForm::AddOrRenameTab(TEditForm* Editor) {
  QString text = Editor->Caption();
  text = text.mid(std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char(':'))) + 1);
  // An ampersand of the name shows as itself, not as the mark of a shortcut key.
  text.replace(QLatin1Char('&'), QLatin1String("&&"));
  int at = -1;
  for (int i = 0; i < MDIList->count(); ++i)
    if (MDIList->tabData(i).value<QObject*>() == Editor) at = i;
  const bool old = tabChanging_;
  tabChanging_ = true;
  if (at < 0) {
    at = MDIList->addTab(text);
    MDIList->setTabData(at, QVariant::fromValue<QObject*>(Editor));
  } else {
    MDIList->setTabText(at, text);
  }
  MDIList->setCurrentIndex(at);
  tabChanging_ = old;
}

void TFrameForm::RemoveTab(TEditForm* Editor) {
  const bool old = tabChanging_;
  tabChanging_ = true;
  for (int i = MDIList->count() - 1; i >= 0; --i)
    if (MDIList->tabData(i).value<QObject*>() == Editor) MDIList->removeTab(i);
  tabChanging_ = old;
}

void TFrameForm::MDIListChange(int index) {
  if (tabChanging_ || index < 0) return;
  auto* editor = qobject_cast<TEditForm*>(MDIList->tabData(index).value<QObject*>());
  if (QMdiSubWindow* w = editor ? childWindowOf(editor) : nullptr) {
    if (w->isMinimized()) w->showNormal();
    ui->MDIArea->setActiveSubWindow(w);
  }
}

void TFrameForm::childActivated(QMdiSubWindow* window) {
  if (!window) {
    // The area lost its active child: only the closing of the last child takes the menus away.
    if (ui->MDIArea->subWindowList().isEmpty()) {
      mergeMenus(nullptr);
      mergePreviewMenu(nullptr);
    }
    updateFileItems();
    return;
  }
  // The child itself answers its activation (its FormActivate).
  mergeMenus(qobject_cast<TEditForm*>(window->widget()));
  mergePreviewMenu(window);
  updateFileItems();
}

void TFrameForm::mergeMenus(TEditForm* editor) {
  // The active editor window's Edit and Text menus stand between File and Browser.
  if (mergedEditor_ == editor) return;
  if (mergedEditor_) {
    ui->MainMenu1->removeAction(mergedEditor_->editMenu()->menuAction());
    ui->MainMenu1->removeAction(mergedEditor_->textMenu()->menuAction());
    disconnect(mergedEditor_, &QObject::destroyed, this, nullptr);
  }
  mergedEditor_ = editor;
  if (editor) {
    ui->MainMenu1->insertAction(ui->Browser1->menuAction(), editor->editMenu()->menuAction());
    ui->MainMenu1->insertAction(ui->Browser1->menuAction(), editor->textMenu()->menuAction());
    connect(editor, &QObject::destroyed, this, [this] { mergedEditor_ = nullptr; });
  }
}

void TFrameForm::fillWindowMenu() {
  for (QAction* a : windowItems_) {
    ui->Window1->removeAction(a);
    a->deleteLater();
  }
  windowItems_.clear();
  const QList<QMdiSubWindow*> children = ui->MDIArea->subWindowList(QMdiArea::CreationOrder);
  if (children.isEmpty()) return;
  windowItems_ << ui->Window1->addSeparator();
  int n = 0;
  for (QMdiSubWindow* w : children) {
    QAction* a = ui->Window1->addAction(
        QStringLiteral("&%1 %2").arg(++n).arg(platform::menuEntryForPath(w->windowTitle(), this)));
    a->setToolTip(w->windowTitle());
    a->setCheckable(true);
    a->setChecked(w == activeChild());
    connect(a, &QAction::triggered, this, [this, w] { ui->MDIArea->setActiveSubWindow(w); });
    windowItems_ << a;
  }
}

// ---------------------------------------------------------------- arranging the children

void TFrameForm::Tile1Click(QObject* Sender) { tileChildren(tagOf(Sender) == 1); }

void TFrameForm::tileChildren(bool vertical) {
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* w : ui->MDIArea->subWindowList(QMdiArea::CreationOrder))
    if (!w->isHidden() && !w->isMinimized()) shown << w;
  if (shown.isEmpty()) return;
  const QSize area = ui->MDIArea->viewport()->size();
  const int n = int(shown.size());
  for (int i = 0; i < n; ++i) {
    if (shown[i]->isMaximized()) shown[i]->showNormal();
    if (vertical) {
      const int w = area.width() / n;
      shown[i]->setGeometry(i * w, 0, i == n - 1 ? area.width() - i * w : w, area.height());
    } else {
      const int h = area.height() / n;
      shown[i]->setGeometry(0, i * h, area.width(), i == n - 1 ? area.height() - i * h : h);
    }
  }
}

void TFrameForm::Cascade1Click() { ui->MDIArea->cascadeSubWindows(); }

void TFrameForm::ArrangeIcons1Click() {
  // The minimised children in a row along the bottom of the area.
  int x = 0;
  const int bottom = ui->MDIArea->viewport()->height();
  for (QMdiSubWindow* w : ui->MDIArea->subWindowList(QMdiArea::CreationOrder)) {
    if (!w->isMinimized()) continue;
    w->move(x, bottom - w->height());
    x += w->width();
  }
}

void TFrameForm::NTileSBClick() { SplitChildren(false); }
void TFrameForm::NTileVBtnClick() { SplitChildren(true); }

void TFrameForm::SplitChildren(bool Vertical) {
  // The area the children live in: the frame's client area less the visible toolbars, palette,
  // explorer and status line (a floating toolbar takes nothing).
  const QSize area = ui->MDIArea->viewport()->size();
  const int W = area.width(), H = area.height();
  const int W2 = W / 2, H2 = H / 2;
  for (QMdiSubWindow* w : ui->MDIArea->subWindowList()) {
    if (w->isMaximized() || w->isMinimized()) w->showNormal();
    const bool editor = qobject_cast<TEditForm*>(w->widget()) != nullptr;
    if (Vertical) w->setGeometry(editor ? QRect(0, 0, W2, H) : QRect(W2, 0, W2, H));
    else w->setGeometry(editor ? QRect(0, 0, W, H2) : QRect(0, H2, W, H2));
  }
}

// ---------------------------------------------------------------- explorer

void TFrameForm::FileListBox1DblClick() {
  const QString name = ui->FileListBox1->fileName();
  if (!name.isEmpty()) OpenFile(name);
}

void TFrameForm::ExploreResize() {
  // The folder list takes half the pane's height; the splitter and the file list follow it.
  ui->DirectoryListBox1->resize(ui->DirectoryListBox1->width(), ui->Explore->height() / 2);
  if (TAlignLayout* pane = TAlignLayout::of(ui->Explore)) pane->realign();
}

bool TFrameForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->Explore && event->type() == QEvent::Resize) ExploreResize();
  if (watched == this && event->type() == QEvent::Close && created_) holdSettingsWrites();
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- recent files

void TFrameForm::documentSaved(const QString& Name) {
  if (MRUManager1) MRUManager1->Add(Name);
  platform::TFileListBox* files = ui->FileListBox1;
  if (files->directory().isEmpty() || QFileInfo(Name).absolutePath() != QDir(files->directory()).absolutePath()) return;
  // The list is read again; the file the user had chosen stays chosen.
  const QString chosen = files->fileName();
  files->update();
  for (int i = 0; i < files->count(); ++i)
    if (files->item(i)->data(Qt::UserRole).toString() == chosen) files->setCurrentRow(i);
}

}  // namespace arvolt32
