// The settings window, the introduction window, the previews and the help commands.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QDir>
#include <QToolBar>

#include "DovrahFixture.h"
#include "platform/ipc/clipboard.h"
#include "platform/preview/previewview.h"
#include "testing/preview.h"

namespace dovrahtml::testing {
namespace {

using platform::testing::evaluate;
using platform::testing::scratchFile;
using platform::testing::waitInPage;

// Whether the view comes to show a page whose text is exactly this, and has done loading it.
bool showsText(platform::PreviewView& view, const QString& text) {
  return waitInPage(view, "document.readyState === 'complete' && document.body && document.body.innerText === '" +
                              text + "'") &&
         platform::testing::waitUntil([&] { return !view.isLoading(); });
}

class DovrahWindows : public DovrahFixture {
 protected:
  QWidget* prefs() { return loaded(QStringLiteral("settings1")); }
  bool ticked(const char* box) { return control<QAbstractButton>(prefs(), QLatin1String(box))->isChecked(); }
  // The editor's whole text replaced by pasting `text` (changed).
  void pasteAsWholeText(const QString& text) {
    platform::setClipboardText(text);
    menu({"Edit...", "Select All"});
    menu({"Edit...", "Paste (Ctrl+V)"});
  }
  // A named document on disk, changed in the editor.
  QString namedDocument(const QString& name, const QByteArray& onDisk, const QString& inEditor) {
    const QString path = scratchFile(name, onDisk);
    open(path);
    pasteAsWholeText(inEditor);
    EXPECT_EQ(editor().Text(), inEditor);
    EXPECT_EQ(state().ChangeState, 2);
    return path;
  }
  static platform::PreviewView* viewOf(QWidget* viewer) {
    return control<platform::PreviewView>(viewer, QStringLiteral("w31"));
  }
  static platform::PreviewView* oleView() { return qobject_cast<platform::PreviewView*>(loaded(QStringLiteral("OLE1"))); }
};

TEST_F(DovrahWindows, SettingsAreStoredOnlyBySaveAndCancelOrResetPutThemBack) {
  menu({"Options...", "Preferences..."});
  EXPECT_TRUE(prefs()->isVisible());
  EXPECT_FALSE(ticked("Check1"));  // the fixture's store: no introduction
  EXPECT_TRUE(ticked("Option1"));

  fill(prefs(), QStringLiteral("Check1"), QStringLiteral("1"));
  clickButton(prefs(), QStringLiteral("Reset Values"));
  EXPECT_FALSE(ticked("Check1"));
  EXPECT_TRUE(prefs()->isVisible());

  // Find Help File puts the chosen file in the box; Cancel leaves the stored path.
  const QString stored = startup(QStringLiteral("Help Location"));
  script().chooseFile(QStringLiteral("/elsewhere/dovrahtml.hlp"), [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, QStringLiteral("Find Help File..."));
    EXPECT_EQ(d.filter, QStringLiteral("Veskar Help File|dovrahtml.hlp|Any Help File (*.hlp)|*.hlp"));
    EXPECT_TRUE(d.fileMustExist);
  });
  clickButton(prefs(), QStringLiteral("Find Help File"));
  auto* helpBox = control<QLineEdit>(prefs(), QStringLiteral("Text1"));
  EXPECT_EQ(helpBox->text(), QStringLiteral("/elsewhere/dovrahtml.hlp"));
  clickButton(prefs(), QStringLiteral("Cancel"));
  EXPECT_FALSE(prefs()->isVisible());
  EXPECT_EQ(helpBox->text(), stored);
  EXPECT_EQ(startup(QStringLiteral("Help Location")), stored);

  menu({"Options...", "Preferences..."});
  for (const char* box : {"Check1", "Check2", "Check3", "Option2"}) fill(prefs(), QLatin1String(box), QStringLiteral("1"));
  fill(prefs(), QStringLiteral("Text1"), QStringLiteral("/new/help.hlp"));
  clickButton(prefs(), QStringLiteral("Save settings"));
  EXPECT_FALSE(prefs()->isVisible());
  EXPECT_EQ(startup(QStringLiteral("ShowIntroduction")), QStringLiteral("1"));
  EXPECT_EQ(startup(QStringLiteral("StartingText")), QStringLiteral("1"));
  EXPECT_EQ(startup(QStringLiteral("METAs")), QStringLiteral("1"));
  EXPECT_EQ(startup(QStringLiteral("StyleOrHTML")), QStringLiteral("0"));
  EXPECT_EQ(state().HelpFilePath, QStringLiteral("/new/help.hlp"));
  // The help file takes effect at once.
  menu({"Help...", "Help"});
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].helpFile, QStringLiteral("/new/help.hlp"));
}

