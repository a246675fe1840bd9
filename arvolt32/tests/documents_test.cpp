#include <QAbstractTextDocumentLayout>
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTextBlock>
#include <QTextLayout>
#include <sys/stat.h>
#include <utility>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/DToolBar.h"
#include "fixture.h"
#include "app/H_utils.h"
#include "platform/inifile.h"
#include "platform/testing/faults.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "platform/tledit.h"
#include "ui_Av2_main.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::script;
using platform::testing::scratchFile;
using testing::startArvolt;

class ArvoltDocuments : public testing::FrameTest {};

TEST_F(ArvoltDocuments, OpeningAnOpenDocumentBringsItToTheFront) {
  const QString a = scratchFile("a.htm", "A");
  const QString b = scratchFile("b.htm", "B");
  TEditForm* ea = frame->OpenFile(a);
  TEditForm* eb = frame->OpenFile(b);
  EXPECT_EQ(frame->ActiveEditor(), eb);
  ea->LEdit()->SetSelText("typed ");  // not saved
  ea->LEdit()->setModified(false);
  EXPECT_EQ(frame->OpenFile(a), ea);
  EXPECT_EQ(frame->ActiveEditor(), ea);
  EXPECT_EQ(frame->Editors().size(), 2);
  EXPECT_EQ(ea->LEdit()->Text(), "typed A");  // not reloaded, no question
  EXPECT_EQ(frame->MDIList->tabText(frame->MDIList->currentIndex()), "a.htm");
}

TEST_F(ArvoltDocuments, AChangedOpenDocumentIsReloadedOnlyOnOk) {
  const QString a = scratchFile("a.htm", "disk");
  TEditForm* e = frame->OpenFile(a);
  e->LEdit()->SetSelText("mine ");
  const QString question = "Selected File is already open do you want to reload from disk ?";
  script().answer(question, platform::mrCancel);
  frame->OpenFile(a);
  EXPECT_EQ(e->LEdit()->Text(), "mine disk");
  script().answer(question, platform::mrOk);
  frame->OpenFile(a);
  EXPECT_EQ(e->LEdit()->Text(), "disk");
  EXPECT_FALSE(e->IsModified());
  EXPECT_EQ(script().prompts[0].title, "Confirm");
  EXPECT_EQ(script().prompts[0].buttons, platform::mbOKCancel);
}

TEST_F(ArvoltDocuments, PathsAreComparedExactly) {
  const QString lower = scratchFile("page.htm", "lower");
  const QString upper = scratchFile("Page.htm", "upper");
  TEditForm* a = frame->OpenFile(lower);
  TEditForm* b = frame->OpenFile(upper);
  ASSERT_NE(a, b);
  EXPECT_EQ(b->LEdit()->Text(), "upper");
  EXPECT_EQ(frame->Editors().size(), 2);
}

TEST_F(ArvoltDocuments, RelativeNamesAreKeptAsFullPaths) {
  const QString path = scratchFile("rel.htm", "r");
  const QString old = QDir::currentPath();
  QDir::setCurrent(folders().scratch);
  TEditForm* e = frame->OpenFile("rel.htm");
  QDir::setCurrent(old);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->FileName, path);
  EXPECT_EQ(frame->OpenFile(path), e);
}

TEST_F(ArvoltDocuments, AMissingFileIsReported) {
  const QString missing = folders().scratch + "/none.htm";
  script().answer("Filename " + missing + " not found");
  EXPECT_EQ(frame->OpenFile(missing), nullptr);
  EXPECT_EQ(frame->MDIChildCount(), 0);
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
      script().chooseFile(path).answer(message, platform::vbOK, [&] {
        for (QMdiSubWindow* child : frame->ui->MDIArea->subWindowList()) EXPECT_FALSE(child->isVisible());
      });
      frame->ui->cmdOpen->trigger();
      EXPECT_EQ(frame->MDIChildCount(), 0);
      script().answer(message);
      auto started = StartProgram({path});
      ASSERT_NE(started, nullptr);
      EXPECT_EQ(started->MDIChildCount(), 0);
      started->close();
    }
  });
}

