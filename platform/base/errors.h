#pragma once
// Errors in the two styles of the programs: the forms run time's "On Error Resume Next" (a step that fails
// is skipped and the next one runs) and run-time errors with a number (Err.Number), and the class
// library's exceptions. How an event handler shows one that nobody catches: windows/handlers.h.

#include <QString>
#include <exception>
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

}  // namespace platform
