/*
 * Waits on the test's own condition: waitUntil runs the event loop in 5 ms slices until the
 * condition holds or the timeout passes, and repeatUntil repeats a step within kPatienceMs.
 */
#include "testing/wait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace platform::testing {

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() >= timeoutMs) return false;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

int repeatUntil(int times, const std::function<bool()>& enough, const std::function<void()>& step) {
  QElapsedTimer clock;
  clock.start();
  int taken = 0;
  // `enough` is asked only once `times` steps are done: with times 3 and enough already true, 3
  // steps are taken.
  for (; (taken < times || !enough()) && !clock.hasExpired(kPatienceMs); ++taken) step();
  return taken;
}

}  // namespace platform::testing
