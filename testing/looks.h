#pragma once
// A program's looks tests: every window of the program as the user sees it. Each text shows whole, and
// each window fits the screen it opens on (1024 x 768, or the one the run names), opens on it and keeps
// its buttons in reach; the windows are drawn for a person to look at
// when WINDOW_PICTURES names a folder (keepPictures).
//
// The program's fixture derives from WindowLooks over its own fixture, brings up its windows in
// everyWindow() and names the findings that are so by design in byDesign(); LOOKS_TESTS then defines the
// tests every program passes:
//
//   class NimbrelLooks : public platform::testing::WindowLooks<::testing::Test> {
//    protected:
//     QList<QWidget*> everyWindow() override { ... return shownForLooking({editor, about}); }
//   };
//   LOOKS_TESTS(NimbrelLooks)

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/dialogs/modal.h"
#include "testing/windowcheck.h"

class QDialog;

namespace platform::testing {

// What a walk does with each window it brings up: `state` says which of its states is shown.
using Look = std::function<void(QWidget* window, const QString& state)>;

// Plays the user in every modal window the program opens while it lives: the window is handed to `look`
// while it shows, the windows it leads to are opened from it (`inside`, by its object name, else its
// title), and it is cancelled. Within realDialogs() the platform's common dialogs (open, save, colour,
// font, print, printer set-up) and the help window are the real ones, looked at the same way.
class ModalWalker final : public ModalRunner {
 public:
  explicit ModalWalker(Look look);
  ~ModalWalker() override;
  ModalWalker(const ModalWalker&) = delete;
  ModalWalker& operator=(const ModalWalker&) = delete;

  int exec(QDialog& dialog) override;
  // Chooses each command (a menu path) from the menu bar of `window`, with the real common dialogs and
  // help window in place of the scripted user; the help windows they open are looked at and closed
  // afterwards. A command that is not there fails the test.
  void realDialogs(QWidget* window, const QList<QStringList>& commands);

  std::map<QString, std::function<void(QDialog&)>> inside;
  QStringList shown;  // the object name and the title of every modal window shown

 private:
  Look look_;
};

template <class Fixture>
class WindowLooks : public Fixture {
 protected:
  // Every window of the program, each shown the way the user finds it.
  virtual QList<QWidget*> everyWindow() = 0;
  // Findings allowed by design, each with its reason.
  virtual Exceptions byDesign() const { return {}; }
  // Opens, the way the user does, each modal window of the program and each of the common dialogs and
  // help windows it uses (the real ones: ModalWalker::realDialogs); the walker looks at each while it
  // shows.
  virtual void everyModalWindow(ModalWalker& walker) { (void)walker; }
};

// Shows each window, lets the layouts settle and keeps the pictures; returns the windows.
QList<QWidget*> shownForLooking(const QList<QWidget*>& windows);

}  // namespace platform::testing

// The looks tests of a fixture derived from WindowLooks.
#define LOOKS_TESTS(Fixture)                                                                                       \
  TEST_F(Fixture, EveryTextShowsWhole) {                                                                           \
    EXPECT_EQ(::platform::testing::describe(::platform::testing::cutTexts(this->everyWindow(), this->byDesign())), \
              QString());                                                                                          \
  }                                                                                                                \
  TEST_F(Fixture, EveryWindowFitsItsScreenWithItsButtonsInReach) {                                                 \
    const QList<QWidget*> windows = this->everyWindow();                                                           \
    QList<::platform::testing::Finding> found = ::platform::testing::misplacedWindows(windows, this->byDesign());  \
    found += ::platform::testing::buttonsOutOfReach(windows, this->byDesign());                                    \
    ::platform::testing::ModalWalker walker([&](QWidget* window, const QString&) {                                 \
      found += ::platform::testing::misplacedWindows(window, this->byDesign());                                    \
      found += ::platform::testing::buttonsOutOfReach({window}, this->byDesign());                                 \
    });                                                                                                            \
    this->everyModalWindow(walker);                                                                                \
    EXPECT_EQ(::platform::testing::describe(found), QString());                                                    \
  }
