#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTextBlock>
#include <QTextLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTest>
#include "app/DToolBar.h"

#include "app/Av2_Tool.h"
#include "app/TabSet.h"
#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "fixture.h"
#include "platform/inifile.h"
#include "platform/testing/faults.h"
#include "platform/testing/script.h"
#include "platform/tledit.h"
#include "ui_Av2_Tool.h"
#include "ui_Av2_main.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::script;
using platform::testing::scratchFile;
using testing::startArvolt;

TEST(ArvoltFrame, WithoutThePaletteFileItSaysSoAndWritesNothing) {
  script().answer("Arvolt.dat not found - Please reinstall Arvolt or contact vendor");
  auto frame = StartProgram({});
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
  EXPECT_EQ(frame->MDIChildCount(), 0);
  EXPECT_GT(frame->FTagList->Count(), 0);
  EXPECT_FALSE(frame->ui->SaveSB->isEnabled());
  EXPECT_TRUE(frame->ui->NewSB->isEnabled());
  EXPECT_EQ(frame->FGroupItems.size(), [&] {
    int n = 0;
    for (int i = 0; i < frame->FTagList->Count(); ++i) n += frame->FTagList->Items(i)->Group == 0;
    return n;
  }());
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
    auto& ed = static_cast<TToolEd&>(d);
    ed.ui->TabSet1->Tab(0)->click();
    ed.ui->Addbtn->click();
    ed.ui->TagNameE->setText("MYTAG");
    ed.ui->OkBtn->click();
    ed.ui->AppCancelBtn->click();
  });
  frame.ui->cmdEditHTMLToolBar->trigger();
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

  auto third = StartProgram({});
  ASSERT_NE(third, nullptr);
  auto fourth = StartProgram({});
  ASSERT_NE(fourth, nullptr);
  third->FTagList->Items(0)->Name = "MINE";  // as the palette editor changes an item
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
  auto first = StartProgram({});
  auto second = StartProgram({});
  ASSERT_TRUE(first && second);
  const bool raw = !first->FSettings->Raw;
  first->FSettings->Raw = raw;  // as the Properties dialog sets them
  first->FSettings->DocExt = "html";
  const bool temp = !second->FSettings->Temp;
  second->FSettings->Temp = temp;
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
    auto frame = StartProgram({});
    ASSERT_NE(frame, nullptr);
    processEvents();
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(script().prompts.isEmpty());
  });
  EXPECT_EQ(readFile(dat), palette);
  EXPECT_EQ(readFile(SettingsIniPath()), ini);
}

TEST(ArvoltFrame, APaletteThatFailedToLoadIsNeverWrittenOver) {
  QByteArray damaged = readFile(testing::dataFile("arvolt.dat"));
  damaged.chop(40);  // cut off part-way: the items before the cut load
  const QString palette = platform::besideProgram("arvolt.dat");
  platform::testing::writeFile(palette, damaged);
  script().answer("Stream read error.");
  auto frame = StartProgram({});
  ASSERT_NE(frame, nullptr);
  EXPECT_GT(frame->FTagList->Count(), 0);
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
  frame = StartProgram({});
  processEvents();
  const QString dat = platform::besideProgram("arvolt.dat");
  const QByteArray palette = readFile(dat), ini = readFile(SettingsIniPath());
  addPaletteItem(*frame);
  frame->ui->StatusBar1->trigger();  // a setting to keep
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
  frame = StartProgram({});
  EXPECT_GT(frame->FTagList->Count(), 0);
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
    auto frame = StartProgram({});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->close());
  });
  EXPECT_EQ(readFile(dat), palette);
  EXPECT_EQ(readFile(SettingsIniPath()), ini);
}

TEST(ArvoltFrame, QuittingAsksAboutChangedDocumentsAndCancelKeepsTheProgram) {
  auto frame = startArvolt();
  TEditForm* e = frame->NewFile();
  processEvents();
  script().answer("Save Changes to 'Untitled'?", platform::mrCancel);
  frame->ui->cmdExit->trigger();
  processEvents();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->Editors(), QList<TEditForm*>{e});
  EXPECT_FALSE(platform::IniFile(SettingsIniPath()).sectionExists("Options"));  // the settings are not written yet
  script().answer("Save Changes to 'Untitled'?", platform::mrNo);
  frame->ui->cmdExit->trigger();
  processEvents();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(frame->Editors().isEmpty());
  EXPECT_TRUE(platform::IniFile(SettingsIniPath()).sectionExists("Options"));
}

