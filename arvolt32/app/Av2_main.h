#pragma once
// The frame: the program's one main window, parent of the editor windows. It carries the main menu,
// the two toolbars, the tag palette, the file explorer pane and the status line; it owns the settings
// (FSettings) and the palette items (FTagList), and offers the document commands, the window tab list
// and the arrangement of its child windows.

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/FrameServices.h"
#include "app/HTagDef.h"
#include "app/Settings.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/inifile.h"
#include "platform/ipc/dde.h"

namespace Ui {
class TFrameForm;
}
class QLabel;
class QMenu;
class QMdiSubWindow;
class QTabBar;
class QAction;
class QPainter;

namespace platform {
class TFormPlacement;
class TMRUManager;
}  // namespace platform

namespace arvolt32 {

class TEditForm;
class TDToolBar;

class TFrameForm : public QMainWindow, public TFrameServices {
  Q_OBJECT
 public:
  explicit TFrameForm(QWidget* parent = nullptr);
  ~TFrameForm() override;

  // Shows the document in an editor window: its own when it is open (reloaded from disk when the user
  // says so), else a new one. None when there is no such file or it cannot be read (said in a message).
  TEditForm* OpenFile(const QString& Name);

  // ----- what the windows, palettes and dialogs ask of the frame (FrameForm)
  const TSettings& settings() const override;
  std::shared_ptr<platform::IniFile> settingsFile() const override { return settingsFile_; }
  QString HelpFile() const override { return helpFile_; }
  TEditForm* ActiveEditor() const override;
  void ShowAppHint(const QString& hint) override;

  // The desktop session is about to end: with a changed document the frame closes as Exit closes it,
  // each changed window asking; false when the user's Cancel kept it open. With none, nothing is asked
  // and the frame stays open for the session to end the program (the session may only save itself).
  bool endSession();

 Q_SIGNALS:
  // The frame closed and wrote its files: the program ends.
  void closed();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The program's start runs FormCreate once the frame exists.
  friend std::unique_ptr<TFrameForm> startProgram(const QStringList& arguments);

  // The frame's start: settings, palette file, panels, button tags. False when the program must end at
  // once (the palette file is missing); nothing has been written then.
  bool FormCreate();
  // At exit, after the child windows closed: writes the palette file and the settings.
  void FormDestroy();

  // ----- the child windows as they tell the frame of their changes (their signals)
  // An editor window is connected as it is made: its activation, caption, saves, closing and going.
  void followEditor(TEditForm* Editor);
  // Keeps the reason the window's place could not be written to the settings file as it closed (the
  // first such reason of the run), to be told when the program closes.
  void noteSettingsWriteOf(const QObject* window);
  // From the frame's close on, what is written to the settings file is held; writeHeldSettings writes it
  // (a failure is kept as noteSettingsWriteOf keeps one).
  void holdSettingsWrites();
  void writeHeldSettings();
  void EnableTagButtons(bool On);
  void AddOrRenameTab(TEditForm* Editor);
  void RemoveTab(TEditForm* Editor);
  // The editor window linked to the internal preview: none when there is no preview, or when the preview
  // is linked to no editor window.
  TEditForm* GetViewerEditor() const;
  // Links the preview (when it exists) to a child window (an editor window, the preview, or none).
  void SetViewerEditor(QWidget* Window);
  // The number of child windows (editor windows and the preview), closing ones included.
  int childCount() const;
  // Brings the document the preview shows to the front in its editor window (opened when none holds it).
  void editViewerDocument();
  // The status line's text.
  void showHint(const QString& text);
  // The buttons of the previews: as an editor window wants them (Refresh HTML Viewer; both browsers on)
  // or as the preview window does (Edit HTML Document; no browsers).
  void setViewerButtons(bool editing);
  // A document was written to this file: it heads the recent files, and the explorer shows it when it
  // shows the file's folder.
  void documentSaved(const QString& Name);

