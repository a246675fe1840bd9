// The settings window, the introduction window, the previews and the help commands.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "DovrahFixture.h"
#include "editor/Form2.h"
#include "editor/intview.h"
#include "platform/previewview.h"
#include "platform/testing/preview.h"
#include "editor/preview1.h"
#include "editor/settings1.h"
#include "ui_preview1.h"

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
  void SetUp() override { start(); }
  settings1& prefs() { return module->settingsWindow(); }
  // A named, changed document on disk.
  QString namedDocument(const QString& name, const QByteArray& onDisk, const QString& inEditor) {
    const QString path = scratchFile(name, onDisk);
    setText(inEditor);
    state().CurrentFile = path;
    state().FileState = 2;
    state().ChangeState = 2;
    return path;
  }
};

TEST_F(DovrahWindows, SettingsAreStoredOnlyBySaveAndCancelOrResetPutThemBack) {
  form().mnupref_Click();
  EXPECT_TRUE(prefs().isVisible());
  EXPECT_FALSE(prefs().Check1->isChecked());  // the fixture's store: no introduction
  EXPECT_TRUE(prefs().Option1->isChecked());

  prefs().Check1->setChecked(true);
  prefs().Command6_Click();  // Reset Values
  EXPECT_FALSE(prefs().Check1->isChecked());
  EXPECT_TRUE(prefs().isVisible());

  // Find Help File puts the chosen file in the box; Cancel leaves the stored path.
  const QString stored = startup(QStringLiteral("Help Location"));
  script().chooseFile(QStringLiteral("/elsewhere/dovrahtml.hlp"), [](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, QStringLiteral("Find Help File..."));
    EXPECT_EQ(d.filter, QStringLiteral("Veskar Help File|dovrahtml.hlp|Any Help File (*.hlp)|*.hlp"));
    EXPECT_TRUE(d.fileMustExist);
  });
  prefs().Command1_Click();
  EXPECT_EQ(prefs().Text1->text(), QStringLiteral("/elsewhere/dovrahtml.hlp"));
  prefs().Command3_Click();
  EXPECT_FALSE(prefs().isVisible());
  EXPECT_EQ(prefs().Text1->text(), stored);
  EXPECT_EQ(startup(QStringLiteral("Help Location")), stored);

  form().mnupref_Click();
  prefs().Check1->setChecked(true);
  prefs().Check2->setChecked(true);
  prefs().Check3->setChecked(true);
  prefs().Option2->setChecked(true);
  prefs().Text1->setText(QStringLiteral("/new/help.hlp"));
  prefs().Command2_Click();
  EXPECT_FALSE(prefs().isVisible());
  EXPECT_EQ(startup(QStringLiteral("ShowIntroduction")), QStringLiteral("1"));
  EXPECT_EQ(startup(QStringLiteral("StartingText")), QStringLiteral("1"));
  EXPECT_EQ(startup(QStringLiteral("METAs")), QStringLiteral("1"));
  EXPECT_EQ(startup(QStringLiteral("StyleOrHTML")), QStringLiteral("0"));
  EXPECT_EQ(state().HelpFilePath, QStringLiteral("/new/help.hlp"));
  // The help file takes effect at once.
  form().ShowHelp(10);
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].helpFile, QStringLiteral("/new/help.hlp"));
}

TEST_F(DovrahWindows, AboutShowsTheIntroductionForFiveTicksThenBringsTheMainWindowBack) {
  EXPECT_FALSE(module->isLoaded("Form2"));
  state().IntroTicks = 30;
  form().mnuhelpnew_Click();
  Form2& intro = module->form2();
  EXPECT_TRUE(intro.isVisible());
  EXPECT_EQ(state().IntroTicks, 0);
  EXPECT_EQ(intro.Timer1->interval(), 1000);
  for (int i = 0; i < 4; ++i) intro.Timer1_Timer();
  EXPECT_TRUE(intro.isVisible());
  intro.Timer1_Timer();
  EXPECT_FALSE(intro.isVisible());
  EXPECT_TRUE(form().isVisible());
  // The count never runs past its 16-bit range, however long the program runs.
  state().IntroTicks = 32767;
  intro.Timer1_Timer();
  EXPECT_EQ(state().IntroTicks, 32767);
  EXPECT_FALSE(intro.isVisible());
}

