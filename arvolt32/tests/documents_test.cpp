#include <QAbstractTextDocumentLayout>
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTextBlock>
#include <QTextLayout>
#include <sys/stat.h>
#include <functional>
#include <utility>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "dialogs.h"
#include "fixture.h"
#include "platform/base/app.h"
#include "platform/controls/filelists.h"
#include "platform/controls/tledit.h"
#include "platform/files/inifile.h"
#include "testing/faults.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/user.h"

namespace arvolt32 {
namespace {

using platform::testing::control;
using platform::testing::folders;
using platform::testing::menuItem;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::script;
using platform::testing::scratchFile;
using testing::edit;
using testing::text;

class ArvoltDocuments : public testing::ArvoltTest {
 protected:
  // The explorer's lists.
  platform::TDirectoryListBox* folderList() { return control<platform::TDirectoryListBox>(frame, "DirectoryListBox1"); }
  platform::TFileListBox* fileList() { return control<platform::TFileListBox>(frame, "FileListBox1"); }
  platform::TFilterComboBox* filterList() { return control<platform::TFilterComboBox>(frame, "FilterComboBox1"); }
  bool enabled(const QStringList& item) {
    QAction* a = menuItem(frame, item);
    return a && a->isEnabled();
  }
};

TEST_F(ArvoltDocuments, OpeningAnOpenDocumentBringsItToTheFront) {
  const QString a = scratchFile("a.htm", "A");
  const QString b = scratchFile("b.htm", "B");
  TEditForm* ea = open(a);
  TEditForm* eb = open(b);
  EXPECT_EQ(active(), eb);
  // Another program changes the file meanwhile: the unchanged window is not reloaded, and nothing asked.
  platform::testing::anotherProgramWrites("changed on disk")(a);
  EXPECT_EQ(open(a), ea);
  EXPECT_EQ(active(), ea);
  EXPECT_EQ(editors().size(), 2);
  EXPECT_EQ(text(ea), "A");
  EXPECT_EQ(tabs()->tabText(tabs()->currentIndex()), "a.htm");
}

TEST_F(ArvoltDocuments, AChangedOpenDocumentIsReloadedOnlyOnOk) {
  const QString a = scratchFile("a.htm", "disk");
  TEditForm* e = open(a);
  typeInto(e, "mine ");
  const QString question = "Selected File is already open do you want to reload from disk ?";
  open(a, [&] { script().answer(question, platform::mrCancel); });
  EXPECT_EQ(text(e), "mine disk");
  open(a, [&] { script().answer(question, platform::mrOk); });
  EXPECT_EQ(text(e), "disk");
  EXPECT_FALSE(e->IsModified());
  EXPECT_EQ(script().prompts[0].title, "Confirm");
  EXPECT_EQ(script().prompts[0].buttons, platform::mbOKCancel);
}

TEST_F(ArvoltDocuments, PathsAreComparedExactly) {
  const QString lower = scratchFile("page.htm", "lower");
  const QString upper = scratchFile("Page.htm", "upper");
  TEditForm* a = open(lower);
  TEditForm* b = open(upper);
  ASSERT_NE(a, b);
  EXPECT_EQ(text(b), "upper");
  EXPECT_EQ(editors().size(), 2);
}

TEST_F(ArvoltDocuments, RelativeNamesAreKeptAsFullPaths) {
  const QString path = scratchFile("rel.htm", "r");
  const QString old = QDir::currentPath();
  QDir::setCurrent(folders().scratch);
  stop();
  start({"rel.htm"});
  QDir::setCurrent(old);
  TEditForm* e = active();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Caption(), path);
  EXPECT_EQ(open(path), e);
  EXPECT_EQ(editors().size(), 1);
}

// A save that did not end (the program killed half way) left a copy of the file's old text beside it:
// opening the file shows it in its window and then says so, once; the copy stays.
TEST_F(ArvoltDocuments, OpeningAFileTellsOfTheCopyAnUnfinishedSaveLeftBesideIt) {
  const QString path = scratchFile("page.htm", "new part");
  const QString copy = scratchFile("page (copy before saving).htm", "old text");
  TEditForm* e = open(path, [&] {
    script().answer(
        QStringLiteral(
            "A save of \"%1\" did not end, and the file may be incomplete. Its text from before that save is "
            "kept beside it:\n\"%2\"\nCompare the two, and delete the copy once you no longer need it.")
            .arg(path, "page (copy before saving).htm"),
        platform::mrOk, [this, &path] {
          ASSERT_NE(active(), nullptr);
          EXPECT_EQ(text(active()), "new part");
          EXPECT_EQ(active()->Caption(), path);
        });
  });
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(script().prompts.size(), 1);
  EXPECT_EQ(script().prompts[0].title, platform::appTitle());
  EXPECT_EQ(script().prompts[0].icon, platform::PromptIcon::Information);
  EXPECT_FALSE(e->IsModified());
  EXPECT_EQ(readFile(copy), "old text");
}

// A recent file that is gone since: Re Open says so and opens nothing.
TEST_F(ArvoltDocuments, AMissingFileIsReported) {
  const QString missing = scratchFile("none.htm", "n");
  TEditForm* e = open(missing);
  typeInto(e, "!");
  choose({"File", "Save"});
  ASSERT_TRUE(windowOf(e)->close());
  processEvents();
  QFile::remove(missing);
  script().answer("Filename " + missing + " not found");
  choose({"File", "Re Open", "1 " + missing});
  processEvents();
  EXPECT_TRUE(area()->subWindowList().isEmpty());
}

// A pipe, a device or a folder chosen in Open or named on the command line opens no window and hangs
// nothing: the program says why, with the name, as for any file it cannot read.
TEST_F(ArvoltDocuments, APipeDeviceOrFolderIsNotOpenedAsADocument) {
  const QString fifo = folders().scratch + "/pipe.htm";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = folders().scratch + "/folder.htm";
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::pair<QString, QString> cases[] = {
      {fifo, "Not a regular file"},
      {"/dev/zero", "Not a regular file"},
      {folder, "Is a directory"},
  };
  // In a child process, so that an open that hangs fails the test instead of stopping it.
  platform::testing::runInChild([&] {
    for (const auto& [path, reason] : cases) {
      SCOPED_TRACE(path.toStdString());
      const QString message = QStringLiteral("Cannot open file %1.\n%2").arg(path, reason);
      // No empty page stands behind the message.
      open(path, [&] {
        script().answer(message, platform::vbOK, [&] {
          for (QMdiSubWindow* child : area()->subWindowList()) EXPECT_FALSE(child->isVisible());
        });
      });
      EXPECT_TRUE(area()->subWindowList().isEmpty());
      script().answer(message);
      stop();
      start({path});
      EXPECT_TRUE(area()->subWindowList().isEmpty());
    }
  });
}

TEST_F(ArvoltDocuments, OpenDialogUsesTheDocumentSettings) {
  const QString path = scratchFile("x.html", "x");
  script().modal("FormOptions", [](QDialog& d) {
    testing::type("DocExtE", "htm")(d);
    testing::type("DocFilterE", "Pages|*.htm")(d);
    testing::pressDefault(d);
  });
  choose({"File", "Properties..."});
  script().chooseFile(path, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, "Select HTML file");
    EXPECT_EQ(d.defaultExt, "htm");
    EXPECT_EQ(d.filter, "Pages|*.htm");
    EXPECT_TRUE(d.multiSelect);
    EXPECT_TRUE(d.fileMustExist);
  });
  click("Open File");
  ASSERT_EQ(editors().size(), 1);
  EXPECT_EQ(active()->Caption(), path);
  script().cancelFileDialog();
  choose({"File", "Open..."});
  EXPECT_EQ(editors().size(), 1);
}

