// File information, the about box, the balloon help and the help file.
#include "fixture.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

#include <QTimer>

#include "Form6.h"
#include "fileinfo.h"
#include "platform/base/app.h"
#include "platform/help/help.h"
#include "platform/help/helpwindow.h"
#include "testing/textinside.h"

namespace nimbrel::testing {
namespace {

// These three add nothing to NimbrelTest; the separate names only group the tests by the part of
// the program they check.
class NimbrelInfo : public NimbrelTest {};
class NimbrelAbout : public NimbrelTest {};
class NimbrelHelp : public NimbrelTest {};

class NimbrelBalloon : public NimbrelTest {
 protected:
  // The mouse rests on a widget, and the balloon's timer ticks (a timer, which no user step runs).
  void restOn(QWidget* widget) {
    QTest::mouseMove(widget);
    // ASSERT_TRUE in a void helper returns only from restOn, so a failed call still lets the
    // calling test go on to its own checks.
    ASSERT_TRUE(platform::testing::callHandler(&window(), "Timer1_Timer"));
  }
  // The balloon window, once it was shown.
  QWidget* balloon() { return control<QWidget>(&window(), "frmHelp"); }
};

TEST_F(NimbrelInfo, AttributeTexts) {
  struct Case {
    bool readOnly, hidden, system;
    const char* text;
  };
  const Case cases[] = {
      {false, false, false, "Normal"},
      {true, false, false, "Read-Only"},
      {false, true, false, "Hidden"},
      {true, true, false, "Hidden and Read-Only"},
      {false, false, true, "System"},
      {true, false, true, "Read-Only and System"},
      {false, true, true, "Hidden and System"},
      {true, true, true, "Read-Only, Hidden, and System"},
  };
  // The eight cases are every mix of the three flags: the names keep the order Read-Only, Hidden,
  // System, with "and" before the last and commas only when there are three.
  for (const Case& c : cases) EXPECT_EQ(attributeText(c.readOnly, c.hidden, c.system), c.text);
}

// The file is opened read-write because setFileTime needs an open file; the fixed local time gives
// the known "Mar 05, 1998 at 2:07 PM" line.
void setModified(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime(QDate(1998, 3, 5), QTime(14, 7, 9)), QFileDevice::FileModificationTime));
}

TEST_F(NimbrelInfo, FileInformationBox) {
  // 2046 bytes plus CR LF make 2048 bytes, which the box shows as 2K (2048 / 1024).
  const QString path = scratchFile("info.txt", QByteArray(2046, 'a') + "\r\n");
  setModified(path);
  restart({path});
  choose({"Options", "Word Wrap"});  // off: the line and the empty one after its line end
  // The answer is queued before the menu choice, since the message box is asked while the choice
  // runs.
  script().answer("File name: " + path +
                  "\nFile size: 2048 bytes (2K)"
                  "\nLast modified: Mar 05, 1998 at 2:07 PM"
                  "\nAttributes: Normal"
                  "\nLine count: 2");
  choose({"Help", "File Information"});
  EXPECT_EQ(script().prompts.last().title, "File Information");
}

TEST_F(NimbrelInfo, ReadOnlyAndHiddenFiles) {
  const QString readOnly = scratchFile("ro.txt", QByteArray(3000, 'b'));
  // Read permission for all with no write permission makes the box report Read-Only.
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  // 3000 bytes show as 2K: 3000 / 1024 is 2.93, and the K part is cut to whole units.
  EXPECT_TRUE(fileInformationText(readOnly, 1).contains("\nFile size: 3000 bytes (2K)\n"));
  EXPECT_TRUE(fileInformationText(readOnly, 1).contains("\nAttributes: Read-Only\n"));
  // A name starting with a dot is what makes the file hidden on Unix-like systems.
  const QString hidden = scratchFile(".hidden", "x");
  EXPECT_TRUE(fileInformationText(hidden, 1).contains("\nAttributes: Hidden\n"));
  // With no file there is only the name Untitled and the line count, without size, date or
  // attributes.
  EXPECT_EQ(fileInformationText(QString(), 3), "File name: Untitled\nLine count: 3");
}

