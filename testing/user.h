#pragma once
// The user's mouse on menus and buttons. A menu of the menu bar is opened by a click on its title and an
// item chosen by a click on it, so the menu's own handlers (aboutToShow, enabled and checked states) take
// part; a button is clicked where it shows. An item or button that is not there, not shown or greyed fails
// the test with what is there instead: a test never reaches past what the user can reach.
//
//   chooseMenu(frame, {"File", "Save As..."});
//   chooseMenu(frame, {"Window", "Arrange", "Tile"});   // a submenu on the way
//   clickButton(dialog, "OK");

#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

class QAction;
class QMenu;

namespace platform::testing {

// Texts compare as the user reads them: without the "&" of an access key (a "&&" stays one "&") and
// without what follows a tab (the shortcut shown beside an item); letter case counts.
QString shownText(const QString& text);

// Opens the menu bar's menu named path[0] in `window`, then each submenu named on the way, and clicks the
// item named last. True when the item was there, shown and enabled, and was clicked.
bool chooseMenu(QWidget* window, const QStringList& path);

// The item named last in `path`, as chooseMenu would find it, without clicking anything (to look at its
// checked or enabled state); nullptr, without failing the test, when it is not there.
QAction* menuItem(QWidget* window, const QStringList& path);

// Opens the menu bar's menu named path[0] in `window` and each submenu named on the way, as chooseMenu
// does, up to the item named last without clicking it: the menu that shows the item, to choose it from
// later (chooseFromMenu); nullptr, failing the test, when the user could not reach it.
QMenu* openMenuOf(QWidget* window, const QStringList& path);

// Opens a shown pop-up menu's item by a click on it (a menu the program popped up, or a submenu).
bool chooseFromMenu(QMenu* menu, const QString& item);

// Clicks the shown, enabled button under `window` (the window included) whose text is `text`, or, for a
// button that shows only a picture (a tool button), whose tool tip is. True when it was clicked.
bool clickButton(QWidget* window, const QString& text);

// The control of type T named `name` (its objectName) under `window`, as the user finds it on the screen:
// what a test reads or clicks, without the window handing its insides out. Fails the test (and gives
// nullptr) when there is none.
template <class T>
T* control(QWidget* window, const QString& name) {
  T* found = window ? window->findChild<T*>(name) : nullptr;
  if (!found) ADD_FAILURE() << "no control \"" << name.toStdString() << "\" in " << (window ? window->objectName().toStdString() : "no window");
  return found;
}

// Runs the handler `slot` of `object` (a slot without arguments, a private one too) as the system runs it
// where no step of the user reaches it: a timer's tick, the end of the desktop session. A handler that
// answers yes or no gives its answer in `*answer`. False (failing the test) when `object` has no such
// handler, or it answers no yes or no where one is asked for.
bool callHandler(QObject* object, const char* slot, bool* answer = nullptr);

}  // namespace platform::testing
