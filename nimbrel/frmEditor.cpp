#include "frmEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPrinter>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QToolButton>

#include "Form6.h"
#include "PCANCEL.h"
#include "cleaner.h"
#include "fileinfo.h"
#include "frmFind.h"
#include "frmHelp.h"
#include "frmPageSetup.h"
#include "frmTime.h"
#include "icons.h"
#include "nimbrel.h"
#include "platform/base/app.h"
#include "platform/base/twips.h"
#include "platform/base/vbformat.h"
#include "platform/controls/textbox.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/settings.h"
#include "platform/help/help.h"
#include "platform/ipc/clipboard.h"
#include "platform/print/printer.h"
#include "platform/windows/handlers.h"
#include "platform/windows/programrules.h"
#include "platform/windows/screenfit.h"
#include "printing.h"
#include "recentfiles.h"
#include "ui_frmEditor.h"

namespace nimbrel {

using platform::MsgBox;
using platform::twipsToPixels;

namespace {

constexpr qint64 kMaxFileSize = 65000;
const QString kFileFilter = QStringLiteral("All Files (*.*)|*.*|Form Files (*.dat)|*.dat|Text Files (*.txt)|*.txt");

// Where a file dialog opens: the folder stored for it ("FileOpen" or "FileSave"); while none is stored
// (or it is gone), the folder of the open file; for a new text the dialog opens in the home folder.
QString dialogFolder(const QString& section, const QString& currentFile) {
  const QString stored = setting(section, QStringLiteral("Path"));
  if (QFileInfo(stored).isDir() || currentFile.isEmpty()) return stored;
  return QFileInfo(currentFile).absolutePath();
}
const QString kHelpFile = QStringLiteral("Nimbrel.hlp");

// The toolbar: the tip the balloon shows for each button (indexed by the button's number).
const char* const kToolTips[14] = {nullptr,        " New ",   " Open File ", " Save File ", " Print ",
                                   " Cut ",        " Copy ",  " Paste ",     " Find ",      " Find Next ",
                                   " Font ",       " Exit ",  " Clean ",     " Help "};

// The window's design: client area, place and the status line's height, in twips.
constexpr int kClientWidth = 8010;
constexpr int kClientHeight = 5415;
constexpr int kLeft = 870;
constexpr int kTop = 1185;

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<int> intSetting(const QString& section, const QString& key) {
  bool ok = false;
  const int v = setting(section, key).trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

frmEditor::frmEditor(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::frmEditor>()) {
  platform::setAppTitle(kAppTitle);
  ui->setupUi(this);
  setWindowIcon(programIcon());

  mnuFileItem = {ui->mnuFileItem_0, ui->mnuFileItem_1, ui->mnuFileItem_2, ui->mnuFileItem_3, ui->mnuFileItem_4,
                 ui->mnuFileItem_5, ui->mnuFileItem_6, ui->mnuFileItem_7, ui->mnuFileItem_8};
  mnuEditItem = {ui->mnuEditItem_0, ui->mnuEditItem_1, ui->mnuEditItem_2,  ui->mnuEditItem_3,
                 ui->mnuEditItem_4, ui->mnuEditItem_5, ui->mnuEditItem_6,  ui->mnuEditItem_7,
                 ui->mnuEditItem_8, ui->mnuEditItem_9, ui->mnuEditItem_10, ui->mnuEditItem_11};
  mnuViewItem = {ui->mnuViewItem_0, nullptr, nullptr, ui->mnuViewItem_3, ui->mnuViewItem_4, ui->mnuViewItem_5,
                 ui->mnuViewItem_6};
  mnuHelpItem = {ui->mnuHelpItem_0, ui->mnuHelpItem_1, ui->mnuHelpItem_2, ui->mnuHelpItem_3, ui->mnuHelpItem_4};
  toolButton_ = {nullptr,          ui->ToolButton1,  ui->ToolButton2,  ui->ToolButton3, ui->ToolButton4,
                 ui->ToolButton5,  ui->ToolButton6,  ui->ToolButton7,  ui->ToolButton8, ui->ToolButton9,
                 ui->ToolButton10, ui->ToolButton11, ui->ToolButton12, ui->ToolButton13};

  // The recent files under the File menu's items: a separator line, then one entry per stored path.
  mnuFileArray[0] = ui->mnuFile->addSeparator();
  mnuFileArray[0]->setVisible(false);
  for (int i = 1; i < int(mnuFileArray.size()); ++i) {
    mnuFileArray[i] = ui->mnuFile->addAction(QString());
    mnuFileArray[i]->setObjectName(QStringLiteral("mnuFileArray_%1").arg(i));
    mnuFileArray[i]->setVisible(false);
    connect(mnuFileArray[i], &QAction::triggered, this, platform::guarded([this, i] { mnuFileArray_Click(i); }));
  }

  for (int i = 0; i < int(mnuFileItem.size()); ++i)
    connect(mnuFileItem[i], &QAction::triggered, this, platform::guarded([this, i] { mnuFileItem_Click(i); }));
  for (int i = 0; i < int(mnuEditItem.size()); ++i)
    connect(mnuEditItem[i], &QAction::triggered, this, platform::guarded([this, i] { mnuEditItem_Click(i); }));
  for (int i = 0; i < int(mnuViewItem.size()); ++i)
    if (mnuViewItem[i])
      connect(mnuViewItem[i], &QAction::triggered, this, platform::guarded([this, i] { mnuViewItem_Click(i); }));
  for (int i = 0; i < int(mnuHelpItem.size()); ++i)
    connect(mnuHelpItem[i], &QAction::triggered, this, platform::guarded([this, i] { mnuHelpItem_Click(i); }));
  connect(ui->mnuFind, &QAction::triggered, this, platform::guarded([this] { mnuFind_Click(); }));
  connect(ui->mnuFindNext, &QAction::triggered, this, platform::guarded([this] { mnuFindNext_Click(); }));
  connect(ui->mnuEdit, &QMenu::aboutToShow, this, [this] {
    updateCommandStates();
    updatePasteState();
  });
  platform::whenClipboardChanges(this, [this] { updatePasteState(); });

  for (int b = 1; b < int(toolButton_.size()); ++b) {
    toolButton_[b]->setIcon(toolPicture(b));
    connect(toolButton_[b], &QToolButton::clicked, this, platform::guarded([this, b] { ToolButton_Click(b); }));
  }

  // Both text boxes: Arial 9.75 points; txtEdit wraps at its edge, txtEdit1 scrolls sideways.
  QFont boxFont(QStringLiteral("Arial"));
  boxFont.setPointSizeF(9.75);
  for (platform::TextBox* box : {ui->txtEdit, ui->txtEdit1}) {
    box->setFont(boxFont);
    box->installEventFilter(this);
    connect(box, &platform::TextBox::Change, this, [this] {
      if (loading_) return;
      changed_ = true;
      updateCommandStates();
    });
    connect(box, &QPlainTextEdit::selectionChanged, this, &frmEditor::updateCommandStates);
    connect(box, &QPlainTextEdit::undoAvailable, this, &frmEditor::updateCommandStates);
  }
  ui->txtEdit->setWordWrap(true);
  ui->txtEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ui->txtEdit1->setWordWrap(false);
  ui->txtEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ui->txtEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ui->centralwidget->installEventFilter(this);

  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, platform::guarded([this] { help(int(platform::HelpCommand::Contents)); }));

  // At the end of the desktop session the text is asked about as at Exit; a Cancel keeps the session.
  platform::askBeforeSessionEnds(this, [this] { return endSession(); });

  ui->Image1->setPixmap(statusPicture());
  Timer1.setObjectName(QStringLiteral("Timer1"));
  Timer1.setInterval(200);
  connect(&Timer1, &QTimer::timeout, this, &frmEditor::Timer1_Timer);
  Timer2.setObjectName(QStringLiteral("Timer2"));
  Timer2.setInterval(1000);
  connect(&Timer2, &QTimer::timeout, this, &frmEditor::Timer2_Timer);

  // A fixed smallest size rather than the layout's, which it would compute again at every showing.
  layout()->setSizeConstraint(QLayout::SetNoConstraint);
  setMinimumSize(200, 120);
  // The design size and place, until the stored ones replace them.
  resize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight) + ui->menubar->sizeHint().height());
  move(twipsToPixels(kLeft), twipsToPixels(kTop));

