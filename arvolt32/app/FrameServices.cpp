#include "app/FrameServices.h"

#include "app/Settings.h"

namespace arvolt32 {

TFrameServices* FrameForm = nullptr;

const TSettings& frameSettings() { return FrameForm ? FrameForm->settings() : defaultSettings(); }

}  // namespace arvolt32