TEST_F(DovrahWindows, HelpCommandsOpenTheirContexts) {
  struct Case {
    QAction* action;
    int context;
  };
  auto action = [this](const char* name) { return form().findChild<QAction*>(QLatin1String(name)); };
  const Case cases[] = {{action("mnuhelpitem"), 10}, {action("mnuaboutdovra"), 20}, {action("mnulicence"), 40},
                        {action("mnuviewhelp"), 150}, {form().toolbarButton(15), 10}};
  for (const Case& c : cases) {
    ASSERT_NE(c.action, nullptr);
    c.action->trigger();
  }
  prefs().Command4_Click();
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
  form().ShowHelp(10);
}

TEST_F(DovrahWindows, ToolbarButtonsCarryTheirTipsAndCommands) {
  const char* tips[] = {"New Document", "Open Dcoument", "Save Document", "Print Document", nullptr, "Cut", "Copy",
                        "Paste", nullptr, "Find text", nullptr, "Dovra Simple Web Browser", "Preview Document",
                        nullptr, "Help me, please"};
  for (int i = 1; i <= 15; ++i) {
    SCOPED_TRACE(i);
    QAction* b = form().toolbarButton(i);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->isSeparator(), tips[i - 1] == nullptr);
    if (tips[i - 1]) {
      EXPECT_EQ(b->toolTip(), QLatin1String(tips[i - 1]));
    }
  }
  form().toolbarButton(10)->trigger();
  EXPECT_TRUE(module->isLoaded("find1"));
  module->dialogs().add(QStringLiteral("webbrowse"), [](StartupModule& m) { return new QWidget(&m.form1(), Qt::Tool); });
  form().toolbarButton(12)->trigger();
  EXPECT_NE(module->dialogs().window(QStringLiteral("webbrowse")), nullptr);
  setText(QStringLiteral("abc"), 0, 3);
  form().toolbarButton(6)->trigger();
  EXPECT_EQ(editor().Text(), QString());
  form().toolbarButton(8)->trigger();
  EXPECT_EQ(editor().Text(), QStringLiteral("abc"));
}

TEST_F(DovrahWindows, InternalViewerSavesFirstAndShowsTheFileFreshEachTime) {
  const QString path = namedDocument(QStringLiteral("view.htm"), "old", QStringLiteral("<P>first page</P>"));
  form().mnuintview_Click();
  EXPECT_EQ(platform::testing::readFile(path), QByteArray("<P>first page</P>"));
  EXPECT_EQ(state().ChangeState, 0);
  intview& v = module->viewer();
  EXPECT_TRUE(v.isVisible());
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Internal Viewer - Viewing ") + path);
  EXPECT_TRUE(showsText(*v.w31, "first page"));

  editor().setText(QStringLiteral("<P>second page</P>"));
  form().mnuintview_Click();
  EXPECT_TRUE(showsText(*v.w31, "second page"));
  // Refresh reads the file again; Exit hides the viewer.
  platform::testing::writeFile(path, "<P>third page</P>");
  v.toolbarButton(1)->trigger();
  EXPECT_TRUE(showsText(*v.w31, "third page"));
  EXPECT_EQ(v.w31->currentFile(), path);
  v.toolbarButton(3)->trigger();
  EXPECT_FALSE(v.isVisible());
  // The close box discards it; the next use loads it again (writing over the file's new bytes, when the
  // user says so).
  script().answer(platform::changedByAnotherProgramQuestion(path), platform::vbYes);
  form().mnuintview_Click();
  module->viewer().close();
  platform::testing::processEvents();
  EXPECT_FALSE(module->isLoaded("intview"));
}