TEST_F(ArvoltDocuments, FileMenuItemsFollowTheCurrentState) {
  EXPECT_FALSE(enabled({"File", "Save"}));
  EXPECT_FALSE(enabled({"File", "Close All"}));
  const QString path = scratchFile("k.htm", "k");
  TEditForm* e = open(path);
  processEvents();
  EXPECT_FALSE(enabled({"File", "Save"}));
  EXPECT_TRUE(enabled({"File", "Save As"}));
  EXPECT_TRUE(enabled({"File", "Close All"}));
  // Typing enables Save without the File menu being opened, so that Ctrl+S saves.
  activate();
  QTest::mouseClick(edit(e)->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  platform::testing::type("z");
  EXPECT_TRUE(enabled({"File", "Save"}));
  platform::testing::press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile(path), "zk");
  EXPECT_FALSE(enabled({"File", "Save"}));
  EXPECT_TRUE(enabled({"File", "Close"}));
  EXPECT_TRUE(windowOf(e)->close());
  processEvents();
  EXPECT_FALSE(enabled({"File", "Save As"}));
  EXPECT_FALSE(enabled({"File", "Close All"}));
  EXPECT_FALSE(enabled({"File", "Print"}));
}

// A file another program wrote since the window opened it is written over only when the user says so:
// every command that saves the document asks first; No writes nothing (not even the backup) and keeps
// the document changed and open. A file that is unchanged, or gone, is saved without a question.
TEST_F(ArvoltDocuments, AFileAnotherProgramChangedIsWrittenOverOnlyWhenTheUserSaysSo) {
  enum Command { CtrlS, SaveAll, SaveAsSameFile, CloseYes, Browser };
  struct Case {
    const char* name;
    Command command;
    std::function<void(const QString&)> meanwhile;
    int answer;  // 0: no question
    QByteArray onDisk;
  };
  const auto theirs = platform::testing::anotherProgramWrites("<p>theirs</p>");
  const Case cases[] = {
      {"other bytes, No", CtrlS, theirs, platform::mrNo, "<p>theirs</p>"},
      {"other bytes, Yes", CtrlS, theirs, platform::mrYes, "z<p>old</p>"},
      {"same size, other time", SaveAll,
       platform::testing::anotherProgramWrites("<p>OLD</p>"),
       platform::mrNo, "<p>OLD</p>"},
      {"Save As onto the same file", SaveAsSameFile, theirs, platform::mrNo, "<p>theirs</p>"},
      {"Yes at Close", CloseYes, theirs, platform::mrNo, "<p>theirs</p>"},
      {"viewing in the browser", Browser, theirs, platform::mrNo, "<p>theirs</p>"},
      {"unchanged", CtrlS, [](const QString&) {}, 0, "z<p>old</p>"},
      {"gone", SaveAll, [](const QString& path) { QFile::remove(path); }, 0, "z<p>old</p>"},
  };
  stop();
  platform::IniFile(SettingsIniPath())
      .writeStrings("ExtBrowser", {{"UseDDE", "0"}, {"Browser", "/usr/bin/browser"}});
  platform::IniFile(SettingsIniPath()).writeString("Options", "Temp", "0");
  start();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile(QString("page%1.htm").arg(++n), "<p>old</p>");
    const QString backup = QString(path).replace(".htm", ".BAK");
    TEditForm* e = open(path);
    ASSERT_NE(e, nullptr);
    activate();
    QTest::mouseClick(edit(e)->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    platform::testing::type("z");
    c.meanwhile(path);
    script().prompts.clear();
    script().launches.clear();
    if (c.command == CloseYes) script().answer("Save Changes to '" + path + "'?", platform::mrYes);
    if (c.command == SaveAsSameFile) script().chooseFile(path);
    if (c.answer) script().answer(platform::changedByAnotherProgramQuestion(path), c.answer);
    switch (c.command) {
      case CtrlS: platform::testing::press(Qt::Key_S, Qt::ControlModifier); break;
      case SaveAll: choose({"File", "Save All"}); break;
      case SaveAsSameFile: choose({"File", "Save As"}); break;
      case CloseYes: choose({"File", "Close"}); break;
      case Browser: choose({"File", "Refresh Ext Viewer 1"}); break;
    }
    processEvents();
    EXPECT_EQ(readFile(path), c.onDisk);
    const bool written = c.answer != platform::mrNo;
    EXPECT_EQ(e->IsModified(), !written);
    if (!written) {
      EXPECT_FALSE(QFileInfo::exists(backup));
    }
    EXPECT_EQ(text(e), "z<p>old</p>");
    EXPECT_EQ(editors(), QList<TEditForm*>{e});
    EXPECT_EQ(e->Caption(), path);
    EXPECT_TRUE(script().launches.isEmpty());
    ASSERT_EQ(script().prompts.size(), (c.answer ? 1 : 0) + (c.command == CloseYes ? 1 : 0));
    if (c.answer) {
      EXPECT_EQ(script().prompts.last().buttons, platform::mbYesNo);
    }
    if (written) {
      // What the window wrote is its own: the next save asks nothing.
      platform::testing::type("!");
      platform::testing::press(Qt::Key_S, Qt::ControlModifier);
      EXPECT_EQ(readFile(path), "z!<p>old</p>");
    }
    if (e->IsModified()) script().answer("Save Changes to '" + path + "'?", platform::mrNo);
    EXPECT_TRUE(windowOf(e)->close());
    processEvents();
  }
}