// Preferences reads the store as it opens: it shows what another copy of the program stored meanwhile,
// and the help file stored there is the one Help opens from then on.
TEST_F(DovrahWindows, PreferencesShowsTheStoreAsItIsWhenItOpens) {
  setStartup(QStringLiteral("ShowIntroduction"), QStringLiteral("1"));
  setStartup(QStringLiteral("StyleOrHTML"), QStringLiteral("0"));
  setStartup(QStringLiteral("Help Location"), QStringLiteral("/other/help.hlp"));
  menu({"Options...", "Preferences..."});
  EXPECT_TRUE(prefs()->isVisible());
  EXPECT_TRUE(ticked("Check1"));
  EXPECT_TRUE(ticked("Option2"));
  EXPECT_EQ(control<QLineEdit>(prefs(), QStringLiteral("Text1"))->text(), QStringLiteral("/other/help.hlp"));
  menu({"Help...", "Help"});
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].helpFile, QStringLiteral("/other/help.hlp"));
}

// File > Exit ends the program's event loop (main() returns) with every window it showed put away.
TEST_F(DovrahWindows, ExitEndsTheProgramWithEveryWindowPutAway) {
  const QStringList windows = {"find1", "replace1", "settings1", "tbl1", "color1", "special1"};
  for (const QString& name : windows) showWindow(name);
  menu({"Help...", "About This Program..."});
  // As main() runs it: the windows that hide themselves do not end the program.
  QApplication::setQuitOnLastWindowClosed(false);
  QTimer::singleShot(0, qApp, [this] { menu({"File...", "Exit"}); });
  // A program that goes on running is stopped after a while, and the test fails.
  QTimer stillRunning;
  stillRunning.setSingleShot(true);
  QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stillRunning.start(30000);
  EXPECT_EQ(QApplication::exec(), 0);
  QApplication::setQuitOnLastWindowClosed(true);
  EXPECT_TRUE(module->ended());
  for (const QString& name : windows + QStringList{"Form2", "Form1"}) {
    const QWidget* w = loaded(name);
    EXPECT_TRUE(w && !w->isVisible()) << name.toStdString();
  }
}

TEST_F(DovrahWindows, AboutShowsTheIntroductionForFiveTicksThenBringsTheMainWindowBack) {
  EXPECT_EQ(loaded(QStringLiteral("Form2")), nullptr);
  // The window's first showing, left to tick on for half a minute.
  menu({"Help...", "About This Program..."});
  QWidget* intro = loaded(QStringLiteral("Form2"));
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(control<QTimer>(intro, QStringLiteral("Timer1"))->interval(), 1000);
  tick(intro, 30);
  EXPECT_FALSE(intro->isVisible());
  ASSERT_EQ(state().IntroTicks, 30);
  // About again starts the count afresh.
  menu({"Help...", "About This Program..."});
  EXPECT_TRUE(intro->isVisible());
  EXPECT_EQ(state().IntroTicks, 0);
  tick(intro, 4);
  EXPECT_TRUE(intro->isVisible());
  tick(intro);
  EXPECT_FALSE(intro->isVisible());
  EXPECT_TRUE(form().isVisible());
  // The count never runs past its 16-bit range, however long the program runs.
  tick(intro, 32767);
  EXPECT_EQ(state().IntroTicks, 32767);
  EXPECT_FALSE(intro->isVisible());
}

TEST_F(DovrahWindows, HelpCommandsOpenTheirContexts) {
  for (const QStringList& item : {QStringList{"Help...", "Help"}, QStringList{"Help...", "About Dovra Productions"},
                                  QStringList{"Help...", "Licence Agreement"}, QStringList{"View...", "View Help"}})
    menu(item);
  clickToolbar(QStringLiteral("Help me, please"));
  menu({"Options...", "Preferences..."});
  clickButton(prefs(), QStringLiteral("Help"));
  ASSERT_EQ(script().helpRequests.size(), 6);
  const int contexts[] = {10, 20, 40, 150, 10, 80};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(script().helpRequests[i].context, contexts[i]);
    EXPECT_EQ(script().helpRequests[i].command, platform::HelpCommand::Context);
    EXPECT_EQ(script().helpRequests[i].helpFile, state().HelpFilePath);
  }
  // A help file that cannot be read is reported.
  script().helpSucceeds = false;
  script().answer(QStringLiteral("Unable to open the help file \"%1\".").arg(state().HelpFilePath));
  menu({"Help...", "Help"});
}

