#pragma once
// The editor window: one HTML document in an editor control (LEdit), a child window of the frame. It
// keeps the document's file name and saves it (with an optional ".BAK" copy), asks before a changed
// document closes, shows the caret position, the changed mark and the insert mode, scrolls sideways
// with its own scroll bar, carries the Edit and Text menus that the frame shows while it is active and
// a pop-up menu, and applies the editor settings when it is first shown.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <memory>

#include "app/Graphics.h"
#include "app/TagTables.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/files/textfile.h"
#include "platform/windows/handlers.h"

namespace Ui {
class TEditForm;
}
namespace platform {
class TLEdit;
class TFormStorage;
}  // namespace platform
class QMenu;

namespace arvolt32 {
class TForm_FrameWiz;
}

namespace arvolt32 {

class TEditForm : public QMainWindow {
  Q_OBJECT
 public:
  // FormCreate runs here.
  explicit TEditForm(QWidget* parent = nullptr);
  ~TEditForm() override;

  // A new document: "template.htm" of the program's folder, or the built-in skeleton.
  void New();
  // Loads the file and names the window after it (only once it loaded); false, with a message shown,
  // when it cannot be read.
  bool Open(const QString& Name);
  // The document's full path; empty while it is untitled.
  QString fileName() const { return FileName; }

  // Save and Save As; true when the document was written.
  bool save();
  bool saveAs();
  // A copy of the text (with the document's line ends) written to another file, the document staying as
  // it is; false with the system's reason when it cannot be written.
  bool writeCopy(const QString& Name, QString& error);

  bool IsModified() const;
  bool IsReadOnly() const;

  // A window is busy while one of its commands runs (TBusy). A command that waits for the user in a
  // dialog or a question lets the command server run meanwhile; a busy window then refuses to close, and
  // the server neither writes into it, selects in it nor loads its file again, so that what the dialog
  // gives lands in this document, where the user asked for it.
  bool busy() const { return busy_ > 0; }
  // Holds a window busy for as long as it lives; nothing happens when the window has gone meanwhile.
  class TBusy {
   public:
    explicit TBusy(TEditForm* Window);
    ~TBusy();
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

   private:
    QPointer<TEditForm> window_;
  };

  QString Caption() const { return windowTitle(); }

  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void checkSpelling();
  void print();
  // Selects from StartLine, StartPos to EndLine, EndPos (lines from 1, positions from 0).
  void highlight(int StartLine, int StartPos, int EndLine, int EndPos);

  // Insertion primitives and tag commands used by the palettes and the frame's tag buttons. A line break
  // they insert ends as the document's lines do (TLEdit::insertCommandText).
  void InsertText(const QString& Text);
  void WrapSelection(const QString& Open, const QString& Close, bool NewLine);
  void WrapSelectionPlain(const QString& Name, bool Break);
  void ChDirToDocument();
  void InsParSym(QObject* Sender);
  void InsSym(QObject* Sender);
  void InsSymSingle(QObject* Sender);
  // A palette row's tag built in the tag's property dialog: on OK the tag named Word with the dialog's
  // attributes, wrapped around the selection when EndTag (a bare CR before the closing tag with Break),
  // else inserted alone.
  void insertPaletteTag(int Index, const QString& Word, bool EndTag, bool Break);
  void TableWizard();
  void ListWizardUL();
  void ListWizardOL();
  void ImageMapWizard();
  // The frameset the frame wizard built, written into this (new, empty) window.
  void writeFrameset(const TForm_FrameWiz& Wizard);

  // The window's menus the frame shows while the window is active.
  QMenu* editMenu() const;
  QMenu* textMenu() const;

 Q_SIGNALS:
  // What the frame follows of the window (it connects them as it makes the window).
  // The modified flag changed (the frame keeps its Save items current).
  void modifiedChanged(bool modified);
  // The window became the frame's active child.
  void activated();
  // The window's caption changed with its file name.
  void fileNameChanged();
  // The document was written to its file.
  void saved(const QString& Name);
  // The window closes; it is still one of the frame's children.
  void closing();
  // The window goes (its last step before it is freed).
  void going();
  // A text for the frame's status line: how far a command that waits for the rest of a page has come.
  void hint(const QString& text);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private Q_SLOTS:
  // Each time the window becomes the frame's active child.
  void FormActivate();
  bool Save1Click();
  bool SaveAs1Click();
  void CheckSpelling1Click();
  void Print1Click();
  void Delete();
  void SelectAll();
  void LEditChange();
  void LEditChangeMode();
  void LEditHorzScroll();
  void ScrollBar1Change(int position);
  void AutoIndent1Click();
  void WordWrap1Click();
  void syntaxHLClick();
  void ChangeFont1Click();
  void Undo1Click();
  void Redo1Click();
  void Find1Click();
  void FindNext1Click();
  void Replace1Click();
  void StripHTMLClick();
  void EditImageMap1Click();
  void SyncBrowser1Click();
  void Lowercase1Click();
  void Uppercase1Click();
  void SetPopUpItems(const QPoint& at);
  void LEditWordClick32(int Kind, const QString& Word, int Position);

 private:
  void FormCreate();
  void FormShow();
  bool FormCloseQuery();
  void FormClose();
  void FormDestroy();
  void SetFileName(const QString& Name);
  // The Save As dialog as this document sets it up (where it opens included: startFolder).
  platform::FileDialog saveAsDialog() const;
  // Keeps the document file's text from before the save (the target's readOld) as its backup
  // (backupName), beside the document's name. False, with the system's reason in *error, when the backup
  // could not be written.
  bool MakeBackup(platform::SaveTarget& target, QString* error);
  void UpdateEditItems();
  // The colouring of the editor control: the text and background colours of one token.
  void LEditControlHighlight32(int Kind, const QString& Token, TColor& TextCol, TColor& BkCol);
  // Entity translation of typed characters (with the Raw setting off).
  void LEditKeyPress(QChar& Key);
  // The preview's scrolling along with the editor.
  void syncScrollStep();
  // The tag a button or menu item stands for, edited in its property dialog on the emptied tag buffer:
  // true on OK, with the tag's name (cased by the LowerCase setting) and index.
  bool editNewTag(QObject* Sender, QString& name, int& index);
  platform::TLEdit* LEdit() const;
  // One of the window's handlers, run as its command: the window is busy while it runs, and an error it
  // raises is shown.
  template <class F>
  auto command(F handler) {
    return [this, handler](auto&&...) {
      const TBusy busy(this);
      platform::runHandler(handler);
    };
  }

  const std::unique_ptr<Ui::TEditForm> ui;
  QString FileName;
  TagBuffer tagBuffer_;  // the buffer the tag buttons hand to a tag editor entry
  bool FirstShown = false;
  TColor SyntaxColor = clGreen;
  TColor CommentColor = clBlue;
  TColor TextColor = clBlack;
  platform::TFormStorage* FormStorage1 = nullptr;  // owned by the window
  bool destroyed_ = false;
  int busy_ = 0;                   // the window's commands running (TBusy)
  bool syncBrowser_ = false;       // the checks of SyncBrowser1 and SyncBrowser2
  platform::FileStamp fileStamp_;  // the document's file as this window last read or wrote it
};

}  // namespace arvolt32
