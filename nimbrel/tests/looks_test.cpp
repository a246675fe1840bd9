// Every window of the program as the user sees it (platform/testing/looks.h).

#include <QToolButton>

#include "Form6.h"
#include "PCANCEL.h"
#include "clock.h"
#include "fixture.h"
#include "frmFind.h"
#include "frmHelp.h"
#include "frmPageSetup.h"
#include "frmTime.h"
#include "platform/testing/looks.h"

namespace nimbrel::testing {
namespace {

class NimbrelLooks : public platform::testing::WindowLooks<::testing::Test> {
 protected:
  // The widest moment the date and time list shows: the longest weekday and month, two-digit hours.
  void SetUp() override { setClock([] { return QDateTime(QDate(2028, 9, 27), QTime(12, 59, 59)); }); }
  void TearDown() override { setClock({}); }

  // The main window with its find window and a balloon, and each of its dialogs.
  QList<QWidget*> everyWindow() override {
    editor = makeEditor();
    editor->show();
    editor->mnuFind_Click();
    editor->ShowBalloonFor(editor->ToolButton[1]);
    time = std::make_unique<frmTime>(editor.get());
    pageSetup = std::make_unique<frmPageSetup>(editor.get());
    about = std::make_unique<Form6>(editor.get());
    printing = std::make_unique<PCANCEL>(editor.get());
    return platform::testing::shownForLooking({editor.get(), editor->findWindow(), editor->balloonWindow(), time.get(),
                                               pageSetup.get(), about.get(), printing.get()});
  }

  std::unique_ptr<frmEditor> editor;
  std::unique_ptr<frmTime> time;
  std::unique_ptr<frmPageSetup> pageSetup;
  std::unique_ptr<Form6> about;
  std::unique_ptr<PCANCEL> printing;
};

LOOKS_TESTS(NimbrelLooks)

}  // namespace
}  // namespace nimbrel::testing