TEST_F(DovrahWindows, ToolbarButtonsCarryTheirTipsAndCommands) {
  const char* tips[] = {"New Document", "Open Dcoument", "Save Document", "Print Document", nullptr, "Cut", "Copy",
                        "Paste", nullptr, "Find text", nullptr, "Dovra Simple Web Browser", "Preview Document",
                        nullptr, "Help me, please"};
  const QList<QAction*> buttons = control<QToolBar>(&form(), QStringLiteral("Toolbar1"))->actions();
  ASSERT_EQ(buttons.size(), 15);
  for (int i = 1; i <= 15; ++i) {
    SCOPED_TRACE(i);
    QAction* b = buttons[i - 1];
    EXPECT_EQ(b->isSeparator(), tips[i - 1] == nullptr);
    if (tips[i - 1]) {
      EXPECT_EQ(b->toolTip(), QLatin1String(tips[i - 1]));
    }
  }
  clickToolbar(QStringLiteral("Find text"));
  ASSERT_NE(loaded(QStringLiteral("find1")), nullptr);
  EXPECT_TRUE(loaded(QStringLiteral("find1"))->isVisible());
  clickToolbar(QStringLiteral("Dovra Simple Web Browser"));
  ASSERT_NE(loaded(QStringLiteral("webbrowse")), nullptr);
  EXPECT_TRUE(loaded(QStringLiteral("webbrowse"))->isVisible());
  setText(QStringLiteral("abc"), 0, 3);
  clickToolbar(QStringLiteral("Cut"));
  EXPECT_EQ(editor().Text(), QString());
  clickToolbar(QStringLiteral("Paste"));
  EXPECT_EQ(editor().Text(), QStringLiteral("abc"));
}

TEST_F(DovrahWindows, InternalViewerSavesFirstAndShowsTheFileFreshEachTime) {
  const QString path = namedDocument(QStringLiteral("view.htm"), "old", QStringLiteral("<P>first page</P>"));
  menu({"View...", "Internal Viewer..."});
  EXPECT_EQ(platform::testing::readFile(path), QByteArray("<P>first page</P>"));
  EXPECT_EQ(state().ChangeState, 0);
  QWidget* v = loaded(QStringLiteral("intview"));
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->windowTitle(), QStringLiteral("Internal Viewer - Viewing ") + path);
  EXPECT_TRUE(showsText(*viewOf(v), "first page"));

  pasteAsWholeText(QStringLiteral("<P>second page</P>"));
  menu({"View...", "Internal Viewer..."});
  EXPECT_TRUE(showsText(*viewOf(v), "second page"));
  // Refresh reads the file again; Exit hides the viewer.
  platform::testing::writeFile(path, "<P>third page</P>");
  clickButton(v, QStringLiteral("Refresh"));
  EXPECT_TRUE(showsText(*viewOf(v), "third page"));
  EXPECT_EQ(viewOf(v)->currentFile(), path);
  clickButton(v, QStringLiteral("Exit"));
  EXPECT_FALSE(v->isVisible());
  // The close box discards it; the next use loads it again (writing over the file's new bytes, when the
  // user says so).
  script().answer(platform::changedByAnotherProgramQuestion(path), platform::vbYes);
  menu({"View...", "Internal Viewer..."});
  ASSERT_EQ(loaded(QStringLiteral("intview")), v);
  v->close();
  platform::testing::processEvents();
  EXPECT_EQ(loaded(QStringLiteral("intview")), nullptr);
}

TEST_F(DovrahWindows, APreviewOfAnUntitledDocumentWhoseSaveAsIsCancelledDoesNotRun) {
  typeNew(QStringLiteral("<P>x</P>"));
  script().cancelFileDialog().cancelFileDialog().cancelFileDialog();
  menu({"View...", "Internal Viewer..."});
  menu({"View...", "Preview using Netscape"});
  menu({"View...", "Preview using QuickView Plus..."});
  EXPECT_EQ(loaded(QStringLiteral("intview")), nullptr);
  EXPECT_EQ(loaded(QStringLiteral("OLE1")), nullptr);
  EXPECT_EQ(loaded(QStringLiteral("preview1")), nullptr);
}

