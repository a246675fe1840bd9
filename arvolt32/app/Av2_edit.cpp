#include "app/Av2_edit.h"

#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollBar>
#include <QTextDocument>

#include "app/ChildActivation.h"
#include "app/FrameServices.h"
#include "app/H_utils.h"
#include "app/Settings.h"
#include "platform/base/app.h"
#include "platform/controls/tledit.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/textfile.h"
#include "platform/print/printer.h"
#include "platform/windows/formplacement.h"
#include "platform/windows/handlers.h"
#include "ui_Av2_edit.h"

namespace arvolt32 {
namespace {

// The width of the caret's panel in the status line, as the form gives it.
constexpr int kCaretPanelWidth = 57;

// The colouring rule text of the editor control, handed over unchanged.
const QString kSyntaxRule = QStringLiteral("2\"\"2\"\"0001&1;2</1>");

const TSettings& settings() { return frameSettings(); }

// The file name with its extension replaced by ".BAK" (appended when the name has none).
QString backupName(const QString& name) {
  const int slash = name.lastIndexOf(QLatin1Char('/'));
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  return (dot > slash ? name.left(dot) : name) + QStringLiteral(".BAK");
}

}  // namespace

TEditForm::TEditForm(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TEditForm>()) {
  ui->setupUi(this);
  // The Edit and Text menus show in the frame's menu bar while the window is active.
  ui->MainMenu1->setNativeMenuBar(false);
  ui->MainMenu1->hide();
  setWindowTitle(QStringLiteral("Untitled"));

  const auto on = [this](QAction* a, auto handler) { connect(a, &QAction::triggered, this, command(handler)); };
  on(ui->Undo1, [this] { Undo1Click(); });
  on(ui->Undo2, [this] { Undo1Click(); });
  on(ui->Redo1, [this] { Redo1Click(); });
  on(ui->Redo2, [this] { Redo1Click(); });
  on(ui->Cut1, [this] { CutToClipboard(); });
  on(ui->Cut2, [this] { CutToClipboard(); });
  on(ui->Copy1, [this] { CopyToClipboard(); });
  on(ui->Copy2, [this] { CopyToClipboard(); });
  on(ui->Paste1, [this] { PasteFromClipboard(); });
  on(ui->Paste2, [this] { PasteFromClipboard(); });
  on(ui->Delete1, [this] { Delete(); });
  on(ui->Delete2, [this] { Delete(); });
  on(ui->Find1, [this] { Find1Click(); });
  on(ui->Find2, [this] { Find1Click(); });
  on(ui->FindNext1, [this] { FindNext1Click(); });
  on(ui->FindNext2, [this] { FindNext1Click(); });
  on(ui->Replace1, [this] { Replace1Click(); });
  on(ui->Replace2, [this] { Replace1Click(); });
  on(ui->SelectAll1, [this] { SelectAll(); });
  on(ui->SelectAll2, [this] { SelectAll(); });
  on(ui->AutoIndent1, [this] { AutoIndent1Click(); });
  on(ui->WordWrap1, [this] { WordWrap1Click(); });
  on(ui->SyntaxHighlight1, [this] {
    // Either item flips the pop-up item's check, and the colouring follows it.
    ui->syntaxHL->setChecked(!ui->syntaxHL->isChecked());
    syntaxHLClick();
  });
  on(ui->syntaxHL, [this] { syntaxHLClick(); });
  on(ui->StripHTMLTags1, [this] { StripHTMLClick(); });
  on(ui->StripHTML, [this] { StripHTMLClick(); });
  on(ui->EditImageMap1, [this] { EditImageMap1Click(); });
  on(ui->EditImageMap2, [this] { EditImageMap1Click(); });
  on(ui->SyncBrowser1, [this] { SyncBrowser1Click(); });
  on(ui->SyncBrowser2, [this] { SyncBrowser1Click(); });
  on(ui->ChangeFont1, [this] { ChangeFont1Click(); });
  on(ui->ChangeFont2, [this] { ChangeFont1Click(); });
  on(ui->Lowercase1, [this] { Lowercase1Click(); });
  on(ui->Uppercase1, [this] { Uppercase1Click(); });
  on(ui->CheckSpelling1, [this] { CheckSpelling1Click(); });
  for (QAction* a : {ui->Bold1, ui->Italic1, ui->Underline1}) {
    on(a, [this, a] { InsSym(a); });
    // Their short cuts work while the editor has the focus.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ui->LEdit->addAction(a);
  }
  connect(ui->Edit1, &QMenu::aboutToShow, this, command([this] { UpdateEditItems(); }));
  connect(ui->Text1, &QMenu::aboutToShow, this, command([this] { UpdateEditItems(); }));
  connect(ui->LEdit, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { platform::runHandler([&] { SetPopUpItems(at); }); });
  connect(ui->ScrollBar1, &QScrollBar::valueChanged, this,
          [this](int v) { platform::runHandler([&] { ScrollBar1Change(v); }); });
  connect(ui->LEdit, &QPlainTextEdit::modificationChanged, this, &TEditForm::modifiedChanged);
  // A command that waits for the rest of a page of megabytes shows on the frame's status line how far it
  // has come. This runs during the wait, when no other event of the program is handled: the frame's
  // painting of what changed (the status line, the editor) follows it at once.
  connect(ui->LEdit, &platform::PlainTextControl::waitProgress, this,
          [this](int percent) { Q_EMIT hint(platform::waitProgressText(percent)); });

  platform::TLEdit* e = ui->LEdit;
  e->Syntax = kSyntaxRule;
  e->setTabStopSize(3);
  e->OnChange = [this] { platform::runHandler([this] { LEditChange(); }); };
  e->OnChangeMode = [this] { platform::runHandler([this] { LEditChangeMode(); }); };
  e->OnHorzScroll = [this] { platform::runHandler([this] { LEditHorzScroll(); }); };
  e->OnWordClick = [this](int kind, const QString& word, int position) {
    command([&] { LEditWordClick32(kind, word, position); })();
  };
  // The frame tells the window when it becomes the active child.
  new TChildActivation(this, [this] { platform::runHandler([this] { FormActivate(); }); });
  FormCreate();
}

TEditForm::~TEditForm() { FormDestroy(); }

TEditForm::TBusy::TBusy(TEditForm* Window) : window_(Window) {
  if (window_) ++window_->busy_;
}

TEditForm::TBusy::~TBusy() {
  if (window_) --window_->busy_;
}

platform::TLEdit* TEditForm::LEdit() const { return ui->LEdit; }
QMenu* TEditForm::editMenu() const { return ui->Edit1; }
QMenu* TEditForm::textMenu() const { return ui->Text1; }

// ---------------------------------------------------------------- life of the window

void TEditForm::FormCreate() {
  // The window's place and size are kept in section "Editor" of the settings file.
  FormStorage1 = new platform::TFormStorage(this);
  FormStorage1->setIniFile(frameSettingsFile());
  FormStorage1->setIniSection(QStringLiteral("Editor"));
  tagBuffer_.clear();
  if (!settings().Raw) LEdit()->OnKeyPress = [this](QChar& key) { LEditKeyPress(key); };
  FirstShown = false;
  LEdit()->setWordWrap(settings().WordWrap);
  ui->ScrollBar1->setEnabled(!settings().WordWrap);
  LEditChange();
  LEditChangeMode();
  setTag(ui->Bold1, PlainB);
  setTag(ui->Italic1, PlainI);
  setTag(ui->Underline1, PlainU);
}

void TEditForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  platform::runHandler([this] { FormShow(); });
}

