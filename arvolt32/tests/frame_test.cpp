#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTextBlock>
#include <QTextLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTest>
#include "app/DToolBar.h"

#include "app/Av2_Tool.h"
#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "app/PaintBox.h"
#include "app/TabSet.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/controls/tledit.h"
#include "platform/files/inifile.h"
#include "testing/faults.h"
#include "testing/process.h"
#include "testing/script.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::script;
using platform::testing::scratchFile;
using platform::testing::chooseMenu;
using platform::testing::control;
using platform::testing::menuItem;
using testing::edit;
using testing::editorsOf;
using testing::startArvolt;
using testing::text;

// The number of child windows of a frame.
qsizetype childrenOf(QWidget* frame) { return frame->findChild<QMdiArea*>("MDIArea")->subWindowList().size(); }

// The number of rows the palette shows on its page.
int paletteRows(QWidget* frame) {
  auto* box = control<TPaintBox>(frame, "PaintBox1");
  return box->height() / (QFontMetrics(box->font()).height() + 3);
}

using ArvoltStart = testing::ArvoltTest;

// The program's start makes a write past the file size limit fail instead of ending the program, and
// fits its windows to the screen.
TEST_F(ArvoltStart, TheStartSetsUpTheRulesOfEveryProgram) { expectStartSetsUpProgramRules(); }

TEST(ArvoltFrame, WithoutThePaletteFileItSaysSoAndWritesNothing) {
  script().answer("Arvolt.dat not found - Please reinstall Arvolt or contact vendor");
  auto frame = arvolt32::startProgram({});
  EXPECT_EQ(frame, nullptr);
  processEvents();
  EXPECT_EQ(QDir(folders().program).entryList(QDir::Files | QDir::Hidden), QStringList());
  ASSERT_EQ(script().prompts.size(), 1);
  EXPECT_EQ(script().prompts[0].title, "Arvolt32 v2.4a");
}

TEST(ArvoltFrame, StartsAndWritesSettingsAndPaletteAtExit) {
  auto frame = startArvolt();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->windowTitle(), "Arvolt32 v2.4a");
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(childrenOf(frame.get()), 0);
  EXPECT_FALSE(control<QToolButton>(frame.get(), "SaveSB")->isEnabled());
  EXPECT_TRUE(control<QToolButton>(frame.get(), "NewSB")->isEnabled());
  // The palette shows the page DOC of the palette file.
  TObjectlist shipped;
  shipped.LoadFromFile(testing::dataFile("arvolt.dat"));
  int onDoc = 0;
  for (int i = 0; i < shipped.Count(); ++i) onDoc += shipped[i]->Group == 0;
  EXPECT_GT(onDoc, 0);
  EXPECT_EQ(paletteRows(frame.get()), onDoc);
  EXPECT_TRUE(frame->close());

  const platform::IniFile ini(SettingsIniPath());
  for (const char* section : {"Window", "ExtBrowser", "Dialog", "Edit", "Browser", "Options"})
    EXPECT_TRUE(ini.sectionExists(section)) << section;
  EXPECT_EQ(ini.readString("Edit", "Syntax"), "32768");
  EXPECT_EQ(ini.readString("Browser", "BG"), "-2147483633");
  EXPECT_EQ(ini.readString("Window", "HTMLTB"), "1");
  EXPECT_EQ(readFile(platform::besideProgram("arvolt.dat")), readFile(testing::dataFile("arvolt.dat")));
}

// Adds an item to the palette in the palette editor, as the user does: the palette then has to be
// written at exit.
void addPaletteItem(TFrameForm& frame) {
  script().modal("ToolEd", [&](QDialog& d) {
    control<TTabSet>(&d, "TabSet1")->tab(0)->click();
    control<QPushButton>(&d, "Addbtn")->click();
    control<QLineEdit>(&d, "TagNameE")->setText("MYTAG");
    control<QPushButton>(&d, "OkBtn")->click();
    control<QPushButton>(&d, "AppCancelBtn")->click();
  });
  chooseMenu(&frame, {"File", "Edit HTML ToolBar..."});
}