TEST_F(DovrahWindows, APreviewOfAnUntitledDocumentWhoseSaveAsIsCancelledDoesNotRun) {
  setText(QStringLiteral("<P>x</P>"));
  script().cancelFileDialog().cancelFileDialog().cancelFileDialog();
  form().mnuintview_Click();
  form().mnupreview_Click();
  form().mnupreviewdde_Click();
  EXPECT_FALSE(module->isLoaded("intview"));
  EXPECT_FALSE(module->isLoaded("OLE1"));
  EXPECT_FALSE(module->isLoaded("preview1"));
}

TEST_F(DovrahWindows, OutsidePreviewShowsTheSavedFileInAWindowOfItsOwn) {
  const QString path = namedDocument(QStringLiteral("ole.htm"), "", QStringLiteral("<H1>Heading</H1>"));
  form().mnupreview_Click();
  EXPECT_EQ(platform::testing::readFile(path), QByteArray("<H1>Heading</H1>"));
  platform::PreviewView& ole = module->oleWindow();
  EXPECT_TRUE(ole.isVisible());
  EXPECT_TRUE(ole.isWindow());
  EXPECT_TRUE(showsText(ole, "Heading"));
  EXPECT_EQ(ole.currentFile(), path);
}

TEST_F(DovrahWindows, BothPreviewsShowStyleSheetsAndScripts) {
  scratchFile(QStringLiteral("site/look.css"), "h1 { color: rgb(0, 0, 160); font-style: italic }");
  const QString path = namedDocument(
      QStringLiteral("site/styled.htm"), "",
      QStringLiteral("<HTML><HEAD><LINK REL=\"stylesheet\" HREF=\"look.css\"></HEAD><BODY><H1 ID=h>Title</H1>"
                     "<P ID=p></P><SCRIPT>document.getElementById('p').textContent = 'by script';</SCRIPT>"
                     "</BODY></HTML>"));
  form().mnuintview_Click();
  form().mnupreview_Click();
  for (platform::PreviewView* view : {module->viewer().w31, &module->oleWindow()}) {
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
  form().mnuintview_Click();
  form().mnupreview_Click();
  script().launchSucceeds = false;
  const struct {
    const char* element;
    const char* message;
  } cases[] = {
      {"#send", "\"/cgi-bin/post.pl\" does not exist."},
      {"#web", "The test refused to open \"http://example.com/a/long/page.htm?with=query\"."},
      {"#mail", "The test refused to open \"mailto:someone@example.com\"."},
  };
  for (platform::PreviewView* view : {module->viewer().w31, &module->oleWindow()}) {
    SCOPED_TRACE(view->objectName().toStdString());
    ASSERT_TRUE(showsText(*view, "form"));
    ASSERT_TRUE(platform::testing::waitForPage(*view, [&] { platform::testing::click(*view, "#next"); }));
    ASSERT_EQ(view->currentFile(), formPage);
    for (const auto& c : cases) {
      script().answer(QString::fromUtf8(c.message));
      platform::testing::click(*view, c.element);
      EXPECT_TRUE(platform::testing::waitUntil([&] { return script().finished(); }, 10000)) << c.element;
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
  intview& v = module->viewer();
  ASSERT_TRUE(platform::testing::waitForPage(*v.w31, [&] { v.w31->forward(); }));
  platform::testing::writeFile(formPage, "<P>refreshed</P>");
  v.toolbarButton(1)->trigger();
  EXPECT_TRUE(showsText(*v.w31, "refreshed"));
}

TEST_F(DovrahWindows, ExternalViewerGetsTheFullPathOfADocumentNamedRelatively) {
  const QString cwd = QDir::currentPath();
  QDir::setCurrent(platform::testing::folders().scratch);
  platform::testing::scratchFile(QStringLiteral("-x.htm"), "<P>x</P>");
  state().CurrentFile = QStringLiteral("-x.htm");
  preview1& w = module->previewWindow();
  w.ui->Text1->setText(QStringLiteral("/opt/viewer/bin/view"));
  w.Command1_Click();
  QDir::setCurrent(cwd);
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{platform::testing::folders().scratch + QStringLiteral("/-x.htm")});
}

TEST_F(DovrahWindows, ExternalViewerGetsTheDocumentPathAsOneArgument) {
  const QString path = namedDocument(QStringLiteral("with blanks in name.htm"), "", QStringLiteral("<P>v</P>"));
  form().mnupreviewdde_Click();
  EXPECT_EQ(platform::testing::readFile(path), QByteArray("<P>v</P>"));
  preview1& w = module->previewWindow();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.ui->Text1->text(), QStringLiteral("c:\\program files\\quick view plus\\program\\qvp32.exe"));
  w.ui->Text1->setText(QStringLiteral("/opt/viewer/bin/view"));
  w.Command1_Click();
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].program, QStringLiteral("/opt/viewer/bin/view"));
  EXPECT_EQ(script().launches[0].arguments, QStringList{path});
  EXPECT_TRUE(w.isVisible());

  // An empty path starts nothing; a viewer that cannot start is reported.
  w.ui->Text1->clear();
  script().answer(QStringLiteral("Unable to open browser"));
  w.Command1_Click();
  EXPECT_EQ(script().launches.size(), 1);
  w.ui->Text1->setText(QStringLiteral("/opt/viewer/bin/view"));
  script().launchSucceeds = false;
  script().answer(QStringLiteral("Unable to open browser\nThe test refused to start \"/opt/viewer/bin/view\"."));
  w.Command1_Click();
  w.Command2_Click();
  EXPECT_FALSE(w.isVisible());
}