void TEditForm::FormShow() {
  if (FirstShown) return;
  const TSettings& s = settings();
  SyntaxColor = s.Syntax;
  CommentColor = s.Comment;
  TextColor = s.Font.Color;
  platform::TLEdit* e = LEdit();
  e->setFont(toQFont(s.Font));
  e->setFontColor(colorToQColor(clMaroon));
  e->setAutoIndent(s.AutoIndent);
  e->setBackgroundColor(colorToQColor(s.BG));
  e->setTabStopSize(s.HTab);
  e->MacStyleSave = s.Mac;
  e->UnixStyleSave = s.Unix;
  ui->syntaxHL->setChecked(s.SyntaxC);
  syntaxHLClick();
  FirstShown = true;
}

void TEditForm::FormActivate() { Q_EMIT activated(); }

void TEditForm::closeEvent(QCloseEvent* event) {
  // A window whose command waits for the user (a dialog of its own, the question below) stays open.
  if (busy()) {
    event->ignore();
    return;
  }
  bool canClose = true;
  command([&] { canClose = FormCloseQuery(); })();
  if (!canClose) {
    event->ignore();
    return;
  }
  event->accept();
  platform::runHandler([this] { FormClose(); });
}

bool TEditForm::FormCloseQuery() {
  if (!IsModified() || IsReadOnly()) return true;
  const int answer = platform::MessageDlg(QStringLiteral("Save Changes to '%1'?").arg(Caption()),
                                          platform::mtConfirmation, platform::mbYesNoCancel);
  if (answer == platform::mrCancel) return false;
  // Yes closes the window only when the document was really saved.
  if (answer == platform::mrYes) return Save1Click();
  return true;
}