// Two copies of the program share the palette file: a copy that did not change the palette leaves the
// file with what the other copy wrote into it at its exit; a copy that changed it writes its own.
TEST(ArvoltFrame, APaletteLeftAsItWasKeepsWhatAnotherCopyWroteMeanwhile) {
  auto frame = startArvolt();
  auto second = startArvolt();
  ASSERT_NE(second, nullptr);
  const QString dat = platform::besideProgram("arvolt.dat");
  addPaletteItem(*second);
  EXPECT_TRUE(second->close());
  const QByteArray withItem = readFile(dat);
  ASSERT_NE(withItem, readFile(testing::dataFile("arvolt.dat")));
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(readFile(dat), withItem);

  auto third = arvolt32::startProgram({});
  ASSERT_NE(third, nullptr);
  auto fourth = arvolt32::startProgram({});
  ASSERT_NE(fourth, nullptr);
  // The palette editor changes the first item.
  script().modal("ToolEd", [&](QDialog& d) {
    auto* items = control<QListWidget>(&d, "ToolLB");
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(0)).center());
    control<QPushButton>(&d, "EditBtn")->click();
    control<QLineEdit>(&d, "TagNameE")->setText("MINE");
    control<QPushButton>(&d, "OkBtn")->click();
    control<QPushButton>(&d, "AppCancelBtn")->click();
  });
  chooseMenu(third.get(), {"File", "Edit HTML ToolBar..."});
  EXPECT_TRUE(fourth->close());
  EXPECT_TRUE(third->close());
  TObjectlist written;
  written.LoadFromFile(dat);
  EXPECT_EQ(written.Items(0)->Name, "MINE");
}

// The same for the settings file: each copy writes at its exit only the settings it changed, so that an
// option the user set in one copy is not set back by another that exits later.
TEST(ArvoltFrame, SettingsLeftAsTheyWereKeepWhatAnotherCopyWroteMeanwhile) {
  ASSERT_TRUE(startArvolt()->close());  // the settings file of an earlier start
  auto first = arvolt32::startProgram({});
  auto second = arvolt32::startProgram({});
  ASSERT_TRUE(first && second);
  bool raw = false, temp = false;
  testing::properties(first.get(), [&](QDialog& d) {
    auto* box = control<QCheckBox>(&d, "RawCB");
    raw = !box->isChecked();
    box->setChecked(raw);
    testing::type("DocExtE", "html")(d);
    testing::pressDefault(d);
  });
  testing::properties(second.get(), [&](QDialog& d) {
    auto* box = control<QCheckBox>(&d, "TempCB");
    temp = !box->isChecked();
    box->setChecked(temp);
    testing::pressDefault(d);
  });
  EXPECT_TRUE(first->close());
  EXPECT_TRUE(second->close());
  const platform::IniFile ini(SettingsIniPath());
  EXPECT_EQ(ini.readString("Options", "Raw"), raw ? "1" : "0");
  EXPECT_EQ(ini.readString("Dialog", "DocExt"), "html");
  EXPECT_EQ(ini.readString("Options", "Temp"), temp ? "1" : "0");
}

// An install the user may not write to, with nothing changed since the last exit: the program starts
// and exits without a word, and neither the palette nor the settings file is written.
TEST(ArvoltFrame, ExitWithNothingChangedWritesNothingSoAReadOnlyInstallExitsQuietly) {
  ASSERT_TRUE(startArvolt()->close());  // the settings file as the program writes it
  const QString dat = platform::besideProgram("arvolt.dat");
  const QByteArray palette = readFile(dat), ini = readFile(SettingsIniPath());
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFolderReadOnly(folders().program));
    auto frame = arvolt32::startProgram({});
    ASSERT_NE(frame, nullptr);
    processEvents();
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(script().prompts.isEmpty());
  });
  EXPECT_EQ(readFile(dat), palette);
  EXPECT_EQ(readFile(SettingsIniPath()), ini);
}

