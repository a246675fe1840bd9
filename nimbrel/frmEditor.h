#pragma once
// The main window: the text in one of two text boxes (txtEdit wraps its lines, txtEdit1 does not), a
// toolbar of thirteen picture buttons, a status line and five menus. Every command of the program works
// on the text of this window.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

#include "frmFind.h"
#include "pagesetup.h"
#include "platform/files/textfile.h"

class QToolButton;

namespace Ui {
class frmEditor;
}
namespace platform {
class TextBox;
}

namespace nimbrel {

class frmHelp;

class frmEditor : public QMainWindow {
  Q_OBJECT

 public:
  explicit frmEditor(QWidget* parent = nullptr);
  ~frmEditor() override;

  // --- public operations ---
  // Loads a file into the text (the size limit, the caption, the changed flag, the recent files).
  bool OpenNow(const QString& path);
  // Writes the text (or, when the user says so, only the selection) to the current file.
  bool SaveNow();
  int TextLength() const;
  int TSelLength() const;
  // Replaces every occurrence of sFind in the whole text by sReplace, left to right, matching case;
  // returns how many were replaced.
  int FindAndReplace(const QString& sFind, const QString& sReplace);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  void mnuFileItem_Click(int index);
  void mnuFileArray_Click(int index);
  void mnuEditItem_Click(int index);
  void mnuFind_Click();
  void mnuFindNext_Click();
  // Searches the text from the selection (the find window's "&Find"); a match is selected, none is
  // reported. Find Next repeats the search.
  bool findText(const Search& search);
  void mnuViewItem_Click(int index);
  void mnuHelpItem_Click(int index);
  void ToolButton_Click(int button);
  // The balloon help's timer: shows the tool tip of the button under the mouse, or hides the balloon.
  void Timer1_Timer();
  // The status line's timer: the date, and Paste as the clipboard allows.
  void Timer2_Timer();
  // The desktop session is ending and the user may be asked: a window with a changed text closes as at
  // Exit, after the save question. False when it stays open (Cancel, or a save that did not happen),
  // which keeps the session.
  bool endSession();

 private:
  // The visible text box: txtEdit while word wrap is on, txtEdit1 while it is off.
  platform::TextBox* activeBox() const;
  // Word wrap and balloon help as the Options menu has them.
  bool wordWrap() const;
  bool balloons() const;

  // The save question before New, Open, a recent file and Exit: true when the command may go on, which
  // after Yes means the whole text really was saved.
  bool askToSave();
  bool saveCommand();
  bool saveAsCommand();
  // Writes the text (or the selection) to `path`; on success `path` becomes the current file.
  bool saveTo(const QString& path);
  // The text now belongs to this file: the caption, the recent files.
  void belongTo(const QString& path);
  // False, saying so, for an empty text.
  bool hasTextToSave() const;
  void newCommand();
  void openCommand();
  void printCommand();
  void pageSetupCommand();
  void timeDateCommand();
  void cleanCommand();
  void fontsCommand();
  void colorCommand();
  void setWordWrap(bool on);
  void fileInformation();
  void about();
  void help(int command);
  void exitCommand();
  // The balloon for the widget under the mouse (a toolbar button shows its tip; anything else hides it).
  void showBalloonFor(QWidget* under);

  void setCaption();
  void enterRecentFile(const QString& path);
  void rebuildRecentMenu();
  void layoutControls();
  void updateCommandStates();
  // Paste, in the menu and on the toolbar, is ready while the clipboard holds text.
  void updatePasteState();
  void setTextSilently(platform::TextBox* box, const QString& text);
  void applyFont(const QFont& font);
  void applyColors(const QColor& back, const QColor& fore);
  QString fileTitle() const;

  void loadSettings();
  void saveSettings();

  std::unique_ptr<Ui::frmEditor> ui;
  // The menu item arrays, indexed as the menus number them (nullptr where no item has the number).
  std::array<QAction*, 9> mnuFileItem{};
  std::array<QAction*, 5> mnuFileArray{};
  std::array<QAction*, 12> mnuEditItem{};
  std::array<QAction*, 7> mnuViewItem{};
  std::array<QAction*, 5> mnuHelpItem{};
  // ToolButton1 to ToolButton13 by their numbers.
  std::array<QToolButton*, 14> toolButton_{};
  QTimer Timer1{this};
  QTimer Timer2{this};

  QString currentFile_;
  bool changed_ = false;
  bool loading_ = false;
  bool closing_ = false;
  platform::TextEncoding encoding_ = platform::TextEncoding::Windows1252;
  // The current file as it was last read or written here.
  platform::FileStamp fileStamp_;
  QStringList recentFiles_;
  std::optional<Search> lastSearch_;
  std::optional<PageSetupValues> pageSetup_;  // confirmed in the page set-up window in this run
  QPointer<frmFind> findWindow_;
  QPointer<frmHelp> balloon_;
  QToolButton* balloonButton_ = nullptr;
};

// The program as its command line starts it (main() calls it, once the application object exists): the
// rules for the whole program (a write past the file size limit fails instead of ending the program,
// every window keeps in shape on its screen), then the main window shown, with the file named first
// opened into it (further arguments are ignored).
std::unique_ptr<frmEditor> startEditor(const QStringList& arguments);

}  // namespace nimbrel
