/*
 * Runs a step with every exception swallowed, and turns an exception into its shown message.
 */
#include "platform/base/errors.h"

namespace platform {

bool resumeNext(const std::function<void()>& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    return false;
  }
}

QString exceptionMessage(const std::exception& e) {
  QString msg;
  if (auto* ex = dynamic_cast<const Exception*>(&e)) msg = ex->message();
  else msg = QString::fromLocal8Bit(e.what());
  // Only a last character above '.' gets a full stop, so "Done!" stays as it is.
  if (!msg.isEmpty() && msg.back() > QLatin1Char('.')) msg += QLatin1Char('.');
  return msg;
}

}  // namespace platform
