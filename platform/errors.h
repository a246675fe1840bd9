#pragma once
// Error handling in the two styles of the programs: the forms run time's "On Error Resume Next" (a step
// that fails is skipped and the next one runs) and run-time errors with a number (Err.Number), and the
// class library's exceptions, shown by the application's default handler when nobody catches them.

#include <QString>
#include <functional>
#include <stdexcept>

namespace platform {

// The class library's Exception: a message.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// A run-time error of the forms run time (e.g. 32755 when the user cancels a common dialog).
class VBError : public Exception {
 public:
  VBError(int number, const QString& description) : Exception(description), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

constexpr int kErrCancel = 32755;

// Runs one step; an exception is swallowed. Returns whether the step ran to its end.
bool resumeNext(const std::function<void()>& step) noexcept;

// The message the default handler shows for an exception: its text with a full stop added.
QString exceptionMessage(const std::exception& e);
// Shows an exception as the application's default handler does: a message box with the application's
// title, a stop icon and an OK button.
void showException(const std::exception& e);

// Runs an event handler; an exception that escapes it is shown by showException (never into the event
// loop). Returns whether the handler ran to its end. The handler is one action of the settings store: a
// settings write of it that fails is reported once, when it ends (SettingsAction).
bool runHandler(const std::function<void()>& handler);

// Wraps a handler for a connect(): connect(button, &QPushButton::clicked, this, guarded([this] { ... })).
template <class F>
auto guarded(F f) {
  return [f = std::move(f)](auto&&...) { runHandler(f); };
}

}  // namespace platform
