/*
 * Drives menus and buttons as a user's mouse does, and fails the running test through ADD_FAILURE,
 * saying what is shown instead, when a target cannot be reached. walk finds each name of a path by
 * its shown text, opening the menu bar's menu and each submenu by clicks when asked to. openMenuOf
 * and chooseMenu build on walk, and chooseFromMenu clicks an item in a menu that is already shown.
 * A failure closes every open pop-up, so a later step does not meet a leftover menu. Each click is
 * followed by processEvents, so its effects happen before the call returns.
 */
#include "testing/user.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "testing/script.h"

namespace platform::testing {
namespace {

// Collects the shown texts of the visible actions that are not separators. Failure messages list
// them, so the test's output tells what could have been chosen.
QStringList shownTexts(const QList<QAction*>& actions) {
  QStringList out;
  for (const QAction* a : actions)
    if (a->isVisible() && !a->isSeparator()) out << shownText(a->text());
  return out;
}

// The shown action of `actions` that reads `text`; nullptr when there is none.
QAction* findShown(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions)
    if (a->isVisible() && !a->isSeparator() && shownText(a->text()) == text) return a;
  return nullptr;
}

// For a QMainWindow, its own menu bar; for any other window, the first QMenuBar found among its
// children, or nullptr.
QMenuBar* menuBarOf(QWidget* window) {
  if (auto* main = qobject_cast<QMainWindow*>(window)) return main->menuBar();
  return window->findChild<QMenuBar*>();
}

// The menu that `action` opens, shown by a click on it in `from` (the menu bar or a menu).
QMenu* openedBy(QWidget* from, QAction* action, QRect geometry) {
  // Clicks the centre of the item's rectangle in `from`, then lets the event loop show the menu
  // before the menu is looked at.
  QTest::mouseClick(from, Qt::LeftButton, Qt::NoModifier, geometry.center());
  processEvents();
  QMenu* menu = action->menu();
  // A submenu opens when the pointer rests on its item; the click opens it at once.
  if (menu && !menu->isVisible()) {
    // In a menu, making the item active opens its submenu without waiting for the hover delay; a
    // click on a menu bar title has no such second step.
    if (auto* parent = qobject_cast<QMenu*>(from)) {
      parent->setActiveAction(action);
      processEvents();
    }
  }
  // Gives nullptr when the action opens nothing or its menu is still not visible, and walk reports
  // that as "did not open".
  return menu && menu->isVisible() ? menu : nullptr;
}

// Closes the topmost pop-up again and again until none is left, so nested submenus close one by
// one.
void closeOpenMenus() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  processEvents();
}

// The menu named path[0..n-2] opened in turn, with the item path[n-1] found in it; nullptr (and the
// reason) when something on the way is missing. `open` says whether menus are opened on the way.
QAction* walk(QWidget* window, const QStringList& path, bool open, QMenu** itemMenu, QString* why) {
  QMenuBar* bar = window ? menuBarOf(window) : nullptr;
  if (!bar) {
    *why = QStringLiteral("the window has no menu bar");
    return nullptr;
  }
  // A path needs a menu title and at least one item.
  if (path.size() < 2) {
    *why = QStringLiteral("a menu and an item are needed");
    return nullptr;
  }
  QAction* title = findShown(bar->actions(), path[0]);
  if (!title || !title->menu()) {
    *why = QStringLiteral("no menu \"%1\" in the menu bar (%2)").arg(path[0], shownTexts(bar->actions()).join(", "));
    return nullptr;
  }
  QMenu* menu = title->menu();
  if (open) {
    menu = openedBy(bar, title, bar->actionGeometry(title));
    if (!menu) {
      *why = QStringLiteral("the menu \"%1\" did not open").arg(path[0]);
      return nullptr;
    }
  }
  // Each name from the second on is looked up in the current menu. The last one is returned
  // together with the menu that holds it, and every earlier one must open a submenu.
  for (int i = 1; i < path.size(); ++i) {
    QAction* a = findShown(menu->actions(), path[i]);
    if (!a) {
      *why = QStringLiteral("no item \"%1\" in the menu \"%2\" (%3)")
                 .arg(path[i], path[i - 1], shownTexts(menu->actions()).join(", "));
      return nullptr;
    }
    if (i + 1 == path.size()) {
      *itemMenu = menu;
      return a;
    }
    if (!a->menu()) {
      *why = QStringLiteral("\"%1\" opens no submenu").arg(path[i]);
      return nullptr;
    }
    // Without opening, the submenu is reached through the action alone, so its enabled state and
    // visibility are not checked; menuItem looks this way.
    if (!open) {
      menu = a->menu();
      continue;
    }
    if (!a->isEnabled()) {
      *why = QStringLiteral("the submenu \"%1\" is greyed").arg(path[i]);
      return nullptr;
    }
    QMenu* sub = openedBy(menu, a, menu->actionGeometry(a));
    if (!sub) {
      *why = QStringLiteral("the submenu \"%1\" did not open").arg(path[i]);
      return nullptr;
    }
    menu = sub;
  }
  return nullptr;
}

