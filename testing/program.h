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

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "testing/keys.h"
#include "testing/script.h"
#include "testing/user.h"

namespace platform::testing {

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