TEST_F(NimbrelInfo, LineCountFollowsWordWrap) {
  window().resize(300, 300);
  // Ten 50-letter words and spaces, 510 characters with no line end, wrap in a 300-pixel window
  // but are one line without wrap.
  pasteText(QString(50, 'w').append(' ').repeated(10));
  platform::testing::processEvents();
  const int wrapped = box()->LineCount();
  EXPECT_GT(wrapped, 1);
  choose({"Options", "Word Wrap"});
  EXPECT_EQ(box()->LineCount(), 1);
}

// With word wrap on, File Information counts every line as it wraps at the window's width now, whatever
// part of the text was shown: just after the file opened, after the window was narrowed, after it was
// widened again. The right count is the one the screen has once every line was shown at that width.
TEST_F(NimbrelInfo, TheWrappedLineCountIsRightWhateverWasShown) {
  QByteArray page;
  // Each row is 112 "word " pieces, 560 characters, so at 800 pixels every row takes several
  // screen lines.
  for (int i = 0; i < 100; ++i) page += QByteArray("word ").repeated(112) + "\r\n";
  const QString path = scratchFile("long lines.txt", page);
  const QSize wide(800, 500);
  const QSize narrow(420, 500);
  const auto sized = [this](const QSize& size) {
    window().resize(size);
    platform::testing::processEvents();
  };
  // Every line shown (Ctrl+Home, then Page Down to the last line), and the screen lines they take.
  const auto shownLines = [this] {
    focusText();
    const QTextDocument& doc = platform::testing::documentOf(*box());
    press(Qt::Key_Home, Qt::ControlModifier);
    // The cap of 10000 presses keeps the loop finite if the caret never reaches the last block.
    for (int n = 0; n < 10000 && platform::testing::caretOf(*box()).block() != doc.lastBlock(); ++n)
      press(Qt::Key_PageDown);
    int lines = 0;
    // The sum is taken only after every block was scrolled through, so each block's layout is the
    // one for the current width.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) lines += b.layout()->lineCount();
    return lines;
  };
  const auto fileInformationSays = [&](int lines) {
    // The expected text comes from fileInformationText with the given count, so only the line
    // count can differ; finished() shows the box was asked.
    script().answer(fileInformationText(path, lines));
    choose({"Help", "File Information"});
    EXPECT_TRUE(script().finished()) << script().pendingText().toStdString();
  };
  restart({path});
  sized(wide);
  const int wideLines = shownLines();
  sized(narrow);
  const int narrowLines = shownLines();
  EXPECT_GT(wideLines, 300);
  // The narrow count must be at least half again the wide one, so the checks below really tell the
  // two widths apart.
  EXPECT_GT(narrowLines, wideLines * 3 / 2);

  // A fresh start means no line was yet shown at any width, so the counts below cannot rely on an
  // earlier scroll.
  restart({path});
  sized(wide);
  fileInformationSays(wideLines);
  sized(narrow);
  fileInformationSays(narrowLines);
  // The count asked for at the narrow width was checked before scrolling, then confirmed against
  // what the screen shows.
  EXPECT_EQ(shownLines(), narrowLines);
  sized(wide);
  fileInformationSays(wideLines);
}

TEST_F(NimbrelAbout, NameVersionAndMemoryLines) {
  platform::MemoryStatus m;
  // 16 << 20 bytes are 16,777,216, divided by 1024 gives the 16,384 KB below; 8 << 20 gives 8,192,
  // shown padded as 08,192.
  m.totalPhys = 16ull << 20;
  m.memoryLoad = 37;
  EXPECT_EQ(Form6::memoryLines(m), (QStringList{"Physical Memory Available to Windows:  16,384 KB",
                                                "Physical Memory Currently In Use:  37%"}));
  m.totalPhys = 8ull << 20;
  EXPECT_EQ(Form6::memoryLines(m).first(), "Physical Memory Available to Windows:  08,192 KB");

  // The handler is set before the menu choice because the about box is modal; clicking OK closes
  // it so the choice returns.
  script().modal("Form6", [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "About Nimbrel Edit");
    EXPECT_EQ(control<QLabel>(&d, "Label1")->text(), QString::fromUtf8("Nimbrel Edit™  V1.6"));
    const QString memory = control<QLabel>(&d, "lblMemory")->text();
    EXPECT_TRUE(memory.startsWith("Physical Memory Available to Windows:  "));
    EXPECT_TRUE(memory.endsWith(" KB"));
    EXPECT_TRUE(control<QLabel>(&d, "lblInUse")->text().endsWith("%"));
    EXPECT_EQ(control<QTimer>(&d, "Timer1")->interval(), 500);
    platform::testing::clickButton(&d, "OK");
  });
  choose({"Help", "About Nimbrel Edit"});
}