// A settings file in a folder the user may not write to: whatever the run changed that the program keeps
// in that file (the recent files, the frame's place, an editor window's place, a toolbar's, a setting) is
// told of when the program closes, once, with the reason; the file keeps its bytes.
TEST(ArvoltFrame, ClosingWithASettingsFileThatCannotBeWrittenSaysSoOnce) {
  const QString page = scratchFile("page.htm", "<P>page</P>\r\n");
  struct Case {
    const char* name;
    std::function<void(TFrameForm&)> change;
  };
  const std::vector<Case> cases = {
      {"a document opened",
       [&](TFrameForm& frame) {
         script().chooseFile(page);
         EXPECT_TRUE(chooseMenu(&frame, {"File", "Open..."}));
       }},
      {"the frame moved", [](TFrameForm& frame) { frame.move(frame.pos() + QPoint(37, 23)); }},
      {"an editor window made larger and closed",
       [](TFrameForm& frame) {
         EXPECT_TRUE(chooseMenu(&frame, {"File", "New"}));
         processEvents();
         QMdiSubWindow* window = frame.findChild<QMdiArea*>("MDIArea")->subWindowList().value(0);
         ASSERT_NE(window, nullptr);
         window->resize(window->size() + QSize(41, 29));
         script().answer("Save Changes to 'Untitled'?", platform::mrNo);
         window->close();
         processEvents();
       }},
      {"a toolbar floated",
       [](TFrameForm& frame) { control<TDToolBar>(&frame, "FormatToolBar")->setDockStatus(dsFloat); }},
      {"a setting changed",
       [](TFrameForm& frame) {
         EXPECT_TRUE(chooseMenu(&frame, {"View", "StatusBar"}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(startArvolt()->close());  // the settings file as the program writes it
    const QByteArray ini = readFile(SettingsIniPath());
    platform::testing::runInChild([&] {
      ASSERT_TRUE(platform::testing::makeFolderReadOnly(folders().program));
      auto frame = arvolt32::startProgram({});
      ASSERT_NE(frame, nullptr);
      processEvents();
      c.change(*frame);
      processEvents();
      script().prompts.clear();
      script().answer("Unable to write to " + SettingsIniPath() + ".\nPermission denied.");
      EXPECT_TRUE(frame->close());
      EXPECT_EQ(script().prompts.size(), 1);
      frame.reset();
      EXPECT_EQ(script().prompts.size(), 1);
    });
    EXPECT_EQ(readFile(SettingsIniPath()), ini);
  }
}

// The program reads its settings file once as it starts (its settings, the places of its windows and
// toolbars, the recent files all come from it), however many of them it reads.
TEST(ArvoltFrame, StartingReadsTheSettingsFileOnce) {
  {
    auto frame = startArvolt();
    platform::testing::activate(frame.get());
    ASSERT_TRUE(chooseMenu(frame.get(), {"View", "HTML ToolBar"}));
    ASSERT_TRUE(frame->close());  // the settings file as the program writes it
  }
  platform::testing::waitUntilUnchangedFor(SettingsIniPath(), 3);
  platform::testing::FileOpens opens(SettingsIniPath());
  auto frame = startArvolt();
  ASSERT_NE(frame, nullptr);
  platform::testing::activate(frame.get());
  EXPECT_TRUE(control<QWidget>(frame.get(), "HTMLToolBar")->isHidden());
  EXPECT_EQ(opens.count(), 1);
  EXPECT_TRUE(frame->close());
}

// Closing writes the settings, the places of the frame, its windows and toolbars and the recent files in
// one replacement of the settings file, there when the frame has closed (nothing more is written when it
// goes); another program's section in the file keeps its bytes.
TEST(ArvoltFrame, ClosingWritesTheSettingsFileInOneReplacement) {
  const QByteArray other = platform::testing::anotherProgramsSettings();
  platform::testing::writeFile(SettingsIniPath(), other);
  auto frame = startArvolt();
  platform::testing::activate(frame.get());
  ASSERT_TRUE(chooseMenu(frame.get(), {"File", "New"}));
  ASSERT_TRUE(chooseMenu(frame.get(), {"File", "New"}));
  ASSERT_TRUE(chooseMenu(frame.get(), {"View", "HTML ToolBar"}));
  platform::testing::FileOpens opens(SettingsIniPath());
  for (int i = 0; i < 2; ++i) script().answer("Save Changes to 'Untitled'?", platform::mrNo);
  ASSERT_TRUE(chooseMenu(frame.get(), {"File", "Exit"}));
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(opens.replacements(), 1);
  const platform::IniFile ini(SettingsIniPath());
  EXPECT_EQ(ini.readString("Window", "HTMLTB"), "0");
  for (const char* section : {"Options", "main", "RecentFiles", "Editor", "TFrameForm.MainToolBar"})
    EXPECT_TRUE(ini.sectionExists(section)) << section << "\n" << ini.readSections().join(' ').toStdString();
  EXPECT_TRUE(ini.valueExists("TFrameForm.MainToolBar", "DockRow"));
  frame.reset();
  EXPECT_EQ(opens.replacements(), 1);
  EXPECT_TRUE(readFile(SettingsIniPath()).startsWith(other + "\r\n["));
}

TEST(ArvoltFrame, APaletteThatFailedToLoadIsNeverWrittenOver) {
  QByteArray damaged = readFile(testing::dataFile("arvolt.dat"));
  damaged.chop(40);  // cut off part-way: the items before the cut load
  const QString palette = platform::besideProgram("arvolt.dat");
  platform::testing::writeFile(palette, damaged);
  script().answer("Stream read error.");
  auto frame = arvolt32::startProgram({});
  ASSERT_NE(frame, nullptr);
  EXPECT_GT(paletteRows(frame.get()), 0);
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(readFile(palette), damaged);
  // The rest of the exit still ran.
  EXPECT_TRUE(platform::IniFile(SettingsIniPath()).sectionExists("Options"));
}

TEST(ArvoltFrame, APaletteThatCannotBeWrittenStillLetsTheSettingsBeWritten) {
  auto frame = startArvolt();
  const QByteArray palette = readFile(platform::besideProgram("arvolt.dat"));
  addPaletteItem(*frame);
  // The palette is larger than the settings: a limit between the two refuses only the palette.
  platform::testing::runInChild([&] {
    platform::testing::limitFileSize(palette.size() - 1);
    script().answer("Cannot create file " + platform::besideProgram("arvolt.dat") + ".");
    EXPECT_TRUE(frame->close());
  });
  EXPECT_EQ(readFile(platform::besideProgram("arvolt.dat")), palette);
  EXPECT_TRUE(platform::IniFile(SettingsIniPath()).sectionExists("Edit"));
}

TEST(ArvoltFrame, OnAFullDiskExitReportsThePaletteAndKeepsItAndTheSettingsWhole) {
  if (!platform::testing::canMountFileSystems()) GTEST_SKIP() << "needs root to mount a small file system";
  auto frame = startArvolt();
  ASSERT_TRUE(frame->close());  // the settings file as the program writes it
  frame = arvolt32::startProgram({});
  processEvents();
  const QString dat = platform::besideProgram("arvolt.dat");
  const QByteArray palette = readFile(dat), ini = readFile(SettingsIniPath());
  addPaletteItem(*frame);
  chooseMenu(frame.get(), {"View", "StatusBar"});  // a setting to keep
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::fillDisk(folders().program));
    script()
        .answer("Cannot create file " + dat + ".")
        .answer("Unable to write to " + SettingsIniPath() + ".\nNo space left on device.");
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(readFile(dat), palette);
    EXPECT_EQ(readFile(SettingsIniPath()), ini);
  });
  // The next start finds its palette.
  frame = arvolt32::startProgram({});
  EXPECT_GT(paletteRows(frame.get()), 0);
  EXPECT_TRUE(frame->close());
}

// A palette and a settings file that are there but cannot be read are never written over: the palette
// is reported at start, the settings at exit, and both keep their bytes.
TEST(ArvoltFrame, APaletteAndSettingsThatCannotBeReadAreNeverWrittenOver) {
  ASSERT_TRUE(startArvolt()->close());  // the settings file as the program writes it
  const QString dat = platform::besideProgram("arvolt.dat");
  const QByteArray palette = readFile(dat), ini = readFile(SettingsIniPath());
  platform::testing::runInChild([&] {
    ASSERT_TRUE(platform::testing::makeFilesUnreadable(folders().program));
    script()
        .answer("Cannot open file " + dat + ".")
        .answer("Unable to write to " + SettingsIniPath() + ".\nPermission denied.");
    auto frame = arvolt32::startProgram({});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->close());
  });
  EXPECT_EQ(readFile(dat), palette);
  EXPECT_EQ(readFile(SettingsIniPath()), ini);
}