void TEditForm::FormClose() { Q_EMIT closing(); }

void TEditForm::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Q_EMIT going();
}

// ---------------------------------------------------------------- documents

void TEditForm::New() {
  const QString templ = platform::besideProgram(QStringLiteral("template.htm"));
  if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    child->show();
    if (QMdiArea* area = child->mdiArea()) area->setActiveSubWindow(child);
    child->raise();
  } else {
    show();
  }
  if (QFileInfo(templ).isFile()) {
    if (!LEdit()->LoadFromFile(templ))
      throw platform::Exception(QStringLiteral("Cannot open file %1. %2").arg(templ, LEdit()->lastError()));
    return;
  }
  platform::TLEdit* e = LEdit();
  const QString crlf = QStringLiteral("\r\n");
  InsertText(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN//3.0\">"));
  InsertText(QStringLiteral("<HTML>") + crlf);
  InsertText(QStringLiteral("<HEAD><TITLE> Put_Your_Title_Here </TITLE></HEAD>") + crlf);
  InsertText(QStringLiteral("<BODY>") + crlf);
  InsertText(crlf + crlf);
  InsertText(QStringLiteral("<HR>") + crlf);
  InsertText(QStringLiteral("</BODY>") + crlf);
  InsertText(QStringLiteral("</HTML>") + crlf);
  e->StartLine = e->EndLine = 5;
  e->StartPos = e->EndPos = 0;
  e->ApplySelection();
  // The insertions scrolled the view along to the last line: the page shows from its top, as far down
  // as the caret needs.
  e->verticalScrollBar()->setValue(0);
  e->ensureCursorVisible();
}

bool TEditForm::Open(const QString& Name) {
  const TBusy busy(this);  // a file that cannot be read is reported while the window waits to go
  // The window takes the file's name only once the file loaded. A new window that was to show the file
  // goes before the message, so that no empty page stands behind it.
  // The stamp is taken before the file is read: a change made while it is read counts as another
  // program's.
  const platform::FileStamp read = platform::fileStampOf(Name);
  if (!LEdit()->LoadFromFile(Name)) {
    if (FileName.isEmpty())
      if (QWidget* child = qobject_cast<QMdiSubWindow*>(parentWidget())) child->hide();
    platform::MessageDlg(QStringLiteral("Cannot open file %1.\n%2").arg(Name, LEdit()->lastError()), platform::mtError,
                         platform::mbOK);
    return false;
  }
  fileStamp_ = read;
  SetFileName(Name);
  LEdit()->setModified(false);
  ui->StateP->clear();
  platform::tellOfCopiesBeforeSaving(Name);
  return true;
}

void TEditForm::SetFileName(const QString& Name) {
  FileName = Name;
  setWindowTitle(Name.isEmpty() ? QStringLiteral("Untitled") : Name);
  Q_EMIT fileNameChanged();
}

bool TEditForm::IsModified() const { return LEdit()->Modified(); }
bool TEditForm::IsReadOnly() const { return LEdit()->ReadOnly(); }

bool TEditForm::MakeBackup(platform::SaveTarget& target, QString* error) {
  // A new file beside the document's name, with the document's permissions and owner.
  return target.writeOldBeside(QFileInfo(backupName(target.path())).fileName(), error);
}