TEST_F(ArvoltDocuments, SaveAllAndCloseAll) {
  const QString a = scratchFile("a.htm", "a");
  const QString b = scratchFile("b.htm", "b");
  TEditForm* ea = open(a);
  TEditForm* eb = open(b);
  typeInto(ea, "1");
  typeInto(eb, "2");
  choose({"File", "Save All"});
  EXPECT_EQ(readFile(a), "1a");
  EXPECT_EQ(readFile(b), "2b");
  QAction* reopen = menuItem(frame, {"File", "Re Open"});
  ASSERT_NE(reopen, nullptr);
  EXPECT_EQ(reopen->menu()->actions().size(), 2);

  // One changed document whose question is cancelled stays; the buttons are off all the same.
  typeInto(eb, "3");
  script().answer("Save Changes to '" + b + "'?", platform::mrCancel);
  choose({"File", "Close All"});
  processEvents();
  EXPECT_EQ(editors(), QList<TEditForm*>{eb});
  EXPECT_FALSE(tool("BSB")->isEnabled());
  EXPECT_EQ(tabs()->count(), 1);
}

TEST_F(ArvoltDocuments, CloseClosesTheActiveDocumentAfterItsQuestion) {
  const QString a = scratchFile("a.htm", "a");
  TEditForm* e = open(a);
  typeInto(e, "x");
  script().answer("Save Changes to '" + a + "'?", platform::mrCancel);
  choose({"File", "Close"});
  EXPECT_EQ(editors().size(), 1);
  script().answer("Save Changes to '" + a + "'?", platform::mrNo);
  choose({"File", "Close"});
  processEvents();
  EXPECT_TRUE(editors().isEmpty());
  EXPECT_EQ(readFile(a), "a");
}

