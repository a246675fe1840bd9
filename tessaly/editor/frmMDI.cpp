#include "editor/frmMDI.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/Documents.h"
#include "editor/Files.h"
#include "editor/Globals.h"
#include "editor/MenuBinding.h"
#include "editor/RecentFiles.h"
#include "editor/Search.h"
#include "editor/Settings.h"
#include "editor/Toolbars.h"
#include "platform/base/app.h"
#include "platform/base/twips.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/files/settings.h"
#include "platform/windows/handlers.h"
#include "platform/windows/programrules.h"
#include "platform/windows/screenfit.h"
#include "ui_frmMDI.h"

namespace tessaly {
namespace {

// A stored size or place: the number, or nothing when the text is empty or not a number.
std::optional<double> storedTwips(const QString& key) {
  const QString text = readSetting(key).trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const float value = text.toFloat(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return double(value);
}

// The decimal text of a single-precision number, as the settings keep sizes.
QString singleText(double value) { return QString::number(float(value), 'g', 7); }

int pixelsOf(double twips) { return int(std::lround(twips / platform::kTwipsPerPixel)); }

// Tiled horizontally: the open windows one above the other, each as wide as the area and all of one
// height, the active one at the top and the others in the order they were last on top. A row for the
// minimised windows stays free at the bottom.
void tileHorizontally(QMdiArea* area) {
  QList<QMdiSubWindow*> windows;
  int iconRow = 0;
  const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);  // the top one last
  for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
    QMdiSubWindow* sub = *it;
    if (!sub->isVisible()) continue;
    if (sub->isMinimized()) iconRow = std::max(iconRow, sub->height());
    else windows << sub;
  }
  if (windows.isEmpty()) return;
  const QRect inside = area->viewport()->rect();
  const int height = std::max(int(windows.size()), inside.height() - iconRow);
  int top = 0;
  for (int i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* sub = windows[i];
    if (sub->isMaximized()) sub->showNormal();
    const int h = (height - top) / int(windows.size() - i);
    sub->setGeometry(inside.left(), inside.top() + top, inside.width(), h);
    top += h;
  }
}

}  // namespace

QString frameCaption(int major, int minor, int revision) {
  return QStringLiteral("TESSALY, v. ") + QString::number(major) + QLatin1Char('.') + QString::number(minor) +
         QString::number(revision);
}

frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::frmMDI>()) {
  ui->setupUi(this);
  height_ = {5172, height()};
  width_ = {7152, width()};

  // The recent-file entries: index 0 stands for a separator until the list fills it.
  for (int i = 0; i < int(mnuRecentFile.size()); ++i) {
    auto* item = new QAction(i == 0 ? QStringLiteral("-") : QStringLiteral("RecentFile%1").arg(i), this);
    item->setObjectName(QStringLiteral("mnuRecentFile_%1").arg(i));
    item->setVisible(false);
    bindMenuItem(item, this, [this, i] { mnuRecentFile_Click(i); });
    ui->mnuFile->addAction(item);
    mnuRecentFile[size_t(i)] = item;
  }
  frameMenus_ = ui->menubar->actions();

  bindMenuItem(ui->mnuFileNew, this, [this] { mnuFileNew_Click(); });
  bindMenuItem(ui->mnuFileOpen, this, [this] { mnuFileOpen_Click(); });
  bindMenuItem(ui->mnuFileExit, this, [this] { mnuFileExit_Click(); });
  connect(ui->mnuOptions, &QMenu::aboutToShow, this, platform::guarded([this] { mnuOptions_Click(); }));
  bindMenuItem(ui->mnuOptionsToolbar, this, [this] { mnuOptionsToolbar_Click(); });
  bindMenuItem(ui->mnuOptionsSpecialButtons, this, [this] { mnuOptionsSpecialButtons_Click(); });
  bindMenuItem(ui->mnuOptionsStandardButtons, this, [this] { mnuOptionsStandardButtons_Click(); });
  bindMenuItem(ui->mnuOptionsAutosave, this, [this] { mnuOptionsAutosave_Click(); });
  connect(ui->mdiArea, &QMdiArea::subWindowActivated, this, [this] { refreshMenuBar(); });
  platform::askBeforeSessionEnds(this, [this] { return endSession(); });
  buildToolbars();
  // The program asked to quit (the session ends) closes the frame first: see eventFilter.
  qApp->installEventFilter(this);

  MDIForm_Load();
}

std::unique_ptr<frmMDI> startProgram() {
  platform::setUpProgramRules();
  auto frame = std::make_unique<frmMDI>();
  // The picture is one of the toolbars', which are loaded with the frame.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/toolbar/body.svg")));
  return frame;
}

frmMDI::~frmMDI() {
  // Children go first, while the frame is still whole.
  for (QMdiSubWindow* sub : ui->mdiArea->subWindowList()) delete sub;
}