TEST_F(DovrahWindows, OutsidePreviewShowsTheSavedFileInAWindowOfItsOwn) {
  const QString path = namedDocument(QStringLiteral("ole.htm"), "", QStringLiteral("<H1>Heading</H1>"));
  menu({"View...", "Preview using Netscape"});
  EXPECT_EQ(platform::testing::readFile(path), QByteArray("<H1>Heading</H1>"));
  platform::PreviewView* ole = oleView();
  ASSERT_NE(ole, nullptr);
  EXPECT_TRUE(ole->isVisible());
  EXPECT_TRUE(ole->isWindow());
  EXPECT_TRUE(showsText(*ole, "Heading"));
  EXPECT_EQ(ole->currentFile(), path);
}

TEST_F(DovrahWindows, BothPreviewsShowStyleSheetsAndScripts) {
  scratchFile(QStringLiteral("site/look.css"), "h1 { color: rgb(0, 0, 160); font-style: italic }");
  const QString path = namedDocument(
      QStringLiteral("site/styled.htm"), "",
      QStringLiteral("<HTML><HEAD><LINK REL=\"stylesheet\" HREF=\"look.css\"></HEAD><BODY><H1 ID=h>Title</H1>"
                     "<P ID=p></P><SCRIPT>document.getElementById('p').textContent = 'by script';</SCRIPT>"
                     "</BODY></HTML>"));
  menu({"View...", "Internal Viewer..."});
  menu({"View...", "Preview using Netscape"});
  for (platform::PreviewView* view : {viewOf(loaded(QStringLiteral("intview"))), oleView()}) {
    ASSERT_NE(view, nullptr);
    SCOPED_TRACE(view->objectName().toStdString());
    ASSERT_TRUE(waitInPage(*view, "document.readyState === 'complete' && !!document.getElementById('h')"));
    ASSERT_TRUE(platform::testing::waitUntil([&] { return !view->isLoading(); }));
    EXPECT_EQ(evaluate(*view, "document.getElementById('p').textContent").toString(), "by script");
    EXPECT_EQ(view->currentFile(), path);
    EXPECT_EQ(evaluate(*view, "getComputedStyle(document.getElementById('h')).color").toString(), "rgb(0, 0, 160)");
    EXPECT_EQ(evaluate(*view, "getComputedStyle(document.getElementById('h')).fontStyle").toString(), "italic");
  }
}

// In the internal viewer and in the browser preview, a form sent to a page that is not there and a link
// that no program opens say why in a message; the page stays as it was (with what the user typed), Back
// leads to the page before it, and Refresh shows the page again.
TEST_F(DovrahWindows, BothPreviewsSayWhyALinkOrAFormCannotBeFollowedAndKeepThePage) {
  const QString path = namedDocument(
      QStringLiteral("site/start.htm"), "", QStringLiteral("<HTML><BODY><A ID=next HREF=\"form.htm\">form</A></BODY></HTML>"));
  const QString formPage = scratchFile(
      QStringLiteral("site/form.htm"),
      "<HTML><BODY><A ID=web HREF=\"http://example.com/a/long/page.htm?with=query\">web</A>"
      " <A ID=mail HREF=\"mailto:someone@example.com\">mail</A>"
      "<FORM ACTION=\"/cgi-bin/post.pl\" METHOD=POST><INPUT NAME=n ID=n VALUE=kept>"
      "<INPUT TYPE=submit ID=send VALUE=\"Send it\"></FORM></BODY></HTML>");
  menu({"View...", "Internal Viewer..."});
  menu({"View...", "Preview using Netscape"});
  script().launchSucceeds = false;
  const struct {
    const char* element;
    const char* message;
  } cases[] = {
      {"#send", "\"/cgi-bin/post.pl\" does not exist."},
      {"#web", "The test refused to open \"http://example.com/a/long/page.htm?with=query\"."},
      {"#mail", "The test refused to open \"mailto:someone@example.com\"."},
  };
  for (platform::PreviewView* view : {viewOf(loaded(QStringLiteral("intview"))), oleView()}) {
    ASSERT_NE(view, nullptr);
    SCOPED_TRACE(view->objectName().toStdString());
    ASSERT_TRUE(showsText(*view, "form"));
    ASSERT_TRUE(platform::testing::waitForPage(*view, [&] { platform::testing::click(*view, "#next"); }));
    ASSERT_EQ(view->currentFile(), formPage);
    for (const auto& c : cases) {
      script().answer(QString::fromUtf8(c.message));
      platform::testing::click(*view, c.element);
      EXPECT_TRUE(platform::testing::waitUntil([&] { return script().finished(); })) << c.element;
      platform::testing::processEvents();
      EXPECT_EQ(view->currentFile(), formPage);
      EXPECT_EQ(evaluate(*view, "document.getElementById('n').value").toString(), "kept") << c.element;
    }
    EXPECT_EQ(script().prompts.last().title, kTitle);
    ASSERT_TRUE(view->canGoBack());
    ASSERT_TRUE(platform::testing::waitForPage(*view, [&] { view->back(); }));
    EXPECT_EQ(view->currentFile(), path);
  }
  // Refresh shows the viewer's page again from its file.
  QWidget* v = loaded(QStringLiteral("intview"));
  ASSERT_TRUE(platform::testing::waitForPage(*viewOf(v), [&] { viewOf(v)->forward(); }));
  platform::testing::writeFile(formPage, "<P>refreshed</P>");
  clickButton(v, QStringLiteral("Refresh"));
  EXPECT_TRUE(showsText(*viewOf(v), "refreshed"));
}