TEST(ArvoltFrame, QuittingAsksAboutChangedDocumentsAndCancelKeepsTheProgram) {
  auto frame = startArvolt();
  chooseMenu(frame.get(), {"File", "New"});
  processEvents();
  const QList<TEditForm*> editors = editorsOf(frame.get());
  ASSERT_EQ(editors.size(), 1);
  script().answer("Save Changes to 'Untitled'?", platform::mrCancel);
  chooseMenu(frame.get(), {"File", "Exit"});
  processEvents();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(editorsOf(frame.get()), editors);
  EXPECT_FALSE(platform::IniFile(SettingsIniPath()).sectionExists("Options"));  // the settings are not written yet
  script().answer("Save Changes to 'Untitled'?", platform::mrNo);
  chooseMenu(frame.get(), {"File", "Exit"});
  processEvents();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(editorsOf(frame.get()).isEmpty());
  EXPECT_TRUE(platform::IniFile(SettingsIniPath()).sectionExists("Options"));
}

// The desktop session ending asks about changed documents as Exit does: Cancel keeps the program, its
// windows and their text, and the session; No lets the program end. With nothing changed nothing is asked
// and the frame stays open (a session that only saves itself goes on with it).
TEST(ArvoltFrame, TheEndOfTheSessionAsksAsExitDoes) {
  const QString path = scratchFile("session.htm", "<p>kept</p>\r\n");
  auto frame = startArvolt({path});
  processEvents();
  const QList<TEditForm*> editors = editorsOf(frame.get());
  ASSERT_EQ(editors.size(), 1);
  TEditForm* e = editors[0];
  // The session's request comes from the desktop, which no test can send: its handler is called.
  EXPECT_TRUE(frame->endSession());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(editorsOf(frame.get()), editors);

  platform::testing::activate(frame.get());
  testing::clickOn(edit(e)->viewport(), QPoint(1, 1));
  platform::testing::type("typed ");
  ASSERT_TRUE(e->IsModified());
  const QString question = "Save Changes to '" + path + "'?";
  script().answer(question, platform::mrCancel);
  EXPECT_FALSE(frame->endSession());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(editorsOf(frame.get()), editors);
  EXPECT_EQ(edit(e)->LineText(1), "typed <p>kept</p>");
  EXPECT_EQ(readFile(path), "<p>kept</p>\r\n");

  script().answer(question, platform::mrNo);
  EXPECT_TRUE(frame->endSession());
  processEvents();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(readFile(path), "<p>kept</p>\r\n");
}

