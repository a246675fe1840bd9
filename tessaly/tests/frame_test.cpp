// The frame: start-up, its File and Options menus, the menu bar a child takes over, and quitting.
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>

#include "TessalyFixture.h"
#include "editor/Files.h"
#include "editor/Search.h"
#include "editor/ToolForms.h"
#include "platform/base/app.h"
#include "testing/faults.h"
#include "testing/process.h"
#include "testing/user.h"

namespace tessaly::testing {
namespace {

using TessalyFrame = TessalyTest;

// The program's start makes a write past the file size limit fail instead of ending the program, and
// fits its windows to the screen.
TEST_F(TessalyFrame, TheStartSetsUpTheRulesOfEveryProgram) { expectStartSetsUpProgramRules(); }

TEST_F(TessalyFrame, FirstStartShowsTheFrameWithOneUntitledChild) {
  SearchDirection = 0;
  start();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("TESSALY, v. 2.92"));
  EXPECT_EQ(frame->size(), QSize(477, 345));  // 7152 x 5172 twips
  EXPECT_FALSE(item(frame.get(), "mnuOptionsAutosave")->isChecked());
  EXPECT_EQ(platform::appTitle(), QStringLiteral("Tessaly"));
  EXPECT_EQ(QDir::current(), QDir(platform::programFolder()));