// A greyed item fails the test and closes the menus instead of being clicked.
bool click(QMenu* menu, QAction* item, const QString& name) {
  if (!item->isEnabled()) {
    ADD_FAILURE() << "the menu item \"" << name.toStdString() << "\" is greyed";
    closeOpenMenus();
    return false;
  }
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
  processEvents();
  return true;
}

}  // namespace

QString shownText(const QString& text) {
  QString out;
  // Only the part before the first tab counts. For example, "Save &As...\tCtrl+S" gives "Save
  // As...", and "Fish && Chips" gives "Fish & Chips".
  const QString line = text.section(QLatin1Char('\t'), 0, 0);
  for (qsizetype i = 0; i < line.size(); ++i) {
    // An "&" drops itself and keeps the next character, whatever that is; an "&" at the very end
    // is kept.
    if (line[i] == QLatin1Char('&') && i + 1 < line.size()) ++i;
    out += line[i];
  }
  return out;
}

QMenu* openMenuOf(QWidget* window, const QStringList& path) {
  QMenu* menu = nullptr;
  QString why;
  if (!walk(window, path, true, &menu, &why)) {
    ADD_FAILURE() << "menu " << path.join(QStringLiteral(" > ")).toStdString() << ": " << why.toStdString();
    closeOpenMenus();
    return nullptr;
  }
  return menu;
}

bool chooseMenu(QWidget* window, const QStringList& path) {
  QMenu* menu = openMenuOf(window, path);
  // chooseFromMenu finds the item again by its text, in the menu that openMenuOf left open.
  return menu && chooseFromMenu(menu, path.last());
}

QAction* menuItem(QWidget* window, const QStringList& path) {
  QMenu* menu = nullptr;
  QString why;
  // With open set to false, nothing is clicked, and the reason for a failure is dropped, so the
  // test does not fail.
  return walk(window, path, false, &menu, &why);
}

bool chooseFromMenu(QMenu* menu, const QString& item) {
  if (!menu || !menu->isVisible()) {
    ADD_FAILURE() << "no menu is shown to choose \"" << item.toStdString() << "\" from";
    return false;
  }
  QAction* a = findShown(menu->actions(), item);
  if (!a) {
    ADD_FAILURE() << "no item \"" << item.toStdString() << "\" in the menu ("
                  << shownTexts(menu->actions()).join(", ").toStdString() << ")";
    closeOpenMenus();
    return false;
  }
  return click(menu, a, item);
}

bool clickButton(QWidget* window, const QString& text) {
  QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
  // The window itself counts when it is a button.
  if (auto* self = qobject_cast<QAbstractButton*>(window)) buttons.prepend(self);
  QStringList seen;
  for (QAbstractButton* b : buttons) {
    // isVisibleTo the top window skips buttons on hidden pages; isVisible also requires the window
    // itself to be shown.
    if (!b->isVisibleTo(window->window()) || !b->isVisible()) continue;
    QString name = shownText(b->text());
    // A button with no text is matched by its trimmed tool tip.
    if (name.isEmpty()) name = b->toolTip().trimmed();
    if (name != text) {
      if (!name.isEmpty()) seen << name;
      continue;
    }
    if (!b->isEnabled()) {
      ADD_FAILURE() << "the button \"" << text.toStdString() << "\" is greyed";
      return false;
    }
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    processEvents();
    return true;
  }
  ADD_FAILURE() << "no button \"" << text.toStdString() << "\" is shown (" << seen.join(", ").toStdString() << ")";
  return false;
}

bool callHandler(QObject* object, const char* slot, bool* answer) {
  // Only a slot with no arguments is searched for: "onTimer" becomes the normalized signature
  // "onTimer()".
  const QByteArray signature = QMetaObject::normalizedSignature(QByteArray(slot) + "()");
  const QMetaObject* meta = object ? object->metaObject() : nullptr;
  const int index = meta ? meta->indexOfSlot(signature.constData()) : -1;
  if (index < 0) {
    ADD_FAILURE() << "no handler " << signature.constData() << " in " << (meta ? meta->className() : "no object");
    return false;
  }
  const QMetaMethod method = meta->method(index);
  // When an answer is asked for, the slot must return bool, so that Q_RETURN_ARG matches its
  // return type.
  if (answer && method.returnMetaType() != QMetaType::fromType<bool>()) {
    ADD_FAILURE() << "the handler " << signature.constData() << " answers no yes or no";
    return false;
  }
  // A direct connection runs the slot now, on this thread; processEvents then handles whatever it
  // posted.
  const bool ran = answer ? method.invoke(object, Qt::DirectConnection, Q_RETURN_ARG(bool, *answer))
                          : method.invoke(object, Qt::DirectConnection);
  processEvents();
  return ran;
}

}  // namespace platform::testing