void frmMDI::MDIForm_Load() {
  platform::setAppTitle(kProgramTitle);

  if (auto v = storedTwips(QStringLiteral("FormHeight"))) setHeight(*v);
  if (auto v = storedTwips(QStringLiteral("FormWidth"))) setWidth(*v);
  if (auto v = storedTwips(QStringLiteral("FormTop"))) setTop(*v);
  if (auto v = storedTwips(QStringLiteral("FormLeft"))) setLeft(*v);
  // A place kept from a larger or another screen is brought back onto this one.
  platform::keepOnScreen(this);

  ui->mnuOptionsAutosave->setChecked(isTrue(readSetting(QStringLiteral("Autosave"))));
  setWindowTitle(frameCaption(kVersionMajor, kVersionMinor, kVersionRevision));
  show();
  QDir::setCurrent(platform::programFolder());
  // The document dialogs remember the folder they last chose in the program's settings.
  platform::setFolderStore(platform::settingsFolderStore(kAppName));

  createDocumentSlots(1);
  frmNotePad* first = newChild();
  Documents[1] = first;
  first->setTag(QStringLiteral("1"));
  addChild(first);
  showChild(first);
  DocumentStates[1].Changed = false;

  LoadRecentFiles();
  SearchDirection = 1;
}

void frmMDI::MDIForm_Unload() {
  {
    // A store that cannot be written stays as it was; the user hears of it once, before the program ends.
    const platform::SettingsAction settings;
    storeSetting(QStringLiteral("FormHeight"), singleText(Height()));
    storeSetting(QStringLiteral("FormWidth"), singleText(Width()));
    storeSetting(QStringLiteral("FormTop"), singleText(Top()));
    storeSetting(QStringLiteral("FormLeft"), singleText(Left()));
  }
  if (!AnyDocumentOpen()) Q_EMIT programEnded();
}

// --- size and place ---------------------------------------------------------------------------------

double frmMDI::twipsOf(int pixels, const TwipsMemo& memo) const {
  return pixels == memo.pixels ? memo.twips : double(platform::pixelsToTwips(pixels));
}

double frmMDI::Height() const { return twipsOf(height(), height_); }
double frmMDI::Width() const { return twipsOf(width(), width_); }
double frmMDI::Top() const { return twipsOf(pos().y(), top_); }
double frmMDI::Left() const { return twipsOf(pos().x(), left_); }

void frmMDI::setHeight(double twips) {
  resize(width(), std::max(1, pixelsOf(twips)));
  height_ = {twips, height()};
}
void frmMDI::setWidth(double twips) {
  resize(std::max(1, pixelsOf(twips)), height());
  width_ = {twips, width()};
}
void frmMDI::setTop(double twips) {
  move(pos().x(), pixelsOf(twips));
  top_ = {twips, pos().y()};
}
void frmMDI::setLeft(double twips) {
  move(pixelsOf(twips), pos().y());
  left_ = {twips, pos().x()};
}

// --- recent files and toolbars ----------------------------------------------------------------------

void frmMDI::showRecentFile(int position, const QString& path) {
  if (position < 0 || position >= int(mnuRecentFile.size())) return;
  showRecentFileEntry(mnuRecentFile[size_t(position)], path, this);
}

bool frmMDI::showsRecentFile(const QString& path) const {
  for (int k = 0; k < kRecentFilesListed; ++k) {
    const QAction* entry = mnuRecentFile[size_t(k)];
    if (entry->isVisible() && entry->data().toString() == path) return true;
  }
  return false;
}

QToolBar* frmMDI::toolbar(ToolbarKind which) const {
  switch (which) {
    case ToolbarKind::Standard: return ui->Toolbar1;
    case ToolbarKind::Form: return ui->Toolbar2;
    case ToolbarKind::Special: return ui->Toolbar3;
  }
  return ui->Toolbar1;
}

bool frmMDI::isToolbarShown(ToolbarKind which) const { return toolbar(which)->isVisible(); }

void frmMDI::showToolbar(ToolbarKind which, bool shown) {
  QAction* item = which == ToolbarKind::Standard ? ui->mnuOptionsStandardButtons
                  : which == ToolbarKind::Form   ? ui->mnuOptionsToolbar
                                                 : ui->mnuOptionsSpecialButtons;
  item->setChecked(shown);
  toolbar(which)->setVisible(shown);
}

void frmMDI::enableToolbarButtons(bool all) {
  const QList<QAction*> standard = ui->Toolbar1->actions();
  for (int i = 0; i < standard.size(); ++i) standard[i]->setEnabled(all || i == 1 || i == 2);  // New, Open
  for (QToolBar* bar : {ui->Toolbar2, ui->Toolbar3})
    for (QAction* button : bar->actions()) button->setEnabled(all);
}

// --- children ---------------------------------------------------------------------------------------

frmNotePad* frmMDI::ActiveForm() const {
  QMdiSubWindow* sub = ui->mdiArea->currentSubWindow();
  auto* form = sub ? qobject_cast<frmNotePad*>(sub->widget()) : nullptr;
  return form && !form->isUnloaded() ? form : nullptr;
}

QList<frmNotePad*> frmMDI::openChildren() const {
  QList<frmNotePad*> children;
  for (DocumentWindow* window : openDocumentWindows())
    if (auto* form = qobject_cast<frmNotePad*>(window)) children << form;
  return children;
}

