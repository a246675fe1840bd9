#include "editor/Controls.h"

#include "platform/windows/handlers.h"

namespace tessaly {

// Calls the given Show method and turns a kErrCancel error into false, so callers need only one
// check whatever CancelError holds; any other error is rethrown.
bool shown(CommonDialog& dialog, bool (CommonDialog::*show)()) {
  try {
    return (dialog.*show)();
  } catch (const platform::VBError& e) {
    if (e.number() == platform::kErrCancel) return false;
    throw;
  }
}

}  // namespace tessaly
