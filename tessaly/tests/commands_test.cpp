// The child window's File, Edit and Window commands.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "TessalyFixture.h"
#include "editor/EditCommands.h"
#include "editor/Files.h"
#include "editor/Search.h"
#include "platform/ipc/clipboard.h"
#include "testing/user.h"

namespace tessaly::testing {
namespace {

using TessalyCommands = TessalyTest;

// Save on an untitled document opens a dialog with an empty file name. Cancelling it keeps the
// caption "Untitled" and the Changed flag.
TEST_F(TessalyCommands, SaveOnAnUntitledDocumentAsksForAPathAndCancelKeepsItUntitled) {
  start();
  type(editor(), "abc");
  script().cancelFileDialog();
  choose({"File", "Save"});
  EXPECT_EQ(script().fileDialogs.last().fileName, QString());
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled"));
  EXPECT_TRUE(DocumentStates[1].Changed);

  const QString path = scratchPath("abc.htm");
  script().chooseFile(path);
  choose({"File", "Save"});
  EXPECT_EQ(active()->Caption(), path);
  EXPECT_FALSE(DocumentStates[1].Changed);
  // A new document is saved with one CR LF after its text.
  EXPECT_EQ(readFile(path), QByteArray("abc\r\n"));
  // Save does not touch the recent files.
  EXPECT_EQ(stored("Recent Files", "RecentFile1"), QStringLiteral("<none>"));

  // A titled document is written at once, without a dialog.
  type(editor(), "d");
  // No file chooser answer is queued here, because a titled document is written straight to its
  // caption path.
  choose({"File", "Save"});
  EXPECT_EQ(readFile(path), QByteArray("abcd\r\n"));
}

TEST_F(TessalyCommands, SaveAsOnATitledDocumentProposesItsPath) {
  start();
  const QString path = scratchFile("a.htm", "a");
  frmNotePad* form = openFile(path);
  const QString copy = scratchPath("copy.htm");
  // Save As offers the document's current path as the file name.
  script().chooseFile(copy, [&](const platform::FileDialog& d) { EXPECT_EQ(d.fileName, path); });
  choose({"File", "Save As"});
  EXPECT_EQ(form->Caption(), copy);
  EXPECT_EQ(readFile(copy), QByteArray("a"));
  // The new path is the form's only recent-file entry.
  EXPECT_EQ(shownEntries(form), QStringList{copy});

  script().cancelFileDialog();
  choose({"File", "Save As"});
  // A cancelled Save As keeps the caption it had.
  EXPECT_EQ(form->Caption(), copy);
}

TEST_F(TessalyCommands, DeleteRemovesTheSelectionOrTheNextCharacter) {
  start();
  type(editor(), "abcdef");
  choose({"Edit", "Delete"});  // caret at the end: nothing happens
  EXPECT_EQ(editor()->Text(), QStringLiteral("abcdef"));
  // With no selection, Delete removes the character after the caret: from "abcdef" at position 2
  // it removes 'c'.
  editor()->setSelStart(2);
  choose({"Edit", "Delete"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("abdef"));
  editor()->setSelStart(1);
  // Selecting 3 characters from position 1 covers "bde", leaving "af".
  editor()->setSelLength(3);
  choose({"Edit", "Delete"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("af"));
}

TEST_F(TessalyCommands, DeleteAtTheEndOfALineJoinsTheNextLine) {
  start();
  editor()->setText(QStringLiteral("ab\r\ncd"));
  editor()->setSelStart(2);
  // At position 2 the caret stands before the CR LF, and one Delete removes the pair as a single
  // line break.
  choose({"Edit", "Delete"});
  EXPECT_EQ(editor()->Text(), QStringLiteral("abcd"));
}

TEST_F(TessalyCommands, SelectAllSelectsTheWholeText) {
  start();
  editor()->setText(QStringLiteral("one\r\ntwo"));
  choose({"Edit", "Select All"});
  EXPECT_EQ(editor()->SelStart(), 0);
  // The selected text gives the line break back as CR LF.
  EXPECT_EQ(editor()->SelText(), QStringLiteral("one\r\ntwo"));
}

TEST_F(TessalyCommands, CutCopyPasteAndUndoWorkOnTheActiveEditor) {
  start();
  type(editor(), "hello world");
  editor()->setSelStart(0);
  editor()->setSelLength(5);
  choose({"Edit", "Copy"});
  EXPECT_EQ(platform::clipboardText(), QStringLiteral("hello"));
  choose({"Edit", "Cut"});
  EXPECT_EQ(editor()->Text(), QStringLiteral(" world"));
  // After the cut the text is " world", six characters long, so position 6 is its end and the
  // paste appends there.
  editor()->setSelStart(6);
  choose({"Edit", "Paste"});
  EXPECT_EQ(editor()->Text(), QStringLiteral(" worldhello"));
  // Undo reverses only the last step, the paste.
  choose({"Edit", "Undo"});
  EXPECT_EQ(editor()->Text(), QStringLiteral(" world"));
}

TEST_F(TessalyCommands, FindAndReplaceStartANewSearch) {
  start();
  // NewSearch is cleared before each command so that each command is seen setting it.
  NewSearch = false;
  choose({"Edit", "Find"});
  EXPECT_TRUE(NewSearch);
  NewSearch = false;
  choose({"Edit", "Replace"});
  EXPECT_TRUE(NewSearch);
}

// The child windows as they stand from the top of the frame's area down.
QList<QMdiSubWindow*> topToBottom(QMdiArea* area) {
  // Only visible windows that are not minimised are listed. The stable sort by y keeps the area's
  // own order for windows at the same height.
  QList<QMdiSubWindow*> subs;
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub->isVisible() && !sub->isMinimized()) subs << sub;
  std::stable_sort(subs.begin(), subs.end(), [](QMdiSubWindow* a, QMdiSubWindow* b) { return a->y() < b->y(); });
  return subs;
}

// Window, Tile sets the windows one above the other, each as wide as the frame's area and all of one
// height, the active one at the top; a minimised window keeps a row of its own at the bottom.
TEST_F(TessalyCommands, TileSetsTheWindowsOneAboveTheOtherAtFullWidth) {
  start();
  // The two New commands make three windows, and the last one created is the active one that Tile
  // must put at the top.
  ASSERT_TRUE(platform::testing::chooseMenu(frame.get(), {"File", "New"}));
  ASSERT_TRUE(platform::testing::chooseMenu(frame.get(), {"File", "New"}));
  frmNotePad* top = active();
  QMdiArea* area = mdiArea();
  const QRect inside = area->viewport()->rect();
  struct Case {
    const char* name;
    int minimised;  // how many windows the user has minimised
  };
  for (const Case& c : {Case{"three windows", 0}, Case{"one of them minimised", 1}}) {
    SCOPED_TRACE(c.name);
    // In the second pass the window in slot 1 is minimised, and it stays minimised through the end
    // of the test.
    if (c.minimised) slotWindow(1)->parentWidget()->showMinimized();
    ASSERT_TRUE(platform::testing::chooseMenu(frame.get(), {"Window", "Tile"}));
    const QList<QMdiSubWindow*> subs = topToBottom(area);
    ASSERT_EQ(subs.size(), 3 - c.minimised);
    EXPECT_EQ(subs[0]->widget(), top);
    const int iconRow = c.minimised ? slotWindow(1)->parentWidget()->height() : 0;
    // For example, an area 600 high with a 30-pixel icon row and two windows gives (600 - 30) / 2
    // = 285 each. EXPECT_NEAR allows a remainder of 1 pixel.
    const int height = (inside.height() - iconRow) / int(subs.size());
    int y = inside.top();
    for (QMdiSubWindow* sub : subs) {
      SCOPED_TRACE(sub->windowTitle().toStdString());
      EXPECT_EQ(sub->x(), inside.left());
      EXPECT_EQ(sub->y(), y);
      EXPECT_EQ(sub->width(), inside.width());
      EXPECT_NEAR(sub->height(), height, 1);
      y += sub->height();
    }
    // The heights add up to the area's bottom less the icon row, so the tiles leave no gap.
    EXPECT_EQ(y, inside.bottom() + 1 - iconRow);
  }
  EXPECT_TRUE(slotWindow(1)->parentWidget()->isMinimized());
}

TEST_F(TessalyCommands, WindowMenuArrangesAndListsTheChildWindows) {
  start();
  choose({"File", "New"});
  choose({"File", "New"});
  choose({"Window", "Cascade"});
  const QList<QMdiSubWindow*> subs = mdiArea()->subWindowList(QMdiArea::CreationOrder);
  // Cascade shifts each later window to the right of the one before it.
  EXPECT_LT(subs[0]->pos().x(), subs[1]->pos().x());
  choose({"Window", "Tile"});
  // After Tile, no two windows overlap.
  for (int i = 0; i < subs.size(); ++i)
    for (int j = i + 1; j < subs.size(); ++j) EXPECT_FALSE(subs[i]->geometry().intersects(subs[j]->geometry()));

  // The menu lists the windows as it opens, the active one checked.
  QMenu* windowMenu = active()->menus()[5];
  // The window list is built as the menu opens, so the menu is opened before its items are read.
  openMenu("Window");
  QStringList listed;
  for (QAction* a : windowMenu->actions())
    if (a->isCheckable()) listed << a->text() + (a->isChecked() ? "*" : "");
  // The captions come from the window slots, "Untitled" and then "Untitled:2" and "Untitled:3".
  // The last one is active.
  EXPECT_EQ(listed, QStringList({"&1 Untitled", "&2 Untitled:2", "&3 Untitled:3*"}));
  // Choosing the window that is already active keeps it active.
  choose({"Window", "3 Untitled:3"});  // the active one
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:3"));
  choose({"Window", "1 Untitled"});
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled"));
}

}  // namespace
}  // namespace tessaly::testing