TEST_F(ArvoltDocuments, TabsFollowTheWindows) {
  TEditForm* n = newDocument();
  const QString a = scratchFile("tab.htm", "t");
  TEditForm* e = open(a);
  ASSERT_EQ(tabs()->count(), 2);
  EXPECT_EQ(tabs()->tabText(0), "Untitled");
  EXPECT_EQ(tabs()->tabText(1), "tab.htm");
  testing::clickOn(tabs(), tabs()->tabRect(0).center());
  processEvents();
  EXPECT_EQ(active(), n);
  script().chooseFile(folders().scratch + "/renamed.htm");
  choose({"File", "Save As"});
  EXPECT_EQ(tabs()->tabText(0), "renamed.htm");
  EXPECT_TRUE(windowOf(e)->close());
  processEvents();
  EXPECT_EQ(tabs()->count(), 1);
}

TEST_F(ArvoltDocuments, AClickOnAWindowTabGivesItsDocumentTheKeyboard) {
  TEditForm* a = open(scratchFile("ka.htm", ""));
  TEditForm* b = open(scratchFile("kb.htm", ""));
  activate();
  QTest::mouseClick(edit(b)->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  QTabBar* bar = tabs();
  ASSERT_EQ(bar->count(), 2);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
  processEvents();
  EXPECT_EQ(active(), a);
  platform::testing::type("x");
  EXPECT_EQ(text(a), "x");
  EXPECT_EQ(text(b), "");
  // A new document made with the toolbar's button takes the keys at its caret.
  QTest::mouseClick(tool("NewSB"), Qt::LeftButton);
  processEvents();
  TEditForm* fresh = active();
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh, a);
  platform::testing::type("y");
  EXPECT_EQ(edit(fresh)->LineText(5), "y");
  EXPECT_EQ(text(a), "x");
}

