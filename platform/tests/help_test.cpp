/*
 * Tests the WinHelp entry point and the HelpWindow that shows a help file as HTML. Each test
 * writes a help file whose topics are marked by an id or a named anchor of the form context-N,
 * with keyword lists in meta tags named keywords-N. WinHelp opens a window for each file or reuses
 * the open one. Depending on the command, it scrolls to a context, shows the top, lists the
 * topics, searches the keywords, or closes the window. The fixture switches from the scripted
 * viewer to the real window. topLine reads the text at the view's top-left corner to tell which
 * topic is scrolled into view.
 */
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/help/help.h"
#include "platform/help/helpwindow.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/windowcheck.h"

namespace platform {
namespace {

using testing::folders;
using testing::script;

// Forty paragraphs of padding between topics make the page tall enough that each topic has to be
// scrolled to, so topLine can tell them apart.
QString filler() {
  QString s;
  for (int i = 0; i < 40; ++i) s += QStringLiteral("<p>More text about this subject.</p>\n");
  return s;
}

// A help file with a topic in each anchor form, keywords, and links.
QByteArray helpFile(const QString& title = QStringLiteral("Nimbrel Help")) {
  // Each context uses a different anchor form: an id on the heading (10), an empty anchor inside
  // the heading (20), an anchor just before the heading (30), and one inside a plain paragraph
  // (40). The two keyword metas use opposite attribute orders and quote styles. The double padding
  // at the end leaves room to scroll context 40 to the top.
  return (QStringLiteral("<html><head><title>%1</title>\n"
                         "<meta name=\"keywords-20\" content=\"files; Save As; saving\">\n"
                         "<meta content='printing; margins' name='keywords-30'>\n"
                         "</head><body>\n<h1>Contents</h1>\n"
                         "<p><a href=\"#context-30\">Printing</a> <a href=\"https://example.com/more\">Web</a></p>\n")
              .arg(title) +
          filler() + QStringLiteral("<h2 id=\"context-10\">Opening files</h2>\n") + filler() +
          QStringLiteral("<h2><a name=\"context-20\"></a>Saving files</h2>\n") + filler() +
          QStringLiteral("<a name=\"context-30\"></a><h2>Printing</h2>\n") + filler() +
          QStringLiteral("<p><a name=\"context-40\"></a>A paragraph, not a topic.</p>\n") + filler() + filler() +
          QStringLiteral("</body></html>\n"))
      .toUtf8();
}

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setHelpViewer(nullptr);  // the real help window
    // The main help file goes into the program folder. Tests that need a second window write
    // Other.hlp to the scratch folder instead.
    file = testing::writeFile(folders().program + "/Nimbrel.hlp", helpFile());
  }

  // After a Quit this yields null for the file, as the quit test expects.
  HelpWindow* window() { return HelpWindow::find(file); }
  // The text of the first line the window shows.
  QString topLine() {
    // Pending scrolling and layout are applied first. The point (4, 4) lies just inside the
    // viewport, so the block under it is the first line shown.
    testing::processEvents();
    QTextBrowser* b = window()->browser();
    return b->cursorForPosition(QPoint(4, 4)).block().text();
  }
  // Only visible top-level help windows count, so a hidden or closed one does not add to the
  // total.
  static int openHelpWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<HelpWindow*>(w) && w->isVisible()) ++n;
    return n;
  }

  QString file;
};