  loadSettings();
  rebuildRecentMenu();
  setCaption();
  Timer2_Timer();
  updateCommandStates();
  layoutControls();
  Timer1.start();
  Timer2.start();
}

frmEditor::~frmEditor() = default;

// --- the document ---------------------------------------------------------------------------------

platform::TextBox* frmEditor::activeBox() const { return wordWrap() ? ui->txtEdit : ui->txtEdit1; }

bool frmEditor::wordWrap() const { return mnuViewItem[6]->isChecked(); }
bool frmEditor::balloons() const { return mnuViewItem[0]->isChecked(); }

int frmEditor::TextLength() const { return activeBox()->TextLength(); }
int frmEditor::TSelLength() const { return activeBox()->SelLength(); }

QString frmEditor::fileTitle() const {
  return currentFile_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(currentFile_).fileName();
}

void frmEditor::setCaption() {
  setWindowTitle(currentFile_.isEmpty() ? kAppTitle : kAppTitle + QStringLiteral(": ") + fileTitle());
}

void frmEditor::setTextSilently(platform::TextBox* box, const QString& text) {
  loading_ = true;
  box->setText(text);
  loading_ = false;
}

bool frmEditor::OpenNow(const QString& path) {
  const auto tooLarge = [] {
    MsgBox(QStringLiteral("File is too large for Nimbrel Editor to load."), platform::vbExclamation, kAppTitle);
    return false;
  };
  const QFileInfo info(path);
  if (info.isFile() && info.size() > kMaxFileSize) return tooLarge();
  // Taken before the file is read: a change made while it is read counts as another program's.
  const platform::FileStamp read = platform::fileStampOf(path);
  QByteArray bytes;
  if (!info.isFile() || !platform::readFileBytes(path, bytes)) {
    MsgBox(QStringLiteral("Error encountered while trying to open file, please retry."), platform::vbCritical);
    return false;
  }
  if (bytes.size() > kMaxFileSize) return tooLarge();
  platform::TextEncoding encoding = platform::TextEncoding::Windows1252;
  const QString text = platform::decodeText(bytes, &encoding);
  setTextSilently(activeBox(), text);
  encoding_ = encoding;
  changed_ = false;
  fileStamp_ = read;
  belongTo(info.absoluteFilePath());
  platform::tellOfCopiesBeforeSaving(path);
  return true;
}

