#include "platform/windows/handlers.h"

#include <stdexcept>

#include "platform/base/app.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/settings.h"

namespace platform {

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
