#pragma once
// Waiting in tests: for what the test needs, never for a fixed time. A wait ends as soon as its condition
// holds; its ceiling is only there so that a hang fails the test instead of stopping the suite.

#include <functional>

namespace platform::testing {

// How long a test waits for what it expects before it gives up. Only a hang takes this long, however busy
// the machine is; a test that passes never waits for it.
inline constexpr int kPatienceMs = 60000;

// Runs the event loop until `done` is true (checked every few milliseconds); false after timeoutMs. Unlike
// QTest::qWaitFor, it sleeps in the event loop, so events from other threads and processes (an engine's
// many round trips, a socket's bytes) are handled as they come.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = kPatienceMs);

// Takes `step` at least `times` times, and on until `enough` holds (kPatienceMs at most); returns how many
// steps were taken. For steps that race another process: the system may give that process no turn for a
// long stretch, so that every step of it finds the same.
int repeatUntil(int times, const std::function<bool()>& enough, const std::function<void()>& step);

}  // namespace platform::testing