void frmEditor::belongTo(const QString& path) {
  currentFile_ = path;
  setCaption();
  enterRecentFile(path);
  updateCommandStates();
}

bool frmEditor::hasTextToSave() const {
  if (TextLength() > 0) return true;
  MsgBox(QStringLiteral("No text has been entered to save!"), platform::vbExclamation);
  return false;
}

bool frmEditor::SaveNow() { return saveTo(currentFile_); }

bool frmEditor::saveTo(const QString& path) {
  // The text's own file, changed by another program since it was read or written here, is written over
  // only when the user says so.
  if (!currentFile_.isEmpty() && platform::changedSince(path, fileStamp_) &&
      MsgBox(platform::changedByAnotherProgramQuestion(path),
             platform::vbYesNo | platform::vbExclamation | platform::vbDefaultButton2) !=
          platform::vbYes)
    return false;
  platform::TextBox* box = activeBox();
  const QString whole = box->Text();
  QString text = whole;
  if (TSelLength() > 0 &&
      MsgBox(QStringLiteral("Save only selected text?"), platform::vbYesNo | platform::vbQuestion) == platform::vbYes)
    text = box->SelText();
  // Only a save of the whole text makes the file hold the document; after a save of the selection the
  // rest is only in the window, so the text is marked changed (edited before or not).
  const bool wholeText = text == whole;
  platform::TextEncoding used = encoding_;
  QString error;
  if (!platform::writeTextFile(path, text, encoding_, &error, &used)) {
    // The system's reason goes under the message, on a line of its own.
    MsgBox(QStringLiteral("Error occurred trying to close file, please retry.\n") + error, platform::vbCritical);
    return false;
  }
  fileStamp_ = platform::fileStampOf(path);
  if (wholeText) {
    changed_ = false;
    encoding_ = used;
  } else {
    changed_ = true;
  }
  belongTo(path);
  return true;
}

bool frmEditor::saveCommand() {
  if (!hasTextToSave()) return false;
  if (currentFile_.isEmpty()) return saveAsCommand();
  return SaveNow();
}