TEST_F(ArvoltDocuments, SplitPutsEditorsInOneHalf) {
  frame->resize(800, 600);
  processEvents();
  newDocument();
  newDocument();
  const QSize size = area()->viewport()->size();
  click("Split Vertical");
  for (QMdiSubWindow* w : area()->subWindowList())
    EXPECT_EQ(w->geometry(), QRect(0, 0, size.width() / 2, size.height()));
  choose({"Window", "Split Horizontal"});
  for (QMdiSubWindow* w : area()->subWindowList())
    EXPECT_EQ(w->geometry(), QRect(0, 0, size.width(), size.height() / 2));
  click("Tile Windows Vertical");
  const QList<QMdiSubWindow*> ws = area()->subWindowList(QMdiArea::CreationOrder);
  EXPECT_EQ(ws[0]->geometry().left(), 0);
  EXPECT_EQ(ws[1]->geometry().left(), size.width() / 2);
  choose({"Window", "Tile Horizontal"});
  EXPECT_EQ(ws[1]->geometry().top(), size.height() / 2);
}

TEST_F(ArvoltDocuments, NewWindowsOpenInsideTheClientAreaCascaded) {
  // Documents opened one after another, new ones and the preview, in the frame at its first size.
  processEvents();
  const QRect inside = area()->viewport()->rect();
  QList<QMdiSubWindow*> opened;
  for (int i = 0; i < 4; ++i) {
    TEditForm* e = i % 2 ? newDocument() : open(scratchFile(QStringLiteral("c%1.htm").arg(i), "c"));
    ASSERT_NE(e, nullptr);
    processEvents();
    opened << windowOf(e);
  }
  script().chooseFile(scratchFile("shown.htm", "<P>shown</P>"));
  choose({"Browser", "Open..."});
  processEvents();
  for (QMdiSubWindow* w : area()->subWindowList())
    if (!opened.contains(w)) opened << w;
  ASSERT_EQ(opened.size(), 5);
  for (int i = 0; i < opened.size(); ++i) {
    const QRect r = opened[i]->geometry();
    EXPECT_TRUE(inside.contains(r)) << i << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    // Each one further down and right than the one before it, unless it started again at the top left.
    if (i > 0 && r.topLeft() != inside.topLeft()) {
      EXPECT_GT(r.left(), opened[i - 1]->geometry().left()) << i;
      EXPECT_GT(r.top(), opened[i - 1]->geometry().top()) << i;
    }
  }
}

