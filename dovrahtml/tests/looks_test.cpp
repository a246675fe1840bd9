// Every window of the program as the user sees it (testing/looks.h), and the toolbar's
// pictures.

#include <QDir>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "DovrahFixture.h"
#include "testing/looks.h"

namespace dovrahtml::testing {
namespace {

class DovrahLooks : public platform::testing::WindowLooks<DovrahFixture> {
 protected:
  // The drive lists name the volumes of the machine by their mount points, however long they are; the
  // list that drops down shows them whole.
  platform::testing::Exceptions byDesign() const override {
    return {{QStringLiteral("browse1/SSTab1/qt_tabwidget_stackedwidget/tab1/Drive1"),
             QStringLiteral("the machine's mount points")},
            {QStringLiteral("easy1/Frame4/Drive1"), QStringLiteral("the machine's mount points")}};
  }

  // Every window and dialog, each through its menu entry; the file lists show a folder of files with usual
  // names.
  QList<QWidget*> everyWindow() override {
    const QString web = scratch(QStringLiteral("site"));
    QDir().mkpath(web);
    for (const char* name : {"index.html", "about-this-site.htm", "background.gif", "welcome.wav"})
      platform::testing::writeFile(QDir(web).filePath(QLatin1String(name)), "x");
    // A named document, so that the previews show it.
    open(platform::testing::writeFile(QDir(web).filePath(QStringLiteral("index.html")), "<P>page</P>"));
    QList<QWidget*> out{&form()};
    menu({"Help...", "About This Program..."});
    out << loaded(QStringLiteral("Form2"));
    menu({"View...", "Preview using QuickView Plus..."});
    out << loaded(QStringLiteral("preview1"));
    menu({"View...", "Internal Viewer..."});
    out << loaded(QStringLiteral("intview"));
    for (const auto& [name, path] : menuPaths()) out << showWindow(name);
    enterFolder(loaded(QStringLiteral("easy1")), web);
    QWidget* finder = loaded(QStringLiteral("browse1"));
    enterFolder(finder, web);
    fill(finder, QStringLiteral("Text1"), QStringLiteral("*.*"));
    clickButton(finder, QStringLiteral("Search"));
    out.removeAll(nullptr);
    return platform::testing::shownForLooking(out);
  }

  // The common dialogs of its commands.
  void everyModalWindow(platform::testing::ModalWalker& walker) override {
    walker.realDialogs(&form(), {{"File...", "Open..."},
                                 {"File...", "Save As..."},
                                 {"File...", "Print"},
                                 {"File...", "Import", "From Text File..."},
                                 {"File...", "Export", "As RTF File..."},
                                 {"Options...", "Font..."}});
    EXPECT_GE(walker.shown.size(), 6) << walker.shown.join(", ").toStdString();
  }
};

LOOKS_TESTS(DovrahLooks)

// The toolbar is a row of pictures: no button shows its text among them for want of one.
TEST_F(DovrahLooks, EveryToolbarButtonShowsAPicture) {
  auto* bar = control<QToolBar>(&form(), QStringLiteral("Toolbar1"));
  ASSERT_NE(bar, nullptr);
  for (QAction* a : bar->actions()) {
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
