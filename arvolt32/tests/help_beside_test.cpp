// Help asked for with F1 from a modal dialog (the about box, Properties, a tag dialog) is read beside the
// dialog: it takes the user's clicks and keys while the dialog, shown modally as the program shows it,
// waits; the frame stays blocked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "fixture.h"
#include "platform/dialogs/modal.h"
#include "platform/help/help.h"
#include "platform/help/helpwindow.h"
#include "testing/keys.h"
#include "testing/script.h"

namespace arvolt32 {
namespace {

using platform::testing::processEvents;
using platform::testing::script;

class ArvoltHelpBesideDialogs : public testing::ArvoltTest {
 protected:
  void SetUp() override {
    ArvoltTest::SetUp();
    testing::installDataFile("arvohelp.hlp");
    // Dialogs run modally as the program runs them, and help opens in the help window.
    platform::setModalRunner(nullptr);
    platform::setHelpViewer(nullptr);
  }
  void TearDown() override {
    platform::setModalRunner(&script());
    platform::setHelpViewer(&script());
    ArvoltTest::TearDown();
  }

  // Runs `opens`, which shows a modal dialog, and plays `user` in the dialog named `name` once it is
  // up; whatever `user` leaves open is cancelled.
  static void whileModal(const QString& name, const std::function<void()>& opens,
                         const std::function<void(QDialog&)>& user) {
    bool played = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != name || !dialog->isVisible()) return;
      poll.stop();
      played = true;
      user(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    poll.start(0);
    opens();
    EXPECT_TRUE(played) << name.toStdString() << " did not come up";
  }
};

TEST_F(ArvoltHelpBesideDialogs, F1InAModalDialogOpensHelpThatTakesClicksAndKeys) {
  TEditForm* editor = newDocument();
  ASSERT_NE(editor, nullptr);
  const struct {
    const char* dialog;
    std::function<void()> opens;
  } cases[] = {
      {"SplashForm",
       [&] {
         choose({"Help", "About..."});
       }},
      {"FormOptions",
       [&] {
         choose({"File", "Properties..."});
       }},
      {"Form_AP", [&] { click("Insert Anchor"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog);
    whileModal(c.dialog, c.opens, [&](QDialog& dialog) {
      platform::testing::activate(&dialog);
      platform::testing::press(Qt::Key_F1);
      platform::HelpWindow* help = platform::HelpWindow::find(platform::besideProgram("arvohelp.hlp"));
      ASSERT_NE(help, nullptr);
      ASSERT_TRUE(help->isVisible());
      // The user clicks Topics, then into the box above the topics, and types there.
      QWindow* window = help->windowHandle();
      QPushButton* topics = nullptr;
      for (QPushButton* b : help->findChildren<QPushButton*>())
        if (b->text() == "&Topics") topics = b;
      ASSERT_NE(topics, nullptr);
      QTest::mouseClick(window, Qt::LeftButton, {}, topics->mapTo(help, topics->rect().center()));
      processEvents();
      ASSERT_TRUE(help->topicsShown());
      QLineEdit* filter = help->topicFilter();
      QTest::mouseClick(window, Qt::LeftButton, {}, filter->mapTo(help, filter->rect().center()));
      QTest::keyClick(window, Qt::Key_P);
      processEvents();
      EXPECT_EQ(filter->text(), "p");
      // The dialog still holds the frame.
      EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
      help->close();
    });
  }
}

}  // namespace
}  // namespace arvolt32
