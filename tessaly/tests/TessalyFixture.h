#pragma once
// A started tessaly for a test: the frame made fresh on an empty (or prepared) settings store, with
// helpers for the store, files and windows.

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

#include "editor/Documents.h"
#include "editor/Settings.h"
#include "editor/Toolbars.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/settings.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"

namespace tessaly::testing {

using platform::testing::focused;
using platform::testing::folders;
using platform::testing::press;
using platform::testing::processEvents;
using platform::testing::readFile;
using platform::testing::script;
using platform::testing::scratchFile;

class TessalyTest : public ::testing::Test {
 protected:
  void TearDown() override {
    frame.reset();
    platform::testing::processEvents();
  }

  // Starts the program (settings stored before this are what it reads).
  frmMDI& start() {
    frame = std::make_unique<frmMDI>();
    return *frame;
  }

  static void store(const QString& section, const QString& key, const QString& value) {
    platform::SaveSetting(QStringLiteral("tessaly"), section, key, value);
  }
  static QString stored(const QString& section, const QString& key) {
    return platform::GetSetting(QStringLiteral("tessaly"), section, key, QStringLiteral("<none>"));
  }

  frmNotePad* active() const { return frame->ActiveForm(); }
  frmNotePad* slotWindow(int s) const { return Documents[s]; }
  RichTextBox* editor() const { return active()->RichTextBox1; }

  // The titles of the menus the menu bar shows.
  QStringList menuBarTitles() const {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions()) titles << a->text();
    return titles;
  }

  // The captions of the visible recent-file entries.
  static QStringList shownEntries(const std::array<QAction*, 6>& entries) {
    QStringList out;
    for (QAction* a : entries)
      if (a->isVisible() && !a->isSeparator()) out << a->data().toString();
    return out;
  }

  static QString scratchPath(const QString& name) { return QDir(folders().scratch).filePath(name); }

  // Puts text into the active editor and selects a part of it.
  void setTextAndSelect(const QString& text, int start, int length) const {
    editor()->setText(text);
    editor()->setSelStart(start);
    editor()->setSelLength(length);
  }

  // Chooses an item of the active child's menus, as a click does.
  void choose(const char* item) const {
    QAction* action = active()->action(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }

  // The button of a toolbar with that key, or nullptr.
  static QAction* toolbarButton(QToolBar* bar, const QString& key) {
    for (QAction* a : bar->actions())
      if (ButtonKey(a) == key) return a;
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
