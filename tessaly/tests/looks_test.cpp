// Every window of the program as the user sees it: each text shows whole, and each window fits a
// 1024 x 768 screen and opens on it. The windows are drawn for a person to look at when
// WINDOW_PICTURES names a folder.

#include "TessalyFixture.h"
#include "dialogs/TagDialogs.h"
#include "editor/Search.h"
#include "editor/ToolForms.h"
#include "platform/testing/windowcheck.h"

namespace tessaly::testing {
namespace {

using platform::testing::cutTexts;
using platform::testing::describe;
using platform::testing::Exceptions;
using platform::testing::misplacedWindows;

const char* const kTagDialogs[] = {"frmBody",  "frmCharacterSet", "frmFont",  "frmFrames", "frmImage", "frmLinks",
                                   "frmLists", "frmMetaName",     "frmRGB",   "frmRules",  "frmSound", "frmTables"};

// Texts that cannot show whole by design.
const Exceptions kByDesign = {};

class TessalyLooks : public TessalyTest {
 protected:
  void SetUp() override { start(); }

  // Every window of the program, each shown: the frame with two documents, the find, replace and about
  // windows and every tag dialog.
  QList<QWidget*> everyWindow() {
    frame->mnuFileNew_Click();
    QList<QWidget*> out{frame.get()};
    ShowFindForm(QString(), false);
    ShowReplaceForm(QString(), false);
    ShowAboutForm();
    for (const char* name : {"frmFind", "frmReplace", "frmAbout"}) out << FindToolForm(QLatin1String(name));
    for (const char* name : kTagDialogs) {
      ShowTagDialog(QLatin1String(name));
      out << FindToolForm(QLatin1String(name));
    }
    processEvents();
    platform::testing::keepPictures(out);
    return out;
  }
};

TEST_F(TessalyLooks, EveryTextShowsWhole) {
  EXPECT_EQ(describe(cutTexts(everyWindow(), kByDesign)), QString());
}

TEST_F(TessalyLooks, EveryWindowFitsTheSmallScreenAndOpensOnIt) {
  EXPECT_EQ(describe(misplacedWindows(everyWindow())), QString());
}

}  // namespace
}  // namespace tessaly::testing
