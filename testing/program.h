#pragma once
// The shape of every program's tests: the program started for each test as its main() starts it, and
// the user's steps on its main window. A program's fixture derives from ProgramTest, starts the program
// in startProgram() and drops what the test left unsaved in stopProgram():
//
//   class NimbrelTest : public platform::testing::ProgramTest<frmEditor> {
//    protected:
//     frmEditor* startProgram(const QStringList& arguments) override { ... }
//     void stopProgram() override { ... }
//   };
//   TEST_F(NimbrelTest, SaveAsAsksForAName) { choose({"File", "Save As..."}); ... }
//
// A test that must set the scene first (settings, files) overrides SetUp and calls start() itself.
//
// Every program's tests also check that its start sets up the rules every program keeps:
//
//   TEST_F(NimbrelTest, TheStartSetsUpTheRulesOfEveryProgram) { expectStartSetsUpProgramRules(); }

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "testing/keys.h"
#include "testing/script.h"
#include "testing/user.h"

namespace platform::testing {

// Checks that `start`, a program's start as its main() makes it, sets up the rules for the whole program
// that every program keeps (platform::setUpProgramRules). In a child
// process, where what the test program set up of them itself is undone first: a window larger than the
// screen shows as large as it is; after `start`, one shows fitted onto the screen, and a write past the
// file size limit fails with EFBIG instead of ending the program.
void expectStartSetsUpProgramRules(const std::function<void()>& start);

template <class Window>
class ProgramTest : public ::testing::Test {
 protected:
  // Starts the program with these command-line arguments; returns its main window, which the fixture
  // keeps (through members of its own) until stopProgram().
  virtual Window* startProgram(const QStringList& arguments) = 0;
  // Ends the program, dropping whatever the test left unsaved without a question.
  virtual void stopProgram() = 0;

  void SetUp() override { start(); }
  void TearDown() override {
    if (window_) stopProgram();
    window_ = nullptr;
    processEvents();
  }

  // Starts the program (again, after stop()) and makes its main window the active one.
  void start(const QStringList& arguments = {}) {
    window_ = startProgram(arguments);
    processEvents();
    if (window_) platform::testing::activate(window_);
  }
  void stop() {
    if (window_) stopProgram();
    window_ = nullptr;
    processEvents();
  }

  Window& window() { return *window_; }

  // The program's start sets up the rules every program keeps (see above); the program is ended here
  // first, and started in the child process alone.
  void expectStartSetsUpProgramRules() {
    stop();
    platform::testing::expectStartSetsUpProgramRules([this] { start(); });
  }

  // The user's steps on the main window: a menu item chosen with the mouse, a button clicked, keys
  // typed to the widget that has the focus. choose() and click() say false (and fail the test) when the
  // user could not reach what they name.
  bool choose(const QStringList& path) { return chooseMenu(window_, path); }
  bool click(const QString& button) { return clickButton(window_, button); }
  void activate() { platform::testing::activate(window_); }

 private:
  Window* window_ = nullptr;
};

}  // namespace platform::testing