bool TEditForm::Save1Click() {
  if (FileName.isEmpty() || IsReadOnly()) return SaveAs1Click();
  // The document's file, changed by another program since this window read or wrote it, is written over
  // (and backed up) only when the user says so.
  if (platform::changedSince(FileName, fileStamp_) &&
      platform::MessageDlg(platform::changedByAnotherProgramQuestion(FileName), platform::mtConfirmation,
                           platform::mbYesNo) != platform::mrYes)
    return false;
  const auto cannotSave = [this](const QString& reason) {
    platform::MessageDlg(QStringLiteral("Cannot save file %1.\n%2").arg(FileName, reason), platform::mtError,
                         platform::mbOK);
    return false;
  };
  // The path is walked once: whether there is a file to back up, its old text, the save and the backup
  // all go through the folders that walk found, whatever becomes of the path meanwhile. A save that is
  // refused (a file the user may not write, a link another user planted on the way) or fails writes
  // nothing, not even the backup.
  platform::SaveTarget target(FileName);
  if (!target.isAllowed()) return cannotSave(target.refusal());
  // The previous version is read before the save and kept as the backup once the save is made, so that a
  // save that fails leaves the backup as it was. The first save of a new file has nothing to keep.
  QString noBackup;
  const bool backUp = settings().CreateBAK && target.exists();
  bool backedUp = !backUp || target.readOld(&noBackup);
  // The text goes to a temporary file that replaces the document only when it was written whole.
  if (!LEdit()->SaveToFile(target)) return cannotSave(LEdit()->lastError());
  if (backUp && backedUp) backedUp = MakeBackup(target, &noBackup);
  fileStamp_ = platform::fileStampOf(FileName);
  LEdit()->setModified(false);
  ui->StateP->clear();
  Q_EMIT saved(FileName);
  // The save was asked for and is made; the backup that could not be kept is told of once it is.
  if (!backedUp)
    platform::MessageDlg(QStringLiteral("Cannot create file %1.\n%2\n%3 was saved without a backup.")
                             .arg(backupName(FileName), noBackup, FileName),
                         platform::mtWarning, platform::mbOK);
  return true;
}

// The commands the frame and the command server give run as the window's own (busy while they wait).
bool TEditForm::save() {
  const TBusy busy(this);
  return Save1Click();
}
bool TEditForm::saveAs() {
  const TBusy busy(this);
  return SaveAs1Click();
}

bool TEditForm::writeCopy(const QString& Name, QString& error) {
  if (LEdit()->SaveToFile(Name)) return true;
  error = LEdit()->lastError();
  return false;
}

platform::FileDialog TEditForm::saveAsDialog() const {
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Save;
  d.fileName = FileName;
  d.defaultExt = settings().DocExt;
  d.filter = settings().DocFilter;
  d.readOnlyBox = false;
  d.overwritePrompt = true;
  d.remembersFolder = true;
  return d;
}

bool TEditForm::SaveAs1Click() {
  platform::FileDialog d = saveAsDialog();
  if (!platform::runFileDialog(d)) return false;
  const QString old = FileName;
  SetFileName(d.fileName);
  if (Save1Click()) return true;
  // A document that was not written keeps the name it had.
  SetFileName(old);
  return false;
}

// ---------------------------------------------------------------- editing commands

void TEditForm::CutToClipboard() { LEdit()->CutToClipboard(); }
void TEditForm::CopyToClipboard() { LEdit()->CopyToClipboard(); }
void TEditForm::PasteFromClipboard() { LEdit()->PasteFromClipboard(); }
void TEditForm::Delete() { LEdit()->clearSelection(); }
void TEditForm::SelectAll() { LEdit()->SelectAll(); }
void TEditForm::Undo1Click() { LEdit()->Undo(); }
void TEditForm::Redo1Click() { LEdit()->Redo(); }
void TEditForm::Find1Click() { LEdit()->Find(); }
void TEditForm::FindNext1Click() { LEdit()->FindNext(); }
void TEditForm::Replace1Click() { LEdit()->Replace(); }
void TEditForm::checkSpelling() {
  const TBusy busy(this);
  CheckSpelling1Click();
}
void TEditForm::print() {
  const TBusy busy(this);
  Print1Click();
}

void TEditForm::highlight(int StartLine, int StartPos, int EndLine, int EndPos) {
  platform::TLEdit* e = LEdit();
  e->StartLine = StartLine;
  e->StartPos = StartPos;
  e->EndLine = EndLine;
  e->EndPos = EndPos;
  e->ApplySelection();
}

void TEditForm::Print1Click() {
  // The document's name titles the print job and names the PDF file the dialog proposes.
  platform::Printer().qprinter().setDocName(QFileInfo(Caption()).completeBaseName());
  if (LEdit()->Print() || LEdit()->lastError().isEmpty()) return;
  platform::MessageDlg(QStringLiteral("Cannot print %1.\n%2").arg(Caption(), LEdit()->lastError()), platform::mtError,
                       platform::mbOK);
}
void TEditForm::ChangeFont1Click() { LEdit()->chooseFont(); }