TEST_F(ArvoltDocuments, OpenDialogUsesTheDocumentSettings) {
  const QString path = scratchFile("x.html", "x");
  frame->FSettings->DocExt = "htm";
  frame->FSettings->DocFilter = "Pages|*.htm";
  script().chooseFile(path, [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, "Select HTML file");
    EXPECT_EQ(d.defaultExt, "htm");
    EXPECT_EQ(d.filter, "Pages|*.htm");
    EXPECT_TRUE(d.multiSelect);
    EXPECT_TRUE(d.fileMustExist);
  });
  frame->ui->openSB->trigger();
  ASSERT_EQ(frame->Editors().size(), 1);
  EXPECT_EQ(frame->ActiveEditor()->FileName, path);
  script().cancelFileDialog();
  frame->ui->cmdOpen->trigger();
  EXPECT_EQ(frame->Editors().size(), 1);
}

TEST_F(ArvoltDocuments, FileMenuItemsFollowTheCurrentState) {
  EXPECT_FALSE(frame->ui->cmdSave->isEnabled());
  EXPECT_FALSE(frame->ui->cmdCloseAll->isEnabled());
  const QString path = scratchFile("k.htm", "k");
  TEditForm* e = frame->OpenFile(path);
  processEvents();
  EXPECT_FALSE(frame->ui->cmdSave->isEnabled());
  EXPECT_TRUE(frame->ui->cmdSaveAs->isEnabled());
  EXPECT_TRUE(frame->ui->cmdCloseAll->isEnabled());
  // Typing enables Save without the File menu being opened, so that Ctrl+S saves.
  platform::testing::activate(frame.get());
  QTest::mouseClick(e->LEdit()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  platform::testing::type("z");
  EXPECT_TRUE(frame->ui->cmdSave->isEnabled());
  platform::testing::press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile(path), "zk");
  EXPECT_FALSE(frame->ui->cmdSave->isEnabled());
  EXPECT_TRUE(frame->ui->cmdClose->isEnabled());
  EXPECT_TRUE(frame->ChildWindowOf(e)->close());
  processEvents();
  EXPECT_FALSE(frame->ui->cmdSaveAs->isEnabled());
  EXPECT_FALSE(frame->ui->cmdCloseAll->isEnabled());
  EXPECT_FALSE(frame->ui->cmdPrint->isEnabled());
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
  frame->FSettings->Temp = false;
  frame->FSettings->UseDDE = false;
  frame->FSettings->Browser = "/usr/bin/browser";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = scratchFile(QString("page%1.htm").arg(++n), "<p>old</p>");
    const QString backup = QString(path).replace(".htm", ".BAK");
    TEditForm* e = frame->OpenFile(path);
    ASSERT_NE(e, nullptr);
    platform::testing::activate(frame.get());
    QTest::mouseClick(e->LEdit()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    platform::testing::type("z");
    c.meanwhile(path);
    script().prompts.clear();
    script().launches.clear();
    if (c.command == CloseYes) script().answer("Save Changes to '" + path + "'?", platform::mrYes);
    if (c.command == SaveAsSameFile) script().chooseFile(path);
    if (c.answer) script().answer(platform::changedByAnotherProgramQuestion(path), c.answer);
    switch (c.command) {
      case CtrlS: platform::testing::press(Qt::Key_S, Qt::ControlModifier); break;
      case SaveAll: frame->ui->cmdSaveAll->trigger(); break;
      case SaveAsSameFile: frame->ui->cmdSaveAs->trigger(); break;
      case CloseYes: frame->ui->cmdClose->trigger(); break;
      case Browser: frame->ui->cmdRefreshExtViewer1->trigger(); break;
    }
    processEvents();
    EXPECT_EQ(readFile(path), c.onDisk);
    const bool written = c.answer != platform::mrNo;
    EXPECT_EQ(e->IsModified(), !written);
    if (!written) {
      EXPECT_FALSE(QFileInfo::exists(backup));
    }
    EXPECT_EQ(e->LEdit()->Text(), "z<p>old</p>");
    EXPECT_EQ(frame->Editors(), QList<TEditForm*>{e});
    EXPECT_EQ(e->FileName, path);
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
    e->LEdit()->setModified(false);
    EXPECT_TRUE(frame->ChildWindowOf(e)->close());
    processEvents();
  }
}