TEST(ArvoltFrame, HiddenPanelsStayHiddenAtTheNextStart) {
  {
    auto frame = startArvolt();
    platform::testing::activate(frame.get());
    ASSERT_TRUE(chooseMenu(frame.get(), {"View", "HTML ToolBar"}));
    ASSERT_TRUE(chooseMenu(frame.get(), {"View", "File Explorer"}));
    ASSERT_TRUE(chooseMenu(frame.get(), {"View", "Main ToolBar"}));
    ASSERT_TRUE(chooseMenu(frame.get(), {"View", "StatusBar"}));
    EXPECT_TRUE(control<QWidget>(frame.get(), "HTMLToolBar")->isHidden());
    EXPECT_TRUE(frame->close());
  }
  const platform::IniFile ini(SettingsIniPath());
  EXPECT_EQ(ini.readString("Window", "HTMLTB"), "0");
  EXPECT_EQ(ini.readString("Window", "Explore"), "0");
  EXPECT_EQ(ini.readString("Window", "FormatTB"), "1");
  auto frame = startArvolt();
  EXPECT_TRUE(control<QWidget>(frame.get(), "HTMLToolBar")->isHidden());
  EXPECT_TRUE(control<QWidget>(frame.get(), "Explore")->isHidden());
  EXPECT_TRUE(control<QWidget>(frame.get(), "MainToolBar")->isHidden());
  EXPECT_TRUE(control<QWidget>(frame.get(), "StatusBar")->isHidden());
  EXPECT_FALSE(control<QWidget>(frame.get(), "FormatToolBar")->isHidden());
  // The View menu ticks what shows as it opens.
  QMenu* view = testing::menuOf(frame.get(), "View");
  ASSERT_NE(view, nullptr);
  view->popup(QPoint(0, 0));
  processEvents();
  EXPECT_FALSE(menuItem(frame.get(), {"View", "HTML ToolBar"})->isChecked());
  EXPECT_TRUE(menuItem(frame.get(), {"View", "Format ToolBar"})->isChecked());
  view->hide();
}