// In the internal viewer and in the browser preview, a link inside a closed part of the page opens in
// the user's browser when clicked, and a click on a link that the page cancelled lends its address to
// nothing later: the page's script going there after the user's next clicks opens nothing.
TEST_F(DovrahWindows, BothPreviewsOpenTheLinksTheUserClicksAndNoCancelledOne) {
  const QString web = QStringLiteral("http://127.0.0.1:8765/");
  const QString done = scratchFile(QStringLiteral("site/done.htm"), "<P>done</P>");
  namedDocument(QStringLiteral("site/hostile.htm"), "",
                QStringLiteral("<HTML><BODY><DIV ID=closed></DIV><P><A ID=link HREF=\"%1link\">cancelled</A></P>"
                               "<P ID=plain>plain</P><SCRIPT>"
                               "document.getElementById('closed').attachShadow({mode: 'closed'}).innerHTML ="
                               "  '<a href=\"%1closed\" style=\"display: block; height: 30px\">closed</a>';"
                               "document.getElementById('link').addEventListener('click', e => e.preventDefault());"
                               "let plainClicks = 0; document.getElementById('plain').addEventListener('click', () => {"
                               "  if (++plainClicks < 2) return; location.href = '%1link';"
                               "  setTimeout(() => location.href = 'done.htm', 300); });</SCRIPT></BODY></HTML>")
                    .arg(web));
  menu({"View...", "Internal Viewer..."});
  menu({"View...", "Preview using Netscape"});
  for (platform::PreviewView* view : {viewOf(loaded(QStringLiteral("intview"))), oleView()}) {
    ASSERT_NE(view, nullptr);
    SCOPED_TRACE(view->objectName().toStdString());
    ASSERT_TRUE(waitInPage(*view, "document.readyState === 'complete' && !!document.getElementById('plain')"));
    script().launches.clear();
    platform::testing::click(*view, QStringLiteral("#closed"));
    ASSERT_TRUE(platform::testing::waitUntil([&] { return !script().launches.isEmpty(); }));
    EXPECT_EQ(script().launches.value(0).program, "url:" + web + "closed");

    script().launches.clear();
    platform::testing::click(*view, QStringLiteral("#link"));
    platform::testing::click(*view, QStringLiteral("#plain"));
    ASSERT_TRUE(
        platform::testing::waitForPage(*view, [&] { platform::testing::click(*view, QStringLiteral("#plain")); }));
    EXPECT_EQ(view->currentFile(), done);
    platform::testing::processEvents();
    EXPECT_TRUE(script().launches.isEmpty()) << script().launches.value(0).program.toStdString();
  }
}

TEST_F(DovrahWindows, ExternalViewerGetsTheFullPathOfADocumentNamedRelatively) {
  // The document named on the command line, relative to the folder the program was started in.
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(platform::testing::folders().scratch);
  platform::testing::scratchFile(QStringLiteral("-x.htm"), "<P>x</P>");
  stop();
  start({QStringLiteral("-x.htm")});
  ASSERT_EQ(state().CurrentFile, QStringLiteral("-x.htm"));
  menu({"View...", "Preview using QuickView Plus..."});
  QWidget* w = loaded(QStringLiteral("preview1"));
  ASSERT_NE(w, nullptr);
  fill(w, QStringLiteral("Text1"), QStringLiteral("/opt/viewer/bin/view"));
  clickButton(w, QStringLiteral("Ok"));
  QDir::setCurrent(cwd);
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{platform::testing::folders().scratch + QStringLiteral("/-x.htm")});
}