// The desktop session ending asks about changed documents as Exit does: Cancel keeps the program, its
// windows and their text, and the session; No lets the program end. With nothing changed nothing is asked
// and the frame stays open (a session that only saves itself goes on with it).
TEST(ArvoltFrame, TheEndOfTheSessionAsksAsExitDoes) {
  const QString path = scratchFile("session.htm", "<p>kept</p>\r\n");
  auto frame = startArvolt();
  TEditForm* e = frame->OpenFile(path);
  processEvents();
  EXPECT_TRUE(frame->endSession());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->Editors(), QList<TEditForm*>{e});

  platform::TLEdit* l = e->LEdit();
  l->SetSelText("typed ");
  ASSERT_TRUE(e->IsModified());
  const QString question = "Save Changes to '" + path + "'?";
  script().answer(question, platform::mrCancel);
  EXPECT_FALSE(frame->endSession());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->Editors(), QList<TEditForm*>{e});
  EXPECT_EQ(l->LineText(1), "typed <p>kept</p>");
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
    frame->ui->View1->popup(QPoint(0, 0));  // runs View1Click
    processEvents();
    EXPECT_TRUE(frame->ui->HTMLToolBar1->isChecked());
    frame->ui->View1->hide();
    frame->ui->HTMLToolBar1->trigger();
    frame->ui->cmdExplore->trigger();
    frame->ui->MainToolBar1->trigger();
    frame->ui->StatusBar1->trigger();
    EXPECT_TRUE(frame->ui->HTMLToolBar->isHidden());
    EXPECT_TRUE(frame->close());
  }
  const platform::IniFile ini(SettingsIniPath());
  EXPECT_EQ(ini.readString("Window", "HTMLTB"), "0");
  EXPECT_EQ(ini.readString("Window", "Explore"), "0");
  EXPECT_EQ(ini.readString("Window", "FormatTB"), "1");
  auto frame = startArvolt();
  EXPECT_TRUE(frame->ui->HTMLToolBar->isHidden());
  EXPECT_TRUE(frame->ui->Explore->isHidden());
  EXPECT_TRUE(frame->MainToolBar->isHidden());
  EXPECT_TRUE(frame->ui->StatusBar->isHidden());
  EXPECT_FALSE(frame->FormatToolBar->isHidden());
  frame->ui->View1->popup(QPoint(0, 0));
  processEvents();
  EXPECT_FALSE(frame->ui->HTMLToolBar1->isChecked());
  EXPECT_TRUE(frame->ui->FormatToolBar1->isChecked());
  frame->ui->View1->hide();
}

TEST(ArvoltFrame, CommandLineFileOpensColoured) {
  const QString path = scratchFile("page.htm", "<HTML>\r\n<!-- note -->\r\n<TABLE border=1><FOO>\r\n</HTML>\r\n");
  auto frame = startArvolt({path});
  ASSERT_EQ(frame->Editors().size(), 1);
  TEditForm* e = frame->ActiveEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->FileName, path);
  EXPECT_EQ(e->windowTitle(), path);
  EXPECT_FALSE(e->IsModified());
  EXPECT_EQ(frame->MDIList->tabText(0), "page.htm");
  EXPECT_TRUE(frame->ui->SaveSB->isEnabled());  // the window's activation enabled the tag buttons

  platform::TLEdit* edit = e->LEdit();
  edit->viewport()->repaint();
  const auto colourAt = [&](int line, int pos) {
    const QTextBlock b = edit->document()->findBlockByNumber(line - 1);
    for (const QTextLayout::FormatRange& r : b.layout()->formats())
      if (pos >= r.start && pos < r.start + r.length) return r.format.foreground().color();
    return edit->FontColor();  // text without a format of its own shows in the font's colour
  };
  EXPECT_EQ(colourAt(3, 1), QColor(0, 128, 0));    // <TABLE: a known tag, green
  EXPECT_EQ(colourAt(3, 17), QColor(128, 0, 0));   // <FOO: unknown, dark red
  EXPECT_EQ(colourAt(2, 5), QColor(0, 0, 255));    // the comment, blue
  EXPECT_EQ(colourAt(3, 8), QColor(0, 0, 0));      // attribute text: the settings' font colour
}

TEST(ArvoltFrame, MissingCommandLineFileOpensNothingAndSaysNothing) {
  auto frame = startArvolt({folders().scratch + "/none.htm"});
  EXPECT_EQ(frame->MDIChildCount(), 0);
  auto frame2 = std::unique_ptr<TFrameForm>();
  EXPECT_TRUE(script().prompts.isEmpty());
}

TEST(ArvoltFrame, InstallArgumentInAnyCaseOpensNoFile) {
  // "/AI" names no file; the start goes on with an empty frame.
  auto frame = startArvolt({"/Ai"});
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->MDIChildCount(), 0);
}