  // Every menu item, button and list of the frame to its handler, run through platform::guarded.
  void bindHandlers();
  void bindMenus();
  void bindMainToolBar();
  void bindFormatToolBar();
  void bindPopUps();
  void on(QAction* action, const std::function<void()>& handler);
  void onSender(QAction* action, void (TFrameForm::*handler)(QObject*));
  void popUp(QAction* button, QMenu* menu);
  void buildClientArea();
  void buildToolBars();
  void buildPopUps();
  void buildStatusBar();
  void setGlyphs();
  void popUpUnder(QAction* button, QMenu* menu);
  void childActivated(QMdiSubWindow* window);
  void mergeMenus(TEditForm* editor);
  void fillWindowMenu();
  void tileChildren(bool vertical);
  // The internal preview window's menu in place of the frame's Browser menu while the preview is active.
  void mergePreviewMenu(QMdiSubWindow* window);
  void startCommandServer();
  void stopCommandServer();
  // Shows a child window and makes it the active one.
  void bringToFront(QMdiSubWindow* window);
  // Makes the preview file's folder the current one.
  void enterFolderOf(const QString& Path);
  // Starts a browser with the preview file as its one argument; says so when it cannot.
  bool startBrowser(const QString& Program, const QString& Path);

  // ----- documents and child windows
  TEditForm* NewFile();
  // A new editor window with an empty document (no template), in front.
  TEditForm* newEmptyFile();
  // A new editor window (at the size its form describes), not shown yet.
  TEditForm* createEditor();
  void SplitChildren(bool Vertical);
  QMdiSubWindow* activeChild() const;
  // The child windows in the class library's order (the front one first).
  QList<QMdiSubWindow*> mdiChildren() const;
  // The editor windows, front one first.
  QList<TEditForm*> editors() const;
  // The child windows as mdiChildren() lists them, each followed while a step on another waits for the
  // user: the entry of a window that closes meanwhile becomes empty.
  QList<QPointer<QMdiSubWindow>> followedChildren() const;
  QMdiSubWindow* childWindowOf(TEditForm* Editor) const;
  // The first editor window (front first) whose file name is Name exactly, or none.
  TEditForm* editorOfFile(const QString& Name) const;
  // Enables the File menu's items for the active window and its changed state.
  void updateFileItems();

  // ----- previews (external browsers and the internal preview window)
  // Refreshes external browser 1 or 2 with the active editor window's document.
  void UpdateBrowser(int Number);
  // Shows a file in the internal preview window (created when there is none); the empty name makes the
  // preview ask for a file.
  void UpdateIntBrowser(const QString& FileName);
  // Brings the editor window of the file to the front, or opens the file.
  void UpdateEdit(const QString& FileName);
  // The file to preview for the active editor window: "arvotmp.htm" beside the document, holding the
  // editor's text (setting Temp), or the document itself, saved. Empty when there is no editor window or
  // the save did not happen. Raises when the copy cannot be written.
  QString PreviewFile();
  // The program of browser 1 or 2; asks for it when the setting is empty (and keeps the choice).
  QString BrowserPath(int Number);
  // The DDE service of browser 1 or 2: its program's file name up to the first ".".
  QString BrowserServiceName(int Number);
  void OpenURLByDDE(int Number);
  void RunBrowser(int Number);

  // ----- the command server: service programServiceName(the program file), topic "av_files", item
  // "av_command"
  // Carries out the command line poked into av_command and leaves the answer there.
  void av_commandPokeData();

  // ----- the tag palette
  void SelectPaletteGroup(int TabIndex);
  void AssignButtonTags();
  void PaintBox1Paint();
  // Widens the palette to its longest name.
  void fitPalette();
  void bindPalette();
  void PaintPaletteItem(QPainter& Canvas, int Row, bool Pressed);