bool frmEditor::saveAsCommand() {
  if (!hasTextToSave()) return false;
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Save;
  d.title = QStringLiteral("Nimbrel Edit: Save File");
  d.filter = kFileFilter;
  d.initialDir = dialogFolder(QStringLiteral("FileSave"), currentFile_);
  d.fileName = currentFile_.isEmpty() ? QString() : QFileInfo(currentFile_).fileName();
  d.overwritePrompt = true;
  if (!platform::runFileDialog(d) || d.fileName.isEmpty()) return false;
  const QFileInfo chosen(d.fileName);
  storeSetting(QStringLiteral("FileSave"), QStringLiteral("Path"), chosen.absolutePath());
  return saveTo(chosen.absoluteFilePath());
}

bool frmEditor::askToSave() {
  if (!changed_) return true;
  const int answer = MsgBox(QStringLiteral("The text in the file has changed.\nDo you wish to save the changes?"),
                            platform::vbYesNoCancel | platform::vbExclamation);
  if (answer == platform::vbNo) return true;
  if (answer != platform::vbYes) return false;
  // Going on is safe only when the whole text is on disk: a cancelled file dialog, a failed write or a
  // save of the selection alone stops the command and the text stays.
  return saveCommand() && !changed_;
}

void frmEditor::newCommand() {
  if (!askToSave()) return;
  setTextSilently(activeBox(), QString());
  currentFile_.clear();
  encoding_ = platform::TextEncoding::Windows1252;
  changed_ = false;
  setCaption();
  updateCommandStates();
}

void frmEditor::openCommand() {
  if (!askToSave()) return;
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Open;
  d.title = QStringLiteral("Nimbrel Edit: Open File");
  d.filter = kFileFilter;
  d.initialDir = dialogFolder(QStringLiteral("FileOpen"), currentFile_);
  d.fileMustExist = true;
  if (!platform::runFileDialog(d) || d.fileName.isEmpty()) return;
  const QFileInfo chosen(d.fileName);
  storeSetting(QStringLiteral("FileOpen"), QStringLiteral("Path"), chosen.absolutePath());
  OpenNow(chosen.absoluteFilePath());
}

void frmEditor::exitCommand() { close(); }

bool frmEditor::endSession() {
  // An unchanged text needs no question: the window stays until the session ends the program (it may
  // only be saving itself and go on).
  if (isHidden() || !changed_) return true;
  return close();
}

// --- recent files ---------------------------------------------------------------------------------

void frmEditor::enterRecentFile(const QString& path) {
  // The list is the stored one, not the one read at start: a second copy of the program may have entered
  // files since, and they stay.
  recentFiles_ = recentFilesWith(readRecentFiles(), path);
  writeRecentFiles(recentFiles_);
  recentFiles_ = readRecentFiles();
  rebuildRecentMenu();
}

void frmEditor::rebuildRecentMenu() {
  for (int i = 1; i < int(mnuFileArray.size()); ++i) {
    const bool used = i <= recentFiles_.size();
    // The entry opens the whole path, whatever part of it the menu shows.
    const QString path = used ? platform::menuEntryForPath(recentFiles_.at(i - 1), this) : QString();
    mnuFileArray[i]->setText(QStringLiteral("&%1 ").arg(i) + path);
    mnuFileArray[i]->setVisible(used);
  }
  mnuFileArray[0]->setVisible(!recentFiles_.isEmpty());
}

void frmEditor::mnuFileArray_Click(int index) {
  if (index < 1 || index > recentFiles_.size()) return;
  const QString path = recentFiles_.at(index - 1);
  if (!askToSave()) return;
  OpenNow(path);
}

// --- menus and toolbar ----------------------------------------------------------------------------

void frmEditor::mnuFileItem_Click(int index) {
  switch (index) {
    case 0: newCommand(); break;
    case 1: openCommand(); break;
    case 2: saveCommand(); break;
    case 3: saveAsCommand(); break;
    case 5: printCommand(); break;
    case 6: pageSetupCommand(); break;
    case 8: exitCommand(); break;
    default: break;
  }
}

void frmEditor::mnuEditItem_Click(int index) {
  platform::TextBox* box = activeBox();
  switch (index) {
    case 0: box->undoLastChange(); break;
    case 1: box->setSelText(QString()); break;
    case 3:
      if (box->SelLength() > 0) {
        platform::setClipboardText(box->SelText());
        box->setSelText(QString());
      }
      break;
    case 4:
      if (box->SelLength() > 0) platform::setClipboardText(box->SelText());
      break;
    case 5:
      if (platform::clipboardHasText()) box->pasteText(platform::clipboardText());
      break;
    case 7:
      box->setSelStart(0);
      box->setSelLength(box->TextLength());
      break;
    case 8:
      box->setSelStart(0);
      box->setSelLength(box->TextLength());
      box->setSelText(QString());
      break;
    case 10: timeDateCommand(); break;
    case 11: cleanCommand(); break;
    default: break;
  }
  box->setFocus();
}