TEST(ArvoltFrame, CommandLineFileOpensColoured) {
  const QString path = scratchFile("page.htm", "<HTML>\r\n<!-- note -->\r\n<TABLE border=1><FOO>\r\n</HTML>\r\n");
  auto frame = startArvolt({path});
  const QList<TEditForm*> editors = editorsOf(frame.get());
  ASSERT_EQ(editors.size(), 1);
  TEditForm* e = editors[0];
  EXPECT_EQ(e->windowTitle(), path);
  EXPECT_FALSE(e->IsModified());
  EXPECT_EQ(control<QTabBar>(frame.get(), "MDIList")->tabText(0), "page.htm");
  EXPECT_TRUE(control<QToolButton>(frame.get(), "SaveSB")->isEnabled());  // the window's activation enabled the tag buttons

  EXPECT_EQ(testing::colourAt(e, 3, 1), QColor(0, 128, 0));    // <TABLE: a known tag, green
  EXPECT_EQ(testing::colourAt(e, 3, 17), QColor(128, 0, 0));   // <FOO: unknown, dark red
  EXPECT_EQ(testing::colourAt(e, 2, 5), QColor(0, 0, 255));    // the comment, blue
  EXPECT_EQ(testing::colourAt(e, 3, 8), QColor(0, 0, 0));      // attribute text: the settings' font colour
}

TEST(ArvoltFrame, MissingCommandLineFileOpensNothingAndSaysNothing) {
  auto frame = startArvolt({folders().scratch + "/none.htm"});
  EXPECT_EQ(childrenOf(frame.get()), 0);
  EXPECT_TRUE(script().prompts.isEmpty());
}

TEST(ArvoltFrame, InstallArgumentInAnyCaseOpensNoFile) {
  // "/AI" names no file; the start goes on with an empty frame.
  auto frame = startArvolt({"/Ai"});
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(childrenOf(frame.get()), 0);
}

TEST(ArvoltFrame, ButtonTagsComeFromTheTagTables) {
  auto frame = startArvolt();
  const struct {
    const char* control;
    int tag;
  } cases[] = {{"H3SB", 17}, {"H4SB", 18}, {"H5SB", 19}, {"H6SB", 20}, {"ASB", 0},  {"TableSB", 36},
               {"THSB", 40}, {"BSB", 1},   {"BrSB", 5},   {"USB", 31},   {"NoFramesSB", 21}};
  for (const auto& c : cases) EXPECT_EQ(tagOf(control<QAction>(frame.get(), c.control)), c.tag) << c.control;
}

TEST(ArvoltFrame, TagButtonsFollowTheActiveWindow) {
  auto frame = startArvolt();
  const auto enabled = [&](const char* name) { return control<QAction>(frame.get(), name)->isEnabled(); };
  EXPECT_FALSE(enabled("BSB"));
  EXPECT_FALSE(enabled("TableSB"));
  chooseMenu(frame.get(), {"File", "New"});
  processEvents();
  ASSERT_EQ(editorsOf(frame.get()).size(), 1);
  TEditForm* e = editorsOf(frame.get())[0];
  EXPECT_TRUE(enabled("BSB"));
  EXPECT_TRUE(enabled("TableSB"));
  EXPECT_TRUE(enabled("BrowserBtn"));
  EXPECT_EQ(control<QAction>(frame.get(), "ReloadSB")->toolTip(), "Refresh HTML Viewer");
  // The window's Edit and Text menus stand between File and Browser.
  const QList<QAction*> bar = frame->menuBar()->actions();
  ASSERT_GE(bar.size(), 4);
  EXPECT_EQ(bar[1], e->editMenu()->menuAction());
  EXPECT_EQ(bar[2], e->textMenu()->menuAction());
  script().answer("Save Changes to 'Untitled'?", platform::mrNo);
  EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(e->parentWidget())->close());
  processEvents();
  EXPECT_FALSE(enabled("BSB"));
  EXPECT_FALSE(enabled("SaveSB"));
  EXPECT_TRUE(enabled("NewSB"));
  EXPECT_EQ(frame->menuBar()->actions().size(), 5);
}