TEST_F(ArvoltDocuments, SaveAllAndCloseAll) {
  const QString a = scratchFile("a.htm", "a");
  const QString b = scratchFile("b.htm", "b");
  TEditForm* ea = frame->OpenFile(a);
  TEditForm* eb = frame->OpenFile(b);
  ea->LEdit()->SetSelText("1");
  eb->LEdit()->SetSelText("2");
  frame->ui->cmdSaveAll->trigger();
  EXPECT_EQ(readFile(a), "1a");
  EXPECT_EQ(readFile(b), "2b");
  EXPECT_EQ(frame->RecentFiles().size(), 2);

  // One changed document whose question is cancelled stays; the buttons are off all the same.
  eb->LEdit()->SetSelText("3");
  script().answer("Save Changes to '" + b + "'?", platform::mrCancel);
  frame->ui->cmdCloseAll->trigger();
  processEvents();
  EXPECT_EQ(frame->Editors(), QList<TEditForm*>{eb});
  EXPECT_FALSE(frame->ui->BSB->isEnabled());
  EXPECT_EQ(frame->MDIList->count(), 1);
}

TEST_F(ArvoltDocuments, CloseClosesTheActiveDocumentAfterItsQuestion) {
  const QString a = scratchFile("a.htm", "a");
  TEditForm* e = frame->OpenFile(a);
  e->LEdit()->SetSelText("x");
  script().answer("Save Changes to '" + a + "'?", platform::mrCancel);
  frame->ui->cmdClose->trigger();
  EXPECT_EQ(frame->Editors().size(), 1);
  script().answer("Save Changes to '" + a + "'?", platform::mrNo);
  frame->ui->cmdClose->trigger();
  processEvents();
  EXPECT_TRUE(frame->Editors().isEmpty());
  EXPECT_EQ(readFile(a), "a");
}

TEST_F(ArvoltDocuments, TabsFollowTheWindows) {
  TEditForm* n = frame->NewFile();
  processEvents();
  const QString a = scratchFile("tab.htm", "t");
  TEditForm* e = frame->OpenFile(a);
  processEvents();
  ASSERT_EQ(frame->MDIList->count(), 2);
  EXPECT_EQ(frame->MDIList->tabText(0), "Untitled");
  EXPECT_EQ(frame->MDIList->tabText(1), "tab.htm");
  frame->MDIList->setCurrentIndex(0);
  processEvents();
  EXPECT_EQ(frame->ActiveEditor(), n);
  script().chooseFile(folders().scratch + "/renamed.htm");
  EXPECT_TRUE(n->SaveAs1Click());
  EXPECT_EQ(frame->MDIList->tabText(0), "renamed.htm");
  EXPECT_TRUE(frame->ChildWindowOf(e)->close());
  processEvents();
  EXPECT_EQ(frame->MDIList->count(), 1);
}

TEST_F(ArvoltDocuments, AClickOnAWindowTabGivesItsDocumentTheKeyboard) {
  TEditForm* a = frame->OpenFile(scratchFile("ka.htm", ""));
  TEditForm* b = frame->OpenFile(scratchFile("kb.htm", ""));
  processEvents();
  platform::testing::activate(frame.get());
  QTest::mouseClick(b->LEdit()->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
  QTabBar* tabs = frame->MDIList;
  ASSERT_EQ(tabs->count(), 2);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
  processEvents();
  EXPECT_EQ(frame->ActiveEditor(), a);
  platform::testing::type("x");
  EXPECT_EQ(a->LEdit()->Text(), "x");
  EXPECT_EQ(b->LEdit()->Text(), "");
  // A new document made with the toolbar's button takes the keys at its caret.
  QToolButton* newButton = frame->MainToolBar->findChild<QToolButton*>("NewSB");
  ASSERT_NE(newButton, nullptr);
  QTest::mouseClick(newButton, Qt::LeftButton);
  processEvents();
  TEditForm* fresh = frame->ActiveEditor();
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh, a);
  platform::testing::type("y");
  EXPECT_EQ(fresh->LEdit()->LineText(5), "y");
  EXPECT_EQ(a->LEdit()->Text(), "x");
}

TEST_F(ArvoltDocuments, SplitPutsEditorsInOneHalf) {
  frame->resize(800, 600);
  processEvents();
  frame->NewFile();
  frame->NewFile();
  processEvents();
  const QSize area = frame->ui->MDIArea->viewport()->size();
  frame->ui->NTileVBtn->trigger();
  for (QMdiSubWindow* w : frame->ui->MDIArea->subWindowList())
    EXPECT_EQ(w->geometry(), QRect(0, 0, area.width() / 2, area.height()));
  frame->ui->SplitHorizontal1->trigger();
  for (QMdiSubWindow* w : frame->ui->MDIArea->subWindowList())
    EXPECT_EQ(w->geometry(), QRect(0, 0, area.width(), area.height() / 2));
  frame->ui->TileVSB->trigger();
  const QList<QMdiSubWindow*> ws = frame->ui->MDIArea->subWindowList(QMdiArea::CreationOrder);
  EXPECT_EQ(ws[0]->geometry().left(), 0);
  EXPECT_EQ(ws[1]->geometry().left(), area.width() / 2);
  frame->ui->Tile1->trigger();
  EXPECT_EQ(ws[1]->geometry().top(), area.height() / 2);
}