void frmEditor::mnuViewItem_Click(int index) {
  switch (index) {
    case 0:  // the balloon goes at the timer's next tick
      break;
    case 3: fontsCommand(); break;
    case 4: colorCommand(); break;
    case 6: setWordWrap(mnuViewItem[6]->isChecked()); break;
    default: break;
  }
}

void frmEditor::mnuHelpItem_Click(int index) {
  switch (index) {
    case 0: help(int(platform::HelpCommand::Finder)); break;
    case 1: help(int(platform::HelpCommand::HelpOnHelp)); break;
    case 3: fileInformation(); break;
    case 4: about(); break;
    default: break;
  }
}

void frmEditor::ToolButton_Click(int button) {
  switch (button) {
    case 1: mnuFileItem_Click(0); break;
    case 2: mnuFileItem_Click(1); break;
    case 3: mnuFileItem_Click(2); break;
    case 4: mnuFileItem_Click(5); break;
    case 5: mnuEditItem_Click(3); break;
    case 6: mnuEditItem_Click(4); break;
    case 7: mnuEditItem_Click(5); break;
    case 8: mnuFind_Click(); break;
    case 9: mnuFindNext_Click(); break;
    case 10: mnuViewItem_Click(3); break;
    case 11: mnuFileItem_Click(8); break;
    case 12: mnuEditItem_Click(11); break;
    case 13: mnuHelpItem_Click(0); break;
    default: break;
  }
}

void frmEditor::updateCommandStates() {
  const platform::TextBox* box = activeBox();
  const bool selection = box->SelLength() > 0;
  const bool hasText = box->hasText();
  for (QAction* a : {mnuEditItem[1], mnuEditItem[3], mnuEditItem[4]}) a->setEnabled(selection);
  toolButton_[5]->setEnabled(selection);
  toolButton_[6]->setEnabled(selection);
  mnuEditItem[0]->setEnabled(box->canUndo());
  for (QAction* a : {mnuFileItem[5], ui->mnuFind, ui->mnuFindNext}) a->setEnabled(hasText);
  toolButton_[4]->setEnabled(hasText);
  toolButton_[8]->setEnabled(hasText);
  toolButton_[9]->setEnabled(hasText);
}

// --- find -----------------------------------------------------------------------------------------

void frmEditor::mnuFind_Click() {
  if (!findWindow_) {
    findWindow_ = new frmFind(this);
    connect(findWindow_, &frmFind::findRequested, this, &frmEditor::findText);
  }
  findWindow_->showFor(lastSearch_);
}

void frmEditor::mnuFindNext_Click() {
  if (!lastSearch_ || lastSearch_->text.isEmpty()) {
    mnuFind_Click();
    return;
  }
  findText(*lastSearch_);
}