TEST_F(HelpTest, ContextNumberScrollsToItsTopic) {
  // Context 10 is asked for again last, so scrolling back up to an earlier topic is checked as
  // well as scrolling down.
  const struct {
    int context;
    const char* top;
  } cases[] = {
      {10, "Opening files"}, {20, "Saving files"}, {30, "Printing"}, {40, "A paragraph, not a topic."},
      {10, "Opening files"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(WinHelp(file, HelpCommand::Context, c.context));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(topLine(), c.top) << "context " << c.context;
    // The browser's source keeps the requested anchor as its fragment.
    EXPECT_EQ(window()->browser()->source().fragment(), QStringLiteral("context-%1").arg(c.context));
  }
  EXPECT_EQ(window()->windowTitle(), "Nimbrel Help");
  // Five requests for the same file share one window.
  EXPECT_EQ(openHelpWindows(), 1);
}

TEST_F(HelpTest, UnknownContextAndContentsShowTheTop) {
  // The view first scrolls away from the top, so the return to 0 below is a real change.
  ASSERT_TRUE(WinHelp(file, HelpCommand::Context, 20));
  ASSERT_NE(window()->browser()->verticalScrollBar()->value(), 0);
  // Context 999 matches no anchor, so the view goes to the top instead of staying where it was.
  ASSERT_TRUE(WinHelp(file, HelpCommand::Context, 999));
  EXPECT_EQ(window()->browser()->verticalScrollBar()->value(), 0);
  EXPECT_EQ(topLine(), "Contents");

  ASSERT_TRUE(WinHelp(file, HelpCommand::Context, 30));
  // Contents also returns to the top and leaves the topics list hidden.
  ASSERT_TRUE(WinHelp(file, HelpCommand::Contents));
  EXPECT_EQ(window()->browser()->verticalScrollBar()->value(), 0);
  EXPECT_FALSE(window()->topicsShown());
}

TEST_F(HelpTest, MissingFileShowsNothing) {
  const QString missing = folders().program + "/Missing.hlp";
  // Every kind of command fails for a missing file and opens no window, whatever context or key
  // comes with it.
  for (HelpCommand c : {HelpCommand::Context, HelpCommand::Contents, HelpCommand::Finder, HelpCommand::Key})
    EXPECT_FALSE(WinHelp(missing, c, 10, "files"));
  EXPECT_FALSE(WinHelp(folders().program, HelpCommand::Contents));  // a folder is no help file
  EXPECT_EQ(HelpWindow::find(missing), nullptr);
  EXPECT_EQ(openHelpWindows(), 0);
}

TEST_F(HelpTest, OneWindowPerFileBroughtForward) {
  ASSERT_TRUE(WinHelp(file, HelpCommand::Contents));
  HelpWindow* first = window();
  first->showMinimized();
  // The same file, reached through a path with a detour through .., must find the first window. So
  // windows are matched by the file, not by how its path is spelled, and the request also brings
  // back the minimised window.
  ASSERT_TRUE(WinHelp(folders().program + "/../program/Nimbrel.hlp", HelpCommand::Context, 20));
  EXPECT_EQ(window(), first);
  EXPECT_FALSE(first->isMinimized());
  EXPECT_EQ(topLine(), "Saving files");

  // A different file gets its own window, titled from that file's title element.
  const QString other = testing::scratchFile("Other.hlp", helpFile("Other Help"));
  ASSERT_TRUE(WinHelp(other, HelpCommand::Contents));
  ASSERT_NE(HelpWindow::find(other), nullptr);
  EXPECT_NE(HelpWindow::find(other), first);
  EXPECT_EQ(HelpWindow::find(other)->windowTitle(), "Other Help");
  EXPECT_EQ(openHelpWindows(), 2);
}

TEST_F(HelpTest, QuitClosesOnlyThatFilesWindow) {
  const QString other = testing::scratchFile("Other.hlp", helpFile("Other Help"));
  ASSERT_TRUE(WinHelp(file, HelpCommand::Contents));
  ASSERT_TRUE(WinHelp(other, HelpCommand::Contents));
  // Quit closes only the named file's window; the other file's window stays visible.
  EXPECT_TRUE(WinHelp(file, HelpCommand::Quit));
  EXPECT_EQ(window(), nullptr);
  ASSERT_NE(HelpWindow::find(other), nullptr);
  EXPECT_TRUE(HelpWindow::find(other)->isVisible());
  EXPECT_EQ(openHelpWindows(), 1);
  // Quitting a file with no window open is harmless; asking again opens a new window.
  EXPECT_TRUE(WinHelp(file, HelpCommand::Quit));
  ASSERT_TRUE(WinHelp(file, HelpCommand::Context, 10));
  EXPECT_EQ(topLine(), "Opening files");
}

// HelpOnHelp does not depend on the given file, even a missing one. It shows a built-in page in a
// window that is found under an empty path.
TEST_F(HelpTest, HelpOnHelpShowsTheBuiltInPage) {
  EXPECT_TRUE(WinHelp(folders().program + "/Missing.hlp", HelpCommand::HelpOnHelp));
  HelpWindow* w = HelpWindow::find(QString());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "How to Use Help");
  EXPECT_TRUE(w->browser()->toPlainText().contains("Back and Forward go through the topics"));
  EXPECT_EQ(HelpWindow::find(folders().program + "/Missing.hlp"), nullptr);
  // It is a window of its own, beside the file's.
  ASSERT_TRUE(WinHelp(file, HelpCommand::HelpOnHelp));
  // Asking again from another file reuses that same window and opens none for the file itself.
  EXPECT_EQ(HelpWindow::find(QString()), w);
  EXPECT_EQ(window(), nullptr);
}

