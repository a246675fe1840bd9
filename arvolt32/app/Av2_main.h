#pragma once
// The frame: the program's one main window, parent of the editor windows. It carries the main menu,
// the two toolbars, the tag palette, the file explorer pane and the status line; it owns the settings
// (FSettings) and the palette items (FTagList), and offers the document commands, the window tab list
// and the arrangement of its child windows.

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <memory>

#include "app/HTagDef.h"
#include "app/Settings.h"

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

class TFrameForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFrameForm(QWidget* parent = nullptr);
  ~TFrameForm() override;

  // The frame's start: settings, palette file, panels, button tags. False when the program must end at
  // once (the palette file is missing); nothing has been written then.
  bool FormCreate();
  // At exit, after the child windows closed: writes the palette file and the settings.
  void FormDestroy();

  // ----- used by other parts of the program
  void EnableTagButtons(bool On);
  TEditForm* OpenFile(const QString& Name);
  TEditForm* NewFile();
  void AddOrRenameTab(TEditForm* Editor);
  void RemoveTab(TEditForm* Editor);
  void SplitChildren(bool Vertical);
  void SelectPaletteGroup(int TabIndex);
  void AssignButtonTags();
  // The editor window linked to the internal preview (none until the preview exists).
  TEditForm* GetViewerEditor() const { return FViewerEditor; }
  void SetViewerEditor(TEditForm* Editor);
  void UpdateBrowser(int Number);
  void UpdateIntBrowser(const QString& FileName);
  void UpdateEdit(const QString& FileName);

  // The active child window when it is an editor window, else none.
  TEditForm* ActiveEditor() const;
  QMdiSubWindow* ActiveMDIChild() const;
  // The child windows in the class library's order (the front one first).
  QList<QMdiSubWindow*> MDIChildren() const;
  int MDIChildCount() const;
  // The editor windows, front one first.
  QList<TEditForm*> Editors() const;
  QMdiSubWindow* ChildWindowOf(TEditForm* Editor) const;

  QString HelpFile() const { return FHelpFile; }
  // The recent files, newest first.
  QStringList RecentFiles() const;
  void AddRecentFile(const QString& Name);
  // Enables the File menu's items for the active window and its changed state.
  void UpdateFileItems();

  const std::unique_ptr<Ui::TFrameForm> ui;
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

  // ----- the tag palette: a click on a row inserts its item into the active editor window
  void VTab1DownClick();
  void PaintBox1MouseDown(int Y);
  void PaintBox1MouseUp();

 Q_SIGNALS:
  // The frame closed and wrote its files: the program ends.
  void closed();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void bindHandlers();
  void buildPopUps();
  void buildStatusBar();
  void setGlyphs();
  void ShowAppHint(const QString& hint);
  void PopUpUnder(QAction* button, QMenu* menu);
  void ChildActivated(QMdiSubWindow* window);
  void MergeMenus(TEditForm* editor);
  void FillWindowMenu();
  void TileChildren(bool vertical);

  // handlers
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
  void ReloadSBClick();
  void BrowserBtnClick(QObject* Sender);
  void Open2Click();
  void Contents1Click();
  void HowtoUseHelp1Click();
  void About1Click();
  void cmdExitClick();
  void PaintBox1Paint();
  void bindPalette();
  void PaintPaletteItem(QPainter& Canvas, int Row, bool Pressed);

  QString FHelpFile;
  bool FCreated = false;
  bool FDestroyed = false;
  bool FPaletteLoadFailed = false;
  bool FTabChanging = false;
  TEditForm* FViewerEditor = nullptr;
  int FRowDown = -1;  // the row drawn pressed
  TEditForm* FMergedEditor = nullptr;
  QList<QAction*> FWindowItems;
  platform::TFormPlacement* FormPlacement1 = nullptr;  // owned by the frame
  platform::TMRUManager* MRUManager1 = nullptr;
};

// The program's icon.
QIcon ProgramIcon();

// The one frame of the program.
extern TFrameForm* FrameForm;

// The frame's settings; their defaults while there is no frame (a window or dialog used alone).
const TSettings& FrameSettings();

// The program's start after the application object exists: the title, the frame and its FormCreate,
// the first command-line argument ("/ai" installs the program group, an existing file opens). Returns
// the frame, not yet shown, or none when the program must end.
std::unique_ptr<TFrameForm> StartProgram(const QStringList& arguments);

}  // namespace arvolt32