TEST(ArvoltFrame, StatusLineShowsTheLongPartOfAHint) {
  auto frame = startArvolt();
  QStatusTipEvent tip("SUP - Superscript|SUP - Superscript long");
  QCoreApplication::sendEvent(frame.get(), &tip);
  auto* hint = control<QLabel>(frame.get(), "hintPanel");
  EXPECT_EQ(hint->text(), "SUP - Superscript long");
  QStatusTipEvent plain("Create New File");
  QCoreApplication::sendEvent(frame.get(), &plain);
  EXPECT_EQ(hint->text(), "Create New File");
  EXPECT_EQ(control<QAction>(frame.get(), "strikesb")->toolTip(), "Strike Through");
  EXPECT_EQ(control<QAction>(frame.get(), "strikesb")->statusTip(), "S - Strike Through");
}

TEST(ArvoltFrame, CommentButtonInsertsAComment) {
  auto frame = startArvolt();
  chooseMenu(frame.get(), {"File", "New"});
  processEvents();
  TEditForm* e = editorsOf(frame.get()).value(0);
  ASSERT_NE(e, nullptr);
  script().answerInput("Comment", "see below");
  platform::testing::clickButton(frame.get(), "Comments");
  EXPECT_EQ(edit(e)->LineText(5), "<!-- see below -->");
  script().cancelInput("Comment");
  platform::testing::clickButton(frame.get(), "Comments");
  EXPECT_EQ(edit(e)->LineText(5), "<!-- see below -->");
  ASSERT_EQ(script().prompts.size(), 2);
  EXPECT_EQ(script().prompts[0].title, "Comments");
  edit(e)->setModified(false);
}

TEST(ArvoltFrame, HelpMenuShowsTheProgramsHelpFile) {
  auto frame = startArvolt();
  chooseMenu(frame.get(), {"Help", "Contents"});
  chooseMenu(frame.get(), {"Help", "How to Use Help"});
  ASSERT_EQ(script().helpRequests.size(), 2);
  EXPECT_EQ(script().helpRequests[0].helpFile, platform::besideProgram("arvohelp.hlp"));
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Contents);
  EXPECT_EQ(script().helpRequests[1].command, platform::HelpCommand::HelpOnHelp);
}

// F1 in a dialog the frame opens shows the program's help file at the dialog's own topic.
TEST(ArvoltFrame, F1InItsDialogsShowsTheProgramsHelpAtTheirTopics) {
  auto frame = startArvolt();
  chooseMenu(frame.get(), {"File", "New"});
  processEvents();
  struct Dialog {
    const char* name;  // its object name
    std::function<void()> open;
    int context;
  };
  const Dialog dialogs[] = {
      {"SplashForm", [&] { chooseMenu(frame.get(), {"Help", "About..."}); }, 17},
      {"Form_AP", [&] { platform::testing::clickButton(frame.get(), "Insert Anchor"); }, 28},
  };
  for (const Dialog& d : dialogs) {
    script().helpRequests.clear();
    script().modal(d.name, [](QDialog& dialog) {
      platform::testing::activate(&dialog);
      platform::testing::press(Qt::Key_F1);
      dialog.reject();
    });
    d.open();
    ASSERT_EQ(script().helpRequests.size(), 1) << d.name;
    EXPECT_EQ(script().helpRequests[0].helpFile, platform::besideProgram("arvohelp.hlp")) << d.name;
    EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Context) << d.name;
    EXPECT_EQ(script().helpRequests[0].context, d.context) << d.name;
  }
  edit(editorsOf(frame.get()).value(0))->setModified(false);
}

TEST(ArvoltFrame, ShippedHelpHasTheProgramsTopics) {
  const QString help = QString::fromUtf8(readFile(testing::dataFile("arvohelp.hlp")));
  for (int context : {1, 17, 23, 28, 55, 60, 83, 95, 97, 98, 99, 100, 1002, 1003})
    EXPECT_TRUE(help.contains(QStringLiteral("id=\"context-%1\"").arg(context))) << context;
}

}  // namespace
}  // namespace arvolt32
