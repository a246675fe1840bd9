#pragma once
// The main window: the editor RichText1 holding the one document, the menus, the toolbar, the tag-button
// tabs and the status bar, and the document commands (new, open, save, save as, import, export, print,
// exit) with their save questions. It owns the program's other windows (Find, Replace, the settings, the
// previews, the introduction, and the tag, style-sheet and tool windows of its DialogHost), each made on
// its first use, and ends the program with them.
//
// The other windows reach the document through the Document interface (editor/Document.h): the
// insertion interface of every menu entry, tag button and tag window, the search of Find and Replace,
// and the help file. Every change of the text marks the document changed (ChangeState 2); so does a key
// going down in the editor.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "dialogs/DialogHost.h"
#include "editor/Document.h"
#include "platform/controls/commondialog.h"
#include "platform/controls/richtextbox.h"
#include "platform/files/textfile.h"

class QAction;
class QKeyEvent;
class QLabel;
class QTimer;

namespace Ui {
class Form1;
}
namespace platform {
class PreviewView;
}  // namespace platform

namespace dovrahtml {

class Form2;
class find1;
class intview;
class preview1;
class replace1;
class settings1;
struct ProgramState;

class Form1 : public QMainWindow, public Document {
  Q_OBJECT
 public:
  // `state` is the program-wide state record, kept by the program for as long as the window lives.
  explicit Form1(ProgramState& state, QWidget* parent = nullptr);
  ~Form1() override;

  // --- the document as the other windows reach it (Document) ---
  void InsertText(const QString& text, int back = 0, bool focus = false) override;
  void insertOutsideText(const QString& text) override;
  void focusDocument() override;
  int caretPosition() const override;
  void setCaretPosition(int position) override;
  bool hasSelection() const override;
  int textLength() const override;
  int findText(const QString& text, int start, int options) override;
  void replaceAll(const QString& text, const QString& replacement, int options, platform::RichTextBox::ResumeAt resume,
                  long long backUps) override;
  void takeBackActivation() override;
  bool ended() const override { return ended_; }
  // The help file is the "Help Location" of the state, given to the common dialog Dlog1.
  void showHelp(int context) override;

  // --- the document ---
  // Loads a file as the editor's whole text; false (and a message) when it cannot be read, the
  // document then unchanged.
  bool loadDocument(const QString& path);
  // "Veskar 4.01 - " and CurrentFile.
  void updateCaption();
  // Shows the entries of the recent-file list ("History List") in the File menu, above Exit: the
  // separator once the list was started, and each entry that holds a path. Entries are never hidden again.
  void LoadHistoryMenu();

  // --- the program's other windows, each made on its first use ---
  DialogHost& dialogs() { return dialogs_; }
  Form2& introWindow();
  settings1& settingsWindow();

  // Ends the program: every window closes at once, without questions.
  void endProgram();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  // File
  void mnunew_Click();
  void mnunewready_Click();
  void mnuhtmldocwiz_Click();
  void mnuopen_Click();
  // File > Save; true when the document was written (false when Save As was cancelled or the write
  // failed).
  bool mnusave_Click();
  bool mnusaveas_Click();
  void mnuprint_Click();
  void mnuimtext_Click();
  void mnuexportrtf_Click();
  void history_Click(int entry);  // 1 to 4
  void mnuexit_Click();
  // Edit
  void mnucut_Click();
  void mnucopy_Click();
  void mnupastefrom_Click();
  void mnudel_Click();
  void mnudelall_Click();
  void mnuselALL_Click();
  void mnufind_Click();
  void mnufindnext_Click();
  void mnureplace_Click();
  // Options
  void mnupref_Click();
  void mnurichfont_Click();
  // View
  void mnuintview_Click();
  void mnupreview_Click();
  void mnupreviewdde_Click();
  // Help and tools
  void mnuhelpnew_Click();
  void mnuhtmlwiz2_Click();
  void mnuwebbrowse_Click();
  void mnucolorpicker_Click();
  void Toolbar1_ButtonClick(int index);  // 1 to 15
  // The editor's keys.
  void RichText1_KeyDown(int keyCode, int shift);
  void RichText1_KeyPress(int keyAscii);
  // The desktop session is about to end: a changed document closes the window as Exit closes it, with
  // its save question; false when the user's Cancel kept it open. An unchanged one asks nothing and the
  // window stays open for the session to end the program (the session may only save itself).
  bool endSession();

 private:
  void Form_Load();
  void Form_Resize();
  void bindMenus();
  void buildToolbar();
  void buildStatusBar();
  void updateStatusBar();
  void followLockKeys(const QKeyEvent* e);
  // Greys Cut and Copy (menu and toolbar) while nothing is selected.
  void followSelection();
  // Greys Paste (menu and toolbar) while the clipboard holds no text.
  void followClipboard();
  // The pop-up of the HTML Tags menu (Ctrl+B in the editor).
  void showTagPopup();
  // Entry 1 to 4 of the recent files shows a path.
  void showHistoryEntry(int entry, const QString& path);
  find1& findWindow();
  replace1& replaceWindow();
  intview& viewer();
  preview1& previewWindow();
  // The window of the preview through the outside HTML class (its own window, like the OLE object's).
  platform::PreviewView& oleWindow();
  // Saves the editor's text as plain text; false (and a message) when it cannot be written.
  bool saveDocument(const QString& path);
  // The save question of New, Open and the recent files: true to go on. Yes saves and goes on only when
  // the save happened.
  bool savePrompt(const QString& question, bool focusOnCancel);

  ProgramState& state_;
  std::unique_ptr<Ui::Form1> ui;
  // The common dialog of the main window; its help file is the "Help Location" setting.
  platform::CommonDialog Dlog1;
  // The recent-file entries history1 to history4.
  std::array<QAction*, 4> history_{};
  std::array<QAction*, 16> toolbarButtons_{};
  QLabel* namePanel_ = nullptr;
  QLabel* insPanel_ = nullptr;
  QLabel* numPanel_ = nullptr;
  QLabel* capsPanel_ = nullptr;
  QLabel* timePanel_ = nullptr;
  bool capsLock_ = false;
  bool numLock_ = false;
  QTimer* clock_ = nullptr;
  bool formatting_ = false;
  // The document's file as it was last read or written here.
  platform::FileStamp fileStamp_;
  QString fontName_;
  double fontSize_ = 0;
  bool ended_ = false;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<settings1> settings1_;
  std::unique_ptr<find1> find1_;
  std::unique_ptr<replace1> replace1_;
  QPointer<intview> intview_;
  std::unique_ptr<preview1> preview1_;
  QPointer<platform::PreviewView> ole_;
  // Last, so that the tag windows go first when the window goes.
  DialogHost dialogs_;
};

}  // namespace dovrahtml
