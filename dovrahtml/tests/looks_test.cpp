// Every window of the program as the user sees it (platform/testing/looks.h), and the toolbar's
// pictures.

#include <QDir>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "DovrahFixture.h"
#include "dialogs/browse1.h"
#include "dialogs/easy1.h"
#include "editor/Form2.h"
#include "editor/find1.h"
#include "editor/intview.h"
#include "editor/preview1.h"
#include "editor/replace1.h"
#include "editor/settings1.h"
#include "platform/testing/looks.h"

namespace dovrahtml::testing {
namespace {

class DovrahLooks : public platform::testing::WindowLooks<DovrahFixture> {
 protected:
  void SetUp() override { start(); }

  // The drive lists name the volumes of the machine by their mount points, however long they are; the
  // list that drops down shows them whole.
  platform::testing::Exceptions byDesign() const override {
    return {{QStringLiteral("browse1/SSTab1/qt_tabwidget_stackedwidget/tab1/Drive1"),
             QStringLiteral("the machine's mount points")},
            {QStringLiteral("easy1/Frame4/Drive1"), QStringLiteral("the machine's mount points")}};
  }

  // Every window and dialog; the file lists show a folder of files with usual names.
  QList<QWidget*> everyWindow() override {
    const QString web = scratch(QStringLiteral("site"));
    QDir().mkpath(web);
    for (const char* name : {"index.html", "about-this-site.htm", "background.gif", "welcome.wav"})
      platform::testing::writeFile(QDir(web).filePath(QLatin1String(name)), "x");
    QList<QWidget*> out{&form(), &module->form2(), &module->settingsWindow(), &module->findWindow(),
                        &module->replaceWindow(), &module->previewWindow(), &module->viewer()};
    for (const QString& name : module->dialogs().names()) out << module->dialogs().show(name);
    if (auto* w = dynamic_cast<easy1*>(module->dialogs().window(QStringLiteral("easy1")))) w->lists().setFolder(web);
    if (auto* w = dynamic_cast<browse1*>(module->dialogs().window(QStringLiteral("browse1")))) {
      w->lists().setFolder(web);
      w->findAll(QStringLiteral("*.*"));
    }
    return platform::testing::shownForLooking(out);
  }
};

LOOKS_TESTS(DovrahLooks)

// The toolbar is a row of pictures: no button shows its text among them for want of one.
TEST_F(DovrahLooks, EveryToolbarButtonShowsAPicture) {
  auto* bar = form().findChild<QToolBar*>(QStringLiteral("Toolbar1"));
  ASSERT_NE(bar, nullptr);
  form().show();
  platform::testing::processEvents();
  for (int i = 1; i <= 15; ++i) {
    QAction* a = form().toolbarButton(i);
    if (a->isSeparator()) continue;
    SCOPED_TRACE(a->toolTip().toStdString());
    EXPECT_FALSE(a->icon().isNull());
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
  }
}

}  // namespace
}  // namespace dovrahtml::testing
