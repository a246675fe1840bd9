// File information, the about box, the balloon help and the help file.
#include "fixture.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QToolButton>

#include "Form6.h"
#include "fileinfo.h"
#include "frmHelp.h"
#include "platform/app.h"
#include "platform/help.h"
#include "platform/helpwindow.h"
#include "ui_Form6.h"
#include "ui_frmHelp.h"

namespace nimbrel::testing {
namespace {

TEST(NimbrelInfo, AttributeTexts) {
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
  for (const Case& c : cases) EXPECT_EQ(AttributeText(c.readOnly, c.hidden, c.system), c.text);
}

void setModified(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime(QDate(1998, 3, 5), QTime(14, 7, 9)), QFileDevice::FileModificationTime));
}

TEST(NimbrelInfo, FileInformationBox) {
  const QString path = scratchFile("info.txt", QByteArray(2046, 'a') + "\r\n");
  setModified(path);
  auto w = makeEditor();
  w->OpenNow(path);
  w->mnuViewItem[6]->trigger();  // without word wrap: the line and the empty one after its line end
  script().answer("File name: " + path +
                  "\nFile size: 2048 bytes (2K)"
                  "\nLast modified: Mar 05, 1998 at 2:07 PM"
                  "\nAttributes: Normal"
                  "\nLine count: 2");
  w->mnuHelpItem[3]->trigger();
  EXPECT_EQ(script().prompts.last().title, "File Information");
}

TEST(NimbrelInfo, ReadOnlyAndHiddenFiles) {
  const QString readOnly = scratchFile("ro.txt", QByteArray(3000, 'b'));
  QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  EXPECT_TRUE(FileInformationText(readOnly, 1).contains("\nFile size: 3000 bytes (2K)\n"));
  EXPECT_TRUE(FileInformationText(readOnly, 1).contains("\nAttributes: Read-Only\n"));
  const QString hidden = scratchFile(".hidden", "x");
  EXPECT_TRUE(FileInformationText(hidden, 1).contains("\nAttributes: Hidden\n"));
  EXPECT_EQ(FileInformationText(QString(), 3), "File name: Untitled\nLine count: 3");
}

TEST(NimbrelInfo, LineCountFollowsWordWrap) {
  auto w = makeEditor();
  w->resize(300, 300);
  w->show();
  w->ActiveBox()->setText(QString(50, 'w').append(' ').repeated(10));
  platform::testing::processEvents();
  const int wrapped = w->ActiveBox()->LineCount();
  EXPECT_GT(wrapped, 1);
  w->mnuViewItem[6]->trigger();
  EXPECT_EQ(w->ActiveBox()->LineCount(), 1);
}

TEST(NimbrelAbout, NameVersionAndMemoryLines) {
  platform::MemoryStatus m;
  m.totalPhys = 16ull << 20;
  m.memoryLoad = 37;
  EXPECT_EQ(Form6::MemoryLines(m), (QStringList{"Physical Memory Available to Windows:  16,384 KB",
                                                "Physical Memory Currently In Use:  37%"}));
  m.totalPhys = 8ull << 20;
  EXPECT_EQ(Form6::MemoryLines(m).first(), "Physical Memory Available to Windows:  08,192 KB");

  auto w = makeEditor();
  script().modal("Form6", [](QDialog& d) {
    auto& f = static_cast<Form6&>(d);
    EXPECT_EQ(f.windowTitle(), "About Nimbrel Edit");
    EXPECT_EQ(f.ui->Label1->text(), QString::fromUtf8("Nimbrel Edit™  V1.6"));
    EXPECT_TRUE(f.ui->lblMemory->text().startsWith("Physical Memory Available to Windows:  "));
    EXPECT_TRUE(f.ui->lblMemory->text().endsWith(" KB"));
    EXPECT_TRUE(f.ui->lblInUse->text().endsWith("%"));
    EXPECT_EQ(f.Timer1.interval(), 500);
    f.ui->Command1->click();
  });
  w->mnuHelpItem[4]->trigger();
}

TEST(NimbrelBalloon, ShowsTheButtonsTipWhileBalloonsAreOn) {
  auto w = makeEditor();
  w->show();
  const struct {
    int button;
    const char* tip;
  } tips[] = {{1, " New "},   {2, " Open File "}, {3, " Save File "}, {4, " Print "},  {5, " Cut "},
              {6, " Copy "},  {7, " Paste "},     {8, " Find "},      {9, " Find Next "}, {10, " Font "},
              {11, " Exit "}, {12, " Clean "},    {13, " Help "}};
  for (const auto& t : tips) {
    w->ShowBalloonFor(w->ToolButton[t.button]);
    ASSERT_NE(w->balloonWindow(), nullptr);
    EXPECT_TRUE(w->balloonWindow()->isVisible());
    EXPECT_EQ(w->balloonWindow()->tip(), t.tip);
  }
  w->ShowBalloonFor(w->ui->txtEdit);
  EXPECT_FALSE(w->balloonWindow()->isVisible());

  // Unticked, the next tick hides a balloon that is shown, and none comes back.
  w->ShowBalloonFor(w->ToolButton[3]);
  EXPECT_TRUE(w->balloonWindow()->isVisible());
  w->mnuViewItem[0]->trigger();
  EXPECT_FALSE(w->balloons());
  w->Timer1_Timer();
  EXPECT_FALSE(w->balloonWindow()->isVisible());
  w->ShowBalloonFor(w->ToolButton[3]);
  EXPECT_FALSE(w->balloonWindow()->isVisible());
  EXPECT_EQ(w->Timer1.interval(), 200);
}

TEST(NimbrelHelp, HelpCommandsOpenTheHelpFileBesideTheProgram) {
  auto w = makeEditor();
  w->mnuHelpItem[0]->trigger();
  w->mnuHelpItem[1]->trigger();
  w->ToolButton[13]->click();
  const QString file = platform::besideProgram("Nimbrel.hlp");
  ASSERT_EQ(script().helpRequests.size(), 3);
  EXPECT_EQ(script().helpRequests[0].helpFile, file);
  EXPECT_EQ(script().helpRequests[0].command, platform::HelpCommand::Finder);
  EXPECT_EQ(script().helpRequests[1].command, platform::HelpCommand::HelpOnHelp);
  EXPECT_EQ(script().helpRequests[2].command, platform::HelpCommand::Finder);
}

TEST(NimbrelHelp, TheHelpFileHasATopicForEveryCommandGroup) {
  const QString file = QStringLiteral(NIMBREL_HELP_FILE);
  platform::setHelpViewer(nullptr);  // the real help window
  ASSERT_TRUE(platform::WinHelp(file, platform::HelpCommand::Finder));
  platform::HelpWindow* window = platform::HelpWindow::find(file);
  ASSERT_NE(window, nullptr);
  QList<int> contexts;
  for (const auto& topic : window->topics()) contexts << topic.context;
  EXPECT_EQ(contexts, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_TRUE(platform::WinHelp(file, platform::HelpCommand::Key, 0, "clean"));
  platform::WinHelp(file, platform::HelpCommand::Quit);
  platform::setHelpViewer(&script());
}

}  // namespace
}  // namespace nimbrel::testing