bool frmEditor::findText(const Search& search) {
  if (search.text.isEmpty()) return false;
  lastSearch_ = search;
  platform::TextBox* box = activeBox();
  // Read from the caret's line on (or back), where the text lies: a match near the caret is found at
  // once, whatever the page's length.
  const platform::TextSearch what(search.text, search.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
  int at = -1;
  if (search.down) {
    at = box->search(what, box->SelStart() + box->SelLength(), true);
  } else {
    const qsizetype from = qsizetype(box->SelStart()) - search.text.size();
    if (from >= 0) at = box->search(what, int(from), false);
  }
  if (at < 0) {
    MsgBox(QStringLiteral("Cannot find \"%1\"").arg(search.text), platform::vbInformation);
    return false;
  }
  box->setSelStart(int(at));
  box->setSelLength(int(search.text.size()));
  box->ensureCursorVisible();
  if (findWindow_) {
    const QRect match = box->selectionRect();
    findWindow_->keepClearOf(QRect(box->viewport()->mapToGlobal(match.topLeft()), match.size()));
  }
  return true;
}

int frmEditor::FindAndReplace(const QString& sFind, const QString& sReplace) {
  platform::TextBox* box = activeBox();
  QString text = box->Text();
  const int count = replaceEvery(text, sFind, sReplace);
  if (count > 0) box->replaceWholeText(std::move(text));
  return count;
}

void frmEditor::cleanCommand() {
  platform::TextBox* box = activeBox();
  // The steps run on a copy of the text; the window's text is replaced once, so a single Undo gives back
  // the text as it was before Clean.
  QString text = box->Text();
  const bool lineBreaksMade = makeLineBreaksCrLf(text);
  if (cleanText(text) > 0 || lineBreaksMade) box->replaceWholeText(std::move(text));
  box->setSelStart(0);
}

// --- page set-up, printing, date and time ---------------------------------------------------------

void frmEditor::pageSetupCommand() {
  frmPageSetup window(this);
  window.setValues(pageSetup_ ? *pageSetup_ : storedPageSetup());
  if (platform::execModal(window) == QDialog::Accepted) pageSetup_ = window.values();
  else if (window.saved()) pageSetup_ = window.savedValues();
}

void frmEditor::printCommand() {
  PrintJob job;
  job.text = activeBox()->Text();
  job.fileTitle = fileTitle();
  job.settings = pageSetup_ ? printSettingsOf(*pageSetup_) : storedPrintSettings();
  job.font = activeBox()->font();
  job.now = QDateTime::currentDateTime();
  platform::VBPrinter& printer = platform::Printer();
  if (printer.isPrinting()) printer.KillDoc();
  // The file's name titles the print job and names the PDF file a print dialog proposes.
  printer.qprinter().setDocName(QFileInfo(job.fileTitle).completeBaseName());
  // The text goes to the default printer; with none installed the print dialog asks where to.
  if (!platform::askWhereToPrintWithoutPrinter(printer.qprinter())) return;
  TextPrint print(printer, std::move(job));
  {
    PCANCEL cancelWindow(this);
    // The pages go out one each turn of the event loop while the window shows, so that its Cancel can
    // be clicked between them; the window is gone before anything else is said.
    if (cancelWindow.printPages([&print] { return print.printPage(); })) print.cancel();
  }
  if (print.result() == PrintResult::Failed)
    MsgBox(QStringLiteral("The text could not be printed.\n") + print.error(), platform::vbCritical);
}

void frmEditor::timeDateCommand() {
  frmTime window(this);
  if (platform::execModal(window) != QDialog::Accepted) return;
  const QString chosen = window.chosenText();
  if (!chosen.isEmpty()) activeBox()->setSelText(chosen);
}

// --- options --------------------------------------------------------------------------------------

void frmEditor::applyFont(const QFont& font) {
  ui->txtEdit->setFont(font);
  ui->txtEdit1->setFont(font);
}

void frmEditor::applyColors(const QColor& back, const QColor& fore) {
  for (platform::TextBox* box : {ui->txtEdit, ui->txtEdit1}) {
    box->setBackColor(back);
    box->setForeColor(fore);
  }
}

void frmEditor::fontsCommand() {
  const platform::TextBox* box = activeBox();
  QFont font = box->font();
  platform::FontDialog d;
  d.name = font.family();
  d.size = font.pointSizeF() > 0 ? font.pointSizeF() : 9.75;
  d.bold = font.bold();
  d.italic = font.italic();
  d.color = box->ForeColor();
  // The colour is the text box's; it draws no strike-out or underline.
  d.effects = true;
  d.colorOnly = true;
  if (!platform::chooseFont(d)) return;
  if (!d.name.isEmpty()) font.setFamily(d.name);
  if (d.size > 0) font.setPointSizeF(d.size);
  font.setBold(d.bold);
  applyFont(font);
  applyColors(box->BackColor(), d.color);
}

void frmEditor::colorCommand() {
  const platform::TextBox* box = activeBox();
  platform::ColorDialog d;
  d.color = box->BackColor();
  if (!platform::chooseColor(d)) return;
  applyColors(d.color, box->ForeColor());
}

void frmEditor::setWordWrap(bool on) {
  mnuViewItem[6]->setChecked(on);
  platform::TextBox* to = on ? ui->txtEdit : ui->txtEdit1;
  platform::TextBox* from = on ? ui->txtEdit1 : ui->txtEdit;
  if (!from->isHidden() || to->isHidden()) {
    const int start = from->SelStart();
    const int length = from->SelLength();
    setTextSilently(to, from->Text());
    setTextSilently(from, QString());
    from->setVisible(false);
    to->setVisible(true);
    layoutControls();
    // The selection is set once the box is in view at its size, so that it scrolls to the caret as far as
    // its own width asks (a hidden box would scroll for the size it had before).
    to->setSelStart(start);
    to->setSelLength(length);
    to->setFocus();
  }
  layoutControls();
  updateCommandStates();
}

// --- help and information -------------------------------------------------------------------------

void frmEditor::help(int command) {
  const QString file = platform::besideProgram(kHelpFile);
  if (!platform::WinHelp(file, platform::HelpCommand(command)))
    MsgBox(QStringLiteral("Cannot open the help file %1.").arg(file), platform::vbExclamation);
}

void frmEditor::fileInformation() {
  MsgBox(fileInformationText(currentFile_, activeBox()->LineCount()), platform::vbInformation,
         QStringLiteral("File Information"));
}

void frmEditor::about() {
  Form6 window(this);
  platform::execModal(window);
}

// --- timers and balloon help ----------------------------------------------------------------------

void frmEditor::Timer1_Timer() {
  // No balloon while another program (or another window of this one) has the keyboard.
  if (!balloons() || !isActiveWindow()) {
    showBalloonFor(nullptr);
    return;
  }
  showBalloonFor(QApplication::widgetAt(QCursor::pos()));
}

void frmEditor::showBalloonFor(QWidget* under) {
  QToolButton* button = nullptr;
  int number = 0;
  if (balloons() && under) {
    for (int b = 1; b < int(toolButton_.size()); ++b)
      if (toolButton_[b] == under || toolButton_[b]->isAncestorOf(under)) {
        button = toolButton_[b];
        number = b;
      }
  }
  if (!button) {
    if (balloon_) balloon_->hide();
    balloonButton_ = nullptr;
    return;
  }
  if (button == balloonButton_ && balloon_ && balloon_->isVisible()) return;
  if (!balloon_) balloon_ = new frmHelp(this);
  balloon_->showTip(QString::fromLatin1(kToolTips[number]), button->mapToGlobal(QPoint(button->width() / 2, button->height() + 2)));
  balloonButton_ = button;
}

void frmEditor::Timer2_Timer() {
  ui->Label3->setText(platform::formatDate(QDateTime::currentDateTime(), QStringLiteral("mmmm d, yyyy")));
  updatePasteState();
}

void frmEditor::updatePasteState() {
  const bool clip = platform::clipboardHasText();
  mnuEditItem[5]->setEnabled(clip);
  toolButton_[7]->setEnabled(clip);
}

// --- the window -----------------------------------------------------------------------------------

void frmEditor::layoutControls() {
  const int w = ui->centralwidget->width();
  const int h = ui->centralwidget->height();
  const int top = twipsToPixels(480);
  const int statusTop = h - twipsToPixels(kClientHeight - 5160);
  ui->Picture1->setGeometry(0, 0, w, twipsToPixels(425));
  ui->Line1->setGeometry(0, 1, w, 1);
  ui->Line2->setGeometry(0, 0, w, 1);
  const QRect boxRect(0, top, w, std::max(0, statusTop - twipsToPixels(5160 - 5055) - top));
  ui->txtEdit->setGeometry(boxRect);
  ui->txtEdit1->setGeometry(boxRect);
  ui->Label4->move(ui->Label4->x(), statusTop);
  // The date and the picture keep the design's distance from the right edge, so that they stay at the
  // end of the status line in a wider window; the date never covers the help text.
  ui->Label3->move(std::max(ui->Label4->geometry().right() + 1, w - twipsToPixels(kClientWidth - 4920)), statusTop);
  ui->Image1->move(w - twipsToPixels(kClientWidth - 7680), statusTop);
}

void frmEditor::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutControls();
}