TEST_F(ArvoltDocuments, NewWindowsOpenInsideTheClientAreaCascaded) {
  // Documents opened one after another, new ones and the preview, in the frame at its first size.
  processEvents();
  const QRect area = frame->ui->MDIArea->viewport()->rect();
  QList<QMdiSubWindow*> opened;
  for (int i = 0; i < 4; ++i) {
    TEditForm* e = i % 2 ? frame->NewFile() : frame->OpenFile(scratchFile(QStringLiteral("c%1.htm").arg(i), "c"));
    ASSERT_NE(e, nullptr);
    processEvents();
    opened << frame->ChildWindowOf(e);
  }
  frame->UpdateIntBrowser(scratchFile("shown.htm", "<P>shown</P>"));
  processEvents();
  for (QMdiSubWindow* w : frame->ui->MDIArea->subWindowList())
    if (!opened.contains(w)) opened << w;
  ASSERT_EQ(opened.size(), 5);
  for (int i = 0; i < opened.size(); ++i) {
    const QRect r = opened[i]->geometry();
    EXPECT_TRUE(area.contains(r)) << i << ": " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    // Each one further down and right than the one before it, unless it started again at the top left.
    if (i > 0 && r.topLeft() != area.topLeft()) {
      EXPECT_GT(r.left(), opened[i - 1]->geometry().left()) << i;
      EXPECT_GT(r.top(), opened[i - 1]->geometry().top()) << i;
    }
  }
}

TEST_F(ArvoltDocuments, ASavedPlaceOutsideTheClientAreaIsBroughtInside) {
  EXPECT_TRUE(frame->close());
  platform::IniFile ini(SettingsIniPath());
  ini.writeStrings("Editor", {{"Left", "3000"}, {"Top", "2000"}, {"Width", "300"}, {"Height", "200"}, {"State", "0"}});
  frame = startArvolt();
  TEditForm* e = frame->NewFile();
  ASSERT_NE(e, nullptr);
  processEvents();
  const QRect r = frame->ChildWindowOf(e)->geometry();
  EXPECT_TRUE(frame->ui->MDIArea->viewport()->rect().contains(r)) << r.x() << "," << r.y();
  EXPECT_EQ(r.size(), QSize(300, 200));  // the saved size fits and stays
}

TEST_F(ArvoltDocuments, ANewPageOpensAtItsFirstLineWithTheCaretInView) {
  // Windows of every height that shows the first lines down to the caret's (line 5): the page is not
  // scrolled, whatever the last insertion of the starting text needed.
  for (int height = 150; height <= 320; height += 6) {
    SCOPED_TRACE(height);
    for (TEditForm* open : frame->Editors()) open->LEdit()->setModified(false);
    EXPECT_TRUE(frame->close());
    platform::IniFile(SettingsIniPath())
        .writeStrings("Editor", {{"Left", "0"}, {"Top", "0"}, {"Width", "466"}, {"Height", QString::number(height)}, {"State", "0"}});
    frame = startArvolt();
    TEditForm* e = frame->NewFile();
    ASSERT_NE(e, nullptr);
    processEvents();
    platform::TLEdit* l = e->LEdit();
    const QTextBlock caret = l->textCursor().block();
    ASSERT_EQ(caret.blockNumber(), 4);
    // Where the caret's line ends on the page, as the window lays its lines out (wrapped, each as tall
    // as the layout makes it, below the page's margin).
    qreal bottom = l->document()->documentMargin();
    for (QTextBlock b = l->document()->firstBlock(); b.isValid() && b.blockNumber() <= 4; b = b.next())
      bottom += l->document()->documentLayout()->blockBoundingRect(b).height();
    if (bottom > l->viewport()->height()) continue;  // the caret's line must scroll into view
    EXPECT_EQ(l->verticalScrollBar()->value(), 0) << "the caret's line ends at " << bottom << " of "
                                                  << l->viewport()->height();
    EXPECT_EQ(l->cursorForPosition(QPoint(1, 1)).blockNumber(), 0);
  }
}