// Finder lists only headings that carry a context anchor, in page order, so Contents and the
// paragraph anchor 40 are left out. The page stays at the top.
TEST_F(HelpTest, FinderListsTheTopicHeadings) {
  ASSERT_TRUE(WinHelp(file, HelpCommand::Finder));
  HelpWindow* w = window();
  EXPECT_TRUE(w->topicsShown());
  EXPECT_EQ(w->browser()->verticalScrollBar()->value(), 0);
  QStringList titles;
  for (int i = 0; i < w->topicList()->count(); ++i) titles << w->topicList()->item(i)->text();
  EXPECT_EQ(titles, (QStringList{"Opening files", "Saving files", "Printing"}));
  // A topic's keywords come from the keywords meta with its number, split at semicolons and
  // trimmed.
  EXPECT_EQ(w->topics().at(1).keywords, (QStringList{"files", "Save As", "saving"}));

  // Choosing a topic goes there; the filter keeps topics by title or keyword.
  Q_EMIT w->topicList()->itemClicked(w->topicList()->item(2));
  EXPECT_EQ(topLine(), "Printing");
  // The filter text matches no title, only the margins keyword of Printing, so the other two items
  // are hidden.
  w->topicFilter()->setText("marg");
  EXPECT_TRUE(w->topicList()->item(0)->isHidden());
  EXPECT_TRUE(w->topicList()->item(1)->isHidden());
  EXPECT_FALSE(w->topicList()->item(2)->isHidden());
}

// The topics list shows each title whole, beside the pages, at the window's first size.
TEST_F(HelpTest, TopicsShowTheirTitlesWhole) {
  // Two long headings check that the topic list opens wide enough to show each of them whole.
  const QString path =
      testing::writeFile(folders().program + "/long.hlp",
                         QByteArray("<html><head><title>Help</title></head><body><h1>Contents</h1>"
                                    "<h2 id=\"context-10\">File information and the about box</h2><p>x</p>"
                                    "<h2 id=\"context-20\">Inserting the date and time</h2><p>y</p></body></html>"));
  ASSERT_TRUE(WinHelp(path, HelpCommand::Finder));
  HelpWindow* w = HelpWindow::find(path);
  ASSERT_NE(w, nullptr);
  testing::processEvents();
  // These helpers return the problems they find, and describing an empty result gives an empty
  // string, so any problem appears in the failure message.
  EXPECT_EQ(testing::describe(testing::cutTexts(w)), QString());
  EXPECT_EQ(testing::describe(testing::misplacedWindows(w)), QString());
  testing::keepPictures({w});
  // Hidden and shown again by its button, it is as wide.
  auto* topics = w->findChild<QPushButton*>();
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->text() == QLatin1String("&Topics")) topics = b;
  // The two clicks hide the list and show it again, and its titles must still fit afterwards.
  topics->click();
  topics->click();
  testing::processEvents();
  EXPECT_EQ(testing::describe(testing::cutTexts(w)), QString());
}

TEST_F(HelpTest, KeyFindsTheFirstTopicWithTheKeyword) {
  // Matching ignores case, and a key need not be a whole keyword: save and print find Save As and
  // printing.
  const struct {
    const char* key;
    const char* top;
  } cases[] = {{"saving", "Saving files"}, {"MARGINS", "Printing"}, {"save", "Saving files"}, {"print", "Printing"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(WinHelp(file, HelpCommand::Key, 0, c.key));
    EXPECT_EQ(topLine(), c.top) << c.key;
  }
  // No keyword matches: the topics list, filtered by the key.
  ASSERT_TRUE(WinHelp(file, HelpCommand::Key, 0, "spelling"));
  EXPECT_TRUE(window()->topicsShown());
  EXPECT_EQ(window()->topicFilter()->text(), "spelling");
  EXPECT_EQ(window()->browser()->verticalScrollBar()->value(), 0);
}

// Links inside the file move the browser and enter its history. A web link goes to the launcher,
// which the script records, and the page does not move.
TEST_F(HelpTest, LinksBetweenTopicsStayAndOutsideLinksGoToTheLauncher) {
  ASSERT_TRUE(WinHelp(file, HelpCommand::Contents));
  QTextBrowser* b = window()->browser();
  Q_EMIT b->anchorClicked(QUrl("#context-30"));
  EXPECT_EQ(topLine(), "Printing");
  EXPECT_TRUE(b->isBackwardAvailable());
  b->backward();
  EXPECT_EQ(topLine(), "Contents");
  EXPECT_TRUE(script().launches.isEmpty());

  Q_EMIT b->anchorClicked(QUrl("https://example.com/more"));
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, "url:https://example.com/more");
  EXPECT_EQ(topLine(), "Contents");
}

