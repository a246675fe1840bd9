#include "editor/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include "dialogs/StyleMenu.h"
#include "dialogs/TagMenus.h"
#include "editor/Form2.h"
#include "editor/ProgramState.h"
#include "editor/ReadyMadeText.h"
#include "editor/SettingsStore.h"
#include "editor/find1.h"
#include "editor/intview.h"
#include "editor/preview1.h"
#include "editor/replace1.h"
#include "editor/settings1.h"
#include "platform/base/app.h"
#include "platform/base/twips.h"
#include "platform/controls/richtextbox.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/settings.h"
#include "platform/ipc/clipboard.h"
#include "platform/preview/previewview.h"
#include "platform/print/printer.h"
#include "platform/windows/handlers.h"
#include "platform/windows/screenfit.h"
#include "ui_Form1.h"

// The program's own pictures live in its library; they are loaded before the first picture is asked for.
static void initProgramPictures() { Q_INIT_RESOURCE(icons); }

namespace dovrahtml {

namespace {

const QString kOpenFilter = QStringLiteral(
    "HTML files (*.htm, *.html)|*.htm;*.html|SSI HTML Document(*.shtml)|*.shtml|Templates(*.tlp)|*.tlp|"
    "Javascripts (*.js)|*.js|Any file... *.*|*.*");
const QString kSaveFilter = QStringLiteral(
    "HTML files (*.htm, *.html)|*.htm;*.html|SSI+ HTML Files (*.shtml)|*.shtml|Template (*.tlp)|*.tlp|"
    "Javascripts (*.js)|*.js|Any file... *.*|*.*");
const QString kImportFilter = QStringLiteral(
    "Text File (*.txt)|*.txt|HTML File (*.htm,*.html,*.shtml)|*.htm;*.html;*.shtml|Any file (*.*)|*.*");
const QString kExportFilter = QStringLiteral("RTF File (*.rtf)|*.rtf|Any file... *.*|*.*");

// The file dialogs of the main window: the first filter selected, the file name empty; an open dialog
// wants an existing file, a save dialog asks before overwriting; neither offers a read-only box.
platform::FileDialog fileDialog(platform::FileDialog::Mode mode, const QString& title, const QString& filter,
                                const QString& ext) {
  platform::FileDialog d;
  d.mode = mode;
  d.title = title;
  d.filter = filter;
  d.filterIndex = 1;
  d.defaultExt = ext;
  d.fileMustExist = mode == platform::FileDialog::Mode::Open;
  d.pathMustExist = true;
  d.overwritePrompt = mode == platform::FileDialog::Mode::Save;
  d.readOnlyBox = false;
  return d;
}
platform::FileDialog openDialog(const QString& title, const QString& filter, const QString& ext) {
  return fileDialog(platform::FileDialog::Mode::Open, title, filter, ext);
}
platform::FileDialog saveDialog(const QString& title, const QString& filter, const QString& ext) {
  return fileDialog(platform::FileDialog::Mode::Save, title, filter, ext);
}

// The name the dialog returned ("" when cancelled); a save dialog's name of one blank counts as
// cancelled, any other name without an extension gets the default one. The dialog opens beside the
// named document, else where the last one chose, and remembers where this one chose.
QString runDialog(platform::FileDialog& d, const ProgramState& state) {
  if (state.FileState == 2) d.initialDir = QFileInfo(state.CurrentFile).absolutePath();
  d.remembersFolder = true;
  if (!platform::runFileDialog(d)) return QString();
  const QString name = d.fileName;
  if (d.mode == platform::FileDialog::Mode::Save && (name.isEmpty() || name == QLatin1String(" "))) return QString();
  return name;
}

void report(const QString& text) { platform::MsgBox(text, platform::vbOKOnly | platform::vbExclamation, kTitle); }

// Line breaks of a text as the editor takes them: CR LF, LF or CR each make one break.
struct BreakCount {
  int breaks = 0;
  int others = 0;
};
BreakCount countBreaks(const QString& text) {
  BreakCount c;
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch == QLatin1Char('\r')) {
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      ++c.breaks;
    } else if (ch == QLatin1Char('\n')) {
      ++c.breaks;
    } else {
      ++c.others;
    }
  }
  return c;
}

// A toolbar picture: the desktop theme's, else the style's or the program's own.
struct ToolbarButton {
  int index;
  const char* tooltip;
  const char* text;
  const char* themeIcon;
  QStyle::StandardPixmap fallback;  // SP_CustomBase: the program's picture `own`
  const char* own;
};

