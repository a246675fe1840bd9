/*
 * Tests TFormPlacement, TFormStorage and TMRUManager against real widgets and ini files in the
 * scratch folder. TFormPlacement writes a widget's geometry and window state into one section of
 * an ini file and reads it back. The tests check that other sections survive a save, that a stored
 * or designed rectangle is pulled whole onto the primary screen's available area, and that a
 * failed write is reported. TFormStorage adds named values, read through a getter and written back
 * through a setter. TMRUManager keeps a capped, newest-first list of names and mirrors it into a
 * menu. Once attached to a placement, the list is saved and restored together with it in a
 * RecentFiles section.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/files/inifile.h"
#include "platform/files/textfile.h"
#include "platform/windows/formplacement.h"
#include "testing/faults.h"
#include "testing/script.h"
#include "testing/wait.h"

namespace platform {
namespace {

using testing::readFile;
using testing::scratchFile;

// Collects every action's text in menu order, so a test can compare a whole menu as one list, with
// accelerator ampersands included.
QStringList captions(const QMenu& menu) {
  QStringList out;
  for (const QAction* a : menu.actions()) out << a->text();
  return out;
}

TEST(TFormPlacement, RoundTripKeepsOtherSections) {
  // The file starts with a section that belongs to another part of the program, and saving the
  // placement must rewrite the file without losing that section.
  const QString ini = scratchFile("arvolt32.ini", "[Edit]\nSyntax=32768\n");
  {
    // The form and the placement live only in this block, so both are gone before the file is
    // opened again below.
    QWidget form;
    TFormPlacement placement(&form);
    placement.setIniFileName(ini);
    placement.setIniSection("main");
    form.setGeometry(110, 120, 330, 240);
    ASSERT_TRUE(placement.SaveFormPlacement());
  }
  const IniFile file(ini);
  EXPECT_EQ(file.readString("Edit", "Syntax"), "32768");
  EXPECT_EQ(file.readInteger("main", "Width", 0), 330);
  // A plain window that is not maximised stores State 0.
  EXPECT_EQ(file.readInteger("main", "State", -1), 0);

  // A new widget and a new placement read the section back, and the restored geometry must equal
  // the saved rectangle exactly.
  QWidget again;
  TFormPlacement placement(&again);
  placement.setIniFileName(ini);
  placement.setIniSection("main");
  placement.RestoreFormPlacement();
  EXPECT_EQ(again.geometry(), QRect(110, 120, 330, 240));
}

// Each case writes a stored rectangle, then only shows the form. The whole frame, decoration
// included, must then lie inside the available screen area.
TEST(TFormPlacement, AWindowStoredOffTheScreenComesBackWholeOnIt) {
  // availableGeometry leaves out the areas the desktop reserves for itself, so the check is
  // against the space a window may really take.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    QRect stored;
    bool stays;  // a place on the screen is kept as it was
  };
  // Only the first case lies wholly on the screen. The others are thousands of pixels off to the
  // right, run about 200 pixels past the right edge (300 wide, starting 100 before it), start
  // above and left of the screen's corner, or are larger than the screen both ways.
  const Case cases[] = {
      {"inside", {screen.left() + 10, screen.top() + 40, 300, 200}, true},
      {"far away", {screen.right() + 3000, 40, 300, 200}, false},
      {"across the right edge", {screen.right() - 100, screen.top() + 40, 300, 200}, false},
      {"above and left of it", {screen.left() - 50, screen.top() - 70, 300, 200}, false},
      {"larger than it", {screen.left(), screen.top(), screen.width() + 500, screen.height() + 400}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites the same scratch file, so each restore sees only its own rectangle.
    const QString ini = scratchFile("place.ini", QStringLiteral("[main]\nLeft=%1\nTop=%2\nWidth=%3\nHeight=%4\nState=0\n")
                                                     .arg(c.stored.x())
                                                     .arg(c.stored.y())
                                                     .arg(c.stored.width())
                                                     .arg(c.stored.height())
                                                     .toLatin1());
    QWidget form;
    TFormPlacement placement(&form);
    placement.setIniFileName(ini);
    placement.setIniSection("main");
    // Nothing here calls RestoreFormPlacement: showing the form must restore the placement by
    // itself, which the stays and size checks below depend on.
    form.show();
    // Lets the show, and any move or resize it triggers, settle before the frame geometry is read.
    testing::processEvents();
    // The frame includes the title bar and borders, so a window whose client area fits but whose
    // title bar is off the screen still fails this check.
    EXPECT_TRUE(screen.contains(form.frameGeometry()))
        << form.frameGeometry().x() << "," << form.frameGeometry().y() << " " << form.frameGeometry().width() << "x"
        << form.frameGeometry().height();
    // Only a rectangle that was already wholly on the screen must come back unmoved.
    if (c.stays) {
      EXPECT_EQ(form.geometry(), c.stored);
    }
    // On a screen at least 600 pixels wide, every 300-wide case must keep its size even when
    // moved, and only the oversized case may shrink.
    if (c.stored.width() <= screen.width() / 2) {
      EXPECT_EQ(form.size(), c.stored.size());  // a size that fits stays
    }
  }
}

// With nothing stored (the first start), a window whose design size is larger than the screen (a small
// screen, or a scaled one) still opens whole on it.
TEST(TFormPlacement, AWindowWithNothingStoredOpensWholeOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget form;
  // The design rectangle is 300 pixels wider and 200 pixels taller than the screen and starts 40
  // pixels in, so the form has to be both shrunk and moved.
  form.setGeometry(screen.left() + 40, screen.top() + 40, screen.width() + 300, screen.height() + 200);
  TFormPlacement placement(&form);
  // This file is never written, so the placement finds nothing stored.
  placement.setIniFileName(testing::folders().scratch + "/none.ini");
  placement.setIniSection("main");
  form.show();
  testing::processEvents();
  EXPECT_TRUE(screen.contains(form.frameGeometry()))
      << form.frameGeometry().x() << "," << form.frameGeometry().y() << " " << form.frameGeometry().width() << "x"
      << form.frameGeometry().height();
}

TEST(TFormPlacement, RestoresOnFirstShowAndSavesOnClose) {
  // The Editor section holds the placement. The Other section is only there to show that the save
  // on close keeps sections it does not own.
  const QString ini = scratchFile("a.ini",
                                  "[Editor]\nLeft=20\nTop=30\nWidth=300\nHeight=200\nState=0\n"
                                  "[Other]\nkept=1\n");
  QWidget form;
  form.setObjectName("Editor");  // the default section
  // No setIniSection call is made, so the section comes from the widget's object name, as the next
  // check confirms.
  TFormPlacement placement(&form);
  placement.setIniFileName(ini);
  EXPECT_EQ(placement.IniSection(), "Editor");
  form.show();
  // Waiting for the window to be exposed makes sure the first show, and the restore it triggers,
  // have been processed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, testing::kPatienceMs));
  EXPECT_EQ(form.size(), QSize(300, 200));
  form.resize(350, 260);
  // Closing the form is what saves here: nothing calls SaveFormPlacement before the file is read.
  form.close();
  const IniFile file(ini);
  EXPECT_EQ(file.readInteger("Editor", "Width", 0), 350);
  EXPECT_EQ(file.readInteger("Editor", "Height", 0), 260);
  EXPECT_EQ(file.readString("Other", "kept"), "1");
}

// Inside an MDI area the maximised state belongs to the QMdiSubWindow around the form, so the
// placement has to read and set that state through the form's sub-window.
TEST(TFormPlacement, MaximisedStateIsStoredAndRestored) {
  const QString ini = scratchFile("a.ini", "");
  QMdiArea area;
  area.resize(800, 600);
  auto* form = new QWidget;
  QMdiSubWindow* sub = area.addSubWindow(form);
  TFormPlacement placement(form);
  placement.setIniFileName(ini);
  placement.setIniSection("Editor");
  area.show();
  sub->setGeometry(10, 10, 200, 150);
  sub->showMaximized();
  ASSERT_TRUE(placement.SaveFormPlacement());
  // A maximised window stores State 2, where a normal one stores 0.
  EXPECT_EQ(IniFile(ini).readInteger("Editor", "State", -1), 2);

  // A second form in the same area reads the same section and must come back maximised from the
  // stored state alone.
  auto* other = new QWidget;
  QMdiSubWindow* sub2 = area.addSubWindow(other);
  TFormPlacement placement2(other);
  placement2.setIniFileName(ini);
  placement2.setIniSection("Editor");
  placement2.RestoreFormPlacement();
  EXPECT_TRUE(sub2->isMaximized());
}

TEST(TFormPlacement, FailedWriteIsReported) {
  const QString ini = scratchFile("a.ini", "[main]\nWidth=1\n");
  QWidget form;
  TFormPlacement placement(&form);
  placement.setIniFileName(ini);
  placement.setIniSection("main");
  // The save runs in a child process after the scratch folder is made read-only, and the failure
  // and its message are checked there. The parent then confirms the file still holds its old
  // bytes.
  testing::runInChild([&] {
    ASSERT_TRUE(testing::makeFolderReadOnly(testing::folders().scratch));
    EXPECT_FALSE(placement.SaveFormPlacement());
    EXPECT_EQ(placement.lastError(), "Permission denied");
  });
  // Comparing the exact bytes shows that a failed save neither empties the file nor rewrites part
  // of it.
  EXPECT_EQ(readFile(ini), "[main]\nWidth=1\n");
}

// A value registered with addStoredValue is saved through its getter and written back through its
// setter on restore.
TEST(TFormStorage, StoredValuesGoWithThePlacement) {
  const QString ini = scratchFile("a.ini", "");
  QString value = "first";
  QWidget form;
  TFormStorage storage(&form);
  storage.setIniFileName(ini);
  storage.setIniSection("Editor");
  // The lambdas capture value by reference, so they must not outlive this test.
  storage.addStoredValue("Split", [&] { return value; }, [&](const QString& v) { value = v; });
  ASSERT_TRUE(storage.SaveFormPlacement());
  // Changing the variable between the save and the restore proves that the restore really ran the
  // setter.
  value = "changed";
  storage.RestoreFormPlacement();
  EXPECT_EQ(value, "first");
}

// Add puts a name first. A repeated name moves to the front instead of appearing twice, and the
// oldest name drops off once the capacity is exceeded.
TEST(TMRUManager, OrderCapacityAndRemoval) {
  TMRUManager mru;
  mru.setCapacity(3);
  for (const char* name : {"a.htm", "b.htm", "c.htm"}) mru.Add(name);
  EXPECT_EQ(mru.Strings(), QStringList({"c.htm", "b.htm", "a.htm"}));
  mru.Add("a.htm");  // moves up rather than appearing twice
  EXPECT_EQ(mru.Strings(), QStringList({"a.htm", "c.htm", "b.htm"}));
  mru.Add("d.htm");  // the oldest falls off
  EXPECT_EQ(mru.Strings(), QStringList({"d.htm", "a.htm", "c.htm"}));
  mru.Remove("a.htm");
  EXPECT_EQ(mru.Strings(), QStringList({"d.htm", "c.htm"}));
  // Lowering the capacity trims from the old end, so a capacity of 1 keeps only the newest name,
  // d.htm.
  mru.setCapacity(1);
  EXPECT_EQ(mru.Strings(), QStringList({"d.htm"}));
}

TEST(TMRUManager, MenuItemsAndClick) {
  QMenu menu("Re Open");
  TMRUManager mru;
  mru.setRecentMenu(&menu);
  // The menu is disabled while the list is empty.
  EXPECT_FALSE(menu.isEnabled());
  // Twelve names go in, f1 to f11 and then R&D, but the menu shows only ten items, numbered from
  // the newest.
  for (int i = 1; i <= 11; ++i) mru.Add(QString("/web/f%1.htm").arg(i));
  mru.Add("/web/R&D.htm");
  const QStringList items = captions(menu);
  ASSERT_EQ(items.size(), 10);
  // A literal ampersand is doubled so R&D is not read as an accelerator. The item number gets a
  // real accelerator: items 1 to 9 mark their digit, and item 10 marks its 0, as in 1&0.
  EXPECT_EQ(items[0], "&1 /web/R&&D.htm");
  EXPECT_EQ(items[1], "&2 /web/f11.htm");
  // Newest first, the tenth item is f3; f1 and f2 are no longer in the menu.
  EXPECT_EQ(items[9], "1&0 /web/f3.htm");
  EXPECT_TRUE(menu.isEnabled());

  QString clicked;
  // The click callback receives the stored name, not the escaped caption.
  mru.setOnClick([&](const QString& name) { clicked = name; });
  menu.actions()[0]->trigger();
  EXPECT_EQ(clicked, "/web/R&D.htm");

  // A path too wide for the screen shows shortened in its middle, the file's name whole; the item opens
  // the whole path.
  const QString deep = "/web/" + QString("a_folder_with_a_long_name/").repeated(20) + "page.htm";
  // The folder part repeats a 26-character name 20 times, about 520 characters, far wider than a
  // menu may be.
  mru.Add(deep);
  const QString item = captions(menu)[0];
  EXPECT_TRUE(item.startsWith("&1 /web/")) << item.toStdString();
  EXPECT_TRUE(item.endsWith("/page.htm")) << item.toStdString();
  // A caption, measured in the menu font, may take at most two thirds of the screen width plus a
  // 40-pixel margin.
  EXPECT_LE(QFontMetrics(QApplication::font("QMenu")).horizontalAdvance(item),
            QGuiApplication::primaryScreen()->availableGeometry().width() * 2 / 3 + 40);
  menu.actions()[0]->trigger();
  EXPECT_EQ(clicked, deep);
  // Clear empties the menu and disables it again, as at the start.
  mru.Clear();
  EXPECT_TRUE(menu.actions().isEmpty());
  EXPECT_FALSE(menu.isEnabled());
}

TEST(TMRUManager, StoredWithThePlacementInTheSharedIniFile) {
  const QString ini = scratchFile("arvolt32.ini", "[Edit]\nLowerCase=1\n");
  {
    QWidget frame;
    TFormPlacement placement(&frame);
    placement.setIniFileName(ini);
    placement.setIniSection("main");
    TMRUManager mru;
    // Attached with setIniStorage, the recent list is written by the placement's own save into a
    // RecentFiles section of the same file.
    mru.setIniStorage(&placement);
    mru.Add("/a.htm");
    mru.Add("/b.htm");
    ASSERT_TRUE(placement.SaveFormPlacement());
  }
  const IniFile file(ini);
  // Keys are numbered from File1 for the newest name, the same order Strings gives.
  EXPECT_EQ(file.readString("RecentFiles", "File1"), "/b.htm");
  EXPECT_EQ(file.readString("RecentFiles", "File2"), "/a.htm");
  EXPECT_EQ(file.readString("Edit", "LowerCase"), "1");
  EXPECT_TRUE(file.sectionExists("main"));

  QWidget frame;
  TFormPlacement placement(&frame);
  placement.setIniFileName(ini);
  placement.setIniSection("main");
  QMenu menu;
  TMRUManager mru;
  mru.setRecentMenu(&menu);
  // The menu and the storage are both attached before RestoreFormPlacement, so the restored names
  // reach the menu without any Add.
  mru.setIniStorage(&placement);
  placement.RestoreFormPlacement();
  EXPECT_EQ(mru.Strings(), QStringList({"/b.htm", "/a.htm"}));
  EXPECT_EQ(captions(menu), QStringList({"&1 /b.htm", "&2 /a.htm"}));
}

}  // namespace
}  // namespace platform