TEST_F(HelpTest, ChangedFileIsReadAgain) {
  ASSERT_TRUE(WinHelp(file, HelpCommand::Context, 10));
  QString changed = QString::fromUtf8(helpFile("Changed Help"));
  changed.replace("Opening files", "Opening documents");
  testing::writeFile(file, changed.toUtf8());
  // A request after the file changed must read it again: the title, the topic text and the topics
  // list all show the new content.
  ASSERT_TRUE(WinHelp(file, HelpCommand::Context, 10));
  EXPECT_EQ(window()->windowTitle(), "Changed Help");
  EXPECT_EQ(topLine(), "Opening documents");
  EXPECT_EQ(window()->topics().at(0).title, "Opening documents");
}

// Help asked for with F1 from a modal dialog takes the user's clicks and keys beside the dialog, which
// stays modal to the program's other windows.
TEST_F(HelpTest, HelpFromAModalDialogTakesClicksAndKeysBesideIt) {
  // The program window has a button that the dialog's modality must block.
  QWidget program;
  program.setObjectName("program");
  auto* programButton = new QPushButton("Go", &program);
  program.show();
  QDialog dialog(&program);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
  // F1 inside the dialog asks for help while the dialog's exec loop is running.
  QObject::connect(f1, &QShortcut::activated, &dialog, [this] { WinHelp(file, HelpCommand::Context, 10); });
  auto* ok = new QPushButton("OK", &dialog);
  ok->setFocus();
  bool programClicked = false;
  QObject::connect(programButton, &QPushButton::clicked, [&] { programClicked = true; });
  bool played = false;
  // The scripted steps run from a zero-delay timer, so they start inside the event loop of
  // dialog.exec, while the dialog is modal.
  QTimer::singleShot(0, &dialog, [&] {
    testing::activate(&dialog);
    testing::press(Qt::Key_F1);
    HelpWindow* help = window();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    // Clicks and keys are sent to the help window's native window, the way a user's input arrives,
    // instead of being called on the widgets directly.
    QWindow* screen = help->windowHandle();
    // A click on Topics shows the topics.
    auto* topics = help->findChildren<QPushButton*>().value(1);
    ASSERT_EQ(topics->text(), "&Topics");
    QTest::mouseClick(screen, Qt::LeftButton, {}, topics->mapTo(help, topics->rect().center()));
    EXPECT_TRUE(help->topicsShown());
    // A click in the page and Page Down scroll it.
    QScrollBar* bar = help->browser()->verticalScrollBar();
    const int before = bar->value();
    QWidget* page = help->browser()->viewport();
    QTest::mouseClick(screen, Qt::LeftButton, {}, page->mapTo(help, QPoint(10, 10)));
    QTest::keyClick(screen, Qt::Key_PageDown);
    testing::processEvents();
    EXPECT_GT(bar->value(), before);
    // The dialog still keeps the program's own windows waiting.
    QTest::mouseClick(program.windowHandle(), Qt::LeftButton, {},
                      programButton->mapTo(&program, programButton->rect().center()));
    // The click on the program's button must have been blocked by the dialog.
    EXPECT_FALSE(programClicked);
    played = true;
    // Rejecting the dialog ends exec so the test can return. played shows that the timer's steps
    // ran to the end.
    dialog.reject();
  });
  dialog.exec();
  EXPECT_TRUE(played);
}

TEST(HelpViewerChoice, ScriptRecordsRequestsWhileInstalled) {
  // The test main installs the scripted user as the viewer: nothing is shown, the request is kept.
  EXPECT_TRUE(WinHelp("/nowhere/Help.hlp", HelpCommand::Context, 7));
  // Only the request is recorded, with its context, and no window is created for the path.
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].context, 7);
  EXPECT_EQ(HelpWindow::find("/nowhere/Help.hlp"), nullptr);
}

}  // namespace
}  // namespace platform