TEST_F(DovrahWindows, ExternalViewerGetsTheDocumentPathAsOneArgument) {
  const QString path = namedDocument(QStringLiteral("with blanks in name.htm"), "", QStringLiteral("<P>v</P>"));
  menu({"View...", "Preview using QuickView Plus..."});
  EXPECT_EQ(platform::testing::readFile(path), QByteArray("<P>v</P>"));
  QWidget* w = loaded(QStringLiteral("preview1"));
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("Text1"))->text(),
            QStringLiteral("c:\\program files\\quick view plus\\program\\qvp32.exe"));
  fill(w, QStringLiteral("Text1"), QStringLiteral("/opt/viewer/bin/view"));
  clickButton(w, QStringLiteral("Ok"));
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, QStringLiteral("/opt/viewer/bin/view"));
  EXPECT_EQ(script().launches[0].arguments, QStringList{path});
  EXPECT_TRUE(w->isVisible());

  // An empty path starts nothing; a viewer that cannot start is reported.
  fill(w, QStringLiteral("Text1"), QString());
  script().answer(QStringLiteral("Unable to open browser"));
  clickButton(w, QStringLiteral("Ok"));
  EXPECT_EQ(script().launches.size(), 1);
  fill(w, QStringLiteral("Text1"), QStringLiteral("/opt/viewer/bin/view"));
  script().launchSucceeds = false;
  script().answer(QStringLiteral("Unable to open browser\nThe test refused to start \"/opt/viewer/bin/view\"."));
  clickButton(w, QStringLiteral("Ok"));
  clickButton(w, QStringLiteral("Cancel"));
  EXPECT_FALSE(w->isVisible());
}

TEST_F(DovrahWindows, TheViewerBoxIsACommandSplitAsAShellWouldAndRunWithoutOne) {
  const QString path = namedDocument(QStringLiteral("page.htm"), "", QStringLiteral("<P>v</P>"));
  menu({"View...", "Preview using QuickView Plus..."});
  QWidget* w = loaded(QStringLiteral("preview1"));
  ASSERT_NE(w, nullptr);
  struct Case {
    QString box;
    QString program;
    QStringList arguments;  // the document's path follows them
  };
  const Case cases[] = {
      {QStringLiteral("browser --new-window"), QStringLiteral("browser"), {QStringLiteral("--new-window")}},
      {QStringLiteral("\"/opt/My Viewer/view\" -a 'two words'"), QStringLiteral("/opt/My Viewer/view"),
       {QStringLiteral("-a"), QStringLiteral("two words")}},
      {QStringLiteral("view $HOME; rm x"), QStringLiteral("view"), {QStringLiteral("$HOME;"), QStringLiteral("rm"), QStringLiteral("x")}},
      {QStringLiteral("  view  "), QStringLiteral("view"), {}},
  };
  for (const Case& c : cases) {
    script().launches.clear();
    fill(w, QStringLiteral("Text1"), c.box);
    clickButton(w, QStringLiteral("Ok"));
    ASSERT_EQ(script().launches.size(), 1) << c.box.toStdString();
    EXPECT_EQ(script().launches[0].program, c.program);
    EXPECT_EQ(script().launches[0].arguments, c.arguments + QStringList{path});
  }

  // A box of blanks names no viewer.
  script().launches.clear();
  fill(w, QStringLiteral("Text1"), QStringLiteral("   "));
  script().answer(QStringLiteral("Unable to open browser"));
  clickButton(w, QStringLiteral("Ok"));
  EXPECT_TRUE(script().launches.isEmpty());

  // The document's full path, also for the untitled name that is relative to the current folder.
  menu({"File...", "New", "Blank Text"});
  ASSERT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
  fill(w, QStringLiteral("Text1"), QStringLiteral("view"));
  clickButton(w, QStringLiteral("Ok"));
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{QDir::current().absoluteFilePath(QStringLiteral("Untitled.htm"))});
}