TEST(ArvoltFrame, ButtonTagsComeFromTheTagTables) {
  auto frame = startArvolt();
  const auto* ui = frame->ui.get();
  const struct {
    QAction* control;
    int tag;
  } cases[] = {{ui->H3SB, 17}, {ui->H4SB, 18}, {ui->H5SB, 19}, {ui->H6SB, 20}, {ui->ASB, 0},  {ui->TableSB, 36},
               {ui->THSB, 40}, {ui->BSB, 1},   {ui->BrSB, 5},   {ui->USB, 31},   {ui->NoFramesSB, 21}};
  for (const auto& c : cases) EXPECT_EQ(TagOf(c.control), c.tag) << c.control->objectName().toStdString();
}

TEST(ArvoltFrame, TagButtonsFollowTheActiveWindow) {
  auto frame = startArvolt();
  EXPECT_FALSE(frame->ui->BSB->isEnabled());
  EXPECT_FALSE(frame->ui->TableSB->isEnabled());
  TEditForm* e = frame->NewFile();
  processEvents();
  EXPECT_TRUE(frame->ui->BSB->isEnabled());
  EXPECT_TRUE(frame->ui->TableSB->isEnabled());
  EXPECT_TRUE(frame->ui->BrowserBtn->isEnabled());
  // The window's Edit and Text menus stand between File and Browser.
  const QList<QAction*> bar = frame->ui->MainMenu1->actions();
  ASSERT_GE(bar.size(), 4);
  EXPECT_EQ(bar[1], e->EditMenu()->menuAction());
  EXPECT_EQ(bar[2], e->TextMenu()->menuAction());
  script().answer("Save Changes to 'Untitled'?", platform::mrNo);
  EXPECT_TRUE(frame->ChildWindowOf(e)->close());
  processEvents();
  EXPECT_FALSE(frame->ui->BSB->isEnabled());
  EXPECT_FALSE(frame->ui->SaveSB->isEnabled());
  EXPECT_TRUE(frame->ui->NewSB->isEnabled());
  EXPECT_EQ(frame->ui->MainMenu1->actions().size(), 5);
}

TEST(ArvoltFrame, StatusLineShowsTheLongPartOfAHint) {
  auto frame = startArvolt();
  QStatusTipEvent tip("SUP - Superscript|SUP - Superscript long");
  QCoreApplication::sendEvent(frame.get(), &tip);
  EXPECT_EQ(frame->hintPanel->text(), "SUP - Superscript long");
  QStatusTipEvent plain("Create New File");
  QCoreApplication::sendEvent(frame.get(), &plain);
  EXPECT_EQ(frame->hintPanel->text(), "Create New File");
  EXPECT_EQ(frame->ui->strikesb->toolTip(), "Strike Through");
  EXPECT_EQ(frame->ui->strikesb->statusTip(), "S - Strike Through");
}

TEST(ArvoltFrame, CommentButtonInsertsAComment) {
  auto frame = startArvolt();
  TEditForm* e = frame->NewFile();
  processEvents();
  script().answerInput("Comment", "see below");
  frame->ui->CommentSB->trigger();
  EXPECT_EQ(e->LEdit()->LineText(5), "<!-- see below -->");
  script().cancelInput("Comment");
  frame->ui->CommentSB->trigger();
  EXPECT_EQ(e->LEdit()->LineText(5), "<!-- see below -->");
  ASSERT_EQ(script().prompts.size(), 2);
  EXPECT_EQ(script().prompts[0].title, "Comments");
  e->LEdit()->setModified(false);
}

TEST(ArvoltFrame, HelpMenuShowsTheProgramsHelpFile) {
  auto frame = startArvolt();
  frame->ui->Contents1->trigger();
  frame->ui->HowtoUseHelp1->trigger();
  ASSERT_EQ(script().helpRequests.size(), 2);
  EXPECT_EQ(script().helpRequests[0].helpFile, platform::besideProgram("arvohelp.hlp"));
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Contents);
  EXPECT_EQ(script().helpRequests[1].command, platform::HelpCommand::HelpOnHelp);
}

TEST(ArvoltFrame, ShippedHelpHasTheProgramsTopics) {
  const QString help = QString::fromUtf8(readFile(testing::dataFile("arvohelp.hlp")));
  for (int context : {1, 17, 23, 28, 55, 60, 83, 95, 97, 98, 99, 100, 1002, 1003})
    EXPECT_TRUE(help.contains(QStringLiteral("id=\"context-%1\"").arg(context))) << context;
}

}  // namespace
}  // namespace arvolt32
