#include "platform/errors.h"

#include "platform/app.h"
#include "platform/prompts.h"
#include "platform/settings.h"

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
  if (!msg.isEmpty() && msg.back() > QLatin1Char('.')) msg += QLatin1Char('.');
  return msg;
}

void showException(const std::exception& e) { MessageBox(exceptionMessage(e), appTitle(), vbOKOnly | vbCritical); }

bool runHandler(const std::function<void()>& handler) {
  // The settings the handler writes are one action: a write that fails is reported once, at its end.
  const SettingsAction settings;
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    showException(e);
  } catch (...) {
    showException(std::runtime_error("Unknown error"));
  }
  return false;
}

}  // namespace platform
