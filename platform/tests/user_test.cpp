// The test kit's mouse on menus and buttons (testing/user.h).

#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "testing/program.h"
#include "testing/script.h"
#include "testing/user.h"

namespace platform::testing {
namespace {

// A small program of one window: a File menu with an item, a greyed one and a submenu, and a Window menu
// that makes its items when it opens.
class UserSteps : public ProgramTest<QMainWindow> {
 protected:
  QMainWindow* startProgram(const QStringList&) override {
    main_ = std::make_unique<QMainWindow>();
    QMainWindow& window = *main_;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* save = file->addAction(QStringLiteral("&Save\tCtrl+S"));
    // Each triggered action appends one word to chosen, so the tests can check the order in which
    // items really fired.
    QObject::connect(save, &QAction::triggered, [this] { chosen << QStringLiteral("Save"); });
    file->addSeparator();
    QAction* greyed = file->addAction(QStringLiteral("&Print"));
    greyed->setEnabled(false);
    QObject::connect(greyed, &QAction::triggered, [this] { chosen << QStringLiteral("Print"); });
    QMenu* recent = file->addMenu(QStringLiteral("&Recent"));
    // The doubled ampersand shows a literal "&" on screen, so the test chooses this item as
    // "R&D.htm", the way the user reads it.
    QObject::connect(recent->addAction(QStringLiteral("R&&D.htm")), &QAction::triggered,
                     [this] { chosen << QStringLiteral("R&D"); });
    // A menu that makes its items when it opens, as recent-file and window menus do.
    QMenu* windowMenu = window.menuBar()->addMenu(QStringLiteral("&Window"));
    QObject::connect(windowMenu, &QMenu::aboutToShow, [this, windowMenu] {
      // Clearing first keeps each opening down to exactly one item; without it every open would
      // add another copy.
      windowMenu->clear();
      QObject::connect(windowMenu->addAction(QStringLiteral("&1 made on opening")), &QAction::triggered,
                       [this] { chosen << QStringLiteral("made"); });
    });
    window.resize(400, 300);
    return main_.get();
  }
  // Resetting main_ destroys the window and, with it, every menu and action that startProgram
  // made.
  void stopProgram() override { main_.reset(); }

  std::unique_ptr<QMainWindow> main_;
  // Filled only by the triggered handlers above, and never cleared within a test.
  QStringList chosen;
};

// The last path reaches an item that exists only after the Window menu's aboutToShow runs, so
// choose has to open the menu before it looks for the item.
TEST_F(UserSteps, AMenuItemIsChosenByWhatTheUserReads) {
  EXPECT_TRUE(choose({"File", "Save"}));
  EXPECT_TRUE(choose({"File", "Recent", "R&D.htm"}));
  EXPECT_TRUE(choose({"Window", "1 made on opening"}));
  EXPECT_EQ(chosen, QStringList({"Save", "R&D", "made"}));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // every menu closed behind the click
}

TEST_F(UserSteps, AnItemTheUserCannotReachFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(choose({"File", "Print"}), "\"Print\" is greyed");
  // The expected list names the items without their ampersands or shortcut text, and leaves out
  // the separator and the submenu's contents.
  EXPECT_NONFATAL_FAILURE(choose({"File", "Open"}), "no item \"Open\" in the menu \"File\" (Save, Print, Recent)");
  EXPECT_NONFATAL_FAILURE(choose({"Edit", "Undo"}), "no menu \"Edit\"");
  EXPECT_TRUE(chosen.isEmpty());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // menuItem finds a greyed item without failing, unlike choose, and gives nullptr for an item
  // that is absent.
  EXPECT_NE(menuItem(&window(), {"File", "Print"}), nullptr);
  EXPECT_EQ(menuItem(&window(), {"File", "Open"}), nullptr);
}

TEST(UserButtons, AButtonIsClickedByItsTextOrItsTip) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* ok = new QPushButton(QStringLiteral("&OK"), &dialog);
  auto* greyed = new QPushButton(QStringLiteral("Apply"), &dialog);
  greyed->setEnabled(false);
  auto* hidden = new QPushButton(QStringLiteral("Hidden"), &dialog);
  auto* tool = new QToolButton(&dialog);
  tool->setToolTip(QStringLiteral(" Clean "));
  for (QWidget* w : {static_cast<QWidget*>(ok), static_cast<QWidget*>(greyed), static_cast<QWidget*>(hidden),
                     static_cast<QWidget*>(tool)})
    layout->addWidget(w);
  QStringList clicked;
  QObject::connect(ok, &QPushButton::clicked, [&] { clicked << "OK"; });
  QObject::connect(tool, &QToolButton::clicked, [&] { clicked << "Clean"; });
  dialog.show();
  hidden->hide();
  // Lets the show and hide take effect before any button is looked up.
  processEvents();
  EXPECT_TRUE(clickButton(&dialog, "OK"));
  EXPECT_TRUE(clickButton(&dialog, "Clean"));
  EXPECT_NONFATAL_FAILURE(clickButton(&dialog, "Apply"), "\"Apply\" is greyed");
  EXPECT_NONFATAL_FAILURE(clickButton(&dialog, "Hidden"), "no button \"Hidden\" is shown");
  EXPECT_EQ(clicked, QStringList({"OK", "Clean"}));

  // control looks controls up by object name, which the button has only from here on.
  ok->setObjectName(QStringLiteral("cmdOK"));
  EXPECT_EQ(control<QPushButton>(&dialog, "cmdOK"), ok);
  // The name matches but the type does not, so the lookup fails instead of handing back the push
  // button.
  EXPECT_NONFATAL_FAILURE(control<QToolButton>(&dialog, "cmdOK"), "no control \"cmdOK\"");
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

// A window with handlers of its own, as a timer or the session reaches them.
class Handlers : public QObject {
  Q_OBJECT

 public:
  QStringList ran;

 private Q_SLOTS:
  void Timer1_Timer() { ran << QStringLiteral("Timer1"); }
  // Returns false so the test can see the handler's answer overwrite the true that answer starts
  // with.
  bool endSession() {
    ran << QStringLiteral("endSession");
    return false;
  }
};

TEST(UserHandlers, AHandlerNoUserStepReachesIsRunPrivateOrNot) {
  Handlers window;
  EXPECT_TRUE(callHandler(&window, "Timer1_Timer"));
  bool answer = true;
  // The bool pointer receives the handler's return value.
  EXPECT_TRUE(callHandler(&window, "endSession", &answer));
  EXPECT_FALSE(answer);
  EXPECT_EQ(window.ran, QStringList({"Timer1", "endSession"}));

  EXPECT_NONFATAL_FAILURE(callHandler(&window, "Timer2_Timer"), "no handler Timer2_Timer() in");
  // Timer1_Timer returns nothing, so asking it for an answer is refused rather than run.
  EXPECT_NONFATAL_FAILURE(callHandler(&window, "Timer1_Timer", &answer), "answers no yes or no");
  EXPECT_EQ(window.ran, QStringList({"Timer1", "endSession"}));
}

}  // namespace
}  // namespace platform::testing

#include "user_test.moc"
