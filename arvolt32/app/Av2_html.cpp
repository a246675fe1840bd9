#include "app/Av2_html.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

#include "app/ChildActivation.h"
#include "app/FrameServices.h"
#include "app/FrameWindows.h"
#include "app/Graphics.h"
#include "app/H_submit.h"
#include "app/H_utils.h"
#include "app/Settings.h"
#include "app/TagTables.h"
#include "platform/base/app.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/help/help.h"
#include "platform/ipc/launcher.h"
#include "platform/preview/previewview.h"
#include "platform/windows/formplacement.h"
#include "platform/windows/handlers.h"
#include "ui_Av2_html.h"

namespace arvolt32 {

TForm_HTMLView* Form_HTMLView = nullptr;

namespace {

constexpr int kHelpContext = 95;
constexpr int kHistoryCount = 6;
const QString kTempName = QStringLiteral("arvotmp.htm");

const TSettings& settings() { return frameSettings(); }

// A text shown as a menu item's caption as it stands ("&" is no mnemonic).
QString menuCaption(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

TForm_HTMLView::TForm_HTMLView(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm_HTMLView>()) {
  ui->setupUi(this);
  Form_HTMLView = this;
  // The Browser menu shows in the frame's menu bar while the window is active.
  ui->MainMenu->setNativeMenuBar(false);
  ui->MainMenu->hide();

  using platform::guarded;
  const auto on = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, guarded(handler)); };
  on(ui->Open1, [this] { Open1Click(); });
  on(ui->Print1, [this] { Print1Click(); });
  on(ui->ShowImages, [this] { ShowImagesClick(); });
  for (QAction* a : {ui->BackButton, ui->FwdButton, ui->BackButton1, ui->FwdButton1})
    on(a, [this, a] { FwdBackClick(a); });
  on(ui->EditDocument2, [this] { EditDocument1Click(); });
  // Back and Forward keys work while the viewer has the focus, and so does F1 (event()).
  addAction(ui->BackButton);
  addAction(ui->FwdButton);

  platform::PreviewView* v = ui->Viewer;
  connect(v, &platform::PreviewView::historyChanged, this, guarded([this] { HistoryChange(); }));
  connect(v, &platform::PreviewView::loadingChanged, this,
          [this](bool busy) { platform::runHandler([&] { ProcessingHandler(busy); }); });
  connect(v, &platform::PreviewView::linkHovered, this,
          [this](const QString& address) { platform::runHandler([&] { HotSpotChange(address); }); });
  connect(v, &platform::PreviewView::linkClicked, this, [this](const QUrl& url, bool* handled) {
    platform::runHandler([&] { HotSpotClick(url.toString(), *handled); });
  });
  connect(v, &platform::PreviewView::formSubmitted, this,
          [this](const QString& action, const QString& method, const QStringList& results) {
            platform::runHandler([&] { SubmitEvent(action, method, results); });
          });
  connect(v, &platform::PreviewView::navigationFinished, this, [this](const QUrl& url) {
    // The file ShowDocument asked for is shown: the window takes its name and title.
    if (shownFile_.isEmpty() || !url.isLocalFile() || QFileInfo(url.toLocalFile()) != QFileInfo(shownFile_)) return;
    setCaption(QFileInfo(shownFile_).fileName() + QStringLiteral(" [") + ui->Viewer->title() + QLatin1Char(']'));
    shownFile_.clear();
  });
  connect(v, &platform::PreviewView::navigationFailed, this, [this](const QUrl&, const QString& reason) {
    failure_ = reason;
    shownFile_.clear();
    // ShowDocument says itself why its file cannot be shown. A link, a form or a history entry that
    // cannot be followed is said in a message, once the viewer is done with it; the document stays.
    if (!showing_)
      QTimer::singleShot(
          0, this, platform::guarded([reason] { platform::MessageDlg(reason, platform::mtError, platform::mbOK); }));
  });
  connect(v, &platform::PreviewView::printFinished, this, [this](bool ok, const QString& error) {
    ui->Print1->setEnabled(true);
    if (!ok) platform::runHandler([&] { platform::MessageDlg(error, platform::mtError, platform::mbOK); });
  });
  connect(v, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ui->PopupMenu1->popup(ui->Viewer->mapToGlobal(at)); });
  // The frame tells the window when it becomes the active child.
  new TChildActivation(this, [this] { platform::runHandler([this] { FormActivate(); }); });
  FormCreate();
}

TForm_HTMLView::~TForm_HTMLView() {
  if (Form_HTMLView == this) Form_HTMLView = nullptr;
}

bool TForm_HTMLView::event(QEvent* event) {
  // F1 with the focus in the window shows its help topic. The frame's Help, Contents has the same key in
  // the same window: the window claims the key before either shortcut is looked at (which would otherwise
  // leave it to neither of them), and shows its topic when the key itself comes. (With the focus in the
  // page, the key comes once the page has passed it over; the page's engine hands it back as a key that
  // asks for the shortcuts again, so a claim alone shows nothing.)
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
      event->accept();
      if (event->type() == QEvent::KeyPress && FrameForm)
        platform::runHandler(
            [] { platform::WinHelp(FrameForm->HelpFile(), platform::HelpCommand::Context, kHelpContext); });
      return true;
    }
  }
  return QMainWindow::event(event);
}