  ASSERT_EQ(Documents.count(), 1);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active(), slotWindow(1));
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled"));
  EXPECT_EQ(active()->Tag(), QStringLiteral("1"));
  EXPECT_FALSE(DocumentStates[1].Changed);
  EXPECT_FALSE(DocumentStates[1].Deleted);
  EXPECT_EQ(mdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(SearchDirection, 1);
  EXPECT_TRUE(shownEntries(frame.get()).isEmpty());
  EXPECT_TRUE(shownEntries(active()).isEmpty());
}

TEST_F(TessalyFrame, CaptionJoinsMinorVersionAndRevision) {
  EXPECT_EQ(frameCaption(2, 9, 2), QStringLiteral("TESSALY, v. 2.92"));
  EXPECT_EQ(frameCaption(1, 0, 12), QStringLiteral("TESSALY, v. 1.012"));
}

TEST_F(TessalyFrame, AutosaveMarkNeedsTheExactWordTrue) {
  for (const auto& [value, checked] : {std::pair{"True", true}, {"true", false}, {"False", false}, {"yes", false}}) {
    store("Autosave", "Autosave", QString::fromLatin1(value));
    start();
    EXPECT_EQ(item(frame.get(), "mnuOptionsAutosave")->isChecked(), checked) << value;
    stop();
  }
}

TEST_F(TessalyFrame, RestoresStoredSizeAndPlaceAndSkipsWhatIsNotANumber) {
  store("FormHeight", "FormHeight", "6000");
  store("FormWidth", "FormWidth", "9000");
  store("FormTop", "FormTop", "300");
  store("FormLeft", "FormLeft", "wide");
  start();
  EXPECT_EQ(frame->height(), 400);
  EXPECT_EQ(frame->width(), 600);
  EXPECT_EQ(frame->pos().y(), 20);
  // Quitting stores the very numbers read.
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(stored("FormHeight", "FormHeight"), QStringLiteral("6000"));
  EXPECT_EQ(stored("FormTop", "FormTop"), QStringLiteral("300"));
}

// A size and place stored on a larger screen are brought onto this one, wholly.
TEST_F(TessalyFrame, AStoredPlaceOffTheScreenIsBroughtBackOnIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    int left, top, width, height;  // pixels
  };
  const Case cases[] = {
      {"far to the right and below", screen.right() + 500, screen.bottom() + 400, 400, 300},
      {"above and left of the screen", -900, -700, 400, 300},
      {"larger than the screen", 0, 0, screen.width() + 600, screen.height() + 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store("FormLeft", "FormLeft", QString::number(c.left * 15));
    store("FormTop", "FormTop", QString::number(c.top * 15));
    store("FormWidth", "FormWidth", QString::number(c.width * 15));
    store("FormHeight", "FormHeight", QString::number(c.height * 15));
    start();
    processEvents();
    EXPECT_TRUE(screen.contains(frame->frameGeometry()))
        << frame->frameGeometry().x() << "," << frame->frameGeometry().y() << " " << frame->frameGeometry().width()
        << "x" << frame->frameGeometry().height();
    stop();
    processEvents();
  }
}

// New documents open one below the other, each wholly inside the frame.
TEST_F(TessalyFrame, NewDocumentsCascadeInsideTheFrame) {
  start();
  for (int i = 0; i < 5; ++i) choose({"File", "New"});
  processEvents();
  const QRect area = mdiArea()->viewport()->rect();
  const QList<QMdiSubWindow*> subs = mdiArea()->subWindowList(QMdiArea::CreationOrder);
  ASSERT_EQ(subs.size(), 6);
  for (QMdiSubWindow* sub : subs) EXPECT_TRUE(area.contains(sub->geometry())) << sub->windowTitle().toStdString();
  // The second opens below and to the right of the first, by as much as the third of the second.
  const QPoint step = subs[1]->pos() - subs[0]->pos();
  EXPECT_GT(step.x(), 0);
  EXPECT_EQ(step.x(), step.y());
  EXPECT_EQ(subs[2]->pos() - subs[1]->pos(), step);
}

TEST_F(TessalyFrame, QuitStoresSizeAndPlaceAndEndsTheProgram) {
  start();
  frame->move(100, 50);  // the user drags the frame there: 1500 and 750 twips
  QSignalSpy ended(frame.get(), &frmMDI::programEnded);
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(stored("FormHeight", "FormHeight"), QStringLiteral("5172"));
  EXPECT_EQ(stored("FormWidth", "FormWidth"), QStringLiteral("7152"));
  EXPECT_EQ(stored("FormTop", "FormTop"), QStringLiteral("750"));
  EXPECT_EQ(stored("FormLeft", "FormLeft"), QStringLiteral("1500"));
  EXPECT_TRUE(DocumentStates[1].Deleted);
  EXPECT_FALSE(AnyDocumentOpen());

  // A second run restores exactly what the first stored.
  stop();
  start();
  EXPECT_EQ(frame->size(), QSize(477, 345));
  EXPECT_EQ(frame->pos(), QPoint(100, 50));
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(stored("FormHeight", "FormHeight"), QStringLiteral("5172"));
  EXPECT_EQ(stored("FormLeft", "FormLeft"), QStringLiteral("1500"));
}

// Quitting writes the frame's size and place in one replacement of the settings file, there when the
// program has ended; another program's section in the file keeps its bytes.
TEST_F(TessalyFrame, QuitWritesItsPlaceInOneReplacementKeepingTheRest) {
  const QString file = platform::settingsFilePath(QStringLiteral("tessaly"));
  const QByteArray other = platform::testing::anotherProgramsSettings();
  platform::testing::writeFile(file, other);
  start();
  frame->move(100, 50);
  platform::testing::FileOpens opens(file);
  QSignalSpy ended(frame.get(), &frmMDI::programEnded);
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(opens.replacements(), 1);
  EXPECT_EQ(readFile(file), other + "\r\n[FormHeight]\r\nFormHeight=5172\r\n\r\n[FormWidth]\r\nFormWidth=7152\r\n\r\n"
                                    "[FormTop]\r\nFormTop=750\r\n\r\n[FormLeft]\r\nFormLeft=1500\r\n");
}

// Quitting when the store cannot be written or read: one message names the settings file and the
// reason, the file keeps its old bytes, and the program still ends.
TEST_F(TessalyFrame, QuitWithAStoreThatCannotBeWrittenReportsTheSettingsAndKeepsTheirFileWhole) {
  const QString file = platform::settingsFilePath(QStringLiteral("tessaly"));
  for (const platform::testing::WriteFault& fault : platform::testing::rewriteFaults()) {
    SCOPED_TRACE(fault.name.toStdString());
    store("FormTop", "FormTop", "300");
    store("Recent Files", "RecentFile1", scratchPath("a.htm"));
    const QByteArray before = readFile(file);
    start();
    frame->move(100, 50);
    QSignalSpy ended(frame.get(), &frmMDI::programEnded);
    platform::testing::runInChild([&] {
      ASSERT_TRUE(fault.make(QFileInfo(file).absolutePath()));
      script().answer(QStringLiteral("Unable to save the settings to \"%1\".\n%2").arg(file, fault.error), platform::vbOK,
                      [&] { EXPECT_EQ(ended.count(), 0); });
      EXPECT_TRUE(frame->close());
      EXPECT_EQ(script().prompts.size(), 1);
      EXPECT_EQ(script().prompts.last().icon, platform::PromptIcon::Exclamation);
      EXPECT_EQ(script().prompts.last().title, QStringLiteral("Tessaly"));
      EXPECT_EQ(ended.count(), 1);
    });
    EXPECT_EQ(readFile(file), before);
    stop();
  }
}

TEST_F(TessalyFrame, CancelAtAChangedDocumentKeepsEverythingOpenAndStoresNothing) {
  start();
  type(editor(), "hello");
  frmNotePad* first = active();
  NewUntitledDocument();
  QSignalSpy ended(frame.get(), &frmMDI::programEnded);
  script().answer("The text in [Untitled] has changed.\r\nDo you want to save the changes?", platform::vbCancel);
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(ended.count(), 0);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->openChildren().size(), 2);
  EXPECT_FALSE(first->isUnloaded());
  EXPECT_EQ(first->editor()->Text(), QStringLiteral("hello"));
  EXPECT_TRUE(DocumentStates[1].Changed);
  EXPECT_EQ(stored("FormHeight", "FormHeight"), QStringLiteral("<none>"));
  EXPECT_EQ(script().prompts.last().title, QStringLiteral("Untitled"));
}