// Alt and a letter that one control of a window of the program underlines is that window's: it presses
// the button (or chooses the option), in whichever control the focus is (a text box does not take the
// letter), and the main window's menu of the same letter stays shut.
TEST_F(DovrahWindows, AWindowsOwnAccessKeysGoToItsControlsBeforeTheMainWindowsMenus) {
  setText(QStringLiteral("one two"));
  struct Case {
    const char* window;
    const char* focus;  // the control the user is in
    Qt::Key letter;
    const char* pressed;
    bool mainMenuToo;      // the main window has a menu of that letter
    const char* boxAfter;  // what the focused box then holds; nullptr: what it held
  };
  const Case cases[] = {
      {"find1", "Text1", Qt::Key_F, "Command1", true, nullptr},                 // "&Find" (File)
      {"find1", "Text1", Qt::Key_A, "Command2", false, nullptr},                // "C&ancel"
      {"browse1", "Text1", Qt::Key_V, "Command7", true, "*.avi;*.mov;*.mpeg"},  // "Find All &Videos" (View)
      {"browse1", "Text1", Qt::Key_E, "Command3", true, nullptr},               // "&Empty List" (Edit)
      {"browse1", "Check1", Qt::Key_B, "Option4", false, nullptr},              // "Set as &background sound"
      {"settings1", "Text1", Qt::Key_R, "Command6", false, nullptr},            // "&Reset Values"
      {"replace1", "Text2", Qt::Key_C, "Command4", false, nullptr},             // "&Close"
      {"anchor1", "Text1", Qt::Key_A, "Command1", false, nullptr},              // "C&ancel"
  };
  const auto mainMenuOf = [this](Qt::Key letter) {
    for (QAction* a : form().menuBar()->actions())
      if (QKeySequence::mnemonic(a->text()) == QKeySequence(Qt::AltModifier | letter)) return true;
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " Alt+" + QKeySequence(c.letter).toString().toStdString());
    EXPECT_EQ(mainMenuOf(c.letter), c.mainMenuToo);
    QWidget* w = showWindow(QLatin1String(c.window));
    ASSERT_NE(w, nullptr);
    if (QLatin1String(c.window) == QLatin1String("find1")) fill(w, QStringLiteral("Text1"), QStringLiteral("two"));
    QWidget* in = control<QWidget>(w, QLatin1String(c.focus));
    auto* button = control<QAbstractButton>(w, QLatin1String(c.pressed));
    ASSERT_TRUE(in && button);
    showPageOf(in);
    platform::testing::activate(w);
    auto* box = qobject_cast<QLineEdit*>(in);
    if (box) QTest::mouseClick(box, Qt::LeftButton);
    else in->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focused(), in);
    const QString held = box ? box->text() : QString();
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    press(c.letter, Qt::AltModifier);
    EXPECT_TRUE(platform::testing::waitUntil([&] { return clicks.count() == 1; }));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    if (box) {
      EXPECT_EQ(box->text(), c.boxAfter ? QString::fromLatin1(c.boxAfter) : held);
    }
    if (w->isVisible()) press(Qt::Key_Escape);
    platform::testing::processEvents();
  }
  // Find found the word.
  EXPECT_EQ(editor().SelText(), QStringLiteral("two"));
}

// Alt and a letter that no control of a window of the program underlines does nothing there, as in a
// dialog: the main window's menu of that letter does not open over the window, the box the user is in
// takes no letter, no button is pressed and the focus stays. In the main window those letters still open
// its menus.
TEST_F(DovrahWindows, AnAltLetterAWindowDoesNotUseDoesNothingInIt) {
  struct Case {
    const char* window;
    Qt::KeyboardModifiers modifiers;
    Qt::Key letter;
    bool mainMenuToo;  // the main window has a menu of that letter
  };
  const Case cases[] = {
      {"find1", Qt::AltModifier, Qt::Key_E, true},                       // "&Edit..."
      {"find1", Qt::AltModifier, Qt::Key_Q, false},                      // no menu, no control
      {"replace1", Qt::AltModifier, Qt::Key_V, true},                    // "&View..."
      {"browse1", Qt::AltModifier, Qt::Key_T, true},                     // "&Tools..." (Find Wizard)
      {"settings1", Qt::AltModifier, Qt::Key_P, true},                   // "O&ptions..." (Preferences)
      {"anchor1", Qt::AltModifier, Qt::Key_H, true},                     // "&HTML Tags..." and "&Help..."
      {"anchor1", Qt::AltModifier | Qt::ShiftModifier, Qt::Key_F, true},  // "&File..."
  };
  const auto mainMenuOf = [this](Qt::Key letter) {
    for (QAction* a : form().menuBar()->actions())
      if (QKeySequence::mnemonic(a->text()) == QKeySequence(Qt::AltModifier | letter)) return a->menu();
    return static_cast<QMenu*>(nullptr);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + QKeySequence(c.modifiers | c.letter).toString().toStdString());
    EXPECT_EQ(mainMenuOf(c.letter) != nullptr, c.mainMenuToo);
    QWidget* w = showWindow(QLatin1String(c.window));
    ASSERT_NE(w, nullptr);
    platform::testing::activate(w);
    auto* box = control<QLineEdit>(w, QStringLiteral("Text1"));
    ASSERT_NE(box, nullptr);
    showPageOf(box);
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(focused(), box);
    const QString held = box->text();
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      clicks.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    press(c.letter, c.modifiers);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    EXPECT_EQ(box->text(), held);
    EXPECT_EQ(focused(), box);
    EXPECT_EQ(QApplication::activeWindow(), w);
    for (const auto& spy : clicks) EXPECT_TRUE(spy->isEmpty());
    press(Qt::Key_Escape);
  }

  // In the main window the letters open its menus.
  activate();
  editor().setFocus();
  for (const Qt::Key letter : {Qt::Key_E, Qt::Key_V, Qt::Key_P}) {
    SCOPED_TRACE(QKeySequence(Qt::AltModifier | letter).toString().toStdString());
    press(letter, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), mainMenuOf(letter));
    press(Qt::Key_Escape);
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
  }
}