frmNotePad* frmMDI::newChild() { return new frmNotePad; }

void frmMDI::addChild(DocumentWindow* child) {
  QMdiSubWindow* sub = ui->mdiArea->addSubWindow(child);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // A new child window takes three quarters of the frame's inner area, as the system gives it, and
  // opens cascaded inside it.
  const QSize area = ui->mdiArea->viewport()->size();
  if (area.width() > 100 && area.height() > 100) sub->resize(area.width() * 3 / 4, area.height() * 3 / 4);
  platform::placeNewChild(sub);
  sub->hide();
}

void frmMDI::showChild(DocumentWindow* child) {
  QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
  if (!sub) return;
  sub->show();
  ui->mdiArea->setActiveSubWindow(sub);
  child->editor()->setFocus();
  refreshMenuBar();
}

void frmMDI::childUnloaded(DocumentWindow* child) {
  auto* closing = qobject_cast<QMdiSubWindow*>(child->parentWidget());
  const QList<QMdiSubWindow*> history = ui->mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
  if (ui->mdiArea->currentSubWindow() == closing || !ActiveForm()) {
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
      auto* form = qobject_cast<frmNotePad*>((*it)->widget());
      if (*it != closing && form && !form->isUnloaded() && (*it)->isVisible()) {
        ui->mdiArea->setActiveSubWindow(*it);
        break;
      }
    }
  }
  refreshMenuBar();
}

void frmMDI::refreshMenuBar() {
  QList<QAction*> wanted = frameMenus_;
  if (frmNotePad* form = ActiveForm()) {
    wanted.clear();
    for (QMenu* menu : form->menus()) wanted << menu->menuAction();
  }
  if (ui->menubar->actions() == wanted) return;
  ui->menubar->clear();
  ui->menubar->addActions(wanted);
}

void frmMDI::Arrange(int arrangement) {
  switch (arrangement) {
    case 0: ui->mdiArea->cascadeSubWindows(); break;
    case 1: tileHorizontally(ui->mdiArea); break;
    case 3: {
      // Line up the minimised windows along the bottom edge, left to right.
      int x = 0;
      for (QMdiSubWindow* sub : ui->mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized() || !sub->isVisible()) continue;
        sub->move(x, ui->mdiArea->viewport()->height() - sub->height());
        x += sub->width();
      }
      break;
    }
    default: break;
  }
}

// --- quit -------------------------------------------------------------------------------------------

bool frmMDI::queryUnloadChildren() {
  const QList<frmNotePad*> children = openChildren();
  for (frmNotePad* child : children) {
    if (!child->mayUnload(vbFormMDIForm)) return false;
  }
  return true;
}

bool frmMDI::endSession() {
  const QList<frmNotePad*> children = openChildren();
  const bool changed = std::any_of(children.begin(), children.end(), [](const frmNotePad* child) {
    const DocumentState* state = stateOf(child);
    return state && state->Changed;
  });
  return isHidden() || !changed || close();
}

void frmMDI::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  if (!queryUnloadChildren()) {
    event->ignore();
    return;
  }
  for (frmNotePad* child : openChildren()) child->closeWindow(true);
  MDIForm_Unload();
  unloaded_ = true;
  event->accept();
}

bool frmMDI::eventFilter(QObject* watched, QEvent* event) {
  // Quitting closes every window; the frame goes first, so that Cancel at a changed document keeps not
  // only the documents but also the find, replace and tag windows with what the user put into them.
  if (watched == qApp && event->type() == QEvent::Quit && !unloaded_ && !close()) {
    event->ignore();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- menus ------------------------------------------------------------------------------------------

void frmMDI::mnuFileNew_Click() {
  EnableToolbarButtons();
  NewUntitledDocument();
}

void frmMDI::mnuFileOpen_Click() { platform::resumeNext([] { OpenDocumentDialog(); }); }

void frmMDI::mnuFileExit_Click() { close(); }

void frmMDI::exitProgram() { close(); }

void frmMDI::mnuRecentFile_Click(int index) { openRecentFile(mnuRecentFile[size_t(index)]->data().toString()); }

void frmMDI::mnuOptions_Click() {
  ui->mnuOptionsStandardButtons->setChecked(ui->Toolbar1->isVisible());
  ui->mnuOptionsToolbar->setChecked(ui->Toolbar2->isVisible());
  ui->mnuOptionsSpecialButtons->setChecked(ui->Toolbar3->isVisible());
}

void frmMDI::mnuOptionsToolbar_Click() { ToggleFormToolbar(ui->mnuOptionsToolbar); }
void frmMDI::mnuOptionsSpecialButtons_Click() { ToggleSpecialToolbar(ui->mnuOptionsSpecialButtons); }
void frmMDI::mnuOptionsStandardButtons_Click() { ToggleStandardToolbar(ui->mnuOptionsStandardButtons); }

void frmMDI::mnuOptionsAutosave_Click() {
  const bool on = !ui->mnuOptionsAutosave->isChecked();
  ui->mnuOptionsAutosave->setChecked(on);
  storeSetting(QStringLiteral("Autosave"), boolText(on));
}

}  // namespace tessaly
