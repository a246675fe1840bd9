// Every window of the program as the user sees it: each text shows whole, and each window fits a
// 1024 x 768 screen and opens on it. The windows are drawn for a person to look at when
// WINDOW_PICTURES names a folder.

#include <QToolButton>

#include "Form6.h"
#include "PCANCEL.h"
#include "clock.h"
#include "fixture.h"
#include "frmFind.h"
#include "frmHelp.h"
#include "frmPageSetup.h"
#include "frmTime.h"
#include "platform/testing/windowcheck.h"

namespace nimbrel::testing {
namespace {

using platform::testing::cutTexts;
using platform::testing::describe;
using platform::testing::Exceptions;
using platform::testing::misplacedWindows;

// Texts that cannot show whole by design.
const Exceptions kByDesign = {};

class NimbrelLooks : public ::testing::Test {
 protected:
  // The widest moment the date and time list shows: the longest weekday and month, two-digit hours.
  void SetUp() override { setClock([] { return QDateTime(QDate(2028, 9, 27), QTime(12, 59, 59)); }); }
  void TearDown() override { setClock({}); }

  // Every window of the program, each shown: the main window with its find window and a balloon, and
  // each of its dialogs.
  QList<QWidget*> everyWindow() {
    editor = makeEditor();
    editor->show();
    editor->mnuFind_Click();
    editor->ShowBalloonFor(editor->ToolButton[1]);
    time = std::make_unique<frmTime>(editor.get());
    pageSetup = std::make_unique<frmPageSetup>(editor.get());
    about = std::make_unique<Form6>(editor.get());
    printing = std::make_unique<PCANCEL>(editor.get());
    QList<QWidget*> out{editor.get(), editor->findWindow(), editor->balloonWindow(), time.get(), pageSetup.get(),
                        about.get(),  printing.get()};
    for (QWidget* w : out) w->show();
    platform::testing::processEvents();
    platform::testing::keepPictures(out);
    return out;
  }

  std::unique_ptr<frmEditor> editor;
  std::unique_ptr<frmTime> time;
  std::unique_ptr<frmPageSetup> pageSetup;
  std::unique_ptr<Form6> about;
  std::unique_ptr<PCANCEL> printing;
};

TEST_F(NimbrelLooks, EveryTextShowsWhole) {
  EXPECT_EQ(describe(cutTexts(everyWindow(), kByDesign)), QString());
}

TEST_F(NimbrelLooks, EveryWindowFitsTheSmallScreenAndOpensOnIt) {
  EXPECT_EQ(describe(misplacedWindows(everyWindow())), QString());
}

}  // namespace
}  // namespace nimbrel::testing