// A letter that two shown controls of a window underline takes the focus from one to the other, in the
// window's tab order, and presses neither; the main window's menu of the letter stays shut.
TEST_F(DovrahWindows, ALetterTwoControlsUnderlineMovesTheFocusBetweenThem) {
  struct Case {
    const char* window;
    Qt::Key letter;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"settings1", Qt::Key_H, "Command1", "Command4"},  // "Find &Help File", "&Help"
      {"browse1", Qt::Key_E, "Option3", "Command3"},     // "&Embed in code" on the Settings page, "&Empty List"
      {"browse1", Qt::Key_M, "Option2", "Command5"},     // "Set As I&mage in code", "Find All I&mages"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " Alt+" + QKeySequence(c.letter).toString().toStdString());
    QWidget* w = showWindow(QLatin1String(c.window));
    ASSERT_NE(w, nullptr);
    auto* first = control<QAbstractButton>(w, QLatin1String(c.first));
    auto* second = control<QAbstractButton>(w, QLatin1String(c.second));
    ASSERT_TRUE(first && second);
    showPageOf(first);
    platform::testing::activate(w);
    second->setFocus(Qt::TabFocusReason);
    const bool wasChecked = first->isChecked();
    QSignalSpy firstClicks(first, &QAbstractButton::clicked);
    QSignalSpy secondClicks(second, &QAbstractButton::clicked);
    press(c.letter, Qt::AltModifier);
    EXPECT_EQ(focused(), first);
    press(c.letter, Qt::AltModifier);
    EXPECT_EQ(focused(), second);
    press(c.letter, Qt::AltModifier);
    EXPECT_EQ(focused(), first);
    EXPECT_EQ(first->isChecked(), wasChecked);
    EXPECT_EQ(firstClicks.count() + secondClicks.count(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    press(Qt::Key_Escape);
  }
  EXPECT_TRUE(script().helpRequests.isEmpty());
}

// The settings window and the viewer's path window, put away by Escape, hand the keys back to the main
// window: the user types on into the document where the caret stood.
TEST_F(DovrahWindows, TheSettingsAndViewerPathWindowsHandTheKeysBackToTheDocument) {
  namedDocument(QStringLiteral("page.htm"), "", QStringLiteral("ab"));
  struct Case {
    QStringList command;
    const char* window;
  };
  const Case cases[] = {{{"Options...", "Preferences..."}, "settings1"},
                        {{"View...", "Preview using QuickView Plus..."}, "preview1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    setText(QStringLiteral("ab"), 1);
    activate();
    editor().setFocus();
    menu(c.command);
    platform::testing::processEvents();
    QWidget* window = loaded(QLatin1String(c.window));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(QApplication::activeWindow(), window);
    press(Qt::Key_Escape);
    platform::testing::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &form());
    ASSERT_EQ(focused(), &editor());
    type(QStringLiteral("x"));
    EXPECT_EQ(text(), QStringLiteral("axb"));
  }
}

}  // namespace
}  // namespace dovrahtml::testing