// Without a saved place an editor window opens at its described size, 466 x 293 with its frame, however
// the user makes it: File, New, File, Open or New Frame.
TEST_F(ArvoltDocuments, AWindowWithoutASavedPlaceOpensAtItsDescribedSize) {
  frame->resize(1000, 800);
  processEvents();
  const QString page = scratchFile("sized.htm", "<P>sized</P>");
  const struct {
    const char* how;
    std::function<void()> make;
    bool changed;  // the window holds a new, changed document
  } cases[] = {
      {"New", [] {}, true},
      {"Open...", [&] { script().chooseFile(page); }, false},
      {"New Frame...", [] { testing::answerOk("Form_FrameWiz"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    c.make();
    ASSERT_TRUE(choose({"File", c.how}));
    processEvents();
    QMdiSubWindow* child = area()->activeSubWindow();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->width(), 466);
    EXPECT_EQ(child->height(), 293);
    // The editor fills the window inside its frame.
    EXPECT_LT(child->widget()->width(), 466);
    EXPECT_GT(child->widget()->width(), 466 - 20);
    if (c.changed) script().answer("Save Changes to 'Untitled'?", platform::mrNo);
    child->close();
    processEvents();
  }
}

// At the first start (no place saved) the frame leaves its documents the room its form gives them,
// however wide the palette's names make the palette: a new window opens there whole, at its own size.
TEST_F(ArvoltDocuments, AtTheFirstStartANewWindowOpensWholeAtItsDescribedSize) {
  for (const char* how : {"New", "New Frame..."}) {
    SCOPED_TRACE(how);
    if (QLatin1String(how) == QLatin1String("New Frame...")) testing::answerOk("Form_FrameWiz");
    ASSERT_TRUE(choose({"File", how}));
    processEvents();
    QMdiSubWindow* child = area()->activeSubWindow();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->size(), QSize(466, 293));
    EXPECT_TRUE(area()->viewport()->rect().contains(child->geometry()));
    script().answer("Save Changes to 'Untitled'?", platform::mrNo);
    child->close();
    processEvents();
  }
  // A size saved at the last exit is the frame's, whatever the palette.
  frame->resize(700, 500);
  stop();
  start();
  EXPECT_EQ(frame->size(), QSize(700, 500));
}

TEST_F(ArvoltDocuments, ASavedPlaceOutsideTheClientAreaIsBroughtInside) {
  stop();
  platform::IniFile ini(SettingsIniPath());
  ini.writeStrings("Editor", {{"Left", "3000"}, {"Top", "2000"}, {"Width", "300"}, {"Height", "200"}, {"State", "0"}});
  start();
  TEditForm* e = newDocument();
  ASSERT_NE(e, nullptr);
  processEvents();
  const QRect r = windowOf(e)->geometry();
  EXPECT_TRUE(area()->viewport()->rect().contains(r)) << r.x() << "," << r.y();
  EXPECT_EQ(r.size(), QSize(300, 200));  // the saved size fits and stays
}

TEST_F(ArvoltDocuments, ANewPageOpensAtItsFirstLineWithTheCaretInView) {
  // Windows of every height that shows the first lines down to the caret's (line 5): the page is not
  // scrolled, whatever the last insertion of the starting text needed.
  for (int height = 150; height <= 320; height += 6) {
    SCOPED_TRACE(height);
    stop();
    platform::IniFile(SettingsIniPath())
        .writeStrings("Editor", {{"Left", "0"}, {"Top", "0"}, {"Width", "466"}, {"Height", QString::number(height)}, {"State", "0"}});
    start();
    TEditForm* e = newDocument();
    ASSERT_NE(e, nullptr);
    processEvents();
    platform::TLEdit* l = edit(e);
    const QTextBlock caret = platform::testing::caretOf(*l).block();
    ASSERT_EQ(caret.blockNumber(), 4);
    // Where the caret's line ends on the page, as the window lays its lines out (wrapped, each as tall
    // as the layout makes it, below the page's margin).
    const QTextDocument& doc = platform::testing::documentOf(*l);
    qreal bottom = doc.documentMargin();
    for (QTextBlock b = doc.firstBlock(); b.isValid() && b.blockNumber() <= 4; b = b.next())
      bottom += doc.documentLayout()->blockBoundingRect(b).height();
    if (bottom > l->viewport()->height()) continue;  // the caret's line must scroll into view
    EXPECT_EQ(l->verticalScrollBar()->value(), 0) << "the caret's line ends at " << bottom << " of "
                                                  << l->viewport()->height();
    EXPECT_EQ(platform::testing::TextInside::cursorAt(*l, QPoint(1, 1)).blockNumber(), 0);
  }
}

TEST_F(ArvoltDocuments, RecentFilesReopenAndAreKept) {
  const QString a = scratchFile("r.htm", "r");
  TEditForm* e = open(a);
  typeInto(e, "!");
  choose({"File", "Save"});
  QAction* reopen = menuItem(frame, {"File", "Re Open"});
  ASSERT_NE(reopen, nullptr);
  EXPECT_TRUE(reopen->isEnabled());
  ASSERT_EQ(reopen->menu()->actions().size(), 1);
  EXPECT_TRUE(windowOf(e)->close());
  processEvents();
  choose({"File", "Re Open", "1 " + a});
  ASSERT_EQ(editors().size(), 1);
  EXPECT_EQ(active()->Caption(), a);
  stop();
  start();
  reopen = menuItem(frame, {"File", "Re Open"});
  ASSERT_EQ(reopen->menu()->actions().size(), 1);
  EXPECT_EQ(reopen->menu()->actions()[0]->toolTip(), a);
}

// A page deep in long-named folders, with an ampersand in its name.
QString deepPage() {
  const QString folder = "a-rather-long-folder-name-for-the-whole-site/" + QString("pages-of-the-section/").repeated(6);
  return scratchFile(folder + "R&D-the-page-with-a-long-descriptive-name.htm", "r");
}

// The Re Open item of such a page fits on the screen with the page's own name whole and its ampersand
// shown as itself, and still opens it.
TEST_F(ArvoltDocuments, ALongRecentFileNameKeepsTheMenuOnTheScreen) {
  const QString a = deepPage();
  TEditForm* e = open(a);
  ASSERT_NE(e, nullptr);
  typeInto(e, "!");
  choose({"File", "Save"});
  EXPECT_TRUE(windowOf(e)->close());
  processEvents();
  QMenu* recent = menuItem(frame, {"File", "Re Open"})->menu();
  ASSERT_EQ(recent->actions().size(), 1);
  const QString caption = recent->actions()[0]->text();
  EXPECT_TRUE(caption.startsWith("&1 ")) << caption.toStdString();
  EXPECT_TRUE(caption.endsWith("/R&&D-the-page-with-a-long-descriptive-name.htm")) << caption.toStdString();
  EXPECT_LE(recent->sizeHint().width(), frame->screen()->availableGeometry().width()) << caption.toStdString();
  EXPECT_EQ(recent->actions()[0]->toolTip(), a);
  choose({"File", "Re Open", platform::testing::shownText(caption)});
  ASSERT_EQ(editors().size(), 1);
  EXPECT_EQ(active()->Caption(), a);
}

// The Window menu lists such a page the same way, and its item brings that window to the front.
TEST_F(ArvoltDocuments, ALongWindowCaptionKeepsTheWindowMenuOnTheScreen) {
  const QString a = deepPage();
  TEditForm* deep = open(a);
  ASSERT_NE(deep, nullptr);
  TEditForm* other = open(scratchFile("other.htm", "o"));
  ASSERT_NE(other, nullptr);
  processEvents();
  QMenu* windows = testing::menuOf(frame, "Window");
  ASSERT_NE(windows, nullptr);
  windows->popup(frame->mapToGlobal(QPoint(10, 10)));
  processEvents();
  QAction* item = nullptr;
  for (QAction* action : windows->actions())
    if (action->text().startsWith("&1 ")) item = action;
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->text().endsWith("/R&&D-the-page-with-a-long-descriptive-name.htm")) << item->text().toStdString();
  EXPECT_LE(windows->sizeHint().width(), frame->screen()->availableGeometry().width())
      << item->text().toStdString();
  EXPECT_EQ(item->toolTip(), a);
  const QString shown = platform::testing::shownText(item->text());
  windows->hide();

  // Its tab shows the ampersand too, and Alt with the letter after it is no shortcut to the page.
  EXPECT_EQ(tabs()->tabText(0), "R&&D-the-page-with-a-long-descriptive-name.htm");
  ASSERT_EQ(active(), other);
  activate();
  platform::testing::press(Qt::Key_D, Qt::AltModifier);
  processEvents();
  EXPECT_EQ(active(), other);

  choose({"Window", shown});
  processEvents();
  EXPECT_EQ(active(), deep);
}