TEST_F(ArvoltDocuments, RecentFilesReopenAndAreKept) {
  const QString a = scratchFile("r.htm", "r");
  TEditForm* e = frame->OpenFile(a);
  e->LEdit()->SetSelText("!");
  EXPECT_TRUE(e->Save1Click());
  EXPECT_TRUE(frame->ui->cmdReOpen->isEnabled());
  ASSERT_EQ(frame->ui->cmdReOpen->actions().size(), 1);
  EXPECT_TRUE(frame->ChildWindowOf(e)->close());
  processEvents();
  frame->ui->cmdReOpen->actions()[0]->trigger();
  ASSERT_EQ(frame->Editors().size(), 1);
  EXPECT_EQ(frame->ActiveEditor()->FileName, a);
  EXPECT_TRUE(frame->close());
  frame = startArvolt();
  EXPECT_EQ(frame->RecentFiles(), QStringList{a});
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
  TEditForm* e = frame->OpenFile(a);
  ASSERT_NE(e, nullptr);
  e->LEdit()->SetSelText("!");
  EXPECT_TRUE(e->Save1Click());
  EXPECT_TRUE(frame->ChildWindowOf(e)->close());
  processEvents();
  QMenu* recent = frame->ui->cmdReOpen;
  ASSERT_EQ(recent->actions().size(), 1);
  const QString caption = recent->actions()[0]->text();
  EXPECT_TRUE(caption.startsWith("&1 ")) << caption.toStdString();
  EXPECT_TRUE(caption.endsWith("/R&&D-the-page-with-a-long-descriptive-name.htm")) << caption.toStdString();
  EXPECT_LE(recent->sizeHint().width(), frame->screen()->availableGeometry().width()) << caption.toStdString();
  EXPECT_EQ(recent->actions()[0]->toolTip(), a);
  recent->actions()[0]->trigger();
  ASSERT_EQ(frame->Editors().size(), 1);
  EXPECT_EQ(frame->ActiveEditor()->FileName, a);
}

// The Window menu lists such a page the same way, and its item brings that window to the front.
TEST_F(ArvoltDocuments, ALongWindowCaptionKeepsTheWindowMenuOnTheScreen) {
  const QString a = deepPage();
  TEditForm* deep = frame->OpenFile(a);
  ASSERT_NE(deep, nullptr);
  TEditForm* other = frame->OpenFile(scratchFile("other.htm", "o"));
  ASSERT_NE(other, nullptr);
  processEvents();
  QMenu* windows = frame->ui->Window1;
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
  windows->hide();

  // Its tab shows the ampersand too, and Alt with the letter after it is no shortcut to the page.
  EXPECT_EQ(frame->MDIList->tabText(0), "R&&D-the-page-with-a-long-descriptive-name.htm");
  ASSERT_EQ(frame->ActiveEditor(), other);
  platform::testing::activate(frame.get());
  platform::testing::press(Qt::Key_D, Qt::AltModifier);
  processEvents();
  EXPECT_EQ(frame->ActiveEditor(), other);

  item->trigger();
  processEvents();
  EXPECT_EQ(frame->ActiveEditor(), deep);
}

TEST_F(ArvoltDocuments, ExplorerOpensWithADoubleClick) {
  scratchFile("one.htm", "1");
  scratchFile("two.html", "2");
  scratchFile("skip.txt", "3");
  frame->ui->DirectoryListBox1->setDirectory(folders().scratch);
  frame->ui->FilterComboBox1->setFilter("Pages|*.htm;*.html|All|*.*");
  EXPECT_EQ(frame->ui->FileListBox1->files(), (QStringList{"one.htm", "two.html"}));
  frame->ui->FilterComboBox1->setCurrentIndex(1);
  EXPECT_EQ(frame->ui->FileListBox1->files(), (QStringList{"one.htm", "skip.txt", "two.html"}));
  frame->ui->FileListBox1->setCurrentRow(0);
  QListWidgetItem* item = frame->ui->FileListBox1->item(0);
  Q_EMIT frame->ui->FileListBox1->itemDoubleClicked(item);
  ASSERT_EQ(frame->Editors().size(), 1);
  EXPECT_EQ(frame->ActiveEditor()->FileName, folders().scratch + "/one.htm");
}

