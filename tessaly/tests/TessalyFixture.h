#pragma once
// A started tessaly for a test: the frame made fresh on an empty (or prepared) settings store, with
// helpers for the store, files and windows.

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

#include "editor/Documents.h"
#include "editor/Files.h"
#include "editor/Settings.h"
#include "editor/Toolbars.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/files/settings.h"
#include "testing/keys.h"
#include "testing/program.h"
#include "testing/script.h"
#include "testing/user.h"

namespace tessaly::testing {

using platform::testing::focused;
using platform::testing::folders;
using platform::testing::press;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::script;
using platform::testing::scratchFile;

// Tests set the scene first (settings, files) and then start the program themselves with start(); stop()
// ends it, dropping what is unsaved.
class TessalyTest : public platform::testing::ProgramTest<frmMDI> {
 protected:
  void SetUp() override {}

  frmMDI* startProgram(const QStringList&) override {
    frame = tessaly::startProgram();
    return frame.get();
  }
  void stopProgram() override { frame.reset(); }

  static void store(const QString& section, const QString& key, const QString& value) {
    platform::SaveSetting(QStringLiteral("tessaly"), section, key, value);
  }
  static QString stored(const QString& section, const QString& key) {
    return platform::GetSetting(QStringLiteral("tessaly"), section, key, QStringLiteral("<none>"));
  }

  frmNotePad* active() const { return frame->ActiveForm(); }
  static frmNotePad* slotWindow(int s) { return qobject_cast<frmNotePad*>(Documents[s]); }
  // Opens a file as the open dialog does (OpenDocumentFile) and returns its window, or nullptr.
  static frmNotePad* openFile(const QString& path) { return qobject_cast<frmNotePad*>(OpenDocumentFile(path)); }
  RichTextBox* editor() const { return active()->editor(); }

  // The toolbar Toolbar1, Toolbar2 or Toolbar3 of the frame, and its area of child windows, as on screen.
  QToolBar* toolbar(int n) const { return platform::testing::control<QToolBar>(frame.get(), QStringLiteral("Toolbar%1").arg(n)); }
  QMdiArea* mdiArea() const { return platform::testing::control<QMdiArea>(frame.get(), QStringLiteral("mdiArea")); }
  // A menu item of a window (the frame or a child) by its name, to read its check mark.
  static QAction* item(QWidget* window, const char* name) {
    QAction* found = window ? window->findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // The titles of the menus the menu bar shows.
  QStringList menuBarTitles() const {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions()) titles << a->text();
    return titles;
  }

  // The paths of the recent-file entries a window's File menu shows.
  static QStringList shownEntries(QWidget* window) {
    QStringList out;
    for (int i = 0; i < 6; ++i) {
      QAction* a = window->findChild<QAction*>(QStringLiteral("mnuRecentFile_%1").arg(i), Qt::FindDirectChildrenOnly);
      if (a && a->isVisible() && !a->isSeparator()) out << a->data().toString();
    }
    return out;
  }

  // A window's recent-file entry 0 to 5, as its File menu holds it.
  static QAction* recentEntry(QWidget* window, int index) { return item(window, QStringLiteral("mnuRecentFile_%1").arg(index).toLatin1().constData()); }
  // Chooses that entry in the File menu of the menu bar (the frame's own, or the active child's that
  // stands there), by the text it shows.
  void chooseRecentFile(QWidget* window, int index) {
    QAction* entry = recentEntry(window, index);
    ASSERT_NE(entry, nullptr);
    choose({"File", platform::testing::shownText(entry->text())});
  }

  // Opens a menu of the menu bar by a click on its title (its marks are set as it opens), closes it, and
  // returns what it showed: the items as they read, a separator as a line "----" followed by any text
  // the style draws on it.
  QStringList openMenu(const QString& title) const {
    QMenuBar* bar = frame->menuBar();
    for (QAction* a : bar->actions()) {
      if (!a->menu() || platform::testing::shownText(a->text()) != title) continue;
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(a).center());
      processEvents();
      QMenu* menu = a->menu();
      EXPECT_TRUE(menu->isVisible()) << title.toStdString();
      QStringList shown;
      for (QAction* item : menu->actions()) {
        if (!item->isVisible() || menu->actionGeometry(item).isEmpty()) continue;
        shown << (item->isSeparator() ? QStringLiteral("----") + item->text() : platform::testing::shownText(item->text()));
      }
      menu->close();
      processEvents();
      return shown;
    }
    ADD_FAILURE() << "no menu " << title.toStdString();
    return {};
  }

  static QString scratchPath(const QString& name) { return QDir(folders().scratch).filePath(name); }

  // Puts text into the active editor and selects a part of it.
  void setTextAndSelect(const QString& text, int start, int length) const {
    editor()->setText(text);
    editor()->setSelStart(start);
    editor()->setSelLength(length);
  }

  // The button of a toolbar with that key, or nullptr.
  static QAction* toolbarButton(QToolBar* bar, const QString& key) {
    for (QAction* a : bar->actions())
      if (buttonKey(a) == key) return a;
    return nullptr;
  }

  // Types text as a user would (marks the document changed): the keys go to the focused widget of the
  // frame, made the active window, which must be `box`, the document the test means to type in.
  void type(RichTextBox* box, const QString& text) const {
    platform::testing::activate(frame.get());
    ASSERT_EQ(platform::testing::focused(), box) << "the keys would not reach the document meant";
    platform::testing::type(text);
  }

  std::unique_ptr<frmMDI> frame;
};

}  // namespace tessaly::testing
