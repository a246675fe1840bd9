#pragma once
// Helpers of the arvolt32 tests: the shipped data files copied into the test's program folder, the
// program started as main() starts it, with its frame shown on the headless screen, and the user's steps
// on its windows (menus, buttons, window tabs, keys) with what the user reads there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "app/H_utils.h"
#include "platform/base/app.h"
#include "platform/controls/tledit.h"
#include "platform/files/inifile.h"
#include "testing/keys.h"
#include "testing/program.h"
#include "testing/script.h"
#include "testing/textinside.h"
#include "testing/user.h"

namespace arvolt32::testing {

inline QString dataFile(const QString& name) { return QStringLiteral(ARVOLT32_DATA_DIR "/") + name; }

// Copies a shipped data file ("arvolt.dat", "arvohelp.hlp") beside the program.
inline QString installDataFile(const QString& name) {
  const QString target = platform::besideProgram(name);
  QFile::remove(target);
  QFile::copy(dataFile(name), target);
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

// The program's start with the shipped palette beside it.
inline std::unique_ptr<TFrameForm> startArvolt(const QStringList& arguments = {}) {
  installDataFile(QStringLiteral("arvolt.dat"));
  auto frame = arvolt32::startProgram(arguments);
  platform::testing::processEvents();
  return frame;
}

// The editor control of an editor window, as the user sees it.
inline platform::TLEdit* edit(TEditForm* e) { return platform::testing::control<platform::TLEdit>(e, "LEdit"); }
// The text an editor window shows.
inline QString text(TEditForm* e) { return edit(e)->Text(); }

// Selects from (sl, sp) to (el, ep) in an editor window (lines from 1, positions from 0), as a drag of the
// mouse or Shift with the arrow keys selects.
inline void select(TEditForm* e, int sl, int sp, int el, int ep) {
  platform::TLEdit* l = edit(e);
  l->StartLine = sl;
  l->StartPos = sp;
  l->EndLine = el;
  l->EndPos = ep;
  l->ApplySelection();
}

// What a panel of an editor window's status line shows ("CursPosP", "StateP", "ModeP").
inline QString panelText(TEditForm* e, const char* panel) {
  return platform::testing::control<QLabel>(e, panel)->text();
}

// The colour the editor window shows a character in (line from 1, position from 0).
inline QColor colourAt(TEditForm* e, int line, int pos) {
  platform::TLEdit* l = edit(e);
  l->viewport()->repaint();
  const QTextBlock b = platform::testing::documentOf(*l).findBlockByNumber(line - 1);
  for (const QTextLayout::FormatRange& r : b.layout()->formats())
    if (pos >= r.start && pos < r.start + r.length) return r.format.foreground().color();
  return l->FontColor();  // text without a format of its own shows in the font's colour
}

// Settings written into the settings file, where the program reads them at its start.
struct Setting {
  const char* section;
  const char* key;
  QString value;
};
inline void writeSettings(std::initializer_list<Setting> settings) {
  platform::IniFile ini(SettingsIniPath());
  for (const Setting& s : settings) ini.writeString(QString::fromLatin1(s.section), QString::fromLatin1(s.key), s.value);
}

// The recent files a frame's Re Open menu lists, newest first.
inline QStringList recentFilesOf(QWidget* frame) {
  QStringList out;
  if (QAction* reopen = platform::testing::menuItem(frame, {"File", "Re Open"}))
    for (QAction* a : reopen->menu()->actions()) out << a->toolTip();
  return out;
}

// File, Properties... in a frame, with the dialog played by `play`.
inline void properties(QWidget* frame, std::function<void(QDialog&)> play) {
  platform::testing::script().modal("FormOptions", std::move(play));
  platform::testing::chooseMenu(frame, {"File", "Properties..."});
  platform::testing::activate(frame);
}

// The editor's pop-up menu, opened as a click of the right mouse button in its text opens it.
inline QMenu* popUpMenu(TEditForm* e) {
  QWidget* text = edit(e)->viewport();
  const QPoint at(5, 5);
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, text->mapToGlobal(at));
  QApplication::sendEvent(text, &click);
  platform::testing::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  EXPECT_NE(menu, nullptr) << "no pop-up menu";
  return menu;
}

// The menu of a frame's menu bar with that title, as the user reads it.
inline QMenu* menuOf(QMainWindow* frame, const QString& title) {
  for (QAction* a : frame->menuBar()->actions())
    if (platform::testing::shownText(a->text()) == title) return a->menu();
  ADD_FAILURE() << "no menu " << title.toStdString();
  return nullptr;
}

// The editor windows of a frame, the front one first.
inline QList<TEditForm*> editorsOf(QWidget* frame) {
  QList<TEditForm*> out;
  const QList<QMdiSubWindow*> children = frame->findChild<QMdiArea*>("MDIArea")->subWindowList(QMdiArea::StackingOrder);
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (auto* e = qobject_cast<TEditForm*>((*it)->widget())) out << e;
  return out;
}

// Clicks a control where the user would (its middle, or `at`), as the mouse does: the click gives the
// focus as the control's focus policy says.
inline void clickOn(QWidget* control, QPoint at = {}) {
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at.isNull() ? control->rect().center() : at);
}

