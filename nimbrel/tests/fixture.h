#pragma once
// What the tests of the editor share: the program started for each test as its command line starts it,
// the user's steps on its window (keys to the text, the menus, the toolbar, the file dialog) and what the
// window shows.

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "frmEditor.h"
#include "platform/controls/textbox.h"
#include "platform/ipc/clipboard.h"
#include "testing/keys.h"
#include "testing/program.h"
#include "testing/script.h"
#include "testing/user.h"

namespace nimbrel::testing {

using platform::testing::control;
using platform::testing::focused;
using platform::testing::folders;
using platform::testing::press;
using platform::testing::readFile;
using platform::testing::scratchFile;
using platform::testing::script;

inline const QString kSaveQuestion = QStringLiteral("The text in the file has changed.\nDo you wish to save the changes?");

// The user fills a box of a window: a click into it, End and Shift+Home to select what is there, then
// the text typed over it (Backspace for none).
inline void fillIn(QWidget& window, const char* name, const QString& typed) {
  platform::testing::activate(&window);
  QLineEdit* box = control<QLineEdit>(&window, name);
  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_EQ(focused(), box);
  press(Qt::Key_End);
  press(Qt::Key_Home, Qt::ShiftModifier);
  if (typed.isEmpty()) press(Qt::Key_Backspace);
  else platform::testing::type(typed);
  EXPECT_EQ(box->text(), typed) << name;
}

// Clicks line `row` of a list (scrolled into view first, as the user scrolls to it).
inline void clickLine(QListWidget* list, int row) {
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

class NimbrelTest : public platform::testing::ProgramTest<frmEditor> {
 protected:
  frmEditor* startProgram(const QStringList& arguments) override {
    editor_ = startEditor(arguments);
    return editor_.get();
  }
  void stopProgram() override { editor_.reset(); }

  // The program started again: with the file named on its command line, or with none.
  void restart(const QStringList& arguments = {}) {
    stop();
    start(arguments);
  }

  // The text box the user sees: txtEdit while word wrap is on, txtEdit1 while it is off.
  platform::TextBox* box() {
    auto* wrapping = control<platform::TextBox>(&window(), QStringLiteral("txtEdit"));
    return wrapping && !wrapping->isHidden() ? wrapping : control<platform::TextBox>(&window(), QStringLiteral("txtEdit1"));
  }
  QString text() { return box()->Text(); }
  QString caption() { return window().windowTitle(); }

  // The main window made the active one, its keys going into the text (which has the focus there).
  void focusText() {
    activate();
    ASSERT_EQ(focused(), box()) << "the keys would not reach the text";
  }
  // Types at the caret, as the user would (the text becomes changed).
  void typeText(const QString& typed) {
    focusText();
    platform::testing::type(typed);
  }
  // Puts the text on the clipboard, as another program does, and pastes it at the caret with Ctrl+V.
  void pasteText(const QString& pasted) {
    platform::setClipboardText(pasted);
    focusText();
    press(Qt::Key_V, Qt::ControlModifier);
  }
  // The whole text replaced by this one: Clear All (Shift+Del), then the text pasted.
  void replaceText(const QString& pasted) {
    focusText();
    press(Qt::Key_Delete, Qt::ShiftModifier);
    if (!pasted.isEmpty()) pasteText(pasted);
  }
  // Selects characters [start, start + length) of the text (a CR LF counting two, as the positions do)
  // with the keys: Ctrl+Home, Right to the start, Shift+Right over the rest.
  void select(int start, int length) {
    const QString all = text();
    // The key presses from one position to another: a line end of either kind is one press.
    const auto presses = [&all](int from, int to) {
      int n = 0;
      for (int i = from; i < to; ++i, ++n)
        if (all.at(i) == QLatin1Char('\r') && i + 1 < all.size() && all.at(i + 1) == QLatin1Char('\n')) ++i;
      return n;
    };
    focusText();
    press(Qt::Key_Home, Qt::ControlModifier);
    for (int n = presses(0, start); n > 0; --n) QTest::keyClick(focused(), Qt::Key_Right);
    for (int n = presses(start, start + length); n > 0; --n) QTest::keyClick(focused(), Qt::Key_Right, Qt::ShiftModifier);
    platform::testing::processEvents();
    EXPECT_EQ(box()->SelStart(), start);
    EXPECT_EQ(box()->SelLength(), length);
  }

  // File > Open with this file chosen in the open dialog.
  void open(const QString& path) {
    script().chooseFile(path);
    choose({"File", "Open"});
  }
  // A toolbar button clicked, by its number (ToolButton1 to ToolButton13).
  void clickTool(int number) {
    QToolButton* button = toolButton(number);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << "the toolbar button " << number << " is greyed";
    QTest::mouseClick(button, Qt::LeftButton);
    platform::testing::processEvents();
  }
  QToolButton* toolButton(int number) {
    return control<QToolButton>(&window(), QStringLiteral("ToolButton%1").arg(number));
  }

  // The recent-file entries at the end of the File menu, as the menu shows them ("&1 /path", ...).
  QStringList recentEntries() { return recentEntriesOf(&window()); }
  static QStringList recentEntriesOf(QWidget* window) {
    QStringList entries;
    for (int i = 1; i <= 4; ++i) {
      const QAction* entry = control<QAction>(window, QStringLiteral("mnuFileArray_%1").arg(i));
      if (entry && entry->isVisible()) entries << entry->text();
    }
    return entries;
  }
  // Opens the recent-file entry n (1 to 4) from the File menu.
  bool chooseRecent(int n) {
    const QStringList entries = recentEntries();
    if (n < 1 || n > entries.size()) {
      ADD_FAILURE() << "no recent-file entry " << n;
      return false;
    }
    return choose({"File", platform::testing::shownText(entries.at(n - 1))});
  }
  // Whether a menu item is ticked.
  bool ticked(const QStringList& path) {
    const QAction* item = platform::testing::menuItem(&window(), path);
    return item && item->isChecked();
  }

  // Whether the text counts as changed since it was last saved, as the user finds out: the end of the
  // desktop session (which no user step reaches) asks the save question then, answered Cancel here so
  // that all stays as it was, and asks nothing otherwise. `expected` says which to prepare for.
  ::testing::AssertionResult changedIs(bool expected) {
    const qsizetype asked = script().prompts.size();
    if (expected) script().answer(kSaveQuestion, platform::vbCancel);
    bool ends = false;
    if (!platform::testing::callHandler(&window(), "endSession", &ends)) return ::testing::AssertionFailure();
    const bool questioned = script().prompts.size() > asked;
    if (questioned == expected && ends == !expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the text is " << (questioned ? "changed" : "unchanged");
  }

 private:
  std::unique_ptr<frmEditor> editor_;
};

}  // namespace nimbrel::testing
