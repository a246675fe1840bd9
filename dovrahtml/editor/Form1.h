#pragma once
// The main window: the editor RichText1 holding the one document, the menus, the toolbar, the tag-button
// tabs and the status bar, and the document commands (new, open, save, save as, import, export, print,
// exit) with their save questions.
//
// What the other windows of the program use of it:
//   InsertText(text, back, focus)  the insertion interface of every menu entry, tag button and tag window:
//                                  replace the selection, move the caret back, give the editor the focus
//   focusDocument()                the editor gets the keyboard focus, its window the activation
//   caretPosition(), findText(), replaceAll() ...  the search of the Find and Replace windows
//   showHelp(context)              the help file at a context number
// Every change of the text marks the document changed (ChangeState 2); so does a key going down in the
// editor.

#include <QMainWindow>
#include <array>
#include <memory>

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

namespace dovrahtml {

class StartupModule;
struct ProgramState;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form1(StartupModule& module, QWidget* parent = nullptr);
  ~Form1() override;

  // --- the insertion interface ---
  // Replaces the selection with `text` (with nothing selected it goes in at the caret); with back > 0
  // the caret then stands `back` characters of the text before its end (a line feed counts one,
  // whatever the editor keeps for it); with focus the editor gets the keyboard focus.
  void InsertText(const QString& text, int back = 0, bool focus = false);
  // Gives the editor the keyboard focus and its window the activation.
  void focusDocument();
  // A window of the program that went away while it was the active one (Find, Replace) hands the
  // activation back to this window, as an owned window does to its owner, so that the keys go on to the
  // document and its selection shows.
  void takeBackActivation();

  // --- searching the document; positions and options as the editor takes them (2 whole words only,
  // 4 the case must match) ---
  // The caret's position: the start of the selection.
  int caretPosition() const;
  // Moves the caret there, leaving nothing selected.
  void setCaretPosition(int position);
  bool hasSelection() const;
  int textLength() const;
  // Selects the first occurrence of `text` at or after `start`; its position, or -1 with the selection
  // left as it was.
  int findText(const QString& text, int start, int options);
  // Replaces occurrences as one change (RichTextBox::ReplaceAll).
  void replaceAll(const QString& text, const QString& replacement, int options,
                  platform::RichTextBox::ResumeAt resume, long long backUps);

  // --- the document ---
  // Loads a file as the editor's whole text; false (and a message) when it cannot be read, the
  // document then unchanged.
  bool loadDocument(const QString& path);
  // "Veskar 4.01 - " and CurrentFile.
  void updateCaption();
  // The recent-file entries of the File menu: the separator above Exit, and entry 1 to 4 showing a path.
  void showHistorySeparator();
  void showHistoryEntry(int entry, const QString& path);

  // --- help ---
  // The help file of the common dialog Dlog1 (the "Help Location" setting).
  void setHelpFile(const QString& path);
  // Opens the help file at a context number (10, 20, 40, 80, 150, 160).
  void showHelp(int context);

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
  // Saves the editor's text as plain text; false (and a message) when it cannot be written.
  bool saveDocument(const QString& path);
  // The save question of New, Open and the recent files: true to go on. Yes saves and goes on only when
  // the save happened.
  bool savePrompt(const QString& question, bool focusOnCancel);

  StartupModule& module_;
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
};

}  // namespace dovrahtml