// The program started for each test (ProgramTest), with the user's steps on its frame.
class ArvoltTest : public platform::testing::ProgramTest<TFrameForm> {
 protected:
  TFrameForm* startProgram(const QStringList& arguments) override {
    if (paletteFile.isEmpty()) {
      installDataFile(QStringLiteral("arvolt.dat"));
    } else {
      platform::testing::writeFile(platform::besideProgram(QStringLiteral("arvolt.dat")), paletteFile);
    }
    program_ = arvolt32::startProgram(arguments);
    platform::testing::processEvents();
    frame = program_.get();
    return frame;
  }
  // The user quits, the documents dropped unsaved.
  void stopProgram() override {
    if (frame) {
      for (platform::TLEdit* l : frame->findChildren<platform::TLEdit*>()) l->setModified(false);
      frame->close();
    }
    program_.reset();
    frame = nullptr;
  }

  QMdiArea* area() const { return frame->findChild<QMdiArea*>("MDIArea"); }
  QTabBar* tabs() const { return platform::testing::control<QTabBar>(frame, "MDIList"); }
  QList<TEditForm*> editors() const { return editorsOf(frame); }
  // The active child window when it is an editor window.
  TEditForm* active() const {
    QMdiSubWindow* w = area()->activeSubWindow();
    return w ? qobject_cast<TEditForm*>(w->widget()) : nullptr;
  }
  // The editor window of the document of that full path, or none.
  TEditForm* editorOf(const QString& path) const {
    for (TEditForm* e : editors())
      if (e->Caption() == path) return e;
    return nullptr;
  }
  static QMdiSubWindow* windowOf(QWidget* child) { return qobject_cast<QMdiSubWindow*>(child->parentWidget()); }

  // File, Open... choosing the file; the window it shows in (the active editor window after it).
  // `thenAsks` expects what the program asks once the file is chosen.
  TEditForm* open(const QString& path, const std::function<void()>& thenAsks = {}) {
    platform::testing::script().chooseFile(path);
    if (thenAsks) thenAsks();
    activate();
    choose({"File", "Open..."});
    platform::testing::processEvents();
    return active();
  }
  // File, New: the new window.
  TEditForm* newDocument() {
    activate();
    choose({"File", "New"});
    platform::testing::processEvents();
    return active();
  }
  // A click on the window's title bar: the window comes to the front and its editor takes the keys, its
  // caret where it was.
  void focus(TEditForm* e) {
    activate();
    QMdiSubWindow* w = windowOf(e);
    const int title = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    clickOn(w, QPoint(w->width() / 2, title / 2));
    platform::testing::processEvents();
    EXPECT_TRUE(e->isAncestorOf(platform::testing::focused())) << "the document does not take the keys";
  }
  // Text typed into the window's document at its caret.
  void typeInto(TEditForm* e, const QString& text) {
    focus(e);
    platform::testing::type(text);
  }
  // The program started again with these settings in its settings file.
  void restartWith(std::initializer_list<Setting> settings) {
    stop();
    writeSettings(settings);
    start();
  }
  QStringList recentFiles() const { return recentFilesOf(frame); }
  // The Save button of the toolbar: saves the active document, changed or not.
  void save() { click("Save file"); }
  // Text typed at the end of the window's document.
  void typeAtEnd(TEditForm* e, const QString& text) {
    focus(e);
    platform::testing::press(Qt::Key_End, Qt::ControlModifier);
    platform::testing::type(text);
  }

  // A click on the frame's toolbar button of that name (its objectName), shown and enabled.
  void clickTool(const char* name) {
    QToolButton* b = tool(name);
    ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << name;
    clickOn(b);
    platform::testing::processEvents();
  }
  // The frame's toolbar button of that name (its objectName), where it shows.
  QToolButton* tool(const char* name) const { return platform::testing::control<QToolButton>(frame, name); }

  TFrameForm* frame = nullptr;
  // The palette file each start finds beside the program; the shipped one while empty.
  QByteArray paletteFile;

 private:
  std::unique_ptr<TFrameForm> program_;
};

}  // namespace arvolt32::testing