bool frmEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->centralwidget && event->type() == QEvent::Resize) layoutControls();
  // Shift+Del is Clear All here, not the text box's own cut.
  if (event->type() == QEvent::ShortcutOverride && (watched == ui->txtEdit || watched == ui->txtEdit1)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmEditor::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  if (!askToSave()) {
    event->ignore();
    return;
  }
  saveSettings();
  closing_ = true;
  Timer1.stop();
  Timer2.stop();
  if (balloon_) balloon_->hide();
  if (findWindow_) findWindow_->close();
  event->accept();
}

// --- settings -------------------------------------------------------------------------------------

void frmEditor::loadSettings() {
  platform::TextBox* box = activeBox();
  QColor back = box->BackColor();
  QColor fore = box->ForeColor();
  if (const auto c = colorFromNumberText(setting(QStringLiteral("Color"), QStringLiteral("Color")))) back = *c;
  if (const auto c = colorFromNumberText(setting(QStringLiteral("Font"), QStringLiteral("Color")))) fore = *c;
  applyColors(back, fore);

  QFont font = box->font();
  const QString name = setting(QStringLiteral("Font"), QStringLiteral("Name"));
  if (!name.trimmed().isEmpty()) font.setFamily(name);
  bool ok = false;
  const double size = setting(QStringLiteral("Font"), QStringLiteral("Size")).trimmed().toDouble(&ok);
  if (ok && size >= 1 && size <= 1638) font.setPointSizeF(size);
  font.setBold(setting(QStringLiteral("Font"), QStringLiteral("Bold")) == QLatin1String("True"));
  applyFont(font);

  if (setting(QStringLiteral("WordWrap"), QStringLiteral("Wrap")) == QLatin1String("False")) setWordWrap(false);
  if (setting(QStringLiteral("Toolbar"), QStringLiteral("Balloons")) == QLatin1String("No"))
    mnuViewItem[0]->setChecked(false);

  const QString pos = QStringLiteral("WindowPos");
  const auto height = intSetting(pos, QStringLiteral("Height"));
  const auto width = intSetting(pos, QStringLiteral("Width"));
  const auto left = intSetting(pos, QStringLiteral("Left"));
  const auto top = intSetting(pos, QStringLiteral("Top"));
  if (height && width && left && top && *width > 0 && *height > 0) {
    const QRect r(twipsToPixels(*left), twipsToPixels(*top), twipsToPixels(*width), twipsToPixels(*height));
    // A place on no screen (a screen that is gone) keeps the design place.
    bool onScreen = false;
    for (const QScreen* s : QGuiApplication::screens()) onScreen = onScreen || s->virtualGeometry().intersects(r);
    if (onScreen) setGeometry(r);
  }
  // A place partly off the screen, or a size larger than it, is brought wholly onto it.
  platform::keepOnScreen(this);

  recentFiles_ = readRecentFiles();
}