void TForm_HTMLView::closeEvent(QCloseEvent* event) {
  // A closed preview is freed: from now on the next preview makes a new window.
  QMainWindow::closeEvent(event);
  if (event->isAccepted() && Form_HTMLView == this) Form_HTMLView = nullptr;
}

QMenu* TForm_HTMLView::browserMenu() const { return ui->HistoryMenuItem; }

void TForm_HTMLView::FormCreate() {
  FormStorage1 = new platform::TFormStorage(this);
  FormStorage1->setIniFile(frameSettingsFile());
  FormStorage1->setIniSection(QStringLiteral("HTMLView"));
  const TSettings& s = settings();
  platform::PreviewView* v = ui->Viewer;
  v->setDefaultFont(QFont(s.BrowserFont, s.BrowserFontSize));
  v->setDefaultTextColor(colorToQColor(s.BrowserFontColor));
  v->setLinkColor(colorToQColor(s.HotSpot));
  v->setPreformattedFontFamily(s.PreFont);
  v->setBackgroundColor(colorToQColor(s.BrowserBGColor));
  v->setHistoryMaxCount(kHistoryCount);
  v->setViewImages(true);
  v->setTakesFormSubmissions(true);
  ui->HistoryMenuItem->addSeparator();
  for (int k = 0; k < kHistoryCount; ++k) {
    QAction* item = ui->HistoryMenuItem->addAction(QString());
    item->setObjectName(QStringLiteral("HistoryItem%1").arg(k));
    item->setCheckable(true);
    item->setVisible(false);
    setTag(item, k);
    connect(item, &QAction::triggered, this, platform::guarded([this, item] { HistoryClick(item); }));
    HistoryItems << item;
  }
  HistoryChange();
}

// ---------------------------------------------------------------- documents

void TForm_HTMLView::ShowDocument(const QString& FileName) {
  if (FileName.isEmpty()) {
    Open1Click();
    return;
  }
  // Showing the same file again (a refreshed preview) reloads it in the place the user was reading.
  failure_.clear();
  showing_ = true;
  const bool loading = ui->Viewer->loadFile(FileName);
  showing_ = false;
  if (!loading) {
    throw platform::Exception(failure_.isEmpty() ? QStringLiteral("Cannot show %1").arg(FileName) : failure_);
  }
  shownFile_ = FileName;
  if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    if (child->isMinimized()) child->showNormal();
    else child->show();
    if (QMdiArea* area = child->mdiArea()) area->setActiveSubWindow(child);
    child->raise();
  } else {
    show();
    raise();
  }
}

QString TForm_HTMLView::DocumentFile() const { return ShowsTempFile() ? QString() : ui->Viewer->currentFile(); }

bool TForm_HTMLView::ShowsTempFile() const { return ui->Viewer->currentFile().toLower().contains(kTempName); }

// ---------------------------------------------------------------- activation

void TForm_HTMLView::FormActivate() { Q_EMIT activated(); }

void TForm_HTMLView::EditDocument1Click() { Q_EMIT editDocumentRequested(); }

// ---------------------------------------------------------------- history

void TForm_HTMLView::updateBackForward(bool popUpToo) {
  const platform::PreviewView* v = ui->Viewer;
  // History index 0 is the newest entry: Forward goes towards it, Back away from it.
  const int index = v->historyIndex();
  const int count = int(v->history().size());
  ui->FwdButton->setEnabled(index > 0);
  ui->BackButton->setEnabled(index >= 0 && index < count - 1);
  if (popUpToo) {
    ui->FwdButton1->setEnabled(ui->FwdButton->isEnabled());
    ui->BackButton1->setEnabled(ui->BackButton->isEnabled());
  }
}

void TForm_HTMLView::HistoryChange() {
  const platform::PreviewView* v = ui->Viewer;
  updateBackForward(true);
  const QStringList history = v->history();
  ui->HistoryMenuItem->menuAction()->setVisible(!history.isEmpty());
  for (int k = 0; k < int(HistoryItems.size()); ++k) {
    QAction* item = HistoryItems[k];
    if (k < history.size()) {
      item->setText(menuCaption(history[k]));
      item->setVisible(true);
      item->setChecked(k == v->historyIndex());
    } else {
      item->setVisible(false);
    }
  }
  setCaption(v->title());
}

void TForm_HTMLView::setCaption(const QString& caption) {
  setWindowTitle(caption);
  // The child window takes a caption from the window only when it is not empty; an empty one shows as a
  // blank, in its title bar and in the frame's while it is maximised.
  if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget()))
    child->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

void TForm_HTMLView::FwdBackClick(QObject* Sender) {
  const int index = ui->Viewer->historyIndex();
  ui->Viewer->setHistoryIndex(tagOf(Sender) == 1 ? index + 1 : index - 1);
  LinkedEditor = nullptr;
}

void TForm_HTMLView::HistoryClick(QObject* Sender) {
  ui->Viewer->setHistoryIndex(tagOf(Sender));
  // The clicked item's check follows the entry shown, not the click.
  HistoryChange();
}

