/*
 * Defines the global frame pointer and accessors that fall back to defaults while no frame exists.
 */
#include "app/FrameServices.h"

#include "app/H_utils.h"
#include "app/Settings.h"
#include "platform/files/inifile.h"

namespace arvolt32 {

TFrameServices* FrameForm = nullptr;

const TSettings& frameSettings() { return FrameForm ? FrameForm->settings() : defaultSettings(); }

std::shared_ptr<platform::IniFile> frameSettingsFile() {
  // Without a frame, each call makes a new IniFile object.
  return FrameForm ? FrameForm->settingsFile() : std::make_shared<platform::IniFile>(SettingsIniPath());
}

}  // namespace arvolt32