TEST_F(ArvoltDocuments, ExplorerOpensWithADoubleClick) {
  scratchFile("one.htm", "1");
  scratchFile("two.html", "2");
  scratchFile("skip.txt", "3");
  stop();
  platform::IniFile(SettingsIniPath()).writeString("Dialog", "DocFilter", "Pages|*.htm;*.html|All|*.*");
  platform::IniFile(SettingsIniPath()).writeString("Edit", "DefaultDir", folders().scratch);
  start();
  EXPECT_EQ(fileList()->files(), (QStringList{"one.htm", "two.html"}));
  filterList()->setCurrentIndex(1);
  EXPECT_EQ(fileList()->files(), (QStringList{"one.htm", "skip.txt", "two.html"}));
  platform::TFileListBox* files = fileList();
  // A double click: the first press, then the second one that the window system reports as a double click.
  const QPoint first = files->visualItemRect(files->item(0)).center();
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, first);
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, first);
  processEvents();
  ASSERT_EQ(editors().size(), 1);
  EXPECT_EQ(active()->Caption(), folders().scratch + "/one.htm");
}

TEST_F(ArvoltDocuments, TheExplorerShowsAFileJustSaved) {
  scratchFile("old.htm", "o");
  stop();
  platform::IniFile(SettingsIniPath()).writeString("Dialog", "DocFilter", "Pages|*.htm;*.html|All|*.*");
  platform::IniFile(SettingsIniPath()).writeString("Edit", "DefaultDir", folders().scratch);
  start();
  platform::TFileListBox* files = fileList();
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
  ASSERT_EQ(files->files(), QStringList{"old.htm"});
  TEditForm* e = newDocument();
  ASSERT_NE(e, nullptr);
  script().chooseFile(folders().scratch + "/fresh.htm");
  choose({"File", "Save As"});
  EXPECT_EQ(readFile(folders().scratch + "/fresh.htm").left(9), "<!DOCTYPE");
  EXPECT_EQ(files->files(), (QStringList{"fresh.htm", "old.htm"}));
  EXPECT_EQ(files->fileName(), folders().scratch + "/old.htm");  // the choice stays
  // A file saved in another folder leaves the list as it is.
  QDir().mkpath(folders().scratch + "/sub");
  script().chooseFile(folders().scratch + "/sub/elsewhere.htm");
  choose({"File", "Save As"});
  EXPECT_EQ(files->files(), (QStringList{"fresh.htm", "old.htm"}));
}