TEST_F(DovrahWindows, TheViewerBoxIsACommandSplitAsAShellWouldAndRunWithoutOne) {
  const QString path = namedDocument(QStringLiteral("page.htm"), "", QStringLiteral("<P>v</P>"));
  form().mnupreviewdde_Click();
  preview1& w = module->previewWindow();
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
    w.ui->Text1->setText(c.box);
    w.ui->Command1->click();
    ASSERT_EQ(script().launches.size(), 1) << c.box.toStdString();
    EXPECT_EQ(script().launches[0].program, c.program);
    EXPECT_EQ(script().launches[0].arguments, c.arguments + QStringList{path});
  }

  // A box of blanks names no viewer.
  script().launches.clear();
  w.ui->Text1->setText(QStringLiteral("   "));
  script().answer(QStringLiteral("Unable to open browser"));
  w.ui->Command1->click();
  EXPECT_TRUE(script().launches.isEmpty());

  // The document's full path, also for the untitled name that is relative to the current folder.
  state().CurrentFile = QStringLiteral("Untitled.htm");
  w.ui->Text1->setText(QStringLiteral("view"));
  w.ui->Command1->click();
  ASSERT_EQ(script().launches.size(), 1);
  EXPECT_EQ(script().launches[0].arguments, QStringList{QDir::current().absoluteFilePath(QStringLiteral("Untitled.htm"))});
}

// The settings window and the viewer's path window, put away by Escape, hand the keys back to the main
// window: the user types on into the document where the caret stood.
TEST_F(DovrahWindows, TheSettingsAndViewerPathWindowsHandTheKeysBackToTheDocument) {
  namedDocument(QStringLiteral("page.htm"), "", QStringLiteral("ab"));
  struct Case {
    const char* command;
    QWidget* window;
  };
  const Case cases[] = {{"mnupref", &module->settingsWindow()}, {"mnupreviewdde", &module->previewWindow()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    setText(QStringLiteral("ab"), 1);
    activate();
    editor().setFocus();
    form().findChild<QAction*>(QLatin1String(c.command))->trigger();
    platform::testing::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), c.window);
    press(Qt::Key_Escape);
    platform::testing::processEvents();
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &form());
    ASSERT_EQ(focused(), &editor());
    type(QStringLiteral("x"));
    EXPECT_EQ(text(), QStringLiteral("axb"));
  }
}

}  // namespace
}  // namespace dovrahtml::testing