const ToolbarButton kToolbar[] = {
    {1, "New Document", "New", "document-new", QStyle::SP_FileIcon, nullptr},
    {2, "Open Dcoument", "Open", "document-open", QStyle::SP_DialogOpenButton, nullptr},
    {3, "Save Document", "Save", "document-save", QStyle::SP_DialogSaveButton, nullptr},
    {4, "Print Document", "Print", "document-print", QStyle::SP_ComputerIcon, nullptr},
    {5, nullptr, nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {6, "Cut", "Cut", "edit-cut", QStyle::SP_CustomBase, ":/dovrahtml/cut.svg"},
    {7, "Copy", "Copy", "edit-copy", QStyle::SP_CustomBase, ":/dovrahtml/copy.svg"},
    {8, "Paste", "Paste", "edit-paste", QStyle::SP_CustomBase, ":/dovrahtml/paste.svg"},
    {9, nullptr, nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {10, "Find text", "Find", "edit-find", QStyle::SP_FileDialogContentsView, nullptr},
    {11, nullptr, nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {12, "Dovra Simple Web Browser", "Web", "internet-web-browser", QStyle::SP_DriveNetIcon, nullptr},
    {13, "Preview Document", "Preview", "document-print-preview", QStyle::SP_FileDialogInfoView, nullptr},
    {14, nullptr, nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {15, "Help me, please", "Help", "help-contents", QStyle::SP_MessageBoxQuestion, nullptr},
};

// The lock bits of the keyboard state that X11 and Wayland hand with each key.
constexpr quint32 kCapsLockBit = 0x02;
constexpr quint32 kNumLockBit = 0x10;

}  // namespace

Form1::Form1(ProgramState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), ui(std::make_unique<Ui::Form1>()), dialogs_(*this, state, *this) {
  ui->setupUi(this);
  ui->rt2->setVisible(false);
  history_ = {ui->history1, ui->history2, ui->history3, ui->history4};
  ui->historynull->setSeparator(true);
  ui->historynull->setVisible(false);

  registerDialogs(dialogs_);
  buildTagMenu(*ui->mnucommands, dialogs_);
  buildStyleMenu(*ui->mnuss, dialogs_);
  buildTagButtons(*ui->SSTab1, dialogs_);
  buildToolbar();
  buildStatusBar();
  bindMenus();
  // The file dialogs remember the folder they last chose in the program's settings.
  platform::setFolderStore(platform::settingsFolderStore(kSettingsApp));

  connect(ui->RichText1, &platform::RichTextBox::KeyDown, this,
          [this](int& keyCode, int shift) { RichText1_KeyDown(keyCode, shift); });
  // The lock keys' panels follow the keys typed anywhere in the program.
  qApp->installEventFilter(this);
  connect(ui->RichText1, &platform::RichTextBox::KeyPress, this, [this](int& keyAscii) { RichText1_KeyPress(keyAscii); });
  // Any change of the text marks the document changed; the font command's formatting does not.
  connect(ui->RichText1, &platform::RichTextBox::Change, this, [this] {
    if (!formatting_) state_.ChangeState = 2;
  });
  connect(ui->RichText1, &QPlainTextEdit::selectionChanged, this, [this] { followSelection(); });
  connect(ui->RichText1, &QPlainTextEdit::copyAvailable, this, [this] { followSelection(); });
  followSelection();
  platform::whenClipboardChanges(this, [this] { followClipboard(); });
  followClipboard();
  platform::askBeforeSessionEnds(this, [this] { return endSession(); });
  Form_Load();
}

Form1::~Form1() {
  // The windows that belong to the main window go before it does.
  delete ole_.data();
  delete intview_.data();
  preview1_.reset();
  replace1_.reset();
  find1_.reset();
  settings1_.reset();
  form2_.reset();
}

void Form1::Form_Load() {
  state_.CurrentFile = kUntitled;
  updateCaption();
  state_.FileState = 1;
  // The window opens ready for typing into the document.
  ui->RichText1->setFocus();
}

void Form1::bindMenus() {
  using platform::guarded;
  auto on = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, guarded(handler)); };
  on(ui->mnunewready, [this] { mnunewready_Click(); });
  on(ui->mnunew, [this] { mnunew_Click(); });
  on(ui->mnuhtmldocwiz, [this] { mnuhtmldocwiz_Click(); });
  on(ui->mnuopen, [this] { mnuopen_Click(); });
  on(ui->mnusave, [this] { mnusave_Click(); });
  on(ui->mnusaveas, [this] { mnusaveas_Click(); });
  on(ui->mnuprint, [this] { mnuprint_Click(); });
  on(ui->mnuimtext, [this] { mnuimtext_Click(); });
  on(ui->mnuexportrtf, [this] { mnuexportrtf_Click(); });
  for (int i = 0; i < 4; ++i) on(history_[i], [this, i] { history_Click(i + 1); });
  on(ui->mnuexit, [this] { mnuexit_Click(); });

  on(ui->mnucut, [this] { mnucut_Click(); });
  on(ui->mnucopy, [this] { mnucopy_Click(); });
  on(ui->mnupastefrom, [this] { mnupastefrom_Click(); });
  on(ui->mnudel, [this] { mnudel_Click(); });
  on(ui->mnudelall, [this] { mnudelall_Click(); });
  on(ui->mnuselALL, [this] { mnuselALL_Click(); });
  on(ui->mnufind, [this] { mnufind_Click(); });
  on(ui->mnufindnext, [this] { mnufindnext_Click(); });
  on(ui->mnureplace, [this] { mnureplace_Click(); });

  on(ui->mnuhtmlwiz2, [this] { mnuhtmlwiz2_Click(); });
  on(ui->mnucolorpicker, [this] { mnucolorpicker_Click(); });
  on(ui->mnusp, [this] { dialogs_.show(QStringLiteral("special1")); });
  on(ui->mnueasy, [this] { dialogs_.show(QStringLiteral("easy1")); });
  on(ui->mnufindwiz, [this] { dialogs_.show(QStringLiteral("browse1")); });
  on(ui->mnuwebbrowse, [this] { mnuwebbrowse_Click(); });

  on(ui->mnupref, [this] { mnupref_Click(); });
  on(ui->mnurichfont, [this] { mnurichfont_Click(); });

  on(ui->mnuintview, [this] { mnuintview_Click(); });
  on(ui->mnupreview, [this] { mnupreview_Click(); });
  on(ui->mnupreviewdde, [this] { mnupreviewdde_Click(); });
  on(ui->mnuviewhelp, [this] { showHelp(150); });

  on(ui->mnuhelpitem, [this] { showHelp(10); });
  on(ui->mnuhelpnew, [this] { mnuhelpnew_Click(); });
  on(ui->mnuaboutdovra, [this] { showHelp(20); });
  on(ui->mnulicence, [this] { showHelp(40); });
}

void Form1::buildToolbar() {
  initProgramPictures();
  for (const ToolbarButton& b : kToolbar) {
    if (!b.tooltip) {
      toolbarButtons_[b.index] = ui->Toolbar1->addSeparator();
      continue;
    }
    QIcon icon = QIcon::fromTheme(QLatin1String(b.themeIcon));
    if (icon.isNull()) icon = b.own ? QIcon(QLatin1String(b.own)) : style()->standardIcon(b.fallback);
    QAction* a = ui->Toolbar1->addAction(icon, QLatin1String(b.text));
    a->setToolTip(QLatin1String(b.tooltip));
    a->setObjectName(QStringLiteral("Toolbar1_%1").arg(b.index));
    const int index = b.index;
    connect(a, &QAction::triggered, this, platform::guarded([this, index] { Toolbar1_ButtonClick(index); }));
    toolbarButtons_[b.index] = a;
  }
}

void Form1::Toolbar1_ButtonClick(int index) {
  switch (index) {
    case 1: mnunewready_Click(); break;
    case 2: mnuopen_Click(); break;
    case 3: mnusave_Click(); break;
    case 4: mnuprint_Click(); break;
    case 6: mnucut_Click(); break;
    case 7: mnucopy_Click(); break;
    case 8: mnupastefrom_Click(); break;
    case 10: mnufind_Click(); break;
    case 12: mnuwebbrowse_Click(); break;
    case 13: mnuintview_Click(); break;
    case 15: showHelp(10); break;
    default: break;
  }
}

void Form1::buildStatusBar() {
  QStatusBar* bar = ui->Bar1;
  bar->setSizeGripEnabled(false);
  auto panel = [bar](const QString& text, int stretch) {
    auto* l = new QLabel(text, bar);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A key's panel greys its text while the key is off; grey that reads on the bar's face.
    QPalette palette = l->palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    l->setPalette(palette);
    bar->addPermanentWidget(l, stretch);
    return l;
  };
  namePanel_ = panel(QStringLiteral("Veskar 4.01"), 1);
  namePanel_->setObjectName(QStringLiteral("Bar1_Name"));
  // A command that waits for the rest of a page of megabytes shows there how far it has come. This runs
  // during the wait, when no other event of the program is handled: the window's painting of what changed
  // (the status bar, the editor) follows it at once.
  connect(ui->RichText1, &platform::PlainTextControl::waitProgress, this, [this](int percent) {
    namePanel_->setText(percent < 100 ? platform::waitProgressText(percent) : QStringLiteral("Veskar 4.01"));
  });
  insPanel_ = panel(QStringLiteral("INS"), 0);
  numPanel_ = panel(QStringLiteral("NUM"), 0);
  capsPanel_ = panel(QStringLiteral("CAPS"), 0);
  insPanel_->setObjectName(QStringLiteral("Bar1_INS"));
  numPanel_->setObjectName(QStringLiteral("Bar1_NUM"));
  capsPanel_->setObjectName(QStringLiteral("Bar1_CAPS"));
  timePanel_ = panel(QString(), 0);
  // The bar's height, or what its panels need in this machine's font where that is more.
  bar->setFixedHeight(std::max(platform::twipsToPixels(330), bar->sizeHint().height()));
  clock_ = new QTimer(this);
  clock_->setInterval(1000);
  connect(clock_, &QTimer::timeout, this, [this] { updateStatusBar(); });
  clock_->start();
  updateStatusBar();
}

void Form1::updateStatusBar() {
  timePanel_->setText(QTime::currentTime().toString(QStringLiteral("h:mm AP")));
  // A key's panel is lit while the key is on and greyed while it is off.
  insPanel_->setEnabled(ui->RichText1->overwriteMode());
  numPanel_->setEnabled(numLock_);
  capsPanel_->setEnabled(capsLock_);
}

void Form1::followLockKeys(const QKeyEvent* e) {
  // A key from the keyboard carries the lock state as it stood before the key; a lock key itself then
  // turns its lock over. Keys made by the program carry no state and only the lock keys count.
  if (e->nativeScanCode() != 0 && e->key() != Qt::Key_CapsLock && e->key() != Qt::Key_NumLock) {
    capsLock_ = e->nativeModifiers() & kCapsLockBit;
    numLock_ = e->nativeModifiers() & kNumLockBit;
  }
  if (e->type() == QEvent::KeyPress && !e->isAutoRepeat()) {
    if (e->key() == Qt::Key_CapsLock) capsLock_ = !capsLock_;
    if (e->key() == Qt::Key_NumLock) numLock_ = !numLock_;
  }
  updateStatusBar();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched) == QApplication::focusWidget())
    followLockKeys(static_cast<QKeyEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------------
// The editor

void Form1::RichText1_KeyDown(int keyCode, int shift) {
  state_.ChangeState = 2;
  // Insert alone turns overwriting on and off, as in the system's editors.
  if (keyCode == 45 && shift == 0) {
    ui->RichText1->setOverwriteMode(!ui->RichText1->overwriteMode());
    updateStatusBar();
  }
}

void Form1::RichText1_KeyPress(int keyAscii) {
  if (keyAscii == 2) showTagPopup();
}

void Form1::followSelection() {
  // Cut and Copy take the selected text: with nothing selected they are greyed, so that a stray Ctrl+C
  // or a click on Copy leaves what the clipboard holds.
  const bool selected = ui->RichText1->SelLength() != 0;
  for (QAction* a : {ui->mnucut, ui->mnucopy, toolbarButtons_[6], toolbarButtons_[7]}) a->setEnabled(selected);
}

void Form1::followClipboard() {
  // Paste puts the clipboard's text in place of the selection: with no text there it is greyed. (Only the
  // kinds of data are asked for, not the text itself, which may be large.)
  const bool text = platform::clipboardHasText();
  for (QAction* a : {ui->mnupastefrom, toolbarButtons_[8]}) a->setEnabled(text);
}

void Form1::showTagPopup() { ui->mnucommands->popup(QCursor::pos()); }

void Form1::InsertText(const QString& text, int back, bool focus) {
  const int begin = ui->RichText1->SelStart();
  ui->RichText1->insertCommandText(text);
  if (back > 0) {
    // The caret goes `back` characters of the text before its end; the editor may keep a line break
    // as more than one character, so the place is measured in the editor's own positions.
    const int end = ui->RichText1->SelStart();
    const BreakCount all = countBreaks(text);
    const BreakCount head = countBreaks(text.left(std::max<qsizetype>(0, text.size() - back)));
    const int perBreak = all.breaks > 0 ? (end - begin - all.others) / all.breaks : 1;
    ui->RichText1->setSelStart(begin + head.others + head.breaks * perBreak);
  }
  if (focus) ui->RichText1->setFocus();
}

void Form1::insertOutsideText(const QString& text) { ui->RichText1->setSelText(text); }

void Form1::focusDocument() {
  activateWindow();
  ui->RichText1->setFocus();
}

void Form1::takeBackActivation() {
  if (!ended_ && isVisible()) activateWindow();
}

// ---------------------------------------------------------------------------------------------------
// Searching

int Form1::caretPosition() const { return ui->RichText1->SelStart(); }

void Form1::setCaretPosition(int position) { ui->RichText1->setSelStart(position); }

bool Form1::hasSelection() const { return ui->RichText1->SelLength() > 0; }

int Form1::textLength() const { return ui->RichText1->TextLength(); }

int Form1::findText(const QString& text, int start, int options) {
  return ui->RichText1->Find(text, start, -1, options);
}

void Form1::replaceAll(const QString& text, const QString& replacement, int options,
                       platform::RichTextBox::ResumeAt resume, long long backUps) {
  ui->RichText1->ReplaceAll(text, replacement, 0, options, resume, backUps);
}

// ---------------------------------------------------------------------------------------------------
// Help

void Form1::showHelp(int context) {
  Dlog1.setHelpFile(state_.HelpFilePath);
  Dlog1.setHelpContext(context);
  Dlog1.setHelpCommand(platform::cdlHelpContext);
  if (!Dlog1.ShowHelp()) report(QStringLiteral("Unable to open the help file \"%1\".").arg(Dlog1.HelpFile()));
}

// ---------------------------------------------------------------------------------------------------
// Window

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

void Form1::Form_Resize() {
  // The editors fill the window below the tag buttons; a window too low for them keeps their size.
  const QWidget* area = centralWidget();
  const int height = area->height() - ui->RichText1->y();
  const int width = area->width() - ui->RichText1->x();
  if (height <= 0 || width <= 0) return;
  ui->RichText1->resize(width, height);
  ui->rt2->resize(width, height);
  // Lines wrap 300 twips before the editor's right edge.
  const int margin = std::max(1, platform::pixelsToTwips(width) - 300);
  ui->RichText1->setRightMargin(margin);
  ui->rt2->setRightMargin(margin);
}

bool Form1::endSession() { return isHidden() || state_.ChangeState != 2 || close(); }

void Form1::closeEvent(QCloseEvent* event) {
  if (ended_) {
    event->accept();
    return;
  }
  if (state_.ChangeState == 2) {
    const int r = platform::MsgBox(QStringLiteral("File has changed. Do you wish to save it before closing?"),
                                   platform::vbYesNoCancel, kTitle);
    if (r == platform::vbCancel || (r == platform::vbYes && !mnusave_Click())) {
      event->ignore();
      return;
    }
  }
  event->accept();
  endProgram();
}

void Form1::updateCaption() { setWindowTitle(kCaptionPrefix + state_.CurrentFile); }

void Form1::LoadHistoryMenu() {
  if (!historyStarted()) return;
  ui->historynull->setVisible(true);
  for (int entry = 1; entry <= 4; ++entry)
    if (historyEntryExists(entry)) showHistoryEntry(entry, historyEntry(entry));
}

void Form1::showHistoryEntry(int entry, const QString& path) {
  if (entry < 1 || entry > 4) return;
  QAction* item = history_[entry - 1];
  item->setText(platform::menuEntryForPath(path, this));
  item->setData(path);
  item->setVisible(true);
}

// ---------------------------------------------------------------------------------------------------
// Documents

bool Form1::loadDocument(const QString& path) {
  // Taken before the file is read: a change made while it is read counts as another program's.
  const platform::FileStamp read = platform::fileStampOf(path);
  QString error;
  if (!ui->RichText1->LoadFile(path, platform::RichTextBox::rtfText, &error)) {
    report(QStringLiteral("Unable to open the file \"%1\".\n%2").arg(path, error));
    return false;
  }
  fileStamp_ = read;
  platform::tellOfCopiesBeforeSaving(path);
  return true;
}

bool Form1::saveDocument(const QString& path) {
  // The document's own file, changed by another program since it was read or written here, is written
  // over only when the user says so.
  if (state_.FileState == 2 && platform::changedSince(path, fileStamp_) &&
      platform::MsgBox(platform::changedByAnotherProgramQuestion(path),
                       platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2,
                       kTitle) != platform::vbYes)
    return false;
  QString error;
  if (!ui->RichText1->SaveFile(path, platform::RichTextBox::rtfText, &error)) {
    report(QStringLiteral("Unable to save the file \"%1\".\n%2").arg(path, error));
    return false;
  }
  fileStamp_ = platform::fileStampOf(path);
  return true;
}

bool Form1::savePrompt(const QString& question, bool focusOnCancel) {
  if (state_.ChangeState != 2) return true;
  const int r = platform::MsgBox(question, platform::vbYesNoCancel, kTitle);
  if (r == platform::vbCancel || (r == platform::vbYes && !mnusave_Click())) {
    if (focusOnCancel) ui->RichText1->setFocus();
    return false;
  }
  return true;
}

void Form1::mnunew_Click() {
  if (!savePrompt(QStringLiteral("Document has changed, do you wish to save it?"), true)) return;
  ui->RichText1->setText(QString());
  ui->RichText1->setEncoding(platform::TextEncoding::Windows1252);
  state_.CurrentFile = kUntitled;
  updateCaption();
  state_.FileState = 1;
  state_.ChangeState = 0;
  ui->RichText1->setFocus();
}

void Form1::mnunewready_Click() {
  if (!savePrompt(QStringLiteral("Document has changed, do you wish to save it?"), true)) return;
  ui->RichText1->setText(QString());
  ui->RichText1->setEncoding(platform::TextEncoding::Windows1252);
  state_.CurrentFile = kUntitled;
  state_.FileState = 1;
  updateCaption();
  state_.ChangeState = 0;
  readStartingTextSettings(state_);
  if (state_.StartText == 1) InsertText(ReadyMadeText(state_.StartTextKind, state_.IncludeMetas));
  state_.ChangeState = 0;
  ui->RichText1->setFocus();
}

void Form1::mnuhtmldocwiz_Click() { mnuhtmlwiz2_Click(); }

void Form1::mnuopen_Click() {
  if (!savePrompt(QStringLiteral("Document has changed. Do you wish to save it?"), true)) return;
  platform::FileDialog d = openDialog(QStringLiteral("Open HTML document"), kOpenFilter, QStringLiteral("htm"));
  state_.LastDialogFile = runDialog(d, state_);
  if (state_.LastDialogFile.isEmpty()) {
    ui->RichText1->setFocus();
    return;
  }
  const QString path = state_.LastDialogFile;
  if (!loadDocument(path)) {
    ui->RichText1->setFocus();
    return;
  }
  state_.CurrentFile = path;
  updateCaption();
  state_.FileState = 2;
  state_.ChangeState = 0;
  ui->RichText1->setFocus();
  AddToHistory(state_.CurrentFile);
  LoadHistoryMenu();
}

bool Form1::mnusave_Click() {
  if (state_.FileState == 1) return mnusaveas_Click();
  if (!saveDocument(state_.CurrentFile)) return false;
  state_.ChangeState = 0;
  return true;
}

bool Form1::mnusaveas_Click() {
  platform::FileDialog d = saveDialog(QStringLiteral("Save HTML document As..."), kSaveFilter, QStringLiteral("htm"));
  const QString name = runDialog(d, state_);
  if (name.isEmpty()) return false;
  state_.LastDialogFile = name;
  if (!saveDocument(name)) return false;
  state_.CurrentFile = name;
  updateCaption();
  state_.FileState = 2;
  state_.ChangeState = 0;
  AddToHistory(state_.CurrentFile);
  LoadHistoryMenu();
  return true;
}

void Form1::history_Click(int entry) {
  if (entry < 1 || entry > 4) return;
  // The path the entry showed when it was chosen, even when the save below moves the entries.
  const QString path = history_[entry - 1]->data().toString();
  if (!savePrompt(QStringLiteral("Document has changed. Do you wish to save it?"), false)) return;
  if (!loadDocument(path)) return;
  state_.CurrentFile = path;
  updateCaption();
  state_.FileState = 2;
  state_.ChangeState = 0;
  AddToHistory(state_.CurrentFile);
  LoadHistoryMenu();
}

void Form1::mnuexit_Click() {
  if (state_.ChangeState == 2) {
    const int r = platform::MsgBox(QStringLiteral("File has changed. Do you wish to save it before closing?"),
                                   platform::vbYesNoCancel, kTitle);
    if (r == platform::vbCancel) return;
    if (r == platform::vbYes && !mnusave_Click()) return;
  }
  endProgram();
}

void Form1::mnuimtext_Click() {
  platform::FileDialog d = openDialog(QStringLiteral("Import Text File..."), kImportFilter, QStringLiteral("txt"));
  state_.LastDialogFile = runDialog(d, state_);
  if (!state_.LastDialogFile.isEmpty()) {
    QString error;
    if (ui->rt2->LoadFile(state_.LastDialogFile, platform::RichTextBox::rtfText, &error)) {
      insertOutsideText(ui->rt2->Text());
      state_.ChangeState = 2;
    } else {
      report(QStringLiteral("Unable to open the file \"%1\".\n%2").arg(state_.LastDialogFile, error));
    }
  }
  ui->RichText1->setFocus();
}

void Form1::mnuexportrtf_Click() {
  platform::FileDialog d =
      saveDialog(QStringLiteral("Export HTML Document to RTF..."), kExportFilter, QStringLiteral("rtf"));
  const QString name = runDialog(d, state_);
  if (name.isEmpty()) return;
  state_.LastDialogFile = name;
  QString error;
  if (!ui->RichText1->SaveFile(name, platform::RichTextBox::rtfRTF, &error)) {
    report(QStringLiteral("Unable to export to the file \"%1\".\n%2").arg(name, error));
    return;
  }
  platform::MsgBox(QStringLiteral("Export of file \"%1\" to RTF has finished.").arg(state_.CurrentFile),
                   platform::vbOKOnly, kTitle);
}

void Form1::mnuprint_Click() {
  // The whole text goes out as one job, on as many pages as it needs, followed by a line end, on the
  // default printer; with no printer installed the print dialog asks where to (a PDF file).
  platform::VBPrinter& printer = platform::Printer();
  if (printer.isPrinting()) printer.KillDoc();
  printer.qprinter().setDocName(QFileInfo(state_.CurrentFile).completeBaseName());
  if (!platform::askWhereToPrintWithoutPrinter(printer.qprinter())) return;
  const int start = ui->RichText1->SelStart();
  const int length = ui->RichText1->SelLength();
  ui->RichText1->setSelStart(start);
  const bool printed = ui->RichText1->SelPrint(printer);
  ui->RichText1->setSelStart(start);
  ui->RichText1->setSelLength(length);
  if (!printed) {
    const QString why = printer.lastError();
    printer.KillDoc();
    report(QStringLiteral("Unable to print the document.\n%1").arg(why));
    return;
  }
  printer.Print();
  if (!printer.EndDoc()) report(QStringLiteral("Unable to print the document.\n%1").arg(printer.lastError()));
}

// ---------------------------------------------------------------------------------------------------
// Edit menu

void Form1::mnucut_Click() {
  if (ui->RichText1->SelLength() == 0) return;
  platform::setClipboardText(ui->RichText1->SelText());
  ui->RichText1->setSelText(QString());
}

void Form1::mnucopy_Click() { platform::setClipboardText(ui->RichText1->SelText()); }

void Form1::mnupastefrom_Click() {
  // With no text on the clipboard (nothing, or a picture) there is nothing to put in the selection's
  // place: the selected text stays.
  const QString text = platform::clipboardText();
  if (text.isEmpty()) return;
  ui->RichText1->pasteText(text);
}

void Form1::mnudel_Click() {
  // Its key, Del, comes to this command before the editor sees it; with nothing selected and the editor
  // in use it deletes the character behind the caret, as the key does in any editor.
  if (ui->RichText1->SelLength() == 0) {
    if (!ui->RichText1->hasFocus() || ui->RichText1->SelStart() >= ui->RichText1->TextLength()) return;
    // The character behind the caret; a line end of CR LF is two.
    ui->RichText1->setSelLength(1);
    if (ui->RichText1->SelLength() == 0) ui->RichText1->setSelLength(2);
  }
  ui->RichText1->setSelText(QString());
}

void Form1::mnuselALL_Click() {
  ui->RichText1->setSelStart(0);
  ui->RichText1->setSelLength(ui->RichText1->TextLength());
}

void Form1::mnudelall_Click() {
  mnuselALL_Click();
  ui->RichText1->setSelText(QString());
}

void Form1::mnufind_Click() {
  find1& w = findWindow();
  w.show();
  w.raise();
  w.activateWindow();
}

void Form1::mnufindnext_Click() { findWindow().findNext(); }

void Form1::mnureplace_Click() {
  replace1& w = replaceWindow();
  w.show();
  w.raise();
  w.activateWindow();
}

// ---------------------------------------------------------------------------------------------------
// Options

void Form1::mnupref_Click() {
  settings1& w = settingsWindow();
  w.LoadStartupSettings();
  w.show();
  w.raise();
  w.activateWindow();
}

void Form1::mnurichfont_Click() {
  // The whole text is selected while the font is chosen, and takes it; after a cancelled dialog the
  // selection the user had comes back, as nothing was done.
  const platform::RichTextBox::Selection before = ui->RichText1->selection();
  mnuselALL_Click();
  platform::FontDialog d;
  d.name = fontName_.isEmpty() ? ui->RichText1->font().family() : fontName_;
  d.size = fontSize_ > 0 ? fontSize_ : ui->RichText1->font().pointSizeF();
  // The command gives the text the face and the size alone: the dialog offers no style and no effects.
  d.styles = false;
  d.effects = false;
  if (!platform::chooseFont(d)) {
    ui->RichText1->setSelection(before);
    return;
  }
  fontName_ = d.name;
  fontSize_ = d.size;
  // The whole text takes the font and stays selected.
  formatting_ = true;
  mnuselALL_Click();
  ui->RichText1->setSelFontName(d.name);
  ui->RichText1->setSelFontSize(d.size);
  formatting_ = false;
}

// ---------------------------------------------------------------------------------------------------
// Previews

void Form1::mnuintview_Click() {
  if (!mnusave_Click()) return;
  intview& v = viewer();
  v.setWindowTitle(QStringLiteral("Internal Viewer - Viewing ") + state_.CurrentFile);
  v.viewFile(state_.CurrentFile);
  v.showMaximized();
  v.raise();
  v.activateWindow();
}

void Form1::mnupreview_Click() {
  if (!mnusave_Click()) return;
  platform::PreviewView& ole = oleWindow();
  ole.setWindowTitle(QStringLiteral("Preview - ") + state_.CurrentFile);
  ole.loadFile(state_.CurrentFile);
  ole.show();
  ole.raise();
  ole.activateWindow();
}

void Form1::mnupreviewdde_Click() {
  if (!mnusave_Click()) return;
  preview1& w = previewWindow();
  w.show();
  w.raise();
  w.activateWindow();
}

// ---------------------------------------------------------------------------------------------------
// Help and tools

void Form1::mnuhelpnew_Click() {
  state_.IntroTicks = 0;
  Form2& w = introWindow();
  w.show();
  w.raise();
}

void Form1::mnuhtmlwiz2_Click() {
  // The wizard writes into the document as it stands, so a save that was cancelled or failed (and said
  // so) does not keep it from opening.
  if (state_.ChangeState == 2) {
    const int r = platform::MsgBox(
        QStringLiteral("File has changed. Do you wish to save it before using Veskar Wizard?"), platform::vbYesNoCancel,
        kTitle);
    if (r == platform::vbCancel) return;
    if (r == platform::vbYes) mnusave_Click();
  }
  dialogs_.show(QStringLiteral("htmlwiz1"));
}

void Form1::mnuwebbrowse_Click() { dialogs_.show(QStringLiteral("webbrowse")); }

void Form1::mnucolorpicker_Click() {
  // The picked code goes into the document, in place of what is selected when "&Ok" is clicked: the
  // target is this window, whose editor holds it.
  state_.ColorTarget = QPointer<QObject>(this);
  dialogs_.show(QStringLiteral("color1"));
}

// ---------------------------------------------------------------------------------------------------
// The program's other windows

Form2& Form1::introWindow() {
  if (!form2_) form2_ = std::make_unique<Form2>(state_, *this);
  return *form2_;
}

settings1& Form1::settingsWindow() {
  if (!settings1_) settings1_ = std::make_unique<settings1>(state_, *this, this);
  return *settings1_;
}

find1& Form1::findWindow() {
  if (!find1_) find1_ = std::make_unique<find1>(state_, *this, this);
  return *find1_;
}

replace1& Form1::replaceWindow() {
  if (!replace1_) replace1_ = std::make_unique<replace1>(*this, this);
  return *replace1_;
}

intview& Form1::viewer() {
  if (!intview_) intview_ = new intview(this);
  return *intview_;
}

preview1& Form1::previewWindow() {
  if (!preview1_) preview1_ = std::make_unique<preview1>(state_, *this, this);
  return *preview1_;
}

platform::PreviewView& Form1::oleWindow() {
  if (!ole_) {
    ole_ = new platform::PreviewView(this);
    ole_->setObjectName(QStringLiteral("OLE1"));
    ole_->setWindowFlag(Qt::Window);
    ole_->setAttribute(Qt::WA_DeleteOnClose);
    ole_->resize(size());
    sayWhyNotShown(*ole_);
  }
  return *ole_;
}

void Form1::endProgram() {
  if (ended_) return;
  ended_ = true;
  dialogs_.hideAll();
  if (ole_) ole_->hide();
  if (intview_) intview_->hide();
  if (preview1_) preview1_->hide();
  if (replace1_) replace1_->hide();
  if (find1_) find1_->hide();
  if (settings1_) settings1_->hide();
  if (form2_) form2_->hide();
  close();
  QCoreApplication::quit();
}

}  // namespace dovrahtml