TEST_F(ArvoltDocuments, DefaultFolderBecomesCurrentAtStart) {
  stop();
  const QString dir = folders().scratch;
  platform::IniFile(SettingsIniPath()).writeString("Edit", "DefaultDir", dir);
  const QString old = QDir::currentPath();
  start();
  EXPECT_EQ(QDir::currentPath(), dir);
  EXPECT_EQ(folderList()->directory(), dir);
  QDir::setCurrent(old);
}

TEST_F(ArvoltDocuments, ANewcomersFirstSaveAsOpensAtHomeAndTheNextWhereTheLastChose) {
  const QString site = QFileInfo(scratchFile("site/old.htm", "")).absolutePath();
  choose({"File", "New"});
  script().chooseFile(site + "/first.htm", [](const platform::FileDialog& d) {
    EXPECT_EQ(d.initialDir, folders().home);
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Save);
  });
  choose({"File", "Save As"});
  EXPECT_EQ(active()->Caption(), site + "/first.htm");

  // Another new page: where the last was chosen; the named one's Open and Save As: beside it.
  choose({"File", "New"});
  script().cancelFileDialog();
  choose({"File", "Save As"});
  EXPECT_EQ(script().fileDialogs.last().initialDir, site);

  // The folder is kept in the settings file for the next start.
  stop();
  EXPECT_EQ(platform::IniFile(SettingsIniPath()).readString("Dialog", "LastFolder"), site);
  // A document named on the command line: its Open and Save As open beside it.
  start({scratchFile("elsewhere/other.htm", "x")});
  const QString elsewhere = folders().scratch + "/elsewhere";
  script().cancelFileDialog().cancelFileDialog();
  choose({"File", "Open..."});
  choose({"File", "Save As"});
  EXPECT_EQ(script().fileDialogs[2].initialDir, elsewhere);
  EXPECT_EQ(script().fileDialogs[3].initialDir, elsewhere);
  // Without a document, where the last was chosen.
  choose({"File", "Close"});
  script().cancelFileDialog();
  choose({"File", "Open..."});
  EXPECT_EQ(script().fileDialogs.last().initialDir, site);
}

TEST_F(ArvoltDocuments, BeforeAnyChoiceTheDialogsOpenInTheDefaultFolder) {
  stop();
  const QString dir = QFileInfo(scratchFile("web/a.htm", "")).absolutePath();
  platform::IniFile(SettingsIniPath()).writeString("Edit", "DefaultDir", dir);
  const QString old = QDir::currentPath();
  start();
  script().cancelFileDialog();
  choose({"File", "Open..."});
  EXPECT_EQ(script().fileDialogs.last().initialDir, dir);
  QDir::setCurrent(old);
}

}  // namespace
}  // namespace arvolt32