TEST_F(ArvoltDocuments, TheExplorerShowsAFileJustSaved) {
  scratchFile("old.htm", "o");
  frame->ui->DirectoryListBox1->setDirectory(folders().scratch);
  frame->ui->FilterComboBox1->setFilter("Pages|*.htm;*.html|All|*.*");
  frame->ui->FileListBox1->setCurrentRow(0);
  ASSERT_EQ(frame->ui->FileListBox1->files(), QStringList{"old.htm"});
  TEditForm* e = frame->NewFile();
  ASSERT_NE(e, nullptr);
  processEvents();
  script().chooseFile(folders().scratch + "/fresh.htm");
  frame->ui->cmdSaveAs->trigger();
  EXPECT_EQ(readFile(folders().scratch + "/fresh.htm").left(9), "<!DOCTYPE");
  EXPECT_EQ(frame->ui->FileListBox1->files(), (QStringList{"fresh.htm", "old.htm"}));
  EXPECT_EQ(frame->ui->FileListBox1->fileName(), folders().scratch + "/old.htm");  // the choice stays
  // A file saved in another folder leaves the list as it is.
  QDir().mkpath(folders().scratch + "/sub");
  script().chooseFile(folders().scratch + "/sub/elsewhere.htm");
  frame->ui->cmdSaveAs->trigger();
  EXPECT_EQ(frame->ui->FileListBox1->files(), (QStringList{"fresh.htm", "old.htm"}));
}

TEST_F(ArvoltDocuments, DefaultFolderBecomesCurrentAtStart) {
  EXPECT_TRUE(frame->close());
  const QString dir = folders().scratch;
  platform::IniFile(SettingsIniPath()).writeString("Edit", "DefaultDir", dir);
  const QString old = QDir::currentPath();
  frame = startArvolt();
  EXPECT_EQ(QDir::currentPath(), dir);
  EXPECT_EQ(frame->ui->DirectoryListBox1->directory(), dir);
  QDir::setCurrent(old);
}

TEST_F(ArvoltDocuments, ANewcomersFirstSaveAsOpensAtHomeAndTheNextWhereTheLastChose) {
  const QString site = QFileInfo(scratchFile("site/old.htm", "")).absolutePath();
  frame->ui->cmdNew->trigger();
  script().chooseFile(site + "/first.htm", [](const platform::FileDialog& d) {
    EXPECT_EQ(d.initialDir, folders().home);
    EXPECT_EQ(d.mode, platform::FileDialog::Mode::Save);
  });
  frame->ui->cmdSaveAs->trigger();
  EXPECT_EQ(frame->ActiveEditor()->FileName, site + "/first.htm");

  // Another new page: where the last was chosen; the named one's Open and Save As: beside it.
  frame->ui->cmdNew->trigger();
  script().cancelFileDialog();
  frame->ui->cmdSaveAs->trigger();
  EXPECT_EQ(script().fileDialogs.last().initialDir, site);
  frame->OpenFile(scratchFile("elsewhere/other.htm", "x"));
  const QString elsewhere = folders().scratch + "/elsewhere";
  script().cancelFileDialog().cancelFileDialog();
  frame->ui->cmdOpen->trigger();
  frame->ui->cmdSaveAs->trigger();
  EXPECT_EQ(script().fileDialogs[2].initialDir, elsewhere);
  EXPECT_EQ(script().fileDialogs[3].initialDir, elsewhere);

  // The folder is kept in the settings file for the next start.
  for (TEditForm* e : frame->Editors()) e->LEdit()->setModified(false);
  ASSERT_TRUE(frame->close());
  EXPECT_EQ(platform::IniFile(SettingsIniPath()).readString("Dialog", "LastFolder"), site);
  frame = startArvolt();
  script().cancelFileDialog();
  frame->ui->cmdOpen->trigger();
  EXPECT_EQ(script().fileDialogs.last().initialDir, site);
}

TEST_F(ArvoltDocuments, BeforeAnyChoiceTheDialogsOpenInTheDefaultFolder) {
  ASSERT_TRUE(frame->close());
  const QString dir = QFileInfo(scratchFile("web/a.htm", "")).absolutePath();
  platform::IniFile(SettingsIniPath()).writeString("Edit", "DefaultDir", dir);
  const QString old = QDir::currentPath();
  frame = startArvolt();
  script().cancelFileDialog();
  frame->ui->cmdOpen->trigger();
  EXPECT_EQ(script().fileDialogs.last().initialDir, dir);
  QDir::setCurrent(old);
}

}  // namespace
}  // namespace arvolt32