TEST_F(NimbrelBalloon, ShowsTheButtonsTipWhileBalloonsAreOn) {
  const struct {
    int button;
    const char* tip;
  } tips[] = {{1, " New "},   {2, " Open File "}, {3, " Save File "}, {4, " Print "},  {5, " Cut "},
              {6, " Copy "},  {7, " Paste "},     {8, " Find "},      {9, " Find Next "}, {10, " Font "},
              {11, " Exit "}, {12, " Clean "},    {13, " Help "}};
  for (const auto& t : tips) {
    restOn(toolButton(t.button));
    ASSERT_NE(balloon(), nullptr);
    EXPECT_TRUE(balloon()->isVisible()) << t.button;
    EXPECT_EQ(control<QLabel>(balloon(), "Label1")->text(), t.tip);
  }
  // Resting on the text, which has no tip, hides the balloon.
  restOn(box());
  EXPECT_FALSE(balloon()->isVisible());

  // Unticked, the next tick hides a balloon that is shown, and none comes back.
  restOn(toolButton(3));
  EXPECT_TRUE(balloon()->isVisible());
  choose({"Options", "Help Balloons"});
  EXPECT_FALSE(ticked({"Options", "Help Balloons"}));
  // The balloon's timer ticks (a timer, which no user step runs).
  ASSERT_TRUE(platform::testing::callHandler(&window(), "Timer1_Timer"));
  EXPECT_FALSE(balloon()->isVisible());
  restOn(toolButton(3));
  EXPECT_FALSE(balloon()->isVisible());
  EXPECT_EQ(control<QTimer>(&window(), "Timer1")->interval(), 200);
}

TEST_F(NimbrelHelp, HelpCommandsOpenTheHelpFileBesideTheProgram) {
  choose({"Help", "Help Topics"});
  choose({"Help", "How To Use Help"});
  // Toolbar button 13 sends the same Finder request as Help Topics.
  clickTool(13);
  const QString file = platform::besideProgram("Nimbrel.hlp");
  ASSERT_EQ(script().helpRequests.size(), 3);
  EXPECT_EQ(script().helpRequests[0].helpFile, file);
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Finder);
  EXPECT_EQ(script().helpRequests[1].command, platform::HelpCommand::HelpOnHelp);
  EXPECT_EQ(script().helpRequests[2].command, platform::HelpCommand::Finder);
}

TEST_F(NimbrelHelp, TheHelpFileHasATopicForEveryCommandGroup) {
  const QString file = QStringLiteral(NIMBREL_HELP_FILE);
  // Null selects the real help window instead of the recorded one; the last line puts the script
  // back as viewer.
  platform::setHelpViewer(nullptr);  // the real help window
  ASSERT_TRUE(platform::WinHelp(file, platform::HelpCommand::Finder));
  platform::HelpWindow* window = platform::HelpWindow::find(file);
  ASSERT_NE(window, nullptr);
  QList<int> contexts;
  for (const auto& topic : window->topics()) contexts << topic.context;
  // Eight topics with contexts 10 to 80 in steps of 10, one for each command group.
  EXPECT_EQ(contexts, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_TRUE(platform::WinHelp(file, platform::HelpCommand::Key, 0, "clean"));
  platform::WinHelp(file, platform::HelpCommand::Quit);
  platform::setHelpViewer(&script());
}

}  // namespace
}  // namespace nimbrel::testing
