#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "fixture.h"
#include "app/H_utils.h"
#include "platform/inifile.h"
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
  e->LEdit()->setFocus();
  QTest::keyClicks(e->LEdit(), "z");
  processEvents();
  EXPECT_TRUE(frame->ui->cmdSave->isEnabled());
  frame->activateWindow();
  QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
  processEvents();
  EXPECT_EQ(readFile(path), "zk");
  EXPECT_FALSE(frame->ui->cmdSave->isEnabled());
  EXPECT_TRUE(frame->ui->cmdClose->isEnabled());
  EXPECT_TRUE(frame->ChildWindowOf(e)->close());
  processEvents();
  EXPECT_FALSE(frame->ui->cmdSaveAs->isEnabled());
  EXPECT_FALSE(frame->ui->cmdCloseAll->isEnabled());
  EXPECT_FALSE(frame->ui->cmdPrint->isEnabled());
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