 private Q_SLOTS:
  void NewChild();
  void OpenChild();
  void SaveSBClick();
  void cmdSaveAsClick();
  void SaveAll();
  void cmdCloseClick();
  void CloseAll();
  void MRUManager1Click(const QString& Name);
  void cmdPrintSetUpClick();
  void cmdPrintClick();
  void CutSBClick();
  void CopySBClick();
  void pasteSBClick();
  void sbCheckSpellClick();
  void cmdFileClick();
  void MDIListChange(int index);
  void Tile1Click(QObject* Sender);
  void Cascade1Click();
  void ArrangeIcons1Click();
  void NTileSBClick();
  void NTileVBtnClick();
  void FileListBox1DblClick();
  void ExploreResize();
  void View1Click();
  void InsSym(QObject* Sender);
  void insParSym(QObject* Sender);
  void InsSymSingle(QObject* Sender);
  void CommentSBClick();
  void CharSBClick();
  void cmdEditHTMLToolBarClick();
  void cmdPropertiesClick();
  void Wizard1Click();
  void ListSBClick();
  void List1SBClick();
  void MapWizardMIClick();
  void FramesWizardMIClick();
  void Contents1Click();
  void HowtoUseHelp1Click();
  void About1Click();
  void cmdExitClick();
  // Refresh HTML Viewer / Edit Document (Ctrl+R, the toolbar button).
  void ReloadSBClick();
  void BrowserBtnClick(QObject* Sender);
  void Open2Click();
  // The tag palette: a click on a row inserts its item into the active editor window.
  void VTab1DownClick();
  void PaintBox1MouseDown(int Y);
  void PaintBox1MouseUp();

 private:
  const std::unique_ptr<Ui::TFrameForm> ui;
  // The two dockable toolbars, children of the client area (then of its dock areas).
  TDToolBar* MainToolBar = nullptr;
  TDToolBar* FormatToolBar = nullptr;
  QTabBar* MDIList = nullptr;
  QLabel* hintPanel = nullptr;
  QMenu* FormPopUp = nullptr;
  QMenu* HnPopUp = nullptr;
  QMenu* TblPopup = nullptr;
  QMenu* FramesPopUp = nullptr;
  QMenu* PopupImg = nullptr;
  QMenu* WizardPopUp = nullptr;

  std::unique_ptr<TSettings> FSettings;
  std::unique_ptr<TObjectlist> FTagList;
  QList<THTag*> FGroupItems;
  int FRowHeight = 16;
  int FPressedRow = 0;

  QString helpFile_;
  bool created_ = false;
  bool destroyed_ = false;
  bool paletteLoadFailed_ = false;
  QByteArray loadedPalette_;  // the palette as it was loaded, as the file would hold it
  bool tabChanging_ = false;
  int rowDown_ = -1;  // the row drawn pressed
  TEditForm* mergedEditor_ = nullptr;
  QPointer<QMenu> mergedPreviewMenu_;
  platform::DdeServer* commandServer_ = nullptr;  // owned by the frame
  platform::DdeServerTopic* av_files = nullptr;
  platform::DdeServerItem* av_command = nullptr;
  // Tells of a command the server does not know, without holding the server up.
  platform::MessageNotice unknownCommand_{this};
  platform::DdeClientConv DdeClientConv1;  // the browser conversations
  QList<QAction*> windowItems_;
  platform::TFormPlacement* FormPlacement1 = nullptr;  // owned by the frame
  platform::TMRUManager* MRUManager1 = nullptr;
  QString settingsError_;  // why a write to the settings file failed in this run; empty while none did
  // The settings file, read once as the program starts. What the frame and its windows write to it as
  // the frame closes is held, from the close until the frame is done with it, and reaches it in one
  // replacement of the file.
  std::shared_ptr<platform::IniFile> settingsFile_;
  std::optional<platform::IniFile::HeldWrites> closingWrites_;
};

// The width of the palette as the form has it; it grows where its names need more.
constexpr int kPaletteWidth = 102;

// The program's icon.
QIcon programIcon();

// The DDE service of a program: its file name (without folder) up to the first "." ("arvolt32.exe" and
// "arvolt32" both give "arvolt32").
QString programServiceName(const QString& ProgramFile);

// Text := the rest after the first Separator, Field := the text before it; without a separator the whole
// text is the field and the rest is empty.
void NextField(QString& Text, const QString& Separator, QString& Field);

// The program's start after the application object exists (main() calls it): the rules for the whole
// program (a write past the file size limit fails instead of ending the program, every window keeps in
// shape on its screen), the title, the frame and its FormCreate,
// the first command-line argument ("/ai" installs the program group, an existing file opens). Returns
// the frame, not yet shown, or none when the program must end.
std::unique_ptr<TFrameForm> startProgram(const QStringList& arguments);

}  // namespace arvolt32
