// Every window of the program as the user sees it (testing/looks.h).

#include "TessalyFixture.h"
#include "dialogs/TagDialogs.h"
#include "editor/ToolForms.h"
#include "editor/frmAbout.h"
#include "editor/frmFind.h"
#include "editor/frmReplace.h"
#include "testing/looks.h"

namespace tessaly::testing {
namespace {

const char* const kTagDialogs[] = {"frmBody",  "frmCharacterSet", "frmFont", "frmFrames", "frmImage", "frmLinks",
                                   "frmLists", "frmMetaName",     "frmRGB",  "frmRules",  "frmSound", "frmTables"};

class TessalyLooks : public platform::testing::WindowLooks<TessalyTest> {
 protected:
  void SetUp() override { start(); }

  // The frame with two documents, the find, replace and about windows and every tag dialog.
  QList<QWidget*> everyWindow() override {
    choose({"File", "New"});
    QList<QWidget*> out{frame.get()};
    showFindForm(QString(), false);
    showReplaceForm(QString(), false);
    showAboutForm();
    for (const char* name : {"frmFind", "frmReplace", "frmAbout"}) out << findToolForm(QLatin1String(name));
    for (const char* name : kTagDialogs) {
      showTagDialog(QLatin1String(name));
      out << findToolForm(QLatin1String(name));
    }
    return platform::testing::shownForLooking(out);
  }

  // The common dialogs of its commands.
  void everyModalWindow(platform::testing::ModalWalker& walker) override {
    walker.realDialogs(frame.get(), {{"File", "Open"},
                                     {"File", "Save As"},
                                     {"File", "Print"},
                                     {"Options", "Window Font"},
                                     {"Options", "Tag Color"},
                                     {"Browser", "Choose Default Browser"}});
    EXPECT_GE(walker.shown.size(), 6) << walker.shown.join(", ").toStdString();
  }
};

LOOKS_TESTS(TessalyLooks)

}  // namespace
}  // namespace tessaly::testing
