// The recent-file list in the settings and in the File menus of the frame and every child window.
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QScreen>

#include "TessalyFixture.h"
#include "editor/Files.h"
#include "editor/RecentFiles.h"

namespace tessaly::testing {
namespace {

using TessalyRecent = TessalyTest;

QStringList storedList() {
  QStringList out;
  // Each entry of the Recent Files section becomes "key=value", so a comparison checks the slot
  // numbers as well as the paths.
  for (const auto& [key, value] : readSectionSettings(QStringLiteral("Recent Files"))) out << key + "=" + value;
  return out;
}

TEST_F(TessalyRecent, FiveOpenedFilesLeaveTheLastFourNewestFirst) {
  start();
  QStringList paths;
  for (int i = 1; i <= 5; ++i) {
    paths << scratchFile(QStringLiteral("f%1.htm").arg(i), "x");
    script().chooseFile(paths.last());
    choose({"File", "Open"});
  }
  // Only four slots are kept: after five opens the first file is dropped and the newest is in
  // RecentFile1.
  const QStringList newestFirst = {paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(storedList(), QStringList({"RecentFile1=" + paths[4], "RecentFile2=" + paths[3],
                                       "RecentFile3=" + paths[2], "RecentFile4=" + paths[1]}));
  EXPECT_EQ(shownEntries(frame.get()), newestFirst);
  // Every window, the one made at start-up included, lists them below its separator.
  for (frmNotePad* form : frame->openChildren()) {
    EXPECT_EQ(shownEntries(form), newestFirst);
    EXPECT_TRUE(recentEntry(form, 0)->isVisible());
  }
}

TEST_F(TessalyRecent, AListedPathKeepsItsPlaceAndCaseMatters) {
  store("Recent Files", "RecentFile1", "/docs/b.htm");
  store("Recent Files", "RecentFile2", "/docs/a.htm");
  start();
  EXPECT_EQ(shownEntries(frame.get()), QStringList({"/docs/b.htm", "/docs/a.htm"}));
  EXPECT_TRUE(IsRecentFile("/docs/a.htm"));
  // The lookup is case-sensitive, so /docs/A.htm is not a listed path.
  EXPECT_FALSE(IsRecentFile("/docs/A.htm"));
  // A listed path leaves the order unchanged; an unlisted one goes to the top and pushes the
  // others down, as the next two steps show.
  UpdateRecentFiles("/docs/a.htm");
  EXPECT_EQ(shownEntries(frame.get()), QStringList({"/docs/b.htm", "/docs/a.htm"}));
  UpdateRecentFiles("/docs/A.htm");
  EXPECT_EQ(shownEntries(frame.get()), QStringList({"/docs/A.htm", "/docs/b.htm", "/docs/a.htm"}));
}

TEST_F(TessalyRecent, AWindowMadeByNewShowsNoEntriesUntilTheNextRefresh) {
  store("Recent Files", "RecentFile1", "/docs/a.htm");
  start();
  choose({"File", "New"});
  // The New window shows no entries and hides its first slot, while the start-up window in slot 1
  // still shows the stored one; the window opened for b.htm in slot 2 shows both.
  EXPECT_TRUE(shownEntries(active()).isEmpty());
  EXPECT_FALSE(recentEntry(active(), 0)->isVisible());
  EXPECT_EQ(shownEntries(slotWindow(1)), QStringList{"/docs/a.htm"});
  const QString path = scratchFile("b.htm", "b");
  script().chooseFile(path);
  choose({"File", "Open"});
  EXPECT_EQ(shownEntries(slotWindow(2)), QStringList({path, "/docs/a.htm"}));
}

// The child's File menu shows the separator above the paths as a line, never a name of its own.
TEST_F(TessalyRecent, TheChildsFileMenuShowsOnlyItsItemsAndThePaths) {
  store("Recent Files", "RecentFile1", "/docs/a.htm");
  start();
  QMenu* file = nullptr;
  for (QMenu* m : active()->menus())
    if (m->title() == QLatin1String("&File")) file = m;
  ASSERT_NE(file, nullptr);
  QStringList shown;
  int lines = 0;
  // Hidden actions are skipped; each visible separator must have no text, and no item may show a
  // settings key such as RecentFile1.
  for (QAction* a : file->actions()) {
    if (!a->isVisible()) continue;
    if (a->isSeparator()) {
      ++lines;
      EXPECT_EQ(a->text(), QString()) << "a separator shows its text in the menu";
    } else {
      shown << a->text();
    }
  }
  EXPECT_TRUE(shown.contains(QStringLiteral("/docs/a.htm")));
  EXPECT_GE(lines, 1);
  for (const QString& text : shown) EXPECT_FALSE(text.startsWith(QLatin1String("RecentFile"))) << text.toStdString();
}

// A recent file whose path is too wide for the screen shows shortened in its middle, so that the menu
// stays on the screen and the file's name still shows; choosing it opens the whole path.
TEST_F(TessalyRecent, ALongRecentPathKeepsTheMenuOnTheScreen) {
  const QString path = platform::testing::deepScratchFile("a&b page.htm", "page");
  store("Recent Files", "RecentFile1", path);
  start();
  const QString entry = recentEntry(frame.get(), 0)->text();
  EXPECT_TRUE(entry.startsWith("/")) << entry.toStdString();
  // The menu text doubles the &, so a&b shows as a&&b; the path is shortened in its middle but
  // keeps its leading / and its file name.
  EXPECT_TRUE(entry.endsWith("/a&&b page.htm")) << entry.toStdString();
  // The entry must fit in two thirds of the screen's width, with 20 pixels to spare.
  EXPECT_LE(QFontMetrics(QApplication::font("QMenu")).horizontalAdvance(entry),
            frame->screen()->availableGeometry().width() * 2 / 3 + 20);
  chooseRecentFile(frame.get(), 0);
  EXPECT_EQ(active()->Caption(), path);
  EXPECT_EQ(active()->editor()->Text(), QStringLiteral("page"));
}

TEST_F(TessalyRecent, AClickOnAnEntryOpensItWithoutMovingIt) {
  const QString a = scratchFile("a.htm", "aaa");
  const QString b = scratchFile("b.htm", "bbb");
  store("Recent Files", "RecentFile1", a);
  store("Recent Files", "RecentFile2", b);
  start();
  // In the child's menu index 2 opens b, which is index 1 in the frame's menu; opening a listed
  // file leaves the order as it was.
  chooseRecentFile(active(), 2);
  EXPECT_EQ(active()->Caption(), b);
  EXPECT_EQ(active()->editor()->Text(), QStringLiteral("bbb"));
  EXPECT_EQ(shownEntries(frame.get()), QStringList({a, b}));
  EXPECT_EQ(shownEntries(active()), QStringList({a, b}));

  // From the frame's own menu, with no child open; an entry whose file is gone stays listed.
  for (frmNotePad* form : frame->openChildren()) form->closeWindow();
  QFile::remove(a);
  // The removed file's entry gives the can't-open prompt, opens no window and stays listed.
  script().answer("Can't open file " + a);
  chooseRecentFile(frame.get(), 0);
  EXPECT_EQ(frame->ActiveForm(), nullptr);
  EXPECT_EQ(shownEntries(frame.get()), QStringList({a, b}));
  chooseRecentFile(frame.get(), 1);
  EXPECT_EQ(active()->Caption(), b);
}

TEST_F(TessalyRecent, SaveAsListsThePathAndCancelLeavesTheListAlone) {
  start();
  type(editor(), "x");
  script().cancelFileDialog();
  choose({"File", "Save As"});
  EXPECT_TRUE(storedList().isEmpty());
  const QString path = scratchPath("saved.htm");
  script().chooseFile(path);
  choose({"File", "Save As"});
  EXPECT_EQ(storedList(), QStringList{"RecentFile1=" + path});
  EXPECT_EQ(active()->Caption(), path);
  EXPECT_EQ(shownEntries(active()), QStringList{path});
}

TEST_F(TessalyRecent, AnEmptyKeyBetweenFilledOnesIsNotCopied) {
  store("Recent Files", "RecentFile1", "/one");
  store("Recent Files", "RecentFile2", "");
  store("Recent Files", "RecentFile3", "/three");
  // The slots shift down by one, and only filled keys are copied: RecentFile2 is empty, so
  // RecentFile3 keeps /three, which is also copied into RecentFile4, while /one moves to
  // RecentFile2 and /new takes RecentFile1.
  SaveRecentFile("/new");
  EXPECT_EQ(storedList(),
            QStringList({"RecentFile1=/new", "RecentFile2=/one", "RecentFile3=/three", "RecentFile4=/three"}));
}

TEST_F(TessalyRecent, AnAmpersandInAPathIsShownAndOpenedAsItIs) {
  const QString path = scratchFile("R&D.htm", "rd");
  store("Recent Files", "RecentFile1", path);
  start();
  // The & is doubled in the menu text, while the window opened from the entry is captioned with
  // the real path.
  EXPECT_TRUE(recentEntry(frame.get(), 0)->text().endsWith("R&&D.htm"));
  chooseRecentFile(frame.get(), 0);
  EXPECT_EQ(active()->Caption(), path);
}

}  // namespace
}  // namespace tessaly::testing
