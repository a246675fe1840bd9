/*
 * Sets up the suite's file-size and window-shape rules once at start.
 */
#include "platform/windows/programrules.h"

#include "platform/base/app.h"
#include "platform/windows/screenfit.h"

namespace platform {

void setUpProgramRules() {
  ignoreFileSizeSignal();
  keepWindowsInShape();
}

}  // namespace platform