void TForm_HTMLView::ProcessingHandler(bool Processing) {
  if (Processing) {
    ui->FwdButton->setEnabled(false);
    ui->BackButton->setEnabled(false);
  } else {
    updateBackForward(false);
  }
}

// ---------------------------------------------------------------- Browser menu

void TForm_HTMLView::ShowImagesClick() {
  ui->Viewer->setViewImages(!ui->Viewer->viewImages());
  ui->ShowImages->setChecked(ui->Viewer->viewImages());
}

void TForm_HTMLView::Open1Click() {
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Open;
  d.title = QStringLiteral("Open HTML document");
  d.filter = settings().DocFilter;
  d.defaultExt = settings().DocExt;
  d.fileMustExist = true;
  if (!platform::runFileDialog(d)) return;
  ShowDocument(d.fileName);
  LinkedEditor = nullptr;
}

void TForm_HTMLView::print() { Print1Click(); }

void TForm_HTMLView::syncScroll(int Line, int Lines) {
  platform::PreviewView* viewer = ui->Viewer;
  const double range = viewer->scrollRange();
  // Halves go to the even number (the current rounding mode).
  viewer->setScrollPosition(int(std::nearbyint(Line * (range / Lines))));
}

void TForm_HTMLView::Print1Click() {
  QPrinter printer;
  platform::PrintDialog d;
  d.printer = &printer;
  d.minPage = 1;
  d.maxPage = 9999;
  d.fromPage = 1;
  d.toPage = 1;
  d.allowPageNumbers = true;
  if (!platform::runPrintDialog(d)) return;
  // The pages are laid out and sent after this returns; printFinished reports a failure.
  QString error;
  const bool printing = d.pageNumbers ? ui->Viewer->printDocument(printer, d.fromPage, d.toPage, &error)
                                      : ui->Viewer->printDocument(printer, 1, 9999, &error);
  if (!printing) {
    platform::MessageDlg(error, platform::mtError, platform::mbOK);
    return;
  }
  ui->Print1->setEnabled(false);
}

// ---------------------------------------------------------------- links and forms

void TForm_HTMLView::HotSpotChange(const QString& Address) { Q_EMIT hint(Address); }

void TForm_HTMLView::HotSpotClick(const QString& Address, bool& Handled) {
  Handled = false;
  // Web addresses (a scheme other than file) are left to the viewer; a drive letter or "file:" goes on.
  const int colon = int(Address.indexOf(QLatin1Char(':')));
  if (colon >= 2 && !Address.toUpper().contains(QLatin1String("FILE:"))) return;

  // A link to a program may carry arguments after its name ("setup.exe /q"): the program is the path up
  // to a ".exe" that ends it or is followed by a blank, the first such that names an existing file, else
  // the first. Blanks in folder and file names stay in the path, which is never cut short.
  const QUrl url(Address);
  const QString link = url.isLocalFile() ? url.toLocalFile() : Address;
  static const QRegularExpression exe(QStringLiteral("\\.exe(?= |$)"), QRegularExpression::CaseInsensitiveOption);
  QString Path;
  QString Arguments;
  for (auto it = exe.globalMatch(link); it.hasNext();) {
    const int end = int(it.next().capturedEnd());
    const bool exists = QFileInfo(link.left(end)).isFile();
    if (Path.isEmpty() || exists) {
      Path = link.left(end);
      Arguments = link.mid(end);
    }
    if (exists) break;
  }
  if (Path.isEmpty()) return;

  // A document never starts a program by itself: the user decides, No being the default. The viewer
  // waits for Handled, so the question comes once it has its answer.
  Handled = true;
  QTimer::singleShot(0, this, platform::guarded([this, Path, Arguments] { startLinkedProgram(Path, Arguments); }));
}

void TForm_HTMLView::startLinkedProgram(const QString& Path, const QString& Arguments) {
  const QStringList arguments = platform::splitCommandLine(Arguments);
  const QString question =
      arguments.isEmpty()
          ? QStringLiteral("This link starts the program \"%1\".\nDo you want to start it?").arg(Path)
          : QStringLiteral("This link starts the program \"%1\" with the arguments \"%2\".\nDo you want to start it?")
                .arg(Path, Arguments.trimmed());
  if (platform::MessageBox(question, platform::appTitle(),
                           platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2) != platform::vbYes)
    return;
  QString error;
  if (!platform::launch(Path, arguments, &error)) platform::MessageDlg(error, platform::mtError, platform::mbOK);
}

void TForm_HTMLView::SubmitEvent(const QString& Action, const QString& Method, const QStringList& Results) {
  TSubmitForm form(window());
  form.showResults(Action, Method, Results);
  platform::execModal(form);
}

// ---------------------------------------------------------------- the frame's view of the window

bool isPreviewChild(QMdiSubWindow* child) { return child && qobject_cast<TForm_HTMLView*>(child->widget()); }

void printPreviewChild(QMdiSubWindow* child) {
  if (auto* view = child ? qobject_cast<TForm_HTMLView*>(child->widget()) : nullptr) view->print();
}

}  // namespace arvolt32