void TEditForm::InsertText(const QString& Text) { LEdit()->insertCommandText(Text); }

void TEditForm::ChDirToDocument() {
  // The folder Save As opens in for this document: its file's folder (also when the file has gone since,
  // while the folder is there), else the folder where a document was last opened or saved, else the
  // default folder, else home. A name chosen in a dialog is written relative to it, which is where the
  // page is, or where it will be saved. Failures are passed over.
  QDir::setCurrent(platform::startFolder(saveAsDialog()));
}

void TEditForm::UpdateEditItems() {
  ui->WordWrap1->setChecked(LEdit()->WordWrap());
  ui->AutoIndent1->setChecked(LEdit()->AutoIndent());
  ui->SyntaxHighlight1->setChecked(LEdit()->Highlight());
  const bool selected = LEdit()->SelLength() != 0;
  for (QAction* a : {ui->StripHTML, ui->StripHTMLTags1, ui->EditImageMap2, ui->Lowercase1, ui->Uppercase1})
    a->setEnabled(selected);
  ui->EditImageMap1->setEnabled(ui->StripHTML->isEnabled());
}

void TEditForm::SetPopUpItems(const QPoint& at) {
  UpdateEditItems();
  ui->MemoPopUp->popup(LEdit()->viewport()->mapToGlobal(at));
}

void TEditForm::AutoIndent1Click() { LEdit()->setAutoIndent(ui->AutoIndent1->isChecked()); }

void TEditForm::WordWrap1Click() {
  LEdit()->setWordWrap(ui->WordWrap1->isChecked());
  ui->ScrollBar1->setEnabled(!ui->WordWrap1->isChecked());
}

void TEditForm::syntaxHLClick() {
  platform::TLEdit* e = LEdit();
  if (ui->syntaxHL->isChecked()) {
    e->OnControlHighlight = [this](int kind, const QString& token, QColor& text, QColor& back) {
      TColor t = qColorToColor(text), b = qColorToColor(back);
      LEditControlHighlight32(kind, token, t, b);
      text = colorToQColor(t);
      back = colorToQColor(b);
    };
  } else {
    e->OnControlHighlight = nullptr;
  }
  e->setHighlight(ui->syntaxHL->isChecked());
}

void TEditForm::LEditControlHighlight32(int Kind, const QString& Token, TColor& TextCol, TColor& BkCol) {
  Q_UNUSED(BkCol);  // the control's background stays
  TextCol = TextColor;
  if (Kind == platform::TLEdit::tkMarkup && Token.startsWith(QLatin1Char('<'))) {
    const QString name = Token.mid(1, 19);
    TextCol = findTagName(name) >= 0 || findPlainTagName(name) >= 0 ? SyntaxColor : clMaroon;
  } else if (Kind == platform::TLEdit::tkTagEnd) {
    TextCol = SyntaxColor;
  } else if (Kind == platform::TLEdit::tkComment) {
    TextCol = CommentColor;
  } else if (Kind == platform::TLEdit::tkEntity) {
    TextCol = clMaroon;
  }
}

// ---------------------------------------------------------------- status line

void TEditForm::LEditChange() {
  platform::TLEdit* e = LEdit();
  e->FetchSelection();
  QLabel* place = ui->CursPosP;
  place->setText(QStringLiteral("%1 : %2").arg(e->StartLine).arg(e->StartPos));
  // The panel keeps its width until the caret's place needs more, far along a long line.
  const int needs = place->fontMetrics().horizontalAdvance(place->text()) + 2 * place->frameWidth() + 4;
  const int width = std::max(kCaretPanelWidth, needs);
  if (place->maximumWidth() != width) place->setFixedWidth(width);
  if (IsModified()) ui->StateP->setText(QStringLiteral("MOD"));
  syncScrollStep();
}

void TEditForm::LEditChangeMode() {
  ui->ModeP->setText(LEdit()->InsertMode() == 0 ? QStringLiteral("Overwrite") : QStringLiteral("Insert"));
}

void TEditForm::LEditHorzScroll() { ui->ScrollBar1->setValue(LEdit()->FirstVisiblePos()); }

void TEditForm::ScrollBar1Change(int position) {
  if (LEdit()->FirstVisiblePos() != position) LEdit()->setFirstVisiblePos(position);
}

}  // namespace arvolt32
