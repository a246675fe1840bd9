// Start-up: first-run settings, the settings read at start, the starting text, the introduction window
// and the document named on the command line.

#include <QAction>
#include <QDir>
#include <QLineEdit>

#include "DovrahFixture.h"
#include "editor/ReadyMadeText.h"
#include "platform/base/app.h"
#include "testing/script.h"

namespace dovrahtml::testing {
namespace {

// Each test sets the scene (the store, the command line) and starts the program itself.
class DovrahStartup : public DovrahFixture {
 protected:
  void SetUp() override {}
};

// The program's start makes a write past the file size limit fail instead of ending the program, and
// fits its windows to the screen.
TEST_F(DovrahStartup, TheStartSetsUpTheRulesOfEveryProgram) {
  seedStore();
  expectStartSetsUpProgramRules();
}

TEST_F(DovrahStartup, FirstRunWritesDefaultsShowsIntroductionThenMainWindow) {
  run();
  const QString help = QDir(folders().program).filePath(QStringLiteral("dovrahtml.hlp"));
  const QList<QPair<QString, QString>> expected = {
      {QStringLiteral("This exists"), QStringLiteral("1")},  {QStringLiteral("ShowIntroduction"), QStringLiteral("1")},
      {QStringLiteral("StartingText"), QStringLiteral("1")}, {QStringLiteral("StyleOrHTML"), QStringLiteral("1")},
      {QStringLiteral("METAs"), QStringLiteral("0")},        {QStringLiteral("Help Location"), help},
  };
  EXPECT_EQ(platform::GetAllSettings(kSettingsApp, kStartupSection), expected);

  EXPECT_EQ(text(), ReadyMadeText(1, 0));
  EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
  EXPECT_EQ(state().FileState, 1);
  EXPECT_EQ(state().ChangeState, 0);
  EXPECT_EQ(state().HelpFilePath, help);
  EXPECT_EQ(form().windowTitle(), QStringLiteral("Veskar 4.01 - Untitled.htm"));
  // The settings window is loaded, hidden, with the stored values.
  QWidget* settings = loaded(QStringLiteral("settings1"));
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->isVisible());
  EXPECT_EQ(control<QLineEdit>(settings, QStringLiteral("Text1"))->text(), help);

  // The introduction shows first; its fifth tick hides it and shows the main window.
  QWidget* intro = loaded(QStringLiteral("Form2"));
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->isVisible());
  EXPECT_FALSE(form().isVisible());
  tick(intro, 4);
  EXPECT_TRUE(intro->isVisible());
  EXPECT_FALSE(form().isVisible());
  tick(intro);
  EXPECT_FALSE(intro->isVisible());
  EXPECT_TRUE(form().isVisible());
  // The help file is the one the first run stored.
  menu({"Help...", "Help"});
  ASSERT_EQ(script().helpRequests.size(), 1);
  EXPECT_EQ(script().helpRequests[0].helpFile, help);
}

TEST_F(DovrahStartup, StoredSettingsAreNeverRewrittenAndCountOnlyAtOne) {
  struct Case {
    const char* show;
    const char* starting;
    const char* kind;
    const char* metas;
    bool intro;
    QString startText;
  };
  const Case cases[] = {
      {"0", "1", "0", "1", false, ReadyMadeText(0, 1)},
      {"-1", "1", "2", "2", false, ReadyMadeText(2, 0)},
      {"2", "-1", "1", "1", false, QString()},
      {"1", "2", "1", "0", true, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.show, c.starting, c.kind, c.metas).toStdString());
    setStartup(QStringLiteral("This exists"), QStringLiteral("1"));
    setStartup(QStringLiteral("ShowIntroduction"), QLatin1String(c.show));
    setStartup(QStringLiteral("StartingText"), QLatin1String(c.starting));
    setStartup(QStringLiteral("StyleOrHTML"), QLatin1String(c.kind));
    setStartup(QStringLiteral("METAs"), QLatin1String(c.metas));
    setStartup(QStringLiteral("Help Location"), QStringLiteral("/somewhere/help.hlp"));
    run();
    EXPECT_EQ(startup(QStringLiteral("ShowIntroduction")), QLatin1String(c.show));
    EXPECT_EQ(startup(QStringLiteral("Help Location")), QStringLiteral("/somewhere/help.hlp"));
    EXPECT_EQ(text(), c.startText);
    EXPECT_EQ(loaded(QStringLiteral("Form2")) != nullptr, c.intro);
    EXPECT_EQ(form().isVisible(), !c.intro);
    module.reset();
  }
}

TEST_F(DovrahStartup, CommandLineOpensTheDocumentWithoutItsQuotes) {
  const QString path = platform::testing::scratchFile(QStringLiteral("my page.htm"), "<P>hello</P>\r\n");
  // Quoted as one word, unquoted as two words: the same path.
  const QStringList forms[] = {{QStringLiteral("\"%1\"").arg(path)}, path.split(QLatin1Char(' '))};
  for (const QStringList& arguments : forms) {
    SCOPED_TRACE(arguments.join(QLatin1Char('|')).toStdString());
    seedStore();
    start(arguments);
    EXPECT_EQ(state().CurrentFile, path);
    EXPECT_EQ(editor().Text(), QStringLiteral("<P>hello</P>\r\n"));
    EXPECT_EQ(state().FileState, 2);
    EXPECT_EQ(state().ChangeState, 0);
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Veskar 4.01 - ") + path);
    // Not a recent file; Save writes it back at once, without a dialog.
    EXPECT_EQ(history(QStringLiteral("0Exists")), QStringLiteral("<none>"));
    select(0);
    typeInDocument(QStringLiteral("X"));
    menu({"File...", "Save"});
    EXPECT_TRUE(script().fileDialogs.isEmpty());
    EXPECT_EQ(platform::testing::readFile(path), QByteArray("X<P>hello</P>\r\n"));
    platform::testing::writeFile(path, "<P>hello</P>\r\n");
    stop();
  }
}

TEST_F(DovrahStartup, CommandLineOfBlanksOrAMissingFileKeepsTheStartingDocument) {
  seedStore(QStringLiteral("1"));
  for (const QString& blanks : {QString(), QStringLiteral(" "), QStringLiteral("  ")}) {
    run(blanks.isEmpty() ? QStringList{} : QStringList{blanks});
    EXPECT_TRUE(script().prompts.isEmpty());
    EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
    module.reset();
  }
  // Three blanks, like any other text, are a path; a file that cannot be read is reported and the
  // starting document stays, not named after it.
  for (const QString& line : {QStringLiteral("   "), scratch(QStringLiteral("gone.htm"))}) {
    script().answer(QStringLiteral("Unable to open the file \"%1\".\nNo such file or directory").arg(line));
    run({line});
    EXPECT_EQ(state().CurrentFile, QStringLiteral("Untitled.htm"));
    EXPECT_EQ(state().FileState, 1);
    EXPECT_EQ(text(), ReadyMadeText(1, 0));
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Veskar 4.01 - Untitled.htm"));
    module.reset();
  }
}

}  // namespace
}  // namespace dovrahtml::testing
