#pragma once
// Looks at windows as a user sees them: which texts do not show whole, and which windows do not fit a
// small screen or open outside it.
//
// Texts are measured with the font and the style the control paints with: labels, push and tool
// buttons, check boxes, radio buttons, group box titles, tabs, combo box items, the values of spin boxes,
// the line of text of text boxes, the items of list, tree and table views and the menus of a menu bar.
// A control that sticks out of the widget holding it is cut as well. Only what shows when the window is
// shown is looked at (hidden controls are skipped), so show a window before checking it: its layouts and
// fonts are settled then.
//
// Each finding names its control by the object names from the window down ("find1/Frame1/Command2",
// an unnamed widget by its class), so that a test can keep a table of findings that are so by design:
//
//   const platform::testing::Exceptions byDesign = {
//       {"Form1/StatusBar1/Panel3", "the file name is cut on the left by design"}};
//   EXPECT_EQ(describe(cutTexts(window, byDesign)), QString());

#include <QList>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace platform::testing {

struct Finding {
  QPointer<const QWidget> control;  // the control or window found at fault
  QString where;                    // its object names from the window down
  QString what;                     // what is wrong, with the sizes measured
};

// Controls or windows allowed to be at fault, by their `where` (a name that ends with "/*" takes
// everything under it), each with the reason the test gives for it.
using Exceptions = QMap<QString, QString>;

// The smallest screen the programs are made for: 1024 x 768, the screen the tests run on unless the
// environment names another (SUITE_SCREEN, as the test main reads it).
inline constexpr QRect kSmallScreen{0, 0, 1024, 768};

// Every text under `window` (the window included) that does not show whole.
QList<Finding> cutTexts(const QWidget* window, const Exceptions& byDesign = {});
QList<Finding> cutTexts(const QList<QWidget*>& windows, const Exceptions& byDesign = {});

// The part of its screen a window may take: the available part of the screen it is on (of the primary
// screen when it is on none).
QRect screenOf(const QWidget* window);

// Each window that does not fit `screen` (its frame larger than the screen, or a minimum size that
// cannot shrink to it) or opens partly outside it; and each child window of a multiple-document area
// under it that lies partly outside the area's visible part. Without a screen, each window is measured
// against its own (screenOf).
QList<Finding> misplacedWindows(const QList<QWidget*>& windows, const Exceptions& byDesign = {},
                                const QRect& screen = {});
QList<Finding> misplacedWindows(QWidget* window, const Exceptions& byDesign = {}, const QRect& screen = {});

// Each shown button of the windows (push, tool, check and option buttons) that the user cannot reach: cut
// by a control or window that holds it, or off the window's screen. A button in a scrolled area is in
// reach where the area is (it scrolls into view).
QList<Finding> buttonsOutOfReach(const QList<QWidget*>& windows, const Exceptions& byDesign = {});

// The visible top-level windows of the program (menus, tool tips and pop-ups left out).
QList<QWidget*> shownWindows();

// When the environment names a folder in WINDOW_PICTURES, each window is drawn into it as a PNG file
// named after the window (and `tag`, when given), for a person to look at; otherwise nothing happens.
void keepPictures(const QList<QWidget*>& windows, const QString& tag = {});

// The dark pixels of the widget's picture: where it draws text or lines (none: it shows nothing).
int inkIn(QWidget* widget);

// The path `where` names a widget by.
QString widgetPath(const QWidget* widget);

// One line per finding ("where: what"); empty when there is none.
QString describe(const QList<Finding>& findings);

}  // namespace platform::testing