void frmEditor::saveSettings() {
  // Settings the store cannot keep are told of once, while the window is still there.
  const platform::SettingsAction settings;
  const platform::TextBox* box = activeBox();
  const QFont font = box->font();
  storeSetting(QStringLiteral("Color"), QStringLiteral("Color"), colorNumberText(box->BackColor()));
  storeSetting(QStringLiteral("Font"), QStringLiteral("Name"), font.family());
  if (font.pointSizeF() > 0)
    storeSetting(QStringLiteral("Font"), QStringLiteral("Size"), QString::number(font.pointSizeF()));
  storeSetting(QStringLiteral("Font"), QStringLiteral("Bold"), boolText(font.bold()));
  storeSetting(QStringLiteral("Font"), QStringLiteral("Color"), colorNumberText(box->ForeColor()));
  storeSetting(QStringLiteral("WordWrap"), QStringLiteral("Wrap"), boolText(wordWrap()));
  const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
  const QString pos = QStringLiteral("WindowPos");
  storeSetting(pos, QStringLiteral("Height"), QString::number(platform::pixelsToTwips(r.height())));
  storeSetting(pos, QStringLiteral("Width"), QString::number(platform::pixelsToTwips(r.width())));
  storeSetting(pos, QStringLiteral("Left"), QString::number(platform::pixelsToTwips(r.x())));
  storeSetting(pos, QStringLiteral("Top"), QString::number(platform::pixelsToTwips(r.y())));
  storeSetting(QStringLiteral("Toolbar"), QStringLiteral("Balloons"), balloons() ? QStringLiteral("Yes") : QStringLiteral("No"));
}

// --- the program's start -------------------------------------------------------------------------

std::unique_ptr<frmEditor> startEditor(const QStringList& arguments) {
  platform::setUpProgramRules();
  auto window = std::make_unique<frmEditor>();
  window->show();
  if (!arguments.isEmpty()) window->OpenNow(arguments.first());
  return window;
}

}  // namespace nimbrel
