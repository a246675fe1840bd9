// The frame's previews: the active editor window's document in the two external browsers of the settings
// (by DDE to a running browser, or by starting the browser with the preview file as its argument) and in
// the internal preview window, and the way back from the preview to the document's editor window.

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/Av2_edit.h"
#include "app/Av2_html.h"
#include "app/Av2_main.h"
#include "app/FrameWindows.h"
#include "app/H_utils.h"
#include "app/TagTables.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"
#include "platform/ipc/launcher.h"
#include "platform/windows/handlers.h"
#include "platform/windows/screenfit.h"
#include "ui_Av2_main.h"

namespace arvolt32 {
namespace {

const QString kTempName = QStringLiteral("arvotmp.htm");

// Closes the conversation however the step that uses it ends.
struct CloseAfter {
  platform::DdeClientConv& conv;
  ~CloseAfter() { conv.close(); }
};

}  // namespace

// ---------------------------------------------------------------- the preview file

QString TFrameForm::PreviewFile() {
  TEditForm* e = ActiveEditor();
  if (!e) return QString();
  if (FSettings->Temp) {
    // A copy of the editor's text beside the document (a new document: in the current folder); the
    // document itself is neither saved nor marked unchanged.
    QString folder = e->fileName().isEmpty() ? QDir::currentPath() : QFileInfo(e->fileName()).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const QString path = folder + kTempName;
    QString error;
    if (!e->writeCopy(path, error))
      throw platform::Exception(QStringLiteral("Cannot create file %1. %2").arg(path, error));
    return path;
  }
  // The document itself, saved; nothing when the save failed or its Save As was cancelled.
  if (!e->save()) return QString();
  return e->fileName();
}

void TFrameForm::enterFolderOf(const QString& Path) {
  const QString folder = QFileInfo(Path).absolutePath();
  if (!QDir::setCurrent(folder)) throw platform::Exception(QStringLiteral("Cannot change to the folder %1").arg(folder));
}

// ---------------------------------------------------------------- external browsers

QString TFrameForm::BrowserPath(int Number) {
  QString* setting = Number == 1 ? &FSettings->Browser : Number == 2 ? &FSettings->Browser2 : nullptr;
  if (!setting) return QString();
  if (setting->isEmpty())
    *setting = chooseBrowserProgram(QStringLiteral("Select Internet Browser"), QStringLiteral("Executable (*.exe)"));
  return *setting;
}

QString TFrameForm::BrowserServiceName(int Number) { return programServiceName(BrowserPath(Number)); }

void TFrameForm::UpdateBrowser(int Number) {
  if (Number != 1 && Number != 2) return;
  if (!ActiveEditor()) return;
  // The browser is asked for once; without one nothing can show the document, and the user hears why.
  if (BrowserPath(Number).isEmpty()) {
    platform::ShowMessage(QStringLiteral("No program is set for external browser %1: nothing was started.").arg(Number));
    return;
  }
  const bool dde = Number == 1 ? FSettings->UseDDE : FSettings->UseDDE2;
  if (dde) OpenURLByDDE(Number);
  else RunBrowser(Number);
}

bool TFrameForm::startBrowser(const QString& Program, const QString& Path) {
  // The preview file is one argument, whatever blanks its path holds; no shell reads it.
  QString error;
  if (platform::launch(Program, {Path}, &error, QFileInfo(Path).absolutePath())) return true;
  platform::MessageDlg(error, platform::mtError, platform::mbOK);
  return false;
}

void TFrameForm::OpenURLByDDE(int Number) {
  const QString program = BrowserPath(Number);
  const QString service = BrowserServiceName(Number);
  // The preview file is written once: a second save would leave the document's backup holding the
  // version just saved instead of the one before it.
  const QString path = PreviewFile();
  if (path.isEmpty()) return;
  enterFolderOf(path);

  platform::DdeClientConv& conv = DdeClientConv1;
  conv.setServiceApplication(QString());
  if (conv.open(service, QStringLiteral("WWW_OpenURL"))) {
    CloseAfter closing{conv};
    conv.request(FileToURL(path) + QStringLiteral(",,-1,1,,,"));  // the answer does not matter
  } else if (!startBrowser(program, path)) {
    // No browser answers on its service: it is started with the preview file, as without DDE.
    return;
  }
  if (conv.open(service, QStringLiteral("WWW_Activate"))) {
    CloseAfter closing{conv};
    conv.request(QStringLiteral("0xFFFFFFFF"));
  }
}

void TFrameForm::RunBrowser(int Number) {
  const QString path = PreviewFile();
  if (path.isEmpty()) return;
  enterFolderOf(path);
  startBrowser(BrowserPath(Number), path);
}

void TFrameForm::BrowserBtnClick(QObject* Sender) {
  if (ActiveEditor()) UpdateBrowser(tagOf(Sender));
}

// ---------------------------------------------------------------- internal preview

TEditForm* TFrameForm::GetViewerEditor() const {
  return Form_HTMLView ? qobject_cast<TEditForm*>(Form_HTMLView->linkedEditor()) : nullptr;
}

void TFrameForm::SetViewerEditor(QWidget* Window) {
  if (Form_HTMLView) Form_HTMLView->setLinkedEditor(Window);
}

void TFrameForm::UpdateIntBrowser(const QString& FileName) {
  QMdiSubWindow* active = activeChild();
  if (!Form_HTMLView) {
    auto* view = new TForm_HTMLView;
    connect(view, &TForm_HTMLView::activated, this, [this] {
      setViewerButtons(false);
      EnableTagButtons(false);
    });
    connect(view, &TForm_HTMLView::editDocumentRequested, this, [this] { editViewerDocument(); });
    connect(view, &TForm_HTMLView::hint, this, [this](const QString& text) { showHint(text); });
    QMdiSubWindow* child = ui->MDIArea->addSubWindow(view);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWindowIcon(programIcon());
    child->resize(view->size());
    child->show();
    platform::placeNewChild(child);
    connect(child, &QObject::destroyed, this, [this] {
      QMetaObject::invokeMethod(this, [this] { updateFileItems(); }, Qt::QueuedConnection);
    });
  }
  SetViewerEditor(active ? active->widget() : nullptr);
  Form_HTMLView->ShowDocument(FileName);
}

void TFrameForm::bringToFront(QMdiSubWindow* window) {
  if (!window) return;
  if (window->isMinimized()) window->showNormal();
  else window->show();
  ui->MDIArea->setActiveSubWindow(window);
  window->raise();
}

void TFrameForm::UpdateEdit(const QString& FileName) {
  if (TEditForm* e = editorOfFile(FileName)) {
    bringToFront(childWindowOf(e));
    return;
  }
  OpenFile(FileName);
}

void TFrameForm::ReloadSBClick() {
  QMdiSubWindow* active = activeChild();
  if (ActiveEditor()) {
    const QString path = PreviewFile();
    if (!path.isEmpty()) UpdateIntBrowser(path);
    return;
  }
  if (isPreviewChild(active)) {
    editViewerDocument();
    return;
  }
  if (!active) UpdateIntBrowser(QString());
}

void TFrameForm::editViewerDocument() {
  TForm_HTMLView* view = Form_HTMLView;
  if (!view) return;
  QWidget* linked = view->linkedEditor();
  if (linked && view->ShowsTempFile()) {
    for (QMdiSubWindow* w : ui->MDIArea->subWindowList())
      if (w->widget() == linked) bringToFront(w);
  } else {
    UpdateEdit(view->DocumentFile());
  }
}

void TFrameForm::Open2Click() { UpdateIntBrowser(QString()); }

void TFrameForm::mergePreviewMenu(QMdiSubWindow* window) {
  // The preview's Browser menu takes the place of the frame's while the preview is the active child.
  auto* view = window ? qobject_cast<TForm_HTMLView*>(window->widget()) : nullptr;
  QMenu* menu = view ? view->browserMenu() : nullptr;
  if (mergedPreviewMenu_ == menu) return;
  if (mergedPreviewMenu_) {
    ui->MainMenu1->removeAction(mergedPreviewMenu_->menuAction());
    disconnect(mergedPreviewMenu_, &QObject::destroyed, this, nullptr);
  }
  mergedPreviewMenu_ = menu;
  ui->Browser1->menuAction()->setVisible(!menu);
  if (menu) {
    ui->MainMenu1->insertAction(ui->Browser1->menuAction(), menu->menuAction());
    connect(menu, &QObject::destroyed, this, [this] { ui->Browser1->menuAction()->setVisible(true); });
  }
}

}  // namespace arvolt32