// The program told to quit, as at the end of the session, asks first; Cancel keeps every window as it
// was: the documents with their caret and selection, and the find window with its text.
TEST_F(TessalyFrame, CancelWhenTheProgramIsToldToQuitKeepsEveryWindow) {
  start();
  type(editor(), "typed text");
  editor()->setSelStart(2);
  editor()->setSelLength(3);
  choose({"Edit", "Find"});
  const QPointer<QWidget> find = findToolForm(QStringLiteral("frmFind"));
  ASSERT_FALSE(find.isNull());
  script().answer(QStringLiteral("The text in [Untitled] has changed.\r\nDo you want to save the changes?"), platform::vbCancel);
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
  processEvents();
  EXPECT_FALSE(quit.isAccepted());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(editor()->Text(), QStringLiteral("typed text"));
  EXPECT_EQ(editor()->SelStart(), 2);
  EXPECT_EQ(editor()->SelLength(), 3);
  ASSERT_FALSE(find.isNull());
  EXPECT_EQ(findToolForm(QStringLiteral("frmFind")), find.data());
  EXPECT_TRUE(find->isVisible());
}

// The desktop session ending asks about changed documents as Exit does: Cancel keeps the program, its
// windows and their text, and the session; No lets the program end. With nothing changed nothing is asked
// and the frame stays open (a session that only saves itself goes on with it).
TEST_F(TessalyFrame, TheEndOfTheSessionAsksAsExitDoes) {
  start();
  const QString path = scratchFile("session.htm", "kept");
  active()->closeWindow();
  frmNotePad* form = openFile(path);
  EXPECT_TRUE(frame->endSession());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->openChildren().size(), 1);

  type(form->editor(), "X");
  const QString question = "The text in [" + path + "] has changed.\r\nDo you want to save the changes?";
  script().answer(question, platform::vbCancel);
  EXPECT_FALSE(frame->endSession());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->openChildren().size(), 1);
  EXPECT_EQ(form->editor()->Text(), QStringLiteral("Xkept"));

  script().answer(question, platform::vbNo);
  EXPECT_TRUE(frame->endSession());
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(readFile(path), QByteArray("kept"));
}

TEST_F(TessalyFrame, ChildMenuBarTakesThePlaceOfTheFramesWhileAChildIsOpen) {
  start();
  const QStringList child = {"&File", "&Edit", "&Insert", "&View", "&Options", "&Window", "&Browser", "&Help"};
  EXPECT_EQ(menuBarTitles(), child);
  active()->closeWindow();
  EXPECT_EQ(frame->ActiveForm(), nullptr);
  EXPECT_EQ(menuBarTitles(), QStringList({"&File", "&Options"}));
  choose({"File", "New"});
  EXPECT_EQ(menuBarTitles(), child);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:1"));
}

