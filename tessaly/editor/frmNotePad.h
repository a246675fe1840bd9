#pragma once
// The child editor window: one per open document, with its rich-text editor RichTextBox1, its own
// common dialog control (for Window Font) and a complete menu bar that the frame shows while this
// window is its active child.

#include "platform/files/textfile.h"
#include <QMainWindow>
#include <array>
#include <memory>

#include "editor/Controls.h"

class QMenu;

namespace Ui {
class frmNotePad;
}

namespace tessaly {

// Why a window is asked to close (the UnloadMode of its close prompt).
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1, vbFormMDIForm = 4 };

class frmNotePad : public QMainWindow {
  Q_OBJECT
 public:
  // Creating the window loads it (Form_Load); its creator then sets Tag, caption and text and shows it.
  explicit frmNotePad(QWidget* parent = nullptr);
  ~frmNotePad() override;

  // The slot number as decimal text.
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  // The slot number from Tag, 0 when it holds none.
  int slot() const;

  QString Caption() const;
  void setCaption(const QString& caption);
  // The caption begins with "Untitled": the document was never saved.
  bool isUntitled() const;
  // A plain file read into the window is written back ending as it was read; the text of a new
  // document is written with a CR LF after it unless it already ends in a line break.
  bool keepsFileEnding() const { return keepsFileEnding_; }
  void setKeepsFileEnding(bool keep) { keepsFileEnding_ = keep; }
  // The document's file as this window last read or wrote it (unknown: it has none yet).
  const platform::FileStamp& diskState() const { return diskState_; }
  void setDiskState(const platform::FileStamp& state) { diskState_ = state; }

  // The window's editor RichTextBox1, which holds the document.
  RichTextBox* editor() const { return RichTextBox1; }

  // The recent-file entry at `position` of the list (0 the newest) shows `path`, below the separator that
  // the first entry shows.
  void showRecentFile(int position, const QString& path);

  // The menus, in menu-bar order (the frame shows them in its menu bar).
  QList<QMenu*> menus() const;

  // The close prompt, as for a window that is asked to close for `mode`: false when the user kept the
  // window open (Cancel, or a save that did not happen).
  bool mayUnload(int mode);
  // Closes the window from code: its close prompt runs unless `asked` says the frame asked it already.
  bool closeWindow(bool asked = false);
  bool isUnloaded() const { return unloaded_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private Q_SLOTS:
  void Form_Resize();
  // Cancel is set to true to keep the window open.
  void Form_QueryUnload(bool& Cancel, int UnloadMode);
  void Form_Unload();
  void RichTextBox1_SelChange();
  void RichTextBox1_MouseDown(int Button, int Shift, int X, int Y);

  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileClose_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  void mnuFileExit_Click();
  void mnuRecentFile_Click(int index);

  void mnuEditUndoLast_Click();
  void mnuEditCut_Click();
  void mnuEditCopy_Click();
  void mnuEditPaste_Click();
  void mnuEditDelete_Click();
  void mnuEditSelectAll_Click();
  void mnuEditFind_Click();
  void mnuEditFindNext_Click();
  void mnuEditReplace_Click();

  // Insert (frmNotePad_Insert.cpp).
  void mnuInsertBold_Click();
  void mnuInsertItalic_Click();
  void mnuInsertUnderline_Click();
  void mnuInsertParagraph_Click();
  void mnuInsertHeadingOne_Click();
  void mnuInsertHeadingTwo_Click();
  void mnuInsertHeadingThree_Click();
  void mnuInsertHeadingFour_Click();
  void mnuInsertHeadingFive_Click();
  void mnuInsertHeadingSix_Click();
  void mnuInsertComment_Click();
  void mnuInsertHeader_Click();
  void mnuInsertStandardTemplate_Click();
  void mnuInsertRule_Click();
  void mnuInsertTimeDate_Click();
  void mnuInsertFile_Click();
  void mnuInsertList_Click();
  void mnuInsertSiteInformation_Click();
  void mnuInsertSound_Click();

  // View (frmNotePad_View.cpp).
  void mnuView_Click();
  void mnuOptionsToolbar_Click();
  void mnuOptionsSpecialButtons_Click();
  void mnuOptionsStandardButtons_Click();
  void mnuViewBody_Click();
  void mnuViewCharacters_Click();
  void mnuViewFont_Click();
  void mnuViewFrames_Click();
  void mnuViewHex_Click();
  void mnuViewImage_Click();
  void mnuViewLinks_Click();
  void mnuViewLists_Click();
  void mnuViewRules_Click();
  void mnuViewSound_Click();
  void mnuViewTables_Click();

  // Options (frmNotePad_Options.cpp).
  void mnuOptionsWindowFont_Click();
  void mnuOptionsChooseTagBracketColor_Click();
  void mnuOptionsColorTagBracketsOpening_Click();
  void mnuOptionsColorTagBrackets_Click();
  void mnuOptionsUseLowercaseTags_Click();
  void mnuOptionsTagsLowercase_Click();
  void mnuOptionsTagsUppercase_Click();

  // Browser (frmNotePad_Browser.cpp).
  void mnuBrowserSelectBrowser1_Click();
  void mnuBrowserSelectBrowser2_Click();
  void mnuBrowserView1_Click();
  void mnuBrowserView2_Click();
  void mnuBrowserAutosave_Click();

  void mnuWindowCascade_Click();
  void mnuWindowTile_Click();
  void mnuWindowArrange_Click();
  void mnuHelpAbout_Click();

 private:
  void Form_Load();
  void ReadFontSettings();
  // The menus whose commands are bound elsewhere (each in its own file).
  void bindInsertMenu();
  void bindViewMenu();
  void bindOptionsMenu();
  void bindBrowserMenu();
  void fillWindowList();
  void applyFontSettings();
  void editorKeyDown(int& keyCode, int shift);

  std::unique_ptr<Ui::frmNotePad> ui;
  RichTextBox* RichTextBox1 = nullptr;
  // Used only by Options, Window Font; every other dialog of the program uses the frame's.
  CommonDialog CommonDialog1;
  // The seven Font texts: face name, size, bold, italic, strikethrough, underline, colour.
  std::array<QString, 7> FontSettings;
  std::array<QString, 7> FontDefaults;
  // The recent-file entries 0 (a separator) to 5.
  std::array<QAction*, 6> mnuRecentFile{};
  QString tag_;
  bool asked_ = false;
  bool unloaded_ = false;
  bool keepsFileEnding_ = false;
  platform::FileStamp diskState_;
};

}  // namespace tessaly
