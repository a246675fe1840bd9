#pragma once
// The frame: tessaly's start-up window and the multiple-document parent of every child editor window.
// It carries the three toolbars, the program's shared common dialog control and a menu bar with File
// and Options; while a child window is active, the child's menu bar takes the place of the frame's.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "editor/Controls.h"
#include "editor/FrameWindow.h"
#include "editor/frmNotePad.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace Ui {
class frmMDI;
}

namespace tessaly {

// The frame's caption for a version: "TESSALY, v. " major "." minor revision ("TESSALY, v. 2.92").
QString frameCaption(int major, int minor, int revision);

class frmMDI;

// The program's start (main() calls it, once the application object exists): the rules for the whole
// program (a write past the file size limit fails instead of ending the program, every window keeps in
// shape on its screen), then the frame, which starts the program as it is made; the program's windows
// carry the picture of a page.
std::unique_ptr<frmMDI> startProgram();

// The frame offers the modules and its children what FrameWindow lists.
class frmMDI : public QMainWindow, public FrameWindow {
  Q_OBJECT
 public:
  // Creating the frame starts the program (MDIForm_Load): it shows itself with one child "Untitled".
  explicit frmMDI(QWidget* parent = nullptr);
  ~frmMDI() override;

  frmNotePad* ActiveForm() const override;
  // The open child windows, in slot order.
  QList<frmNotePad*> openChildren() const;
  // The desktop session is about to end: with a changed document the frame closes as Exit closes it,
  // each changed child asking; false when the user's Cancel kept it open. With none, nothing is asked and
  // the frame stays open for the session to end the program (the session may only save itself).
  bool endSession();

  CommonDialog& commonDialog() override { return CommonDialog1; }

  // The frame lists the paths at its entries 0 to 3.
  void showRecentFile(int position, const QString& path) override;
  bool showsRecentFile(const QString& path) const override;

  bool isToolbarShown(ToolbarKind toolbar) const override;
  void showToolbar(ToolbarKind toolbar, bool shown) override;
  void enableToolbarButtons(bool all) override;

  frmNotePad* newChild() override;
  void addChild(DocumentWindow* child) override;
  void showChild(DocumentWindow* child) override;
  void childUnloaded(DocumentWindow* child) override;

  // Tile horizontally: one above the other, each the area's full width.
  void Arrange(int arrangement) override;
  void exitProgram() override;

 Q_SIGNALS:
  // The frame has unloaded and the program ends.
  void programEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileExit_Click();
  void mnuRecentFile_Click(int index);
  void mnuOptions_Click();
  void mnuOptionsToolbar_Click();
  void mnuOptionsSpecialButtons_Click();
  void mnuOptionsStandardButtons_Click();
  void mnuOptionsAutosave_Click();
  // The toolbars (frmMDI_Toolbars.cpp): a click hands over the button clicked.
  void Toolbar1_ButtonClick(QAction* Button);
  void Toolbar2_ButtonClick(QAction* Button);
  void Toolbar3_ButtonClick(QAction* Button);

 private:
  // Puts the buttons on the three toolbars, all enabled and visible.
  void buildToolbars();
  void MDIForm_Load();
  void MDIForm_Unload();
  // Asks every open child whether it may close; false when one refuses.
  bool queryUnloadChildren();

  struct TwipsMemo {
    double twips = 0;
    int pixels = -1;
  };
  double twipsOf(int pixels, const TwipsMemo& memo) const;

  // Puts the active child's menus, or the frame's own, into the menu bar.
  void refreshMenuBar();
  QToolBar* toolbar(ToolbarKind toolbar) const;
  // Size and place in twips, as stored in the settings (Height and Width are the inner size).
  double Height() const;
  double Width() const;
  double Top() const;
  double Left() const;
  void setHeight(double twips);
  void setWidth(double twips);
  void setTop(double twips);
  void setLeft(double twips);

  std::unique_ptr<Ui::frmMDI> ui;
  CommonDialog CommonDialog1;
  // The frame's recent-file entries 0 to 5.
  std::array<QAction*, 6> mnuRecentFile{};
  QList<QAction*> frameMenus_;
  TwipsMemo height_, width_, top_, left_;
  bool unloaded_ = false;
};

}  // namespace tessaly