// The frame's own menus, seen while no document is open, draw their separators as plain lines.
TEST_F(TessalyFrame, TheFramesOwnMenusShowTheirSeparatorsAsLines) {
  store("Recent Files", "RecentFile1", "/docs/a.htm");
  start();
  ASSERT_TRUE(platform::testing::chooseMenu(frame.get(), {"File", "Close"}));
  ASSERT_EQ(menuBarTitles(), QStringList({"&File", "&Options"}));
  EXPECT_EQ(openMenu("File"), QStringList({"New", "Open", "Exit", "----", "/docs/a.htm"}));
  EXPECT_EQ(openMenu("Options"), QStringList({"Show Pad Buttons", "Show Special Buttons",
                                                            "Show Standard Buttons", "----",
                                                            "Autosave Files on Viewing"}));
}

TEST_F(TessalyFrame, OptionsMenuMarksFollowTheToolbarsAndAutosaveIsStored) {
  start();
  // The frame's own menus show once no document is open; closing the last one left only the standard
  // toolbar shown.
  choose({"File", "Close"});
  auto mark = [&](const char* name) { return item(frame.get(), name)->isChecked(); };
  openMenu("Options");
  EXPECT_TRUE(mark("mnuOptionsStandardButtons"));
  EXPECT_FALSE(mark("mnuOptionsToolbar"));
  EXPECT_FALSE(mark("mnuOptionsSpecialButtons"));

  choose({"Options", "Show Pad Buttons"});
  EXPECT_TRUE(toolbar(2)->isVisible());
  EXPECT_FALSE(toolbar(3)->isVisible());
  openMenu("Options");
  EXPECT_TRUE(mark("mnuOptionsToolbar"));
  EXPECT_FALSE(mark("mnuOptionsSpecialButtons"));

  choose({"Options", "Autosave Files on Viewing"});
  EXPECT_TRUE(item(frame.get(), "mnuOptionsAutosave")->isChecked());
  EXPECT_EQ(stored("Autosave", "Autosave"), QStringLiteral("True"));
  choose({"Options", "Autosave Files on Viewing"});
  EXPECT_FALSE(item(frame.get(), "mnuOptionsAutosave")->isChecked());
  EXPECT_EQ(stored("Autosave", "Autosave"), QStringLiteral("False"));
}

TEST_F(TessalyFrame, ExitFromAChildWithTwoChangedDocumentsAsksTwice) {
  start();
  const QString first = scratchFile("one.htm", "one");
  const QString second = scratchFile("two.htm", "two");
  active()->closeWindow();
  for (const QString& path : {first, second}) {
    frmNotePad* form = openFile(path);
    type(form->editor(), "X");
  }
  script()
      .answer("The text in [" + first + "] has changed.\r\nDo you want to save the changes?", platform::vbYes)
      .answer("The text in [" + second + "] has changed.\r\nDo you want to save the changes?", platform::vbCancel);
  choose({"File", "Exit"});
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->openChildren().size(), 2);
  // Yes brought the first document, behind the second, forward to be saved; Cancel at the second left
  // it there.
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Caption(), first);
  EXPECT_EQ(readFile(first), QByteArray("Xone"));
  EXPECT_EQ(readFile(second), QByteArray("two"));
  EXPECT_FALSE(DocumentStates[1].Changed);
  EXPECT_TRUE(DocumentStates[2].Changed);
}

}  // namespace
}  // namespace tessaly::testing

namespace tessaly::testing {
namespace {

TEST_F(TessalyFrame, TheActiveChildsShortcutsWorkFromTheFramesMenuBar) {
  start();
  platform::testing::activate(frame.get());
  ASSERT_EQ(focused(), editor());
  press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled:2"));
  EXPECT_EQ(mdiArea()->currentSubWindow()->windowTitle(), QStringLiteral("Untitled:2"));
  // The new document has the keys now.
  ASSERT_EQ(focused(), editor());
  press(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(active()->Caption(), QStringLiteral("Untitled"));
  EXPECT_EQ(frame->openChildren().size(), 1);
}

}  // namespace
}  // namespace tessaly::testing
