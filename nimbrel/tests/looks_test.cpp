// Every window of the program as the user sees it (testing/looks.h).

#include <QLabel>
#include <QListWidget>
#include <QFile>
#include <QTest>

#include "Form6.h"
#include "PCANCEL.h"
#include "fixture.h"
#include "frmPageSetup.h"
#include "frmTime.h"
#include "platform/base/app.h"
#include "testing/looks.h"

namespace nimbrel::testing {
namespace {

class NimbrelLooks : public platform::testing::WindowLooks<NimbrelTest> {
 protected:
  // The main window with its find window and a balloon, and each of its dialogs.
  QList<QWidget*> everyWindow() override {
    typeText("text to find");
    press(Qt::Key_F, Qt::ControlModifier);  // the find window
    activate();
    QTest::mouseMove(toolButton(1));
    // The balloon's timer, which no user step runs, shows the balloon of the button under the mouse.
    platform::testing::callHandler(&window(), "Timer1_Timer");
    time = std::make_unique<frmTime>(&window());
    // The list as it shows the widest moment: the longest weekday and month, two-digit hours.
    const QStringList widest = frmTime::dateTimeLines(QDateTime(QDate(2028, 9, 27), QTime(12, 59, 59)));
    auto* list = control<QListWidget>(time.get(), "List1");
    for (int row = 0; row < list->count(); ++row) list->item(row)->setText(widest.at(row));
    // The status line with the widest date it shows.
    control<QLabel>(&window(), "Label3")->setText("September 27, 2028");
    pageSetup = std::make_unique<frmPageSetup>(&window());
    about = std::make_unique<Form6>(&window());
    printing = std::make_unique<PCANCEL>(&window());
    return platform::testing::shownForLooking({&window(), control<QWidget>(&window(), "frmFind"),
                                               control<QWidget>(&window(), "frmHelp"), time.get(), pageSetup.get(),
                                               about.get(), printing.get()});
  }

  // The common dialogs of its commands, its modal windows and its help window.
  void everyModalWindow(platform::testing::ModalWalker& walker) override {
    QFile::copy(QStringLiteral(NIMBREL_HELP_FILE), platform::besideProgram(QStringLiteral("Nimbrel.hlp")));
    // The text typed for the find window is not saved before File, Open.
    script().answer(kSaveQuestion, platform::vbNo);
    walker.realDialogs(&window(), {{"File", "Open"},
                                   {"File", "Save As"},
                                   {"File", "Print"},
                                   {"File", "Page Setup"},
                                   {"Options", "Fonts"},
                                   {"Options", "Color"},
                                   {"Help", "Help Topics"},
                                   {"Help", "About Nimbrel Edit"}});
    EXPECT_EQ(walker.shown.count("QFileDialog"), 2) << walker.shown.join(", ").toStdString();
    for (const char* shown : {"Print", "frmPageSetup", "fontDialog", "Select Color", "Form6"})
      EXPECT_TRUE(walker.shown.contains(shown)) << shown << " in " << walker.shown.join(", ").toStdString();
  }

  void TearDown() override {
    printing.reset();
    about.reset();
    pageSetup.reset();
    time.reset();
    NimbrelTest::TearDown();
  }

  std::unique_ptr<frmTime> time;
  std::unique_ptr<frmPageSetup> pageSetup;
  std::unique_ptr<Form6> about;
  std::unique_ptr<PCANCEL> printing;
};

LOOKS_TESTS(NimbrelLooks)

}  // namespace
}  // namespace nimbrel::testing
